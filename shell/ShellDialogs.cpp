// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "shell/ShellDialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <deque>

namespace sonvik {
namespace {

const QString kCaption = QStringLiteral("Sonvik2");

// The message hooks: the testing flag, a first-in first-out queue of answers, and every text that
// would have been shown, kept until takeShownTexts.
struct MessageHooks {
    bool testing = false;
    std::deque<ShellMessageBox::Answer> answers;
    QStringList shown;
};

MessageHooks& messageHooks() {
    static MessageHooks hooks;
    return hooks;
}

// An unset `next` means the real dialog is shown; a set but empty name means the dialog was
// cancelled.
struct FileHooks {
    std::optional<QString> next;
    QString lastTitle;
};

FileHooks& fileHooks() {
    static FileHooks hooks;
    return hooks;
}

// An empty std::function in `next` means no answer is queued.
struct PrintHooks {
    ShellPrintDialog::Answer next;
    QString lastTitle;
};

PrintHooks& printHooks() {
    static PrintHooks hooks;
    return hooks;
}

}  // namespace

void ShellMessageBox::Information(QWidget* parent, const QString& text) {
    Ask(parent, text, Kind::kInformation);
}

ShellMessageBox::Answer ShellMessageBox::YesNoCancel(QWidget* parent, const QString& text) {
    return Ask(parent, text, Kind::kYesNoCancel);
}

ShellMessageBox::Answer ShellMessageBox::YesNo(QWidget* parent, const QString& text,
                                               bool defaultYes) {
    return Ask(parent, text, Kind::kYesNo, defaultYes);
}

ShellMessageBox::Answer ShellMessageBox::Ask(QWidget* parent, const QString& text, Kind kind,
                                             bool defaultYes) {
    MessageHooks& hooks = messageHooks();
    // A queued answer is taken even while testing mode is off, so setNextAnswer alone keeps the
    // next box from showing; the text is recorded in both cases.
    if (hooks.testing || !hooks.answers.empty()) {
        hooks.shown.append(text);
        if (hooks.answers.empty()) {
            // With nothing queued the box gets its safe answer: Information gives Ok, YesNo gives
            // No, and YesNoCancel gives Cancel.
            return kind == Kind::kInformation ? Ok : kind == Kind::kYesNo ? No : Cancel;
        }
        const Answer answer = hooks.answers.front();
        hooks.answers.pop_front();
        return answer;
    }
    if (kind == Kind::kInformation) {
        QMessageBox::information(parent, kCaption, text, QMessageBox::Ok);
        return Ok;
    }
    if (kind == Kind::kYesNo) {
        return QMessageBox::question(parent, kCaption, text, QMessageBox::Yes | QMessageBox::No,
                                     defaultYes ? QMessageBox::Yes : QMessageBox::No) ==
                       QMessageBox::Yes
                   ? Yes
                   : No;
    }
    // Yes is the default button here; any result other than Yes or No, such as Escape or closing
    // the box, falls to Cancel.
    switch (QMessageBox::question(parent, kCaption, text,
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                  QMessageBox::Yes)) {
        case QMessageBox::Yes:
            return Yes;
        case QMessageBox::No:
            return No;
        default:
            return Cancel;
    }
}

void ShellMessageBox::setTestingMode(bool on) {
    messageHooks().testing = on;
    messageHooks().answers.clear();
    messageHooks().shown.clear();
    // Switching testing mode either way also clears the file and print hooks, so a name or print
    // answer one test left unused cannot answer a dialog in the next.
    fileHooks() = FileHooks();
    printHooks() = PrintHooks();
}

bool ShellMessageBox::testingMode() {
    return messageHooks().testing;
}

void ShellMessageBox::setNextAnswer(Answer answer) {
    messageHooks().answers.push_back(answer);
}

QStringList ShellMessageBox::takeShownTexts() {
    QStringList shown;
    // The swap hands the record over and empties it in one step, so each call returns only the
    // texts shown since the call before.
    shown.swap(messageHooks().shown);
    return shown;
}

QString ShellFileDialog::Filters() {
    return QCoreApplication::translate("sonvik::ShellFileDialog",
                                       "IRD Files (*.ird);;All Files (*.*)");
}

std::optional<QString> ShellFileDialog::TakeNext(const QString& title) {
    FileHooks& hooks = fileHooks();
    // The title is recorded even when no name is queued and the real dialog follows.
    hooks.lastTitle = title;
    std::optional<QString> next;
    // The swap takes the queued name out of the hooks, so one setNextFileName answers exactly one
    // dialog.
    next.swap(hooks.next);
    // A test never gets a real dialog: no name set in advance is a cancel.
    if (!next && messageHooks().testing) next = QString();
    return next;
}

QString ShellFileDialog::GetOpenFileName(QWidget* parent, const QString& title, const QString& dir,
                                         const QString& filters) {
    if (std::optional<QString> next = TakeNext(title)) return *next;
    return QFileDialog::getOpenFileName(parent, title, dir, filters);
}

QString ShellFileDialog::GetSaveFileName(QWidget* parent, const QString& title,
                                         const QString& suggested, const QString& filters) {
    if (std::optional<QString> next = TakeNext(title)) return *next;
    // The extension is added by the caller, so a typed name without one gets
    // it whichever filter was chosen.
    return QFileDialog::getSaveFileName(parent, title, suggested, filters);
}

void ShellFileDialog::setNextFileName(const QString& fileName) {
    fileHooks().next = fileName;
}

QString ShellFileDialog::lastTitle() {
    return fileHooks().lastTitle;
}

std::optional<bool> ShellPrintDialog::TakeNext(const QString& title, QPrinter& printer) {
    PrintHooks& hooks = printHooks();
    Answer next;
    // As with file names, the swap makes a queued answer good for one dialog; unlike them, the
    // title is recorded only when the hook answers.
    next.swap(hooks.next);
    if (next) {
        hooks.lastTitle = title;
        return next(printer);
    }
    if (messageHooks().testing) {
        hooks.lastTitle = title;
        return false;
    }
    return std::nullopt;
}

namespace {

// The label of a control: the one that names it its buddy, or the one just
// left of it in its grid.
const QLabel* LabelOf(const QWidget* control, const QList<QLabel*>& labels) {
    // A label that names the control as its buddy wins over position.
    for (const QLabel* label : labels) {
        if (label->buddy() == control) return label;
    }
    const QWidget* parent = control->parentWidget();
    const auto* grid = parent != nullptr ? qobject_cast<QGridLayout*>(parent->layout()) : nullptr;
    const int at = grid != nullptr ? grid->indexOf(control) : -1;
    if (at < 0) return nullptr;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
    // Otherwise the label is the widget in the cell directly left on the same row: a control at
    // row 2, column 1 takes the item at (2, 0); a control in column 0, or outside a grid layout of
    // its parent, gets none.
    QLayoutItem* left = column > 0 ? grid->itemAtPosition(row, column - 1) : nullptr;
    return left != nullptr ? qobject_cast<const QLabel*>(left->widget()) : nullptr;
}

}  // namespace

void ShellPrintDialog::NameControls(QWidget& dialog) {
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        // Only controls reachable with Tab are named, and a name a control already has is kept.
        if (!(control->focusPolicy() & Qt::TabFocus) || !control->accessibleName().isEmpty())
            continue;
        const QLabel* label = LabelOf(control, labels);
        if (label == nullptr || label->text().isEmpty()) continue;
        QString name = label->text();
        // Removes each "&" not followed by another "&": "&Printer:" becomes "Printer:", and "A&&B"
        // becomes "A&B"; the next line then drops a trailing colon, leaving "Printer".
        name.remove(QRegularExpression(QStringLiteral("&(?!&)")));  // the mnemonic's marker
        name.remove(QRegularExpression(QStringLiteral(":\\s*$")));
        control->setAccessibleName(name.trimmed());
    }
    // The page set-up's unit of the sizes and margins has no label at all.
    if (auto* unit = dialog.findChild<QComboBox*>(QStringLiteral("unitCombo"));
        unit != nullptr && unit->accessibleName().isEmpty()) {
        // The combo box is found by its object name; the name is given only when the loop above
        // found no label for it.
        unit->setAccessibleName(QCoreApplication::translate("sonvik::ShellPrintDialog", "Unit"));
    }
}

bool ShellPrintDialog::Print(QPrinter& printer, QWidget* parent) {
    // The hook titles are fixed English strings, whatever the language of the dialogs.
    if (std::optional<bool> answer = TakeNext(QStringLiteral("Print"), printer)) return *answer;
    QPrintDialog dialog(&printer, parent);
    NameControls(dialog);
    return dialog.exec() == QDialog::Accepted;
}

bool ShellPrintDialog::PageSetup(QPrinter& printer, QWidget* parent) {
    if (std::optional<bool> answer = TakeNext(QStringLiteral("Page Setup"), printer)) {
        return *answer;
    }
    QPageSetupDialog dialog(&printer, parent);
    NameControls(dialog);
    return dialog.exec() == QDialog::Accepted;
}

void ShellPrintDialog::Preview(QPrinter& printer, QWidget* parent,
                               const std::function<void(QPrinter*)>& paint) {
    if (std::optional<bool> answer = TakeNext(QStringLiteral("Print Preview"), printer)) {
        // An accepted preview under the hook paints once into the printer the answer set up; a
        // cancelled one paints nothing.
        if (*answer) paint(&printer);
        return;
    }
    QPrintPreviewDialog dialog(&printer, parent);
    // paintRequested may fire many times while the preview is open; with the dialog as context the
    // connection ends when the dialog does.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
    dialog.exec();
}

void ShellPrintDialog::setNextAnswer(Answer answer) {
    printHooks().next = std::move(answer);
}

QString ShellPrintDialog::lastTitle() {
    return printHooks().lastTitle;
}

}  // namespace sonvik
