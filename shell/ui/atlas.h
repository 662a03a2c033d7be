// The input window's "Atlas" link: starts the outside atlas program by the
// absolute path of its executable, keeps the rest of the program working
// while it runs, then offers the place it left behind.
#pragma once

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <filesystem>
#include <string>

#include "common/records.h"
#include "platform/messagebox.h"
#include "shell/ui/listlinks.h"
#include "widgets/windowservices.h"

namespace korventa {

class InputWindow;

class AtlasLink : public QObject {
    Q_OBJECT

public:
    AtlasLink(WindowServices& services, ListWindowLinks& links, FilePaths& paths, QObject* parent = nullptr);

    // One exchange for the input window (its "Atlas" label is disabled until
    // the exchange ends). Does nothing while an exchange waits.
    void RunAtlasProgram(InputWindow* input);
    bool Waiting() const { return process_ != nullptr; }

signals:
    // The exchange has ended, with or without a change to the input window.
    void exchangeEnded();

private:
    void StartOrAsk();
    void Started(const std::string& exe);
    void FailedToStart();
    void ProgramEnded();
    void End();

    WindowServices& services_;
    ListWindowLinks& links_;
    FilePaths& paths_;
    QPointer<InputWindow> input_;
    QProcess* process_ = nullptr;
    std::string atlasDir_;
    std::filesystem::file_time_type started_{};
};

}  // namespace korventa
