// The aspect table's text: the grid of the fifteen points (longitude aspects
// right of the diagonal, parallels left of it), the legend and the list of
// separations.
#pragma once

#include <string>
#include <vector>

#include "calc/aspects.h"
#include "common/nametables.h"

namespace korventa {

// One entry of the separation list, ending in CR LF. The separation and the
// distance from exact are rounded to whole minutes before they are split.
std::string SeparationEntry(const std::string& nameI, const std::string& nameJ, const LonAspect& a);
// The same entry appended to `list`.
void AppendSeparationEntry(std::string& list, const std::string& nameI, const std::string& nameJ,
                           const LonAspect& a);

// The lines of the table: heading, the grid (rows of 82 characters), the
// legend (the quintile family's lines when the quintile-family option is not 0) and,
// last, the separation list as one line holding CR LF between its entries.
// The South Node's aspects are in the grid but not in the list.
std::vector<std::string> AspectTableLines(const AspectFindings& findings, const NameTables& names,
                                          const OptionValues& opt);

}  // namespace korventa
