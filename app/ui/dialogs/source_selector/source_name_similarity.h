#pragma once
// How close a source's name is to the selector's filter text: the Sørensen–Dice coefficient over
// the two texts' character pairs, after whitespace next to a word boundary has been removed, so
// "cam" is as close to "Camera A" as to "CameraA".
#include <QString>

namespace nrv::ui {

// 1 for two equal (or two empty) texts, 0 when only one is empty or either is shorter than two
// characters, else 2 x shared pairs / (length a + length b - 2). Case matters: callers compare
// lower-case texts.
double sourceNameSimilarity(const QString& a, const QString& b);

}  // namespace nrv::ui
