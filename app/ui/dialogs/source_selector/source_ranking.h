#pragma once
// The order in which the source selector lists the rows of a column: by how close each name is
// to the filter text, closest first. No row is hidden; the filter only orders.
#include <QString>

#include <vector>

namespace nrv::ui {

// Positions into `names`, ordered by sourceNameSimilarity(lower-case filter, lower-case name),
// highest first; rows of one score keep their order, and an empty filter keeps the order.
std::vector<std::size_t> rankByName(const std::vector<QString>& names, const QString& filter);

}  // namespace nrv::ui
