// Comparison of texts without regard to case, for file names, stored names
// and keys that users write in either case.
#pragma once

#include <string_view>

namespace korventa {

// True when the two texts are equal once ASCII letters are folded to one
// case; every other byte (UTF-8 included) must match exactly.
bool EqualNoCase(std::string_view a, std::string_view b);

}  // namespace korventa
