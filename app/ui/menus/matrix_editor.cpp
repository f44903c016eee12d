/*
 * Builds the grid of cells and carries each edit from the key press to the handler. A cell passes
 * typed text through the rules and keeps the last accepted text to fall back on. A move key or the
 * loss of the focus commits it. Stored values come back through showMatrix, which skips the
 * focused cell, so a cell that is left is refreshed from shown_ right after its commit.
 */
#include "ui/menus/matrix_editor.h"

#include "ui/controls/guarded_call.h"
#include "ui/menus/matrix_cell_rules.h"
#include "ui/theme/text_styles.h"
#include "ui/theme/theme_colors.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>

namespace nrv::ui {
namespace {

struct ColumnLabel {
  const char* text;
  QColor colour;
};
const std::array<ColumnLabel, kMatrixColumns> kColumns{{
    {"R", QColor(0xFF, 0x00, 0x00)},
    {"G", QColor(0x00, 0xFF, 0x00)},
    {"B", QColor(0x00, 0x00, 0xFF)},
    {"A", QColor(Qt::white)},
    {"+", QColor(Qt::black)},
}};
constexpr std::array<const char*, kMatrixRows> kRows{"R'", "G'", "B'", "A'"};

QLabel* headerLabel(const QString& text, const QColor& background) {
  auto* label = new QLabel(text);
  label->setAlignment(Qt::AlignCenter);
  label->setFont(textFont(TextStyle::base, 15));
  // HexArgb keeps the 0.3 opacity in the colour's name; the default format drops it.
  label->setStyleSheet(QStringLiteral("color: white; background: %1; border-radius: 2px;")
                           .arg(colors::withOpacity(background, 0.3).name(QColor::HexArgb)));
  return label;
}

}  // namespace

MatrixCell::MatrixCell(int index, QWidget* parent) : QLineEdit(parent), index_(index) {
  setObjectName(QStringLiteral("matrixCell%1").arg(index));
  setAlignment(Qt::AlignCenter);
  setFont(textFont(TextStyle::base, 13));
  setStyleSheet(QStringLiteral("QLineEdit { color: white; background: #1A1A1A; border: 1px solid "
                               "#333333; border-radius: 3px; padding: 1px; }"
                               "QLineEdit:focus { border-color: %1; }")
                    .arg(colors::primary.name()));
  // textEdited is sent for the user's changes and not for setText, so applyRules can call setText
  // without starting itself again.
  connect(this, &QLineEdit::textEdited, this, [this](const QString& typed) { applyRules(typed); });
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!hasFocus()) accepted_ = text;  // set by the editor from the settings
  });
}

void MatrixCell::applyRules(const QString& typed) {
  const std::optional<CellEdit> edit = acceptCellEdit(typed, isOffsetCell(index_));
  if (!edit) {
    // The cursor goes back to where it stood before the refused key: an x typed after "1.0" leaves
    // it at 4, so it returns to 3.
    const int cursor = std::max(0, cursorPosition() - 1);
    setText(accepted_);
    setCursorPosition(std::min(cursor, static_cast<int>(accepted_.size())));
    return;
  }
  accepted_ = edit->text;
  if (edit->text == typed) return;  // taken as typed: the cursor stays where it is
  setText(edit->text);
  if (edit->selectAll) {
    selectAll();
  } else {
    setCursorPosition(edit->cursor);
  }
}

// Text that is no number, such as a lone minus sign or "NaN", ends here without a report, so the
// stored value stands.
void MatrixCell::commit() {
  const std::optional<double> value = readCell(text(), isOffsetCell(index_));
  if (value) callGuarded("a matrix cell", onCommit_, index_, *value);
}

// Tab is caught here because QWidget::event would use it to change the focus before keyPressEvent
// saw it. The move then takes the focus away, so focusOutEvent commits the same cell a second
// time; the commit handler must bear the repeat.
bool MatrixCell::event(QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool back = key->key() == Qt::Key_Backtab ||
                      (key->key() == Qt::Key_Tab && key->modifiers().testFlag(Qt::ShiftModifier));
    const bool forward = !back && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Return ||
                                   key->key() == Qt::Key_Enter);
    if (back || forward) {
      commit();
      callGuarded("a matrix cell", onMove_, index_, back ? -1 : 1);
      return true;
    }
  }
  return QLineEdit::event(event);
}

void MatrixCell::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Commits before onLeft_, which redraws from shown_ and could otherwise bring back the value
  // from before the edit.
  commit();
  callGuarded("a matrix cell", onLeft_);
}

MatrixEditor::MatrixEditor(QWidget* parent) : QWidget(parent) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(4);
  grid->setColumnStretch(0, 2);
  for (int column = 0; column < kMatrixColumns; ++column) {
    const ColumnLabel& label = kColumns[static_cast<std::size_t>(column)];
    grid->addWidget(headerLabel(QString::fromUtf8(label.text), label.colour), 0, column + 1);
    grid->setColumnStretch(column + 1, column == kMatrixColumns - 1 ? 4 : 3);
  }
  for (int row = 0; row < kMatrixRows; ++row) {
    auto* rowLabel = new QLabel(QString::fromUtf8(kRows[static_cast<std::size_t>(row)]));
    rowLabel->setFont(textFont(TextStyle::base, 15));
    rowLabel->setStyleSheet(QStringLiteral("color: white;"));
    grid->addWidget(rowLabel, row + 1, 0);
    for (int column = 0; column < kMatrixColumns; ++column) {
      // Cells are numbered row by row: row 1, column 4 is 9, the offset of G'.
      const int index = row * kMatrixColumns + column;
      auto* cell = new MatrixCell(index);
      cell->setOnMove([this](int from, int step) { move(from, step); });
      // A cell left shows the stored value in its own form ("1.5" becomes "1.500").
      cell->setOnLeft([this] { showMatrix(shown_); });
      cells_[static_cast<std::size_t>(index)] = cell;
      grid->addWidget(cell, row + 1, column + 1);
    }
  }
}

void MatrixEditor::showMatrix(const core::ColorMatrix& matrix) {
  shown_ = matrix;
  for (MatrixCell* cell : cells_) {
    if (cell->hasFocus()) continue;
    const QString text =
        cellText(matrix[static_cast<std::size_t>(cell->index())], isOffsetCell(cell->index()));
    if (cell->text() != text) cell->setText(text);
  }
}

void MatrixEditor::setOnCommit(std::function<void(int, double)> handler) {
  for (MatrixCell* cell : cells_) cell->setOnCommit(handler);
}

void MatrixEditor::move(int from, int step) {
  // The second modulo lifts a negative remainder: 0 with step -1 gives -1, then 19, while 19 with
  // step 1 gives 20, then 0.
  const int next = ((from + step) % kMatrixCells + kMatrixCells) % kMatrixCells;
  MatrixCell* cell = cells_[static_cast<std::size_t>(next)];
  cell->setFocus(Qt::TabFocusReason);
  cell->selectAll();
}

}  // namespace nrv::ui
