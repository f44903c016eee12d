/*
 * Decides which text a matrix cell may hold, and turns stored values into text and text back into
 * values. Typing goes through acceptCellEdit and committing through readCell. Both use the same
 * two parsers, but a lone minus sign is taken while typing and stores nothing.
 */
#include "ui/menus/matrix_cell_rules.h"

#include "core/settings/app_settings.h"

#include <algorithm>
#include <cmath>

namespace nrv::ui {
namespace {

constexpr int kOffsetMax = 255;

std::optional<long long> wholeNumber(const QString& text) {
  bool ok = false;
  const long long value = text.trimmed().toLongLong(&ok);
  // Qt's parser skips outer blanks, so this comparison is what refuses " 5".
  if (!ok || text.trimmed() != text) return std::nullopt;
  return value;
}

// A number the settings can hold: finite and within their range for the matrix.
std::optional<double> real(const QString& text) {
  if (text.trimmed() != text) return std::nullopt;
  bool ok = false;
  const double value = text.toDouble(&ok);
  if (!ok || !std::isfinite(value) || !core::settingsValueRange("colorFilter").contains(value))
    return std::nullopt;
  return value;
}

}  // namespace

std::optional<CellEdit> acceptCellEdit(const QString& typed, bool offsetCell) {
  // An emptied cell becomes a selected "0", which the next key replaces.
  if (typed.isEmpty()) return CellEdit{QStringLiteral("0"), 1, true};
  if (offsetCell) {
    const std::optional<long long> value = wholeNumber(typed);
    if (!value) return std::nullopt;
    // 300 becomes "255", -5 becomes "0" and 007 becomes "7".
    const QString clamped = QString::number(std::clamp<long long>(*value, 0, kOffsetMax));
    return CellEdit{clamped, static_cast<int>(clamped.size()), false};
  }
  if (typed == QStringLiteral(".")) return CellEdit{QStringLiteral("0."), 2, false};
  if (typed == QStringLiteral("-")) return CellEdit{typed, 1, false};
  if (!real(typed)) return std::nullopt;
  return CellEdit{typed, static_cast<int>(typed.size()), false};
}

QString cellText(double value, bool offsetCell) {
  // Tested first, as llround gives no meaningful result for NaN or an infinity.
  if (!std::isfinite(value)) return QStringLiteral("NaN");
  if (offsetCell) return QString::number(static_cast<long long>(std::llround(value)));
  return QString::number(value, 'f', 3);
}

std::optional<double> readCell(const QString& text, bool offsetCell) {
  if (offsetCell) {
    const std::optional<long long> value = wholeNumber(text);
    if (!value) return std::nullopt;
    return static_cast<double>(std::clamp<long long>(*value, 0, kOffsetMax));
  }
  return real(text);
}

}  // namespace nrv::ui
