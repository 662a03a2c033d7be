// Save and Save As of the Data and Report windows. Both write the one save
// file the program remembers (FilePaths::SaveFileName) and note which
// window wrote it, so that Save in the other window asks before replacing it.
#pragma once

#include <functional>
#include <string>

#include "common/ports.h"
#include "common/records.h"
#include "platform/filedialogs.h"
#include "widgets/windowservices.h"

class QWidget;

namespace korventa {

struct SaveCommands {
    QWidget* window;            // the dialog's parent
    FilePaths& paths;           // SaveFileName and SaveFileWrittenBy
    WindowServices& services;   // the message box and the Save As dialog
    SaveFileWriter writer;      // the window saving
    bool hasData;               // false: nothing to write, only a message
    const char* noDataMessage;
    SaveAsSetup setup;          // the dialog, without the suggested name
    // Writes the window's text to a file; false after a message.
    std::function<bool(const std::string& path)> write;
};

// Save: the remembered file, or Save As with `suggestion` when there is
// none or the other window wrote it (then offering its name).
void SaveToRememberedFile(const SaveCommands& c, const std::string& suggestion);
// Save As with the dialog offering `suggestion`; the chosen name is kept
// only once the file holds the text.
void SaveToChosenFile(const SaveCommands& c, const std::string& suggestion);

}  // namespace korventa
