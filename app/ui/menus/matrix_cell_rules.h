#pragma once
// What a cell of the colour-filter matrix accepts while the user types, how it shows a stored
// value and what committing it stores. Columns R, G, B and A hold reals shown with three
// decimals; the offset column ("+") holds whole numbers 0..255. No cell ever takes a NaN, an
// infinity or a number the settings could not hold.
#include <QString>

#include <optional>

namespace nrv::ui {

inline constexpr int kMatrixColumns = 5;
inline constexpr int kMatrixRows = 4;
inline constexpr int kMatrixCells = kMatrixColumns * kMatrixRows;

inline bool isOffsetCell(int index) { return index % kMatrixColumns == kMatrixColumns - 1; }

struct CellEdit {
  QString text;
  int cursor = 0;
  bool selectAll = false;

  friend bool operator==(const CellEdit&, const CellEdit&) = default;
};

// The text the cell shows after the user changed it to `typed`; none refuses the edit (the
// previous text stays).
std::optional<CellEdit> acceptCellEdit(const QString& typed, bool offsetCell);

// The stored value as the cell shows it: "1.000", "NaN" for a non-number, "255" for an offset.
QString cellText(double value, bool offsetCell);

// The number a committed cell stores, or none when the text is not one (a lone "-").
std::optional<double> readCell(const QString& text, bool offsetCell);

}  // namespace nrv::ui
