// Message boxes and the input box of the desktop. Core code talks to a
// MessageBoxPort; windows reach the program's current one through
// Messages(), which tests replace with a recorder.
#pragma once

#include <string>

#include "common/ports.h"

class QWidget;

namespace korventa {

// Shows a QMessageBox with the icon of the same meaning, the buttons asked
// for, the title and text as given, and Enter on the default button.
class QtMessageBox : public MessageBoxPort {
public:
    explicit QtMessageBox(QWidget* parent = nullptr) : parent_(parent) {}
    MsgAnswer Show(const std::string& text, MsgIcon icon, MsgButtons buttons, const std::string& title,
                   MsgAnswer defaultButton = MsgAnswer::Ok) override;
    MsgAnswer ShowFixedPitch(const std::string& text, MsgIcon icon, MsgButtons buttons,
                             const std::string& title) override;

private:
    MsgAnswer ShowBox(const std::string& text, MsgIcon icon, MsgButtons buttons, const std::string& title,
                      bool fixedPitch, MsgAnswer defaultButton);
    QWidget* parent_;
};

// The message box every window uses: a QtMessageBox unless one was set.
MessageBoxPort& Messages();
// Replaces it (nullptr restores the Qt one). The caller keeps ownership.
void SetMessages(MessageBoxPort* port);

// A one-line question with an OK/Cancel pair: the text typed, or nothing
// when the user cancelled.
struct InputBoxResult {
    bool ok = false;
    std::string text;
};
InputBoxResult InputBox(const std::string& prompt, const std::string& title,
                        const std::string& defaultText = {}, QWidget* parent = nullptr);

}  // namespace korventa
