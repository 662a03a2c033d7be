// Entries of the sorted names, cities and time-zone lists: in alphabetical
// order without regard to case, as a sorted list box keeps them (texts that
// differ only in case keep a fixed order among themselves); filling them,
// and what counts as a click on them.
#pragma once

#include <QListWidget>
#include <QListWidgetItem>
#include <QSignalBlocker>
#include <functional>
#include <string>
#include <vector>

namespace korventa {

class AlphabeticalItem : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    bool operator<(const QListWidgetItem& other) const override {
        const int c = QString::compare(text(), other.text(), Qt::CaseInsensitive);
        return c != 0 ? c < 0 : text() < other.text();
    }
};

// Adds an entry to a sorted list.
void AddSortedEntry(QListWidget* list, const std::string& text);

// Fills a sorted list anew, an entry for each record with text(record) on it,
// no entry current and no click while it fills.
template <class Record, class Text>
void FillSortedList(QListWidget* list, const std::vector<Record>& records, Text text) {
    const QSignalBlocker block(list);
    list->setUpdatesEnabled(false);
    list->clear();
    for (const Record& r : records) AddSortedEntry(list, text(r));
    list->setCurrentRow(-1);
    list->setUpdatesEnabled(true);
}

// Runs click when the selected entry changes, whoever changes it, and when the
// mouse clicks the entry already selected. Only a selection counts: the list's
// focus makes an entry current without selecting it, and that is no click.
void ConnectListClick(QListWidget* list, QObject* context, const std::function<void()>& click);

}  // namespace korventa
