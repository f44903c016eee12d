#pragma once
// The font families the interface draws with, and loading them from the Debian font packages.
#include <QString>
#include <QStringList>

namespace nrv::ui {

enum class FontRole {
  sans,    // "OpenSans": every text of the interface (fonts-open-sans)
  mono,    // "RobotoMono": figures and timecode; JetBrains Mono has the thin weights
           // (fonts-jetbrains-mono)
  accent,  // "High Summit": accent texts; Roboto Condensed stands in (fonts-roboto-unhinted)
  icons,   // the icon font whose glyphs the icon table names (fonts-material-design-icons-iconfont)
};

// The family name Qt knows the role's font by.
QString fontFamily(FontRole role);

struct FontLoadReport {
  QStringList loadedFiles;
  QStringList missingFamilies;  // families that are neither loaded nor known to the system

  bool complete() const { return missingFamilies.isEmpty(); }
};

// Adds the packages' font files to the application font database. Safe to call more than once:
// later calls load nothing new and report the same families. Must run after QGuiApplication exists.
FontLoadReport loadApplicationFonts();

// Same, from another root than /usr/share/fonts (for tests that point at a missing folder).
FontLoadReport loadApplicationFonts(const QString& fontRoot);

}  // namespace nrv::ui
