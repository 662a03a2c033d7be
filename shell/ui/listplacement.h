// Where the names, cities and time-zone lists open: beside the input window
// when it is shown.
#pragma once

class QWidget;

namespace korventa {

class WindowRegistry;

// Places a window beside the input window; false when the input window is
// not shown.
bool PlaceBesideInputWindow(WindowRegistry& windows, QWidget* window);
// Places the open Names, Cities and Time Zones windows beside it.
void PlaceListsBesideInputWindow(WindowRegistry& windows);

}  // namespace korventa
