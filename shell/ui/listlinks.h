// What the input, names, cities and time-zone windows and the list editors
// ask of the application: the current list files, the input window to fill,
// the calculation, and the other list windows to open again.
#pragma once

#include <string>

#include "common/inputform.h"

namespace korventa {

class ListWindowLinks {
public:
    virtual ~ListWindowLinks() = default;

    // The current names and cities files (the delivered ones when none was
    // chosen).
    virtual std::string CurrentNamesFile() = 0;
    virtual std::string CurrentCitiesFile() = 0;
    // The file picker preset with the current names (cities) file.
    virtual std::string ChooseNamesFile(const std::string& pattern) = 0;
    virtual std::string ChooseCitiesFile(const std::string& pattern) = 0;

    // Shows the input window (loading it when it is not open) and sets the
    // fields present in the fill.
    virtual void FillInputWindow(const InputFormFill& fill) = 0;
    // Calculates the chart from the input window and lists it.
    virtual void CalculateChart() = 0;

    // The Names (Cities) window read anew from its file and shown.
    virtual void ReloadNamesWindow() = 0;
    virtual void ReloadCitiesWindow() = 0;
    // The Names window shown, loaded only when it is not open.
    virtual void ShowNamesWindow() = 0;
    virtual void CloseTimeZoneWindow() = 0;
    // The editors of the current names and cities files.
    virtual void ShowNamesEditor() = 0;
    virtual void ShowCitiesEditor() = 0;
};

}  // namespace korventa
