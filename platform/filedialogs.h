// The Save As file dialog.
#pragma once

#include <QString>
#include <optional>
#include <string>

class QWidget;

namespace korventa {

struct SaveAsSetup {
    std::string title = "Save As";
    std::string defaultExt;  // without the dot: "doc"
    std::string initDir;
    std::string fileName;    // suggested name
    std::string filter;      // "Data Files (*.DOC) | *.DOC"
    bool confirmOverwrite = true;
};

// A filter of the form "Description | *.EXT[;*.EXT2]" as a Qt name filter
// that matches the patterns in both letter cases:
// "Data Files (*.DOC *.doc)".
QString QtNameFilter(const std::string& filter);

// Asks for a file to save to: its full path, or nothing on Cancel. A name
// typed without an extension gets defaultExt.
std::optional<std::string> SaveAsDialog(QWidget* parent, const SaveAsSetup& setup);

}  // namespace korventa
