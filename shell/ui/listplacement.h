// Where the names, cities and time-zone lists open: beside the input window
// when it is shown.
#pragma once

#include <vector>

class QWidget;

namespace korventa {

class WindowRegistry;

// Places a window beside the input window, clear of the other lists shown;
// false when the input window is not shown.
bool PlaceBesideInputWindow(WindowRegistry& windows, QWidget* window);
// The Names, Cities and Time Zones windows that are shown now.
std::vector<QWidget*> ShownListWindows(WindowRegistry& windows);
// Places the open Names, Cities and Time Zones windows beside it, except
// those in `staying` (lists the user already had on the screen).
void PlaceListsBesideInputWindow(WindowRegistry& windows, const std::vector<QWidget*>& staying);

}  // namespace korventa
