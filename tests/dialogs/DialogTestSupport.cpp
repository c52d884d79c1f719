// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "tests/dialogs/DialogTestSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFormLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVariant>

namespace sonvik::test {

// Checks `done` before the clock, so a condition that already holds returns true even with a zero
// limit. Each pass gives the event loop at most 5 ms, so queued signals and timers that set the
// condition can run between checks.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > limit.count()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// findChildren searches every descendant, not only direct children. A widget without the property
// gives an invalid QVariant and is skipped, and when two widgets share an id the first one found
// wins.
QWidget* Control(QWidget* dialog, int id) {
    for (QWidget* child : dialog->findChildren<QWidget*>()) {
        const QVariant value = child->property("controlId");
        if (value.isValid() && value.toInt() == id) return child;
    }
    return nullptr;
}

// Tries a line edit, then a combo box, then any button. A missing control, or one of another kind,
// gives a placeholder that names the id, so a failed comparison shows which id was not found.
QString ControlText(QWidget* dialog, int id) {
    QWidget* control = Control(dialog, id);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
    if (auto* list = qobject_cast<QComboBox*>(control)) return list->currentText();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
    return QStringLiteral("<no control %1>").arg(id);
}

// The first entry is always the widget's own accessible name, even when it is empty. The rest come
// from the accessibility interface and from each label related to the control; there are none when
// Qt gives no interface.
QStringList AccessibleNames(QWidget* control) {
    QStringList names{control->accessibleName()};
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    if (!accessible) return names;
    names.append(accessible->text(QAccessible::Name));
    for (const auto& [label, relation] : accessible->relations(QAccessible::Label)) {
        names.append(label->text(QAccessible::Name));
    }
    return names;
}

// Captures `this`, so the RecordedBoxes must outlive every call of the returned function; the
// parent widget is ignored.
MessageBoxFunction RecordedBoxes::Function() {
    return [this](QWidget*, const QString& text) { texts_.append(text); };
}

void WarmUpWidgets() {
    static bool done = false;
    if (done) return;
    done = true;
    QDialog dialog;
    auto* layout = new QFormLayout(&dialog);
    layout->addRow(QStringLiteral("Status"), new QLineEdit(QStringLiteral("0x00"), &dialog));
    layout->addRow(new QProgressBar(&dialog));
    layout->addRow(new QPushButton(QStringLiteral("Cancel"), &dialog));
    dialog.show();
    dialog.repaint();
    // A condition that never holds just runs the event loop for about 50 ms so the show and paint
    // can finish; the false result is expected.
    WaitUntil([] { return false; }, 50ms);
    dialog.close();
}

// Reads the Linux /proc task list; a thread whose comm file cannot be opened is still counted,
// because the failed open skips the pooled check.
int ThreadCount() {
    // Qt's pool threads (image work while painting) come and go on their own.
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("Thread (pooled)"))
            continue;
        ++count;
    }
    return count;
}

// Sorting makes two snapshots compare equal whatever descriptor numbers the devices have; targets
// outside /dev/, such as sockets or the directory being listed, are dropped.
QStringList OpenDevices() {
    // Devices only: Qt's own threads open and close event descriptors of
    // their own as they come and go.
    QStringList devices;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString target = QFile::symLinkTarget(fds.filePath(fd));
        if (target.startsWith(QStringLiteral("/dev/"))) devices.append(target);
    }
    devices.sort();
    return devices;
}

// The timer fires inside the nested event loop that the modal dialog runs while `command` is
// blocked. After `step` returns true it is not called again, but the limit check keeps running
// until `command` returns.
bool RunModal(const std::function<void()>& command, const std::function<bool(QWidget*)>& step,
              std::chrono::milliseconds limit) {
    QElapsedTimer elapsed;
    elapsed.start();
    bool finished = false;
    bool timedOut = false;
    QTimer poll;
    poll.setInterval(2);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!finished) finished = step(modal);
        // This check does not depend on `finished`, so a dialog that `step` handled but that stays
        // open past the limit is still closed, and the run counts as timed out.
        if (elapsed.elapsed() > limit.count() && modal) {
            timedOut = true;
            modal->close();
        }
    });
    poll.start();
    command();
    poll.stop();
    return !timedOut;
}

}  // namespace sonvik::test
