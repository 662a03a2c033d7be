/*
 * Runs one exchange with an outside atlas program without blocking the windows: the folder is
 * settled first, the program is started as a child process, and that process's signals carry
 * control on from there. A failed start leads back to the folder question, and an exchange leaves
 * through End, which gives the link back to the input window. The folder is kept in the shared
 * FilePaths, so an answer outlasts the exchange.
 */
#include "shell/ui/atlas.h"

#include <QCoreApplication>
#include <QLabel>

#include "shell/atlaslink.h"
#include "shell/listinput.h"
#include "shell/ui/inputwindow.h"

namespace korventa {

AtlasLink::AtlasLink(WindowServices& services, ListWindowLinks& links, FilePaths& paths, QObject* parent)
    : QObject(parent), services_(services), links_(links), paths_(paths) {}

void AtlasLink::RunAtlasProgram(InputWindow* input) {
    if (Waiting() || !input) return;
    input_ = input;
    input_->EnableAtlasLink(false);
    StartOrAsk();
}

void AtlasLink::StartOrAsk() {
    FilePaths& paths = paths_;
    std::optional<std::string> exe = FindAtlasExecutable(paths.AtlasDir);
    while (!exe) {
        // The question is asked for as long as the user answers and no
        // atlas program is found in the folder given.
        paths.AtlasDir.clear();
        InputBoxResult answer = services_.AskText(AtlasFolderPrompt, AtlasFolderTitle, "");
        // AtlasDir was cleared just above, so a cancelled or blank answer leaves the shared folder
        // empty.
        if (!answer.ok || TrimBlanks(answer.text).empty()) {
            End();
            return;
        }
        paths.AtlasDir = AtlasFolderFromAnswer(answer.text);
        exe = FindAtlasExecutable(paths.AtlasDir);
    }
    Started(*exe);
}

void AtlasLink::Started(const std::string& exe) {
    // A copy, since the shared path can change while the program runs and the exchange must be
    // read from the folder of this run.
    atlasDir_ = paths_.AtlasDir;
    process_ = new QProcess(this);
    // The executable itself, by its absolute path: no shell, no arguments.
    process_->setProgram(QString::fromStdString(exe));
    process_->setArguments({});
    process_->setWorkingDirectory(QString::fromStdString(atlasDir_));
    process_->setProcessChannelMode(QProcess::ForwardedChannels);
    connect(process_, &QProcess::finished, this, [this] { ProgramEnded(); });
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) FailedToStart();
    });
    // Taken before start(), so that the moment given to ReadAtlasExchange lies before anything
    // this run does.
    started_ = std::filesystem::file_time_type::clock::now();
    // Must stay the last step: a failed start can be reported from inside start(), and
    // FailedToStart has then already replaced or cleared process_.
    process_->start(QIODevice::NotOpen);
}

void AtlasLink::FailedToStart() {
    if (!process_) return;
    // Not a plain delete, because this runs inside a signal of the same process object.
    process_->deleteLater();
    process_ = nullptr;
    paths_.AtlasDir.clear();
    StartOrAsk();
}

void AtlasLink::ProgramEnded() {
    if (!process_) return;
    process_->deleteLater();
    process_ = nullptr;
    AtlasExchange ex = ReadAtlasExchange(atlasDir_, started_);
    if (!ex.Ok) {
        services_.Messages().Show(ex.Message, MsgIcon::Critical, MsgButtons::Ok, "Warning!");
        End();
        return;
    }
    MsgAnswer answer = services_.Messages().Show(AtlasQuestionText(ex), MsgIcon::Question, MsgButtons::YesNo,
                                       AtlasQuestionTitle);
    if (answer == MsgAnswer::Yes) {
        std::string problem;
        // The input window may have been closed while the atlas ran.
        if (std::optional<InputFormFill> fill = FillFromAtlas(ex, &problem))
            links_.FillInputWindow(*fill);
        else
            services_.Messages().Show(problem, MsgIcon::Exclamation, MsgButtons::Ok, "Warning!");
    }
    End();
}

void AtlasLink::End() {
    // The QPointer is null by now if the window was destroyed during the exchange.
    if (input_) input_->EnableAtlasLink(true);
    input_ = nullptr;
    emit exchangeEnded();
}

}  // namespace korventa
