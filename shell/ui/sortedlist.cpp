/*
 * Adds entries that sort without regard to case, and merges Qt's selection and mouse signals into
 * one call per click.
 */
#include "shell/ui/sortedlist.h"

#include <QGuiApplication>
#include <memory>

namespace korventa {

void AddSortedEntry(QListWidget* list, const std::string& text) {
    list->addItem(new AlphabeticalItem(QString::fromStdString(text)));
}

void ConnectListClick(QListWidget* list, QObject* context, const std::function<void()>& click) {
    // Shared by both handlers: a selection change with a button down sets it, and the itemClicked
    // that follows clears it instead of running click twice.
    auto changedByMouse = std::make_shared<bool>(false);
    QObject::connect(list, &QListWidget::itemSelectionChanged, context, [list, changedByMouse, click] {
        if (list->selectedItems().isEmpty()) return;
        *changedByMouse = QGuiApplication::mouseButtons() != Qt::NoButton;
        click();
    });
    QObject::connect(list, &QListWidget::itemClicked, context, [changedByMouse, click] {
        if (*changedByMouse) {
            *changedByMouse = false;
            return;
        }
        click();
    });
}

}  // namespace korventa
