// How the application opens the input, names, cities and time-zone
// windows, the list editors, the file picker and the atlas link, each with
// the parts of the state it works on.
#pragma once

#include <string>

namespace korventa {

class Application;
class InputWindow;

// The current names and cities files: NamesFilePath / CitiesFilePath, or
// NAMES.FIL / GA_MA.LL in the program folder when they are empty.
std::string CurrentNamesFile(Application& app);
std::string CurrentCitiesFile(Application& app);

// Closes the Names (Cities) window if it is open, loads it anew and shows
// it; every opening reads its file again.
void ReloadNamesWindow(Application& app);
void ReloadCitiesWindow(Application& app);
// Shows the Names window, loading it only when it is not open.
void ShowNamesWindow(Application& app);

// The input window, loaded (filled with the present moment) when it is not
// open, and shown: every fill from a person, city, zone or the atlas goes
// into the window the user sees.
InputWindow* ShowInputWindow(Application& app);
// The input window, loaded when it is not open, in the state it is in.
InputWindow* LoadInputWindow(Application& app);

// Shows the file picker with the pattern and SelectedFile preset to
// `preset`; returns SelectedFile afterwards (empty: cancelled). A Select
// first empties the lists of the open Names and Cities windows, which their
// caller then loads from the new file.
std::string RunFilePicker(Application& app, const std::string& pattern, const std::string& preset);

// The input window's "Save to disk": checks the person, asks for a names
// file and stores the person in it with its backup.
void SaveInputToNamesFile(Application& app, InputWindow* input);

// The input window's "TZ Help": the time-zone window beside the input window.
void ShowTimeZoneWindow(Application& app, InputWindow* input);
// Closes the time-zone window when it is open.
void CloseTimeZoneWindow(Application& app);

// The list editors and Change > Options: the editor window on its file.
void ShowNamesEditor(Application& app);
void ShowCitiesEditor(Application& app);
void ShowOptionsEditor(Application& app);

}  // namespace korventa
