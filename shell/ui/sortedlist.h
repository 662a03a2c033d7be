// Entries of the sorted names, cities and time-zone lists: in alphabetical
// order without regard to case, as a sorted list box keeps them (texts that
// differ only in case keep a fixed order among themselves).
#pragma once

#include <QListWidget>
#include <QListWidgetItem>
#include <string>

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
inline void AddSortedEntry(QListWidget* list, const std::string& text) {
    list->addItem(new AlphabeticalItem(QString::fromStdString(text)));
}

}  // namespace korventa
