/*
 * Runs a modal save dialog set up from a SaveAsSetup, whose filter string is first rewritten into
 * Qt's form, and returns the chosen path with native separators, or nullopt when there is no
 * usable choice.
 */
#include "platform/filedialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace korventa {

QString QtNameFilter(const std::string& filter) {
    QString f = QString::fromStdString(filter);
    int bar = f.indexOf('|');
    QString description = (bar < 0 ? f : f.left(bar)).trimmed();
    QString patterns = bar < 0 ? QString() : f.mid(bar + 1).trimmed();
    // With nothing after a bar, the patterns come from between the first "(" and the last ")":
    // "Data Files (*.DOC)" yields "*.DOC".
    if (patterns.isEmpty()) {
        int open = description.indexOf('('), close = description.lastIndexOf(')');
        if (open >= 0 && close > open) patterns = description.mid(open + 1, close - open - 1);
    }
    QStringList both;
    for (const QString& p : patterns.split(QRegularExpression(QStringLiteral("[;\\s]+")),
                                           Qt::SkipEmptyParts)) {
        // A pattern without letters, such as "*.*", is the same in both cases, so the check keeps
        // it from being listed twice.
        for (const QString& v : {p.toUpper(), p.toLower()})
            if (!both.contains(v)) both << v;
    }
    // The description's own parentheses are cut because the patterns are put back in parentheses
    // below and would otherwise show twice.
    int open = description.indexOf('(');
    if (open >= 0) description = description.left(open).trimmed();
    // The two-argument arg() substitutes in one pass, so a "%2" inside the description stays as
    // typed.
    return QStringLiteral("%1 (%2)").arg(description, both.join(' '));
}

std::optional<std::string> SaveAsDialog(QWidget* parent, const SaveAsSetup& setup) {
    QFileDialog dialog(parent, QString::fromStdString(setup.title),
                       QString::fromStdString(setup.initDir));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!setup.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!setup.filter.empty()) dialog.setNameFilter(QtNameFilter(setup.filter));
    if (!setup.defaultExt.empty()) dialog.setDefaultSuffix(QString::fromStdString(setup.defaultExt));
    if (!setup.fileName.empty()) dialog.selectFile(QString::fromStdString(setup.fileName));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    QFileInfo info(files.first());
    if (!info.dir().exists()) return std::nullopt;  // the folder must exist
    return QDir::toNativeSeparators(info.absoluteFilePath()).toStdString();
}

}  // namespace korventa
