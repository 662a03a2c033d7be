// What the Names and Cities windows share: the file's name above a sorted
// list, a button to the other list, "Edit this List" and "Change List"
// below it, Esc that leaves the window open, and a first place beside the
// input window.
#pragma once

#include <QDialog>

#include "common/records.h"
#include "platform/oneinstancewindow.h"
#include "shell/ui/listlinks.h"
#include "widgets/windowservices.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace korventa {

// The names a list window's parts go by.
struct ListFileWindowNames {
    const char* window;        // the window's object name
    const char* title;
    const char* fileLabel;     // object names of the controls
    const char* list;
    const char* otherList;
    const char* otherListCaption;
};

class ListFileWindow : public OneInstanceWindow<QDialog> {
    Q_OBJECT

protected:
    ListFileWindow(WindowServices& services, ListWindowLinks& links, FilePaths& paths,
                   const ListFileWindowNames& names, QWidget* parent);

    // Puts a control between the list and the buttons, next in the tab order.
    void AddBelowList(QWidget* control);

    void keyPressEvent(QKeyEvent* event) override;
    void PlaceOnFirstShow() override;

    WindowServices& services_;
    ListWindowLinks& links_;
    FilePaths& paths_;

    QLabel* fileLabel = nullptr;
    QListWidget* list = nullptr;
    QPushButton* otherListButton = nullptr;
    QPushButton* editListButton = nullptr;
    QPushButton* changeListButton = nullptr;
};

}  // namespace korventa
