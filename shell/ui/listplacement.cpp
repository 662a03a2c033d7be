#include "shell/ui/listplacement.h"

#include "platform/windowplacement.h"
#include "platform/windowregistry.h"
#include "shell/ui/citieswindow.h"
#include "shell/ui/inputwindow.h"
#include "shell/ui/nameswindow.h"
#include "shell/ui/timezonewindow.h"

namespace korventa {

bool PlaceBesideInputWindow(WindowRegistry& windows, QWidget* window) {
    InputWindow* input = windows.Find<InputWindow>();
    if (!input || !input->isVisible()) return false;
    if (!window->testAttribute(Qt::WA_Resized)) window->adjustSize();
    PlaceBesideWindow(window, input);
    return true;
}

void PlaceListsBesideInputWindow(WindowRegistry& windows) {
    if (NamesWindow* names = windows.Find<NamesWindow>()) PlaceBesideInputWindow(windows, names);
    if (CitiesWindow* cities = windows.Find<CitiesWindow>()) PlaceBesideInputWindow(windows, cities);
    if (TimeZoneWindow* zones = windows.Find<TimeZoneWindow>()) PlaceBesideInputWindow(windows, zones);
}

}  // namespace korventa
