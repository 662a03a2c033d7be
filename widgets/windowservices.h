// What the application hands every window: the registry of one-instance
// windows (and through it the screen placement), the message box, and the few links to windows that live in
// another folder. The application implements it; a test derives from the
// application to replace a part of it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/ports.h"
#include "platform/filedialogs.h"
#include "platform/messagebox.h"
#include "output/outputbuffers.h"

class QPrinter;
class QString;
class QWidget;

namespace korventa {

class WindowRegistry;

class WindowServices {
public:
    virtual ~WindowServices() = default;

    virtual WindowRegistry& Windows() = 0;
    virtual MessageBoxPort& Messages() = 0;

    // Where Data-window text goes: the buffers, the message box, the Data
    // window (created when it is not open) and the caption prefix.
    virtual DataOutput DataWindowOutput() = 0;

    // Raises the main window and gives it the focus.
    virtual void FocusMainWindow() = 0;
    // Gives the main window the focus without raising it.
    virtual void ActivateMainWindow() = 0;

    // The caption prefix was read anew; open windows that show it in their
    // caption refresh it.
    virtual void TitlePrefixChanged() = 0;

    // Whether a font that draws the wheel's glyphs is installed.
    virtual bool GlyphFontInstalled() = 0;

    // A one-line question with OK and Cancel (the desktop's input box).
    virtual InputBoxResult AskText(const std::string& prompt, const std::string& title,
                                   const std::string& defaultText) = 0;

    // Asks for a file matching `pattern`, starting from `preset`; an empty
    // answer means the question was dismissed.
    virtual std::string ChooseFile(const std::string& pattern, const std::string& preset) = 0;

    // The Save As dialog over `parent`: the chosen path, or nothing on Cancel.
    virtual std::optional<std::string> AskSaveAs(QWidget* parent, const SaveAsSetup& setup) = 0;

    // The printer a print goes to, picked in the print dialog over `parent`;
    // nullptr when the user cancels.
    virtual std::unique_ptr<QPrinter> ChoosePrinter(QWidget* parent, const QString& documentName) = 0;
};

}  // namespace korventa
