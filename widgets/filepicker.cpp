/*
 * Runs a modal dialog in which a drive, a folder and then a file are chosen, and leaves the result
 * in the caller's FilePaths. Moves between folders go through SetFolder, which stores the absolute
 * path and refills both lists from it. Select joins that folder with the highlighted file name,
 * while Cancel, Esc and the close box empty the result. Prepare sets up the lists and the preset
 * before the dialog is shown.
 */
#include "widgets/filepicker.h"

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

namespace korventa {

namespace {

const QString ParentEntry = QStringLiteral("..");

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

FilePicker::FilePicker(FilePaths& paths, std::function<void()> beforeSelect, QWidget* parent)
    : QDialog(parent), paths_(paths), beforeSelect_(std::move(beforeSelect)) {
    setObjectName(QStringLiteral("SelectFIle"));
    setWindowTitle(QStringLiteral("Select a File"));
    setModal(true);

    driveList = new QComboBox(this);
    driveList->setObjectName(QStringLiteral("driveList"));
    for (const QFileInfo& root : QDir::drives()) driveList->addItem(QDir::toNativeSeparators(root.absolutePath()));
    folderLabel = new QLabel(this);
    folderLabel->setObjectName(QStringLiteral("folderLabel"));
    folderList = new QListWidget(this);
    folderList->setObjectName(QStringLiteral("folderList"));
    fileList = new QListWidget(this);
    fileList->setObjectName(QStringLiteral("fileList"));
    selectButton = new QPushButton(QStringLiteral("Select"), this);
    selectButton->setObjectName(QStringLiteral("selectButton"));
    selectButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // Select stays the default button even while Cancel has the focus, so Enter does not cancel.
    cancelButton->setAutoDefault(false);

    auto* left = new QVBoxLayout;
    left->addWidget(fileList);
    auto* right = new QVBoxLayout;
    right->addWidget(folderLabel);
    right->addWidget(folderList);
    right->addWidget(driveList);
    auto* lists = new QHBoxLayout;
    lists->addLayout(left);
    lists->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(selectButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(buttons);

    // The activated signal comes only from the user's choice, so setting the index in Load does
    // not trigger DriveChanged and move the folder to the root.
    connect(driveList, &QComboBox::activated, this, [this] { DriveChanged(); });
    connect(folderList, &QListWidget::itemActivated, this, [this] { FolderChanged(); });
    connect(fileList, &QListWidget::itemDoubleClicked, this, [this] { FileDoubleClicked(); });
    connect(selectButton, &QPushButton::clicked, this, [this] { SelectClicked(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { CancelClicked(); });
}

void FilePicker::Load(const std::string& appDir) {
    QString dir = QDir(Q(appDir.empty() ? "." : appDir)).absolutePath();
    // When several roots are a prefix of the folder, the last match in the list wins. With no
    // match the drive shown stays as it was.
    for (int k = 0; k < driveList->count(); ++k)
        if (dir.startsWith(QDir::fromNativeSeparators(driveList->itemText(k)))) driveList->setCurrentIndex(k);
    SetFolder(dir.toStdString());
}

// An empty pattern becomes "*", so that every file is listed. The refill clears the list and with
// it the current row.
void FilePicker::SetPattern(const std::string& pattern) {
    pattern_ = pattern.empty() ? "*" : pattern;
    FillFileList();
}

// The folder is kept absolute and with forward slashes; only the label shows native separators.
// The folder list is rebuilt from folder_, so folder_ must be set first.
void FilePicker::SetFolder(const std::string& folder) {
    folder_ = QDir(Q(folder)).absolutePath().toStdString();
    folderLabel->setText(QDir::toNativeSeparators(Q(folder_)));
    FillFolderList();
    FillFileList();
}

void FilePicker::FillFolderList() {
    folderList->clear();
    QDir dir(Q(folder_));
    // A root has no parent, so it gets no ".." entry.
    if (!dir.isRoot()) folderList->addItem(ParentEntry);
    folderList->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
}

void FilePicker::FillFileList() {
    fileList->clear();
    // Name filters match without regard to case unless told otherwise.
    QDir dir(Q(folder_));
    fileList->addItems(dir.entryList({Q(pattern_)}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

// Needs a filled list. If no entry equals the preset name, the first row stays current; an empty
// list is left without a current row.
void FilePicker::PositionOn(const std::string& presetPath) {
    if (fileList->count() == 0) return;
    fileList->setCurrentRow(0);
    std::string name = FileNamePart(presetPath);
    for (int k = 0; k < fileList->count(); ++k) {
        if (EqualNoCase(fileList->item(k)->text().toStdString(), name)) {
            fileList->setCurrentRow(k);
            break;
        }
    }
}

// The order matters: Load fills the file list with the previous pattern, SetPattern refills it
// with the new one, and PositionOn comes last because each refill drops the current row.
void FilePicker::Prepare(const std::string& pattern, const std::string& presetPath) {
    const std::string folder = ParentFolder(presetPath);
    const bool folderExists = !folder.empty() && QFileInfo(Q(folder)).isDir();
    Load(folderExists ? folder : paths_.AppDir);
    SetPattern(pattern);
    PositionOn(presetPath);
}

void FilePicker::DriveChanged() {
    if (driveList->currentIndex() < 0) return;
    SetFolder(QDir::fromNativeSeparators(driveList->currentText()).toStdString());
}

// Moves a temporary QDir and passes its path to SetFolder. If cd or cdUp fails, the QDir is
// unchanged, so the same folder is simply read again.
void FilePicker::FolderChanged() {
    QListWidgetItem* item = folderList->currentItem();
    if (!item) return;
    QDir dir(Q(folder_));
    if (item->text() == ParentEntry)
        dir.cdUp();
    else
        dir.cd(item->text());
    SetFolder(dir.absolutePath().toStdString());
}

void FilePicker::FileDoubleClicked() { SelectClicked(); }

void FilePicker::SelectClicked() {
    // Without a file chosen in the folder shown, Select would hand back a
    // file from another folder: the picker stays open instead.
    QListWidgetItem* item = fileList->currentItem();
    // An entry can be current without being selected, so both are checked. After a folder change
    // the list has been refilled and has no current entry until one is picked.
    if (!item || !item->isSelected()) return;
    // The lists are emptied so that the caller loads them anew from its file.
    if (beforeSelect_) beforeSelect_();
    paths_.SelectedFile = JoinPath(folder_, item->text().toStdString());
    // Set before accept, so that a close event arriving while the dialog closes does not clear the
    // path just stored.
    closing_ = true;
    accept();
}

void FilePicker::CancelClicked() {
    paths_.SelectedFile.clear();
    closing_ = true;
    // The base class is named explicitly because the override of reject calls CancelClicked, and a
    // plain call would recurse without end.
    QDialog::reject();
}

void FilePicker::reject() { CancelClicked(); }

void FilePicker::closeEvent(QCloseEvent* event) {
    // The close box is a Cancel.
    if (!closing_) paths_.SelectedFile.clear();
    QDialog::closeEvent(event);
}

}  // namespace korventa
