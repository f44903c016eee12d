#pragma once
// The facts of the open source as rows of a label and a typed value: the kind, the name, what
// the source's record tells (an NDI sender's address, a DeckLink device's capabilities) and the
// figures of its frames. Pure: the panel draws the rows it is given.
#include "core/state/source_stats.h"
#include "input/sources/source_model.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace nrv::ui {

struct FrameSizeValue {
  double width = 0;
  double height = 0;
  bool operator==(const FrameSizeValue&) const = default;
};

struct Fraction {
  std::int64_t numerator = 0;
  std::int64_t denominator = 0;
  bool operator==(const Fraction&) const = default;
};

// Nothing, text, real, truth value, integer, frame size or fraction.
using SourceInfoValue =
    std::variant<std::monostate, std::string, double, bool, std::int64_t, FrameSizeValue, Fraction>;

struct SourceInfoRow {
  std::string label;
  SourceInfoValue value;
  bool operator==(const SourceInfoRow&) const = default;
};

// No rows while no source is open.
std::vector<SourceInfoRow> sourceInfoRows(const input::SelectedSource& source,
                                          const core::SourceStats& stats);

// n : d in lowest terms, with the sign on the numerator; 0 : 0 when either is 0.
Fraction reduceFraction(std::int64_t numerator, std::int64_t denominator);

// The four characters of a 32-bit code, lowest byte first.
std::string fourCcText(std::uint32_t code);

// How a value reads and its colour.
QString sourceInfoValueText(const SourceInfoValue& value);
QColor sourceInfoValueColour(const SourceInfoValue& value);

}  // namespace nrv::ui
