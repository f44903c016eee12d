#pragma once
// The square scopes' shared frame: 276 x 276 logical units scaled to fit the view, and a black
// box inset by 4 with a thin grey border that holds the scope, clipped at its edges.
#include <QRectF>
#include <QSizeF>
#include <QTransform>

class QPainter;

namespace nrv::ui {

inline constexpr double kSquareContentSide = 276.0;
inline constexpr double kSquareBoxInset = 4.0;
inline constexpr QSizeF kSquareContent{kSquareContentSide, kSquareContentSide};
inline constexpr QRectF kSquareScopeBox{kSquareBoxInset, kSquareBoxInset,
                                        kSquareContentSide - 2 * kSquareBoxInset,
                                        kSquareContentSide - 2 * kSquareBoxInset};

// Content units to view pixels for a view of `viewSize`.
QTransform squareContentTransform(QSizeF viewSize);

// Fills the box black, draws its border and clips the painter to it.
void paintSquareScopeBox(QPainter& painter);

}  // namespace nrv::ui
