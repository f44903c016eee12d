/*
 * Scores two texts by the neighbouring character pairs they share, after stripping spaces at word
 * boundaries from both.
 */
#include "ui/dialogs/source_selector/source_name_similarity.h"

#include <QHash>
#include <QRegularExpression>

namespace nrv::ui {
namespace {

// Removes whole runs before a word but a single space after one, so of two trailing spaces one
// stays.
QString withoutBoundarySpaces(const QString& text) {
  static const QRegularExpression kBoundarySpace(QStringLiteral("\\s+\\b|\\b\\s"));
  QString result = text;
  result.remove(kBoundarySpace);
  return result;
}

}  // namespace

double sourceNameSimilarity(const QString& rawA, const QString& rawB) {
  const QString a = withoutBoundarySpaces(rawA);
  const QString b = withoutBoundarySpaces(rawB);
  if (a.isEmpty() && b.isEmpty()) return 1.0;
  if (a.isEmpty() || b.isEmpty()) return 0.0;
  if (a == b) return 1.0;
  // Also keeps the divisor below from being zero, as it would be for two one-character texts.
  if (a.size() < 2 || b.size() < 2) return 0.0;

  // Counts repeated pairs, each usable once: "aaa" against "aa" shares one pair and scores 2 / 3.
  // The keys are views into a, which must stay unchanged meanwhile.
  QHash<QStringView, int> pairsOfA;
  for (qsizetype i = 0; i + 1 < a.size(); ++i) {
    ++pairsOfA[QStringView(a).mid(i, 2)];
  }
  int shared = 0;
  for (qsizetype i = 0; i + 1 < b.size(); ++i) {
    const auto found = pairsOfA.find(QStringView(b).mid(i, 2));
    if (found != pairsOfA.end() && found.value() > 0) {
      --found.value();
      ++shared;
    }
  }
  return 2.0 * shared / static_cast<double>(a.size() + b.size() - 2);
}

}  // namespace nrv::ui
