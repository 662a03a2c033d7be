// The hourglass: an override cursor held for the life of a scope, so every
// path out of a long command restores the normal pointer.
#pragma once

namespace korventa {

class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// True while any BusyCursor is alive.
bool IsBusyCursorShown();

}  // namespace korventa
