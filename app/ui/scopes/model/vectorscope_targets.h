#pragma once
// The targets of the vectorscope graticule: the six colour-bar colours and the SMPTE I/Q
// points, and where a colour lands in the 256 x 256 scope frame for a colour standard.
#include "core/settings/settings_enums.h"

#include <QColor>
#include <QPointF>
#include <QString>

#include <array>

namespace nrv::ui {

inline constexpr double kVectorscopeFrameSide = 256.0;
inline constexpr QPointF kVectorscopeFrameCentre{128.0, 128.0};

struct VectorscopeTarget {
  const char* label;
  QColor colour;
  QPointF labelOffset;
};

// In drawing order.
inline constexpr std::array<VectorscopeTarget, 6> vectorscopeColourTargets{{
    {"R", QColor(0xFF, 0x00, 0x00), QPointF(-20, -5)},
    {"MG", QColor(0xFF, 0x00, 0xFF), QPointF(5, -5)},
    {"B", QColor(0x00, 0x00, 0xFF), QPointF(0, -5)},
    {"CY", QColor(0x00, 0xFF, 0xFF), QPointF(5, 0)},
    {"G", QColor(0x00, 0xFF, 0x00), QPointF(-2, 2)},
    {"YL", QColor(0xFF, 0xFF, 0x00), QPointF(-10, -20)},
}};

inline constexpr std::array<VectorscopeTarget, 3> vectorscopeIqLines{{
    {"+Q", QColor(0x41, 0x00, 0x77), QPointF(5, -10)},
    {"+I", QColor(0x69, 0x2A, 0x00), QPointF(-20, -15)},
    {"-I", QColor(0x00, 0x3F, 0x69), QPointF(-2, 2)},
}};

// The colour's point in the scope frame (centre (128, 128), V upwards, so y = 256 - V), from
// its components rounded to 8 bits and the studio-range colour-difference coefficients.
QPointF vectorscopeTargetPosition(const QColor& colour, core::YUVColorSpaces standard);

// The 75 % target: every component times 0.75 (255 becomes 191).
QColor seventyFivePercentOf(const QColor& colour);

}  // namespace nrv::ui
