#pragma once

// Message boxes and file dialogs of the shell, with hooks that let a test
// answer them without a person: an answer set in advance is taken instead of
// showing the dialog.
#include <QString>
#include <QStringList>
#include <optional>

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

private:
    enum class Kind { kInformation, kYesNoCancel, kYesNo };
    static Answer Ask(QWidget* parent, const QString& text, Kind kind, bool defaultYes = false);
};

class ShellFileDialog {
public:
    // The filters every file dialog offers, ".ird" first.
    static QString Filters();
    // An empty result means the user cancelled.
    static QString GetOpenFileName(QWidget* parent, const QString& title, const QString& dir);
    static QString GetSaveFileName(QWidget* parent, const QString& title, const QString& suggested);

    // Test hooks: the next dialog returns this name (empty: cancelled) and
    // its title is recorded.
    static void setNextFileName(const QString& fileName);
    static QString lastTitle();

private:
    static std::optional<QString> TakeNext(const QString& title);
};

}  // namespace sonvik
