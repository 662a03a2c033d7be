#include "shell/ui/listplacement.h"

#include "platform/windowplacement.h"
#include "platform/windowregistry.h"
#include "shell/ui/geograph.h"
#include "shell/ui/inputd.h"
#include "shell/ui/names.h"
#include "shell/ui/timezone.h"

namespace korventa {

bool PlaceBesideInputWindow(WindowRegistry& windows, QWidget* window) {
    InputD* input = windows.Find<InputD>();
    if (!input || !input->isVisible()) return false;
    if (!window->testAttribute(Qt::WA_Resized)) window->adjustSize();
    PlaceBesideWindow(window, input);
    return true;
}

void PlaceListsBesideInputWindow(WindowRegistry& windows) {
    if (Names* names = windows.Find<Names>()) PlaceBesideInputWindow(windows, names);
    if (Geograph* cities = windows.Find<Geograph>()) PlaceBesideInputWindow(windows, cities);
    if (TimeZone* zones = windows.Find<TimeZone>()) PlaceBesideInputWindow(windows, zones);
}

}  // namespace korventa
