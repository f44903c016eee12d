/*
 * Maps each font role to a family and loads that family's files from a font root into Qt's font
 * database. Both the name lookup and the loader read one table, so a family and its files are
 * changed together. A process-wide set of added paths keeps repeated loads from registering a file
 * twice.
 */
#include "ui/theme/font_catalog.h"

#include <QDir>
#include <QFontDatabase>
#include <QSet>

#include <array>

namespace nrv::ui {

namespace {

// family must be the name stored inside the font files, since Qt finds a font by that and not by
// its file name.
struct FontSource {
  FontRole role;
  const char* family;
  const char* folder;       // below the font root
  const char* namePattern;  // files of the folder that belong to the family
};

constexpr std::array<FontSource, 4> kFontSources{{
    {FontRole::sans, "Open Sans", "truetype/open-sans", "OpenSans-*.ttf"},
    {FontRole::mono, "JetBrains Mono", "truetype/jetbrains-mono", "JetBrainsMono-*.ttf"},
    {FontRole::accent, "Roboto Condensed", "truetype/roboto/unhinted", "RobotoCondensed-*.ttf"},
    {FontRole::icons, "Material Icons", "truetype/material-design-icons-iconfont",
     "MaterialIcons-Regular.ttf"},
}};

// Files already added in this process, so that repeated loads do not add duplicates.
QSet<QString>& addedFiles() {
  static QSet<QString> files;
  return files;
}

}  // namespace

QString fontFamily(FontRole role) {
  for (const FontSource& source : kFontSources) {
    if (source.role == role) {
      return QString::fromLatin1(source.family);
    }
  }
  return {};
}

FontLoadReport loadApplicationFonts() {
  return loadApplicationFonts(QStringLiteral("/usr/share/fonts"));
}

FontLoadReport loadApplicationFonts(const QString& fontRoot) {
  FontLoadReport report;
  for (const FontSource& source : kFontSources) {
    const QDir folder(QDir(fontRoot).filePath(QString::fromLatin1(source.folder)));
    // A missing folder gives an empty list, not an error; the family check after the loop then
    // decides.
    const QStringList files =
        folder.entryList({QString::fromLatin1(source.namePattern)}, QDir::Files, QDir::Name);
    bool familyLoaded = false;
    for (const QString& name : files) {
      const QString path = folder.filePath(name);
      // A file from an earlier call counts for its family but is not listed again, so a second
      // load can return no files and still be complete.
      if (addedFiles().contains(path)) {
        familyLoaded = true;
        continue;
      }
      // A negative id means Qt could not load the file. Its path is not remembered, so the next
      // call tries again.
      if (QFontDatabase::addApplicationFont(path) >= 0) {
        addedFiles().insert(path);
        report.loadedFiles.append(path);
        familyLoaded = true;
      }
    }
    const QString family = QString::fromLatin1(source.family);
    // A family installed on the system counts as present even if the root has no files for it.
    if (!familyLoaded && !QFontDatabase::families().contains(family)) {
      report.missingFamilies.append(family);
    }
  }
  return report;
}

}  // namespace nrv::ui
