/*
 * Runs a modal file picker whose result travels through Program().Paths.SelectedFile and not
 * through the dialog's return code. RunFilePicker stores the preset there, Prepare sets folder,
 * pattern and row in that order, and Select or Cancel then overwrites or clears the path. Every
 * change of folder goes through SetFolder, which refills both lists. An answer function kept in a
 * static can stand in for the window.
 */
#include "shell/ui/selectfile.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/paths.h"
#include "common/textcase.h"
#include "shell/programstate.h"
#include "shell/ui/geograph.h"
#include "shell/ui/listwindows.h"
#include "shell/ui/names.h"

namespace korventa {

namespace {

const QString ParentEntry = QStringLiteral("..");

// Returns a reference to one function-local static, so that SetFilePickerAnswerForTests can assign
// it. It starts empty, and an empty function tests false, which lets RunFilePicker show the
// window.
std::function<std::string(const std::string&, const std::string&)>& PickerAnswer() {
    static std::function<std::string(const std::string&, const std::string&)> answer;
    return answer;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

SelectFIle::SelectFIle(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SelectFIle"));
    setWindowTitle(QStringLiteral("Select a File"));
    setModal(true);

    drvList = new QComboBox(this);
    drvList->setObjectName(QStringLiteral("drvList"));
    for (const QFileInfo& root : QDir::drives()) drvList->addItem(QDir::toNativeSeparators(root.absolutePath()));
    lblFolder = new QLabel(this);
    lblFolder->setObjectName(QStringLiteral("lblFolder"));
    dirList = new QListWidget(this);
    dirList->setObjectName(QStringLiteral("dirList"));
    filList = new QListWidget(this);
    filList->setObjectName(QStringLiteral("filList"));
    cmdSelect = new QPushButton(QStringLiteral("Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdSelect->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // An auto-default button takes over the Enter key while it has the focus; with this off, Enter
    // still means Select.
    cmdCancel->setAutoDefault(false);

    auto* left = new QVBoxLayout;
    left->addWidget(filList);
    auto* right = new QVBoxLayout;
    right->addWidget(lblFolder);
    right->addWidget(dirList);
    right->addWidget(drvList);
    auto* lists = new QHBoxLayout;
    lists->addLayout(left);
    lists->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(buttons);

    // The activated signal comes only from the user's choice. An index-changed signal would also
    // fire for setCurrentIndex in Form_Load and move the picker to the drive's root.
    connect(drvList, &QComboBox::activated, this, [this] { drvList_Change(); });
    connect(dirList, &QListWidget::itemActivated, this, [this] { dirList_Change(); });
    connect(filList, &QListWidget::itemDoubleClicked, this, [this] { filList_DblClick(); });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void SelectFIle::Form_Load(const std::string& appDir) {
    QString dir = QDir(Q(appDir.empty() ? "." : appDir)).absolutePath();
    // Qt paths use forward slashes, so a drive shown as "C:\" is compared as "C:/". The loop does
    // not stop at a match: if several roots begin the path, the last one stays chosen.
    for (int k = 0; k < drvList->count(); ++k)
        if (dir.startsWith(QDir::fromNativeSeparators(drvList->itemText(k)))) drvList->setCurrentIndex(k);
    SetFolder(dir.toStdString());
}

void SelectFIle::SetPattern(const std::string& pattern) {
    pattern_ = pattern.empty() ? "*" : pattern;
    FillFileList();
}

void SelectFIle::SetFolder(const std::string& folder) {
    folder_ = QDir(Q(folder)).absolutePath().toStdString();
    lblFolder->setText(QDir::toNativeSeparators(Q(folder_)));
    FillFolderList();
    FillFileList();
}

void SelectFIle::FillFolderList() {
    dirList->clear();
    QDir dir(Q(folder_));
    // A root has no parent to go to, so it gets no ".." entry.
    if (!dir.isRoot()) dirList->addItem(ParentEntry);
    dirList->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
}

void SelectFIle::FillFileList() {
    filList->clear();
    // Name filters match without regard to case unless told otherwise.
    QDir dir(Q(folder_));
    filList->addItems(dir.entryList({Q(pattern_)}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

// The first row is the fallback when no name matches. An empty list is left without a current
// entry, and cmdSelect_Click then does nothing.
void SelectFIle::PositionOn(const std::string& presetPath) {
    if (filList->count() == 0) return;
    filList->setCurrentRow(0);
    std::string name = FileNamePart(presetPath);
    for (int k = 0; k < filList->count(); ++k) {
        if (EqualNoCase(filList->item(k)->text().toStdString(), name)) {
            filList->setCurrentRow(k);
            break;
        }
    }
}

// The order matters: SetPattern refills the file list for the folder set by Form_Load, and a row
// chosen before that would be lost.
void SelectFIle::Prepare(const std::string& pattern, const std::string& presetPath) {
    const std::string folder = ParentFolder(presetPath);
    const bool folderExists = !folder.empty() && QFileInfo(Q(folder)).isDir();
    Form_Load(folderExists ? folder : Program().Paths.AppDir);
    SetPattern(pattern);
    PositionOn(presetPath);
}

void SelectFIle::drvList_Change() {
    if (drvList->currentIndex() < 0) return;
    SetFolder(QDir::fromNativeSeparators(drvList->currentText()).toStdString());
}

void SelectFIle::dirList_Change() {
    QListWidgetItem* item = dirList->currentItem();
    if (!item) return;
    QDir dir(Q(folder_));
    // When cdUp or cd fails, dir stays where it was, and SetFolder merely lists the same folder
    // again.
    if (item->text() == ParentEntry)
        dir.cdUp();
    else
        dir.cd(item->text());
    SetFolder(dir.absolutePath().toStdString());
}

void SelectFIle::filList_DblClick() { cmdSelect_Click(); }

void SelectFIle::cmdSelect_Click() {
    // Without a file chosen in the folder shown, Select would hand back a
    // file from another folder: the picker stays open instead.
    QListWidgetItem* item = filList->currentItem();
    // An entry can be current without being selected, for instance when the list has only received
    // the focus, so both are tested.
    if (!item || !item->isSelected()) return;
    // The lists are emptied so that the caller loads them anew from its file.
    EmptyListsForNewFile();
    Program().Paths.SelectedFile = JoinPath(folder_, item->text().toStdString());
    // Set before accept, so that a close event arriving while the dialog ends cannot clear the
    // path just stored.
    closing_ = true;
    accept();
}

// Calls the base class's reject by name: this class's own reject leads back here and would recurse
// without end.
void SelectFIle::cmdCancel_Click() {
    Program().Paths.SelectedFile.clear();
    closing_ = true;
    QDialog::reject();
}

void SelectFIle::reject() { cmdCancel_Click(); }

void SelectFIle::closeEvent(QCloseEvent* event) {
    // The close box is a Cancel.
    if (!closing_) Program().Paths.SelectedFile.clear();
    QDialog::closeEvent(event);
}

std::string RunFilePicker(const std::string& pattern, const std::string& preset) {
    FilePaths& paths = Program().Paths;
    // The preset is in place before anything runs, and each way of ending the picker replaces or
    // clears it.
    paths.SelectedFile = preset;
    if (PickerAnswer()) {
        // The answer is stored as well as returned, so code reading SelectedFile sees the same
        // result as after a real picker.
        paths.SelectedFile = PickerAnswer()(pattern, preset);
        return paths.SelectedFile;
    }
    SelectFIle picker;
    picker.Prepare(pattern, preset);
    picker.exec();
    return paths.SelectedFile;
}

std::string ChooseNamesFile(const std::string& pattern) {
    return RunFilePicker(pattern, CurrentNamesFile());
}

std::string ChooseCitiesFile(const std::string& pattern) {
    return RunFilePicker(pattern, CurrentCitiesFile());
}

void SetFilePickerAnswerForTests(
    std::function<std::string(const std::string& pattern, const std::string& preset)> answer) {
    PickerAnswer() = std::move(answer);
}

}  // namespace korventa
