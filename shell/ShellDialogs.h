// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Message boxes and file dialogs of the shell, with hooks that let a test
// answer them without a person: an answer set in advance is taken instead of
// showing the dialog.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace sonvik {

class ShellMessageBox {
public:
    enum Answer { Ok, Yes, No, Cancel };

    // One OK button, captioned with the application title.
    static void Information(QWidget* parent, const QString& text);
    // Yes, No and Cancel; Escape or closing the box answers Cancel.
    static Answer YesNoCancel(QWidget* parent, const QString& text);
    // Yes and No, No the default unless `defaultYes`; Escape or closing the
    // box answers No.
    static Answer YesNo(QWidget* parent, const QString& text, bool defaultYes = false);

    // Test hooks. While testing mode is on no box is ever shown: a queued
    // answer is taken, or the box's safe answer (OK, Cancel, No) when none is
    // queued. Every text shown is recorded.
    static void setTestingMode(bool on);
    static void setNextAnswer(Answer answer);
    static QStringList takeShownTexts();
    static bool testingMode();

private:
    enum class Kind { kInformation, kYesNoCancel, kYesNo };
    static Answer Ask(QWidget* parent, const QString& text, Kind kind, bool defaultYes = false);
};

class ShellFileDialog {
public:
    // The filters the database file dialogs offer, ".ird" first.
    static QString Filters();
    // An empty result means the user cancelled.
    static QString GetOpenFileName(QWidget* parent, const QString& title, const QString& dir,
                                   const QString& filters = Filters());
    static QString GetSaveFileName(QWidget* parent, const QString& title, const QString& suggested,
                                   const QString& filters = Filters());

    // Test hooks: the next dialog returns this name (empty: cancelled) and
    // its title is recorded.
    static void setNextFileName(const QString& fileName);
    static QString lastTitle();

private:
    static std::optional<QString> TakeNext(const QString& title);
};

// The print, print preview and page set-up dialogs over one printer, so a
// choice made in one holds for the others.
class ShellPrintDialog {
public:
    // True when the user chose to print; the printer holds the choice.
    static bool Print(QPrinter& printer, QWidget* parent);
    // True when accepted; the printer holds the page set-up.
    static bool PageSetup(QPrinter& printer, QWidget* parent);
    // Shows the pages `paint` draws on the printer it is handed, as often as
    // the preview needs them; the preview can print them too.
    static void Preview(QPrinter& printer, QWidget* parent,
                        const std::function<void(QPrinter*)>& paint);

    // Qt's print dialogs name a drop-down only by the label beside it, which
    // a screen reader here does not take for its name: each control without
    // a name of its own is given its label's text.
    static void NameControls(QWidget& dialog);

    // Test hook: the next dialog is not shown; `answer` sets the printer up
    // and says whether the dialog was accepted (an accepted preview paints
    // once). In testing mode without an answer every dialog is cancelled.
    using Answer = std::function<bool(QPrinter&)>;
    static void setNextAnswer(Answer answer);
    // The title of the last dialog answered by the hook.
    static QString lastTitle();

private:
    static std::optional<bool> TakeNext(const QString& title, QPrinter& printer);
};

}  // namespace sonvik
