// How the names, cities and time-zone windows, the file editors and the
// atlas link are reached from the other windows.
#pragma once

#include <string>

class QWidget;

namespace korventa {

class InputD;

// The current names and cities files: NamesFilePath / CitiesFilePath, or
// NAMES.FIL / GA_MA.LL in the program folder when they are empty.
std::string CurrentNamesFile();
std::string CurrentCitiesFile();

// Closes the Names (Cities) window if it is open, loads it anew and shows
// it; every opening reads its file again.
void ReloadNamesWindow();
void ReloadCitiesWindow();
// Shows the Names window, loading it only when it is not open.
void ShowNamesWindow();

// The input window, loaded (filled with the present moment) when it is not
// open, and shown: every fill from a person, city, zone or the atlas goes
// into the window the user sees.
InputD* ShowInputWindow();
// The input window, loaded when it is not open, in the state it is in.
InputD* LoadInputWindow();

// Empties the lists of the open Names and Cities windows (the file picker's
// Select, before the caller loads its new file).
void EmptyListsForNewFile();

// The input window's "Save to disk": checks the person, asks for a names
// file and stores the person in it with its backup.
void SaveInputToNamesFile(InputD* input);

// The input window's "TZ Help": the time-zone window beside the input window.
void ShowTimeZoneWindow(InputD* input);
// Places a window beside the input window; false when the input window is
// not shown.
bool PlaceBesideInputWindow(QWidget* window);
// Places the open Names, Cities and Time Zones windows beside it.
void PlaceListsBesideInputWindow();

// Closes the time-zone window when it is open.
void CloseTimeZoneWindow();

// Change > Options: the options editor.
void ShowOptionsEditor();

// Connects the input window's "Save to disk", "TZ Help" and "Atlas" to the
// windows that serve them.
void ConnectInputLinks(InputD* input);

}  // namespace korventa
