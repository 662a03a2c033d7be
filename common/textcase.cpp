#include "common/textcase.h"

namespace korventa {

namespace {
// ASCII only, whatever the process locale says.
char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (FoldCase(a[k]) != FoldCase(b[k])) return false;
    return true;
}

}  // namespace korventa
