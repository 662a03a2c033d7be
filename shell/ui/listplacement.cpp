/*
 * Places the list windows around the input window without letting them cover each other. All the
 * work goes through PlaceBesideInputWindow, which collects the visible windows as anchors and
 * leaves the choice of a spot to the registry's placement object. Moving several lists is a series
 * of such single placements, so a visible list moved earlier is an anchor, at its new place, for
 * the next one.
 */
#include "shell/ui/listplacement.h"

#include <algorithm>

#include "platform/windowplacement.h"
#include "platform/windowregistry.h"
#include "shell/ui/citieswindow.h"
#include "shell/ui/inputwindow.h"
#include "shell/ui/nameswindow.h"
#include "shell/ui/timezonewindow.h"

namespace korventa {

namespace {
// The open Names, Cities and Time Zones windows.
std::vector<QWidget*> ListWindows(WindowRegistry& windows) {
    // The list holds plain pointers to windows open at this moment, so it is built afresh for each
    // use and not kept.
    std::vector<QWidget*> lists;
    if (NamesWindow* names = windows.Find<NamesWindow>()) lists.push_back(names);
    if (CitiesWindow* cities = windows.Find<CitiesWindow>()) lists.push_back(cities);
    if (TimeZoneWindow* zones = windows.Find<TimeZoneWindow>()) lists.push_back(zones);
    return lists;
}
}  // namespace

bool PlaceBesideInputWindow(WindowRegistry& windows, QWidget* window) {
    InputWindow* input = windows.Find<InputWindow>();
    if (!input || !input->isVisible()) return false;
    // A window that has not been given a size yet takes the one its layout asks for, because the
    // placement needs its real extent.
    if (!window->testAttribute(Qt::WA_Resized)) window->adjustSize();
    // Beside the input window, or beside a list already shown there, so
    // that no list covers another.
    std::vector<const QWidget*> anchors{input};
    // The window itself is left out, or it would be placed beside its own old position. With Names
    // and Cities visible, Time Zones gets three anchors: input, Names, Cities.
    for (QWidget* list : ListWindows(windows))
        if (list != window && list->isVisible()) anchors.push_back(list);
    windows.Placement().PlaceBesideWindows(window, anchors);
    return true;
}

std::vector<QWidget*> ShownListWindows(WindowRegistry& windows) {
    std::vector<QWidget*> shown;
    for (QWidget* list : ListWindows(windows))
        if (list->isVisible()) shown.push_back(list);
    return shown;
}

void PlaceListsBesideInputWindow(WindowRegistry& windows, const std::vector<QWidget*>& staying) {
    // The pointers in `staying` are compared but not followed, so a list closed in the meantime
    // may still be among them.
    for (QWidget* list : ListWindows(windows))
        if (std::find(staying.begin(), staying.end(), list) == staying.end()) PlaceBesideInputWindow(windows, list);
}

}  // namespace korventa
