/*
 * Shows the names file as a sorted list and copies the chosen person into the input window.
 * Form_Load settles the file and the lock box and then calls LoadNamesList, which reads the
 * records and, when the list is locked, selects the remembered row again. That selection takes the
 * same path as a user's click: find the record, turn it into a fill, apply it. The lock flag, its
 * row and the skip flag are kept in Program(), so they survive a reload of the window.
 */
#include "shell/ui/names.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/paths.h"
#include "common/textfile.h"
#include "platform/messagebox.h"
#include "shell/listinput.h"
#include "shell/programstate.h"
#include "shell/ui/calculation.h"
#include "shell/ui/editors.h"
#include "shell/ui/inputd.h"
#include "shell/ui/listwindows.h"
#include "shell/ui/sortedlist.h"
#include "shell/ui/selectfile.h"

namespace korventa {

namespace {
// Row 20 is shown with row 8 at the top; rows below 12 start the view at row 0.
constexpr int LockScrollRows = 12;  // rows shown above a re-selected entry
}  // namespace

Names::Names(QWidget* parent) : OneInstanceWindow<QDialog>(parent) {
    setObjectName(QStringLiteral("Names"));
    setWindowTitle(QStringLiteral("Names"));

    lblNamesOnFile = new QLabel(this);
    lblNamesOnFile->setObjectName(QStringLiteral("lblNamesOnFile"));
    NamesOnFile = new QListWidget(this);
    NamesOnFile->setObjectName(QStringLiteral("NamesOnFile"));
    NamesOnFile->setSortingEnabled(true);
    Check1 = new QCheckBox(QStringLiteral("Lock list"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Command1 = new QPushButton(QStringLiteral("Click here for cities"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    cmdEditList = new QPushButton(QStringLiteral("Edit this List"), this);
    cmdEditList->setObjectName(QStringLiteral("cmdEditList"));
    cmdNewFileList = new QPushButton(QStringLiteral("Change List"), this);
    cmdNewFileList->setObjectName(QStringLiteral("cmdNewFileList"));
    // Enter means "Change List"; the other two buttons drop auto-default so that they do not claim
    // Enter when focused.
    cmdNewFileList->setDefault(true);
    Command1->setAutoDefault(false);
    cmdEditList->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblNamesOnFile);
    layout->addWidget(NamesOnFile);
    layout->addWidget(Check1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(cmdEditList);
    buttons->addWidget(cmdNewFileList);
    layout->addLayout(buttons);

    ConnectListClick(NamesOnFile, this, [this] { NamesOnFile_Click(); });
    connect(NamesOnFile, &QListWidget::itemDoubleClicked, this, [this] { NamesOnFile_DblClick(); });
    connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cmdEditList, &QPushButton::clicked, this, [this] { cmdEditList_Click(); });
    connect(cmdNewFileList, &QPushButton::clicked, this, [this] { cmdNewFileList_Click(); });
}

void Names::Form_Load() {
    ProgramState& p = Program();
    std::string path = CurrentNamesFile();
    // A chosen file that cannot be read is forgotten, and the second CurrentNamesFile call then
    // gives the default one. This comes before the label and the list, so both use the same path.
    if (!ReadWholeFile(path)) {
        p.Paths.NamesFilePath.clear();
        path = CurrentNamesFile();
    }
    // setChecked emits toggled when the state changes, and Check1_Click would take that for the
    // user's click. With NamesLocked at 1, it would turn the stored lock straight back to 0.
    p.NamesSettingCheck = 1;
    Check1->setChecked(p.NamesLocked != 0);
    p.NamesSettingCheck = 0;
    ShowNamesFileLabel();
    // Has to follow the setting of the box, because the locked row is restored only if Check1 is
    // checked.
    LoadNamesList(path);
}

void Names::ShowNamesFileLabel() {
    lblNamesOnFile->setText(QString::fromStdString(FileLabelText(CurrentNamesFile())));
}

void Names::LoadNamesList(const std::string& path) {
    ProgramState& p = Program();
    listFile_ = path;
    NamesFileData data = ReadNamesFile(path);
    records_ = data.Records;
    FillSortedList(NamesOnFile, records_, [](const NameRecord& r) { return r.Name; });
    // Reported after the list is filled, so the entries that could be read are already there
    // behind the message.
    if (!data.SkippedLines.empty())
        Messages().Show(NamesFileErrorText(path, data.SkippedLines), MsgIcon::Critical, MsgButtons::Ok,
                        "Error!");

    const int count = NamesOnFile->count();
    if (Check1->isChecked() && p.NamesSkipLock != 1 && count > 0) {
        // The remembered row may not fit this list. With 40 names, 52 becomes 39; -1, stored when
        // the list was locked with nothing selected, becomes 0.
        int index = p.NamesLockIndex;
        if (index >= count) index = count - 1;
        if (index < 0) index = 0;
        p.NamesLockIndex = static_cast<int16_t>(index);
        const int top = index < LockScrollRows ? 0 : index - LockScrollRows;
        NamesOnFile->scrollToItem(NamesOnFile->item(top), QAbstractItemView::PositionAtTop);
        // Selecting the entry runs the click, which copies the person.
        NamesOnFile->setCurrentRow(index);
    }
}

void Names::Check1_Click() {
    ProgramState& p = Program();
    if (p.NamesSettingCheck == 1) return;
    // Flips the stored flag without looking at the box, so the two must agree beforehand;
    // Form_Load sees to that.
    if (p.NamesLocked == 0) {
        p.NamesLocked = 1;
        p.NamesLockIndex = static_cast<int16_t>(NamesOnFile->currentRow());
    } else {
        p.NamesLocked = 0;
    }
}

void Names::NamesOnFile_Click() {
    ProgramState& p = Program();
    // Any click, even one that finds no current item, ends the skip set by a save, so the next
    // load may restore the locked row again.
    p.NamesSkipLock = 0;
    QListWidgetItem* item = NamesOnFile->currentItem();
    if (!item) return;
    // While locked, the remembered row follows the selection, so a reload returns to the latest
    // person.
    if (Check1->isChecked()) p.NamesLockIndex = static_cast<int16_t>(NamesOnFile->currentRow());
    // The lookup uses the row's text because the list sorts itself and its row numbers need not
    // match records_. A negative result means no such record.
    const int i = FindNameRecord(records_, item->text().toStdString());
    std::optional<InputFormFill> fill;
    if (i >= 0) fill = FillFromNameRecord(records_[static_cast<std::size_t>(i)]);
    // Reached both when no record matches and when the record gives no fill; the input window is
    // then left alone.
    if (!fill) {
        Messages().Show(NamesFillErrorText, MsgIcon::Critical, MsgButtons::Ok, "Error!");
        return;
    }
    ShowInputWindow()->Apply(*fill);
}

void Names::NamesOnFile_DblClick() {
    Program().NamesSkipLock = 0;
    // Fills the input window again, so that the person is in place before the calculation starts
    // at the end.
    NamesOnFile_Click();
    // From here on the method uses no member of this window, so it does not depend on what closing
    // does to it.
    close();
    if (InputD* input = Windows().Find<InputD>()) {
        input->activateWindow();
        input->setFocus();
    }
    RunNatalCalculation();
}

void Names::cmdEditList_Click() { ShowNamesEditor(); }

void Names::cmdNewFileList_Click() {
    std::string chosen = ChooseNamesFile("*.FIL");
    if (chosen.empty()) return;
    ProgramState& p = Program();
    // A row number from the old file means nothing in the new one, so a locked list starts at its
    // first row, and loading it copies that person.
    p.NamesSkipLock = 0;
    p.Paths.NamesFilePath = chosen;
    p.NamesLockIndex = 0;
    // The label asks CurrentNamesFile for its text, so the new path must be stored first.
    ShowNamesFileLabel();
    LoadNamesList(chosen);
}

void Names::Command1_Click() {
    close();
    ReloadCitiesWindow();
}

void Names::keyPressEvent(QKeyEvent* event) {
    // Esc does not close the list; its close box does.
    if (event->key() == Qt::Key_Escape) return;
    // Other keys pass on, which keeps Enter working for the default button.
    OneInstanceWindow<QDialog>::keyPressEvent(event);
}

void Names::PlaceOnFirstShow() {
    // The base class chooses the place when the input window is not visible.
    if (!PlaceBesideInputWindow(this)) OneInstanceWindow<QDialog>::PlaceOnFirstShow();
}

}  // namespace korventa
