// What core code needs from the desktop, as small interfaces: the windows
// implement them with Qt, tests with the recorders of tests/fixtures/.
#pragma once

#include <string>

namespace korventa {

enum class MsgIcon { Information, Exclamation, Critical, Question };
enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Yes, No, Cancel };

// A message box: text, icon, buttons and title, as the user sees them, and
// the button that Enter presses (Ok: the desktop's usual one, the first).
class MessageBoxPort {
public:
    virtual ~MessageBoxPort() = default;
    virtual MsgAnswer Show(const std::string& text, MsgIcon icon, MsgButtons buttons,
                           const std::string& title, MsgAnswer defaultButton = MsgAnswer::Ok) = 0;
    // The same box with its text in a fixed-pitch font, for text laid out
    // in columns. A port without such a font shows it as Show does.
    virtual MsgAnswer ShowFixedPitch(const std::string& text, MsgIcon icon, MsgButtons buttons,
                                     const std::string& title) {
        return Show(text, icon, buttons, title);
    }
    // The common case: information icon, OK button.
    void Inform(const std::string& text, const std::string& title) {
        Show(text, MsgIcon::Information, MsgButtons::Ok, title);
    }
};

}  // namespace korventa
