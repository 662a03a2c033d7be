// The Names window's lock: the entry re-selected whenever the list is read
// again, kept while the window is closed and opened anew.
#pragma once

#include <cstdint>

namespace korventa {

struct NamesListLock {
    int16_t Index = 0;   // the list position that is re-selected
    bool Locked = false; // "Lock list" is checked
    // The next reading of the list leaves the selection alone (the person
    // in the input window came from somewhere else).
    bool SkipLock = false;
};

}  // namespace korventa
