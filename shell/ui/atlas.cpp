#include "shell/ui/atlas.h"

#include <QCoreApplication>
#include <QLabel>

#include "shell/atlaslink.h"
#include "shell/listinput.h"
#include "shell/programstate.h"
#include "shell/ui/inputd.h"
#include "shell/ui/listwindows.h"

namespace korventa {

namespace {

std::function<InputBoxResult()>& FolderAnswer() {
    static std::function<InputBoxResult()> answer;
    return answer;
}

InputBoxResult AskAtlasFolder() {
    if (FolderAnswer()) return FolderAnswer()();
    return InputBox(AtlasFolderPrompt, AtlasFolderTitle, "");
}

}  // namespace

AtlasLink::AtlasLink(QObject* parent) : QObject(parent) {}

void AtlasLink::RunAtlasProgram(InputD* input) {
    if (Waiting() || !input) return;
    input_ = input;
    input_->Label2->setEnabled(false);
    StartOrAsk();
}

void AtlasLink::StartOrAsk() {
    FilePaths& paths = Program().Paths;
    std::optional<std::string> exe = FindAtlasExecutable(paths.AtlasDir);
    while (!exe) {
        // The question is asked for as long as the user answers and no
        // atlas program is found in the folder given.
        paths.AtlasDir.clear();
        InputBoxResult answer = AskAtlasFolder();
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
    atlasDir_ = Program().Paths.AtlasDir;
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
    started_ = std::filesystem::file_time_type::clock::now();
    process_->start(QIODevice::NotOpen);
}

void AtlasLink::FailedToStart() {
    if (!process_) return;
    process_->deleteLater();
    process_ = nullptr;
    Program().Paths.AtlasDir.clear();
    StartOrAsk();
}

void AtlasLink::ProgramEnded() {
    if (!process_) return;
    process_->deleteLater();
    process_ = nullptr;
    AtlasExchange ex = ReadAtlasExchange(atlasDir_, started_);
    if (!ex.Ok) {
        Messages().Show(ex.Message, MsgIcon::Critical, MsgButtons::Ok, "Warning!");
        End();
        return;
    }
    MsgAnswer answer = Messages().Show(AtlasQuestionText(ex), MsgIcon::Question, MsgButtons::YesNo,
                                       AtlasQuestionTitle);
    if (answer == MsgAnswer::Yes) {
        std::string problem;
        // The input window may have been closed while the atlas ran.
        if (std::optional<InputFormFill> fill = FillFromAtlas(ex, &problem))
            ShowInputWindow()->Apply(*fill);
        else
            Messages().Show(problem, MsgIcon::Exclamation, MsgButtons::Ok, "Warning!");
    }
    End();
}

void AtlasLink::End() {
    if (input_) input_->Label2->setEnabled(true);
    input_ = nullptr;
    emit exchangeEnded();
}

AtlasLink& Atlas() {
    static AtlasLink* link = new AtlasLink(QCoreApplication::instance());
    return *link;
}

void RunAtlasProgram(InputD* input) { Atlas().RunAtlasProgram(input); }

void SetAtlasFolderAnswerForTests(std::function<InputBoxResult()> answer) {
    FolderAnswer() = std::move(answer);
}

}  // namespace korventa
