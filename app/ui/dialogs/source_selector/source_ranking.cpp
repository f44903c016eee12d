/*
 * Scores each name once against the filter, then sorts positions instead of the names, so callers
 * can still index their own lists.
 */
#include "ui/dialogs/source_selector/source_ranking.h"

#include "ui/dialogs/source_selector/source_name_similarity.h"

#include <algorithm>
#include <numeric>

namespace nrv::ui {

std::vector<std::size_t> rankByName(const std::vector<QString>& names, const QString& filter) {
  std::vector<std::size_t> order(names.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  if (filter.isEmpty()) {
    return order;
  }
  const QString wanted = filter.toLower();
  std::vector<double> scores;
  scores.reserve(names.size());
  for (const QString& name : names) {
    scores.push_back(sourceNameSimilarity(wanted, name.toLower()));
  }
  // For the filter "cam", the names "Mic" and "Camera A" score 0 and 0.5, giving the order 1, 0.
  std::stable_sort(order.begin(), order.end(),
                   [&scores](std::size_t a, std::size_t b) { return scores[a] > scores[b]; });
  return order;
}

}  // namespace nrv::ui
