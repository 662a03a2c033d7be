// What core code needs from the desktop, as small interfaces: the windows
// implement them with Qt, tests with recorders.
#pragma once

#include <deque>
#include <string>
#include <vector>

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

// Records every message and answers from a queue (OK, or Yes when the
// buttons ask a question and the queue is empty).
class RecordingMessages : public MessageBoxPort {
public:
    struct Entry {
        std::string text;
        MsgIcon icon;
        MsgButtons buttons;
        std::string title;
        MsgAnswer defaultButton = MsgAnswer::Ok;
        bool fixedPitch = false;
    };
    std::vector<Entry> shown;
    std::deque<MsgAnswer> answers;

    MsgAnswer Show(const std::string& text, MsgIcon icon, MsgButtons buttons, const std::string& title,
                   MsgAnswer defaultButton = MsgAnswer::Ok) override {
        shown.push_back({text, icon, buttons, title, defaultButton});
        return NextAnswer(buttons);
    }
    MsgAnswer ShowFixedPitch(const std::string& text, MsgIcon icon, MsgButtons buttons,
                             const std::string& title) override {
        shown.push_back({text, icon, buttons, title, MsgAnswer::Ok, true});
        return NextAnswer(buttons);
    }

private:
    MsgAnswer NextAnswer(MsgButtons buttons) {
        if (!answers.empty()) {
            MsgAnswer a = answers.front();
            answers.pop_front();
            return a;
        }
        return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Yes;
    }
};

}  // namespace korventa
