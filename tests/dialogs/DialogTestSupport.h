// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// What the dialog tests share: waiting on the event loop, reading a control
// by its id, a message box that writes down what it was asked to show, and
// a count of the process's threads and open files.
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <ostream>

#include "ui/transfer/TransferDialog.h"

class QWidget;

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* os) {
    *os << '{';
    for (const QString& text : texts) *os << '"' << text.toStdString() << "\" ";
    *os << '}';
}

namespace sonvik::test {

using namespace std::chrono_literals;

// Runs the event loop until `done` holds; false when `limit` passed first.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 30s);

// The child of `dialog` whose "controlId" property is `id`, or nullptr.
QWidget* Control(QWidget* dialog, int id);
// The text of a field, the current item of a list, the text of a button.
QString ControlText(QWidget* dialog, int id);

// What assistive technology hears a control called: its accessible name, or
// (a list on Linux, whose name is its current item) the label that labels it.
QStringList AccessibleNames(QWidget* control);

// Every message box shown, in order; answered at once.
class RecordedBoxes {
public:
    MessageBoxFunction Function();
    QStringList texts() const { return texts_; }

private:
    QStringList texts_;
};

// Shows and closes a dialog like the ones under test once, so that what Qt
// loads on a first show (fonts, plugins) is not counted against a test.
void WarmUpWidgets();

// Threads of the process and the devices it holds open.
int ThreadCount();
QStringList OpenDevices();  // the devices held open (ports, terminals), sorted

// Runs `command` (which shows a modal dialog and returns when it closes)
// and meanwhile calls `step` with the active modal widget (or nullptr) every
// few milliseconds until it returns true. A modal widget still up after
// `limit` is rejected so the test fails instead of hanging; false then.
bool RunModal(const std::function<void()>& command, const std::function<bool(QWidget*)>& step,
              std::chrono::milliseconds limit = 60s);

}  // namespace sonvik::test
