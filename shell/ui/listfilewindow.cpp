/*
 * Builds the frame that the list windows share and decides where such a window first appears. The
 * constructor creates and lays out the controls from the names it is given, but connects no
 * signals and reads no file, so the list starts empty. A derived class can then slip one more
 * control under the list with AddBelowList, which relies on the layout made here.
 */
#include "shell/ui/listfilewindow.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ui/listplacement.h"

namespace korventa {

ListFileWindow::ListFileWindow(WindowServices& services, ListWindowLinks& links, FilePaths& paths,
                               const ListFileWindowNames& names, QWidget* parent)
    : OneInstanceWindow<QDialog>(parent), services_(services), links_(links), paths_(paths) {
    setObjectName(QString::fromLatin1(names.window));
    setWindowTitle(QString::fromLatin1(names.title));

    fileLabel = new QLabel(this);
    fileLabel->setObjectName(QString::fromLatin1(names.fileLabel));
    list = new QListWidget(this);
    list->setObjectName(QString::fromLatin1(names.list));
    // Rows stand in text order, not in the order they were added, so a row number is no index into
    // the file's entries.
    list->setSortingEnabled(true);
    otherListButton = new QPushButton(QString::fromLatin1(names.otherListCaption), this);
    otherListButton->setObjectName(QString::fromLatin1(names.otherList));
    editListButton = new QPushButton(QStringLiteral("Edit this List"), this);
    editListButton->setObjectName(QStringLiteral("editListButton"));
    changeListButton = new QPushButton(QStringLiteral("Change List"), this);
    changeListButton->setObjectName(QStringLiteral("changeListButton"));
    // Enter presses this button. The other two give up auto-default below, since a QDialog would
    // otherwise let whichever of them has the focus take Enter.
    changeListButton->setDefault(true);
    otherListButton->setAutoDefault(false);
    editListButton->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fileLabel);
    layout->addWidget(list);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(otherListButton);
    buttons->addWidget(editListButton);
    buttons->addWidget(changeListButton);
    layout->addLayout(buttons);
}

void ListFileWindow::AddBelowList(QWidget* control) {
    // The label is item 0 and the list item 1, so 2 is the place right under the list, and the
    // button row moves to 3. A second call would put its control above the first one.
    static_cast<QVBoxLayout*>(layout())->insertWidget(2, control);
    // Both calls are needed: the first links the list to the control, the second links the control
    // to the button that used to follow the list.
    setTabOrder(list, control);
    setTabOrder(control, otherListButton);
}

void ListFileWindow::keyPressEvent(QKeyEvent* event) {
    // Esc does not close the list; its close box does.
    if (event->key() == Qt::Key_Escape) return;
    OneInstanceWindow<QDialog>::keyPressEvent(event);
}

void ListFileWindow::PlaceOnFirstShow() {
    // Without a visible input window there is nothing to stand beside, so the base class places
    // the window.
    if (!PlaceBesideInputWindow(services_.Windows(), this)) OneInstanceWindow<QDialog>::PlaceOnFirstShow();
}

}  // namespace korventa
