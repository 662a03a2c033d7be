/*
 * Fills the person list from the names file and turns a selection into data for the input window.
 * Load settles on a path and hands it to LoadNamesList, which keeps the records in file order; the
 * rows are sorted, so a click finds its record by the entry's text and not by its row. The lock
 * object is held by reference and carries the locked state, the row and the skip flag from one
 * load to the next.
 */
#include "shell/ui/nameswindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "common/paths.h"
#include "common/textfile.h"
#include "platform/messagebox.h"
#include "shell/listinput.h"
#include "shell/ui/inputwindow.h"
#include "shell/ui/listplacement.h"
#include "shell/ui/sortedlist.h"

namespace korventa {

namespace {
constexpr int LockScrollRows = 12;  // rows shown above a re-selected entry
}  // namespace

NamesWindow::NamesWindow(WindowServices& services, ListWindowLinks& links, FilePaths& paths, NamesListLock& lock,
                         QWidget* parent)
    : ListFileWindow(services, links, paths,
                     {"Names", "Names", "namesFileLabel", "namesList", "citiesButton", "Click here for cities"}, parent),
      lock_(lock) {
    lockList = new QCheckBox(QStringLiteral("Lock list"), this);
    lockList->setObjectName(QStringLiteral("lockList"));
    AddBelowList(lockList);

    // ConnectListClick also reports selections made by code, which the re-selection in
    // LoadNamesList needs in order to reach NameClicked.
    ConnectListClick(list, this, [this] { NameClicked(); });
    connect(list, &QListWidget::itemDoubleClicked, this, [this] { NameDoubleClicked(); });
    connect(lockList, &QCheckBox::toggled, this, [this] { LockListToggled(); });
    connect(otherListButton, &QPushButton::clicked, this, [this] { SwitchToCitiesList(); });
    connect(editListButton, &QPushButton::clicked, this, [this] { EditListClicked(); });
    connect(changeListButton, &QPushButton::clicked, this, [this] { NewFileListClicked(); });
}

void NamesWindow::Load() {
    std::string path = links_.CurrentNamesFile();
    if (!ReadWholeFile(path)) {
        // With the stored path cleared, the second question no longer rests on the file that could
        // not be read.
        paths_.NamesFilePath.clear();
        path = links_.CurrentNamesFile();
    }
    {
        // Showing the stored lock is not a click on the box.
        const QSignalBlocker quiet(lockList);
        // A toggled signal here would run LockListToggled, which flips Locked and would undo the
        // very state being shown.
        lockList->setChecked(lock_.Locked);
    }
    ShowNamesFileLabel();
    LoadNamesList(path);
}

void NamesWindow::EmptyList() { list->clear(); }

void NamesWindow::ShowNamesFileLabel() {
    fileLabel->setText(QString::fromStdString(FileLabelText(links_.CurrentNamesFile())));
}

void NamesWindow::LoadNamesList(const std::string& path) {
    listFile_ = path;
    NamesFileData data = ReadNamesFile(path);
    records_ = data.Records;
    FillSortedList(list, records_, [](const NameRecord& r) { return r.Name; });
    if (!data.SkippedLines.empty())
        services_.Messages().Show(NamesFileErrorText(path, data.SkippedLines), MsgIcon::Critical, MsgButtons::Ok,
                        "Error!");

    const int count = list->count();
    if (lockList->isChecked() && !lock_.SkipLock && count > 0) {
        // The stored row may not fit this list: row 40 in a list of 25 becomes 24, and -1, stored
        // when no row was current, becomes 0.
        int index = lock_.Index;
        if (index >= count) index = count - 1;
        if (index < 0) index = 0;
        lock_.Index = static_cast<int16_t>(index);
        // Row 30 scrolls the list to row 18, row 5 to row 0.
        const int top = index < LockScrollRows ? 0 : index - LockScrollRows;
        list->scrollToItem(list->item(top), QAbstractItemView::PositionAtTop);
        // Selecting the entry runs the click, which copies the person.
        list->setCurrentRow(index);
    }
}

// Flips the stored state without reading the box, so the two agree only as long as Load sets the
// box with its signals blocked.
void NamesWindow::LockListToggled() {
    if (!lock_.Locked) {
        lock_.Locked = true;
        lock_.Index = static_cast<int16_t>(list->currentRow());
    } else {
        lock_.Locked = false;
    }
}

void NamesWindow::NameClicked() {
    lock_.SkipLock = false;
    QListWidgetItem* item = list->currentItem();
    if (!item) return;
    if (lockList->isChecked()) lock_.Index = static_cast<int16_t>(list->currentRow());
    const int i = FindNameRecord(records_, item->text().toStdString());
    std::optional<InputFormFill> fill;
    if (i >= 0) fill = FillFromNameRecord(records_[static_cast<std::size_t>(i)]);
    // A name that is not found and a record that gives no fill both end here, and the input window
    // stays untouched.
    if (!fill) {
        services_.Messages().Show(NamesFillErrorText, MsgIcon::Critical, MsgButtons::Ok, "Error!");
        return;
    }
    links_.FillInputWindow(*fill);
}

void NamesWindow::NameDoubleClicked() {
    lock_.SkipLock = false;
    NameClicked();
    close();
    if (InputWindow* input = services_.Windows().Find<InputWindow>()) {
        input->activateWindow();
        input->setFocus();
    }
    links_.CalculateChart();
}

void NamesWindow::EditListClicked() { links_.ShowNamesEditor(); }

void NamesWindow::NewFileListClicked() {
    std::string chosen = links_.ChooseNamesFile("*.FIL");
    // An empty answer is a cancelled picker: file, lock and list stay as they were.
    if (chosen.empty()) return;
    lock_.SkipLock = false;
    paths_.NamesFilePath = chosen;
    // The old row belongs to the old file, so a locked list starts the new one at its first entry.
    lock_.Index = 0;
    ShowNamesFileLabel();
    LoadNamesList(chosen);
}

void NamesWindow::SwitchToCitiesList() {
    close();
    links_.ReloadCitiesWindow();
}

}  // namespace korventa
