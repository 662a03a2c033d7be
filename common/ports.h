// What core code needs from the desktop, as small interfaces: the windows
// implement them with Qt, tests with the recorders of tests/fixtures/.
#pragma once

#include <string>

namespace korventa {

enum class MsgIcon { Information, Exclamation, Critical, Question };
enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Yes, No, Cancel };

// A message box: text, icon, buttons and title, as the user sees them.
class MessageBoxPort {
public:
    virtual ~MessageBoxPort() = default;
    virtual MsgAnswer Show(const std::string& text, MsgIcon icon, MsgButtons buttons,
                           const std::string& title) = 0;
    // The common case: information icon, OK button.
    void Inform(const std::string& text, const std::string& title) {
        Show(text, MsgIcon::Information, MsgButtons::Ok, title);
    }
};

}  // namespace korventa
