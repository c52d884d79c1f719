// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "database/Conversion.h"
#include "link/Framing.h"
#include "tests/dialogs/DialogTestSupport.h"
#include "tools/simulator/ReceiverSimulator.h"
#include "ui/transfer/ReceiveDialog.h"
#include "ui/transfer/SendDialog.h"

namespace sonvik {
namespace {

using namespace test;

// Per-byte wait that ChoiceFor writes into every port choice; at 1 ms instead, the no-response
// test finishes its 1001 empty waits in about a second rather than about 50 seconds.
constexpr auto kByteTimeout = 50ms;
constexpr uint32_t kBody = 5000;  // packets 0 to 4

// Leaves every setting other than the port name and byte timeout at PortChoice's defaults, so all
// dialogs here differ only in the device they open.
PortChoice ChoiceFor(const std::string& device) {
    PortChoice choice;
    choice.portName = device;
    choice.settings.byteTimeout = kByteTimeout;
    return choice;
}

// The lambda owns the moved vector, so the image is still there whenever the dialog calls the
// builder; each call copies it whole into out and always reports Ok.
ImageBuilder Built(std::vector<uint8_t> image) {
    return [image = std::move(image)](std::vector<uint8_t>& out) {
        out = image;
        return Status::Ok();
    };
}

// Null if the control with this id is missing or is not a push button; id 1 is OK and id 2 is
// Cancel, as ExpectControls checks at the end.
QPushButton* Button(QWidget* dialog, int id) {
    return qobject_cast<QPushButton*>(Control(dialog, id));
}

// Control 1038 is the one ExpectControls names "Progress".
QProgressBar* Bar(QWidget* dialog) {
    return qobject_cast<QProgressBar*>(Control(dialog, 1038));
}

// A receiver on a pseudo-terminal, started once the dialog has opened its
// end: opening the port empties the line.
struct Receiver {
    // Opens the simulator's pseudo-terminal but does not start it; ShowAndConnect starts it only
    // after the dialog's transfer is running.
    Receiver(sim::Role role, sim::Faults faults, std::vector<uint8_t> image = {})
        : sim(role, std::move(faults), std::move(image)) {
        EXPECT_TRUE(sim.Open().ok());
        sim.setReplyTimeout(3s);
    }
    // Points the dialog at the simulator's device path with the short byte timeout.
    PortChoice choice() const { return ChoiceFor(sim.devicePath()); }
    sim::ReceiverSimulator sim;
};

// Shows the dialog and waits until its transfer runs, then starts the receiver.
template <typename Dialog>
bool ShowAndConnect(Dialog& dialog, Receiver* receiver) {
    dialog.show();
    // Returns false rather than asserting, so each caller can ASSERT on it; with a null receiver
    // the line stays silent and the dialog talks to nobody.
    if (!WaitUntil([&] { return !dialog.transfer().IsIdle(); }, 10s)) return false;
    if (receiver) receiver->sim.Start();
    return true;
}

// --- Receive --------------------------------------------------------------

TEST(ReceiveDialogTest, FullDownloadEnablesOkAndHandsOverTheImage) {
    // Runs before the thread and device baselines are read, so those baselines are taken after it.
    WarmUpWidgets();
    const int threadsBefore = ThreadCount();
    const QStringList filesBefore = OpenDevices();
    const std::vector<uint8_t> sent = sim::PatternImage(kBody, 0x300005);
    {
        Receiver receiver(sim::Role::kDataSender, {}, sent);
        RecordedBoxes boxes;
        ReceiveDialog dialog(receiver.choice());
        dialog.setMessageBox(boxes.Function());
        // OK starts disabled; only a finished download enables it.
        EXPECT_FALSE(Button(&dialog, 1)->isEnabled());
        ASSERT_TRUE(ShowAndConnect(dialog, &receiver));
        ASSERT_TRUE(WaitUntil([&] { return dialog.transfer().Finished(); }));

        EXPECT_TRUE(Button(&dialog, 1)->isEnabled());
        EXPECT_EQ(ControlText(&dialog, 1039), "Download end successfully.");
        EXPECT_EQ(ControlText(&dialog, 1040), "0");
        EXPECT_EQ(boxes.texts(), QStringList{"Download end successfully."});
        // Range 0 ... lastIndex + 1; the bar ends one short of it.
        EXPECT_EQ(Bar(&dialog)->maximum(), static_cast<int>(kBody / 1021 + 1));
        EXPECT_EQ(Bar(&dialog)->value(), static_cast<int>(kBody / 1021));
        EXPECT_TRUE(dialog.Image().empty()) << "nothing is handed over before OK";

        Button(&dialog, 1)->click();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        const std::span<const uint8_t> image = dialog.Image();
        // The handed-over image always has the work buffer's size; the downloaded bytes fill its
        // front and every byte after them must be zero.
        ASSERT_EQ(image.size(), kWorkBufferSize);
        EXPECT_TRUE(std::equal(sent.begin(), sent.end(), image.begin()));
        EXPECT_TRUE(std::all_of(image.begin() + static_cast<long>(sent.size()), image.end(),
                                [](uint8_t b) { return b == 0; }));
        // The simulator must also see the download end, not just the dialog.
        EXPECT_TRUE(receiver.sim.Wait(5s));
        EXPECT_TRUE(receiver.sim.result().completed);
    }
    // Dialog, engine, port and receiver gone: no thread and no file left open.
    EXPECT_EQ(ThreadCount(), threadsBefore);
    EXPECT_EQ(OpenDevices(), filesBefore);
}

// One failed download: name labels the test, status is the expected text of control 1039, and
// boxes is every message expected, empty when none is shown.
struct FailedDownload {
    const char* name;
    sim::Faults faults;
    const char* status;
    QStringList boxes;
};
// Makes gtest print the row's name instead of its raw bytes.
void PrintTo(const FailedDownload& row, std::ostream* os) {
    *os << row.name;
}

class ReceiveFailureTest : public ::testing::TestWithParam<FailedDownload> {};

TEST_P(ReceiveFailureTest, OkStaysDisabledAndOnlyCancelCloses) {
    const FailedDownload& c = GetParam();
    Receiver receiver(sim::Role::kDataSender, c.faults, sim::PatternImage(kBody, 0x300005));
    RecordedBoxes boxes;
    ReceiveDialog dialog(receiver.choice());
    dialog.setMessageBox(boxes.Function());
    ASSERT_TRUE(ShowAndConnect(dialog, &receiver));
    ASSERT_TRUE(WaitUntil([&] { return dialog.transfer().Finished(); }));

    EXPECT_EQ(ControlText(&dialog, 1039), c.status);
    EXPECT_EQ(boxes.texts(), c.boxes);
    QPushButton* ok = Button(&dialog, 1);
    EXPECT_FALSE(ok->isEnabled());
    // Neither a click on the disabled OK nor a direct accept() may close the dialog after a
    // failure.
    ok->click();
    dialog.accept();  // Return on the default button
    EXPECT_TRUE(dialog.isVisible());

    // Only Cancel closes it, with a Rejected result and no image.
    Button(&dialog, 2)->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.Image().empty());
}

sim::Faults TerminateAtConnect() {
    sim::Faults f;
    f.terminateAckAt = sim::Stage::kConnect;
    return f;
}
sim::Faults UnknownModel() {
    sim::Faults f;
    f.unknownModel = true;
    return f;
}

// The receiver that gives up shows "Download Fail." once; an unknown model ends on
// "STATUS_RCV_END" with no box at all.
INSTANTIATE_TEST_SUITE_P(
    Ends, ReceiveFailureTest,
    ::testing::Values(FailedDownload{"ReceiverGivesUp",
                                     TerminateAtConnect(),
                                     "Download Fail.",
                                     {"Download Fail."}},
                      FailedDownload{"UnknownModel", UnknownModel(), "STATUS_RCV_END", {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ReceiveDialogTest, NoResponseEndsAfterTheRetryLimit) {
    // Nothing on the line at all: 1001 empty waits.
    Receiver receiver(sim::Role::kDataSender, {});
    PortChoice choice = receiver.choice();
    // 1001 waits × 1 ms ≈ 1 s, instead of 1001 × 50 ms ≈ 50 s.
    choice.settings.byteTimeout = 1ms;
    RecordedBoxes boxes;
    ReceiveDialog dialog(choice);
    dialog.setMessageBox(boxes.Function());
    // The simulator is opened but never started, so nothing ever answers.
    ASSERT_TRUE(ShowAndConnect(dialog, nullptr));
    ASSERT_TRUE(WaitUntil([&] { return dialog.transfer().Finished(); }));
    EXPECT_EQ(boxes.texts(), QStringList{"IRD No response: Retry download."});
    EXPECT_EQ(ControlText(&dialog, 1039), "STATUS_RCV_END");
    EXPECT_FALSE(Button(&dialog, 1)->isEnabled());
}

TEST(ReceiveDialogTest, CancelInTheMiddleStopsTheWorkerAndHandsOverNothing) {
    WarmUpWidgets();
    const int threadsBefore = ThreadCount();
    const QStringList filesBefore = OpenDevices();
    {
        // A receiver that pauses inside packet 3 keeps the download busy.
        sim::Faults faults;
        faults.pauseInPacket = 3;
        // The 2 s pause inside packet 3 keeps the worker busy long enough for Cancel to land
        // mid-download.
        faults.pause = 2s;
        Receiver receiver(sim::Role::kDataSender, faults, sim::PatternImage(kBody, 0x300005));
        RecordedBoxes boxes;
        ReceiveDialog dialog(receiver.choice());
        dialog.setMessageBox(boxes.Function());
        ASSERT_TRUE(ShowAndConnect(dialog, &receiver));
        // Waits until at least two packets have moved the bar, so the cancel comes after the
        // download has begun.
        ASSERT_TRUE(WaitUntil([&] { return Bar(&dialog)->value() >= 2; }));

        Button(&dialog, 2)->click();
        EXPECT_FALSE(dialog.isVisible());
        // The click returns only once the worker has stopped, so the transfer already reads
        // finished and no box was shown.
        EXPECT_TRUE(dialog.transfer().Finished());
        EXPECT_FALSE(Button(&dialog, 1)->isEnabled());
        EXPECT_TRUE(dialog.Image().empty());
        EXPECT_TRUE(boxes.texts().isEmpty());
        // The simulator is paused inside packet 3, so it is stopped explicitly and its result
        // shows an unfinished transfer.
        receiver.sim.Stop();
        EXPECT_FALSE(receiver.sim.result().completed);
    }
    EXPECT_EQ(ThreadCount(), threadsBefore);
    EXPECT_EQ(OpenDevices(), filesBefore);
}

// --- Send -----------------------------------------------------------------

TEST(SendDialogTest, UploadWithARejectedPacketSendsItAgainAndEndsWell) {
    const std::vector<uint8_t> image = sim::PatternImage(kBody, 0x300005);
    sim::Faults faults;
    // The simulator rejects packet 1 once, and the dialog must send it again.
    faults.rejectPackets = {1};
    Receiver receiver(sim::Role::kDataReceiver, faults);
    RecordedBoxes boxes;
    // Every relative path of the editor means what it meant before the send.
    const std::filesystem::path workingFolder = std::filesystem::current_path();
    SendDialog dialog(receiver.choice(), Built(image));
    dialog.setMessageBox(boxes.Function());
    ASSERT_TRUE(ShowAndConnect(dialog, &receiver));
    // Filled by the start, on the UI thread.
    EXPECT_EQ(ControlText(&dialog, 1046), "5000");
    // Control 1042 is "Expected", filled together with "Total" when the transfer starts.
    EXPECT_EQ(ControlText(&dialog, 1042), "00:02");
    EXPECT_EQ(Bar(&dialog)->maximum(), static_cast<int>(kBody / 1021 + 1));
    ASSERT_TRUE(WaitUntil([&] { return dialog.transfer().Finished(); }));

    EXPECT_EQ(boxes.texts(), QStringList{"Download end successfully."});
    EXPECT_EQ(ControlText(&dialog, 1039), "Download end successfully.");
    EXPECT_EQ(ControlText(&dialog, 1040), "0");
    EXPECT_EQ(ControlText(&dialog, 1043), "0xeb");  // SUCCESS_TERMINATE_REQ came last
    // After the last packet the counters read 0, not the full range.
    EXPECT_EQ(ControlText(&dialog, 1044), "0");
    EXPECT_EQ(ControlText(&dialog, 1047), "0");
    // The bar ends at 0 too, unlike the receive dialog's bar, which ends one short of its maximum.
    EXPECT_EQ(Bar(&dialog)->value(), 0);
    EXPECT_FALSE(dialog.elapsedTimer().isActive()) << "the end step stops the clock";
    EXPECT_EQ(std::filesystem::current_path(), workingFolder);

    ASSERT_TRUE(receiver.sim.Wait(5s));
    const sim::Result& r = receiver.sim.result();
    EXPECT_TRUE(r.completed);
    // 5 packets (0 to 4) plus the repeat of packet 1 make 6.
    EXPECT_EQ(r.packetsSeen, 6u) << "packet 1 twice";
    // The simulator stores the image without its first 64 bytes.
    EXPECT_EQ(r.body, std::vector<uint8_t>(image.begin() + 64, image.end()));

    Button(&dialog, 2)->click();
    EXPECT_FALSE(dialog.isVisible());
    // Closing after the end adds no second box.
    EXPECT_EQ(boxes.texts().size(), 1) << "an end already announced is not announced again";
}

TEST(SendDialogTest, AReceiverThatEndsEarlyIsAFailure) {
    // Its DATA_ACK of packet 1 arrives as DATA_NACK: it stores packet 1 twice
    // and asks to end after what the editor counts as 4 of 5 packets.
    sim::Faults faults;
    faults.nackStoredPackets = {1};
    Receiver receiver(sim::Role::kDataReceiver, faults);
    RecordedBoxes boxes;
    SendDialog dialog(receiver.choice(), Built(sim::PatternImage(kBody, 0x300005)));
    dialog.setMessageBox(boxes.Function());
    ASSERT_TRUE(ShowAndConnect(dialog, &receiver));
    ASSERT_TRUE(WaitUntil([&] { return dialog.transfer().Finished(); }));

    // 4 of 5 packets, as the fault above makes the editor count them.
    const QString text = QString::fromStdString(EarlyEndText(4, 5));
    EXPECT_EQ(ControlText(&dialog, 1039), text);
    EXPECT_EQ(boxes.texts(), QStringList{text});
    EXPECT_FALSE(dialog.elapsedTimer().isActive());
    ASSERT_TRUE(receiver.sim.Wait(5s));
    EXPECT_TRUE(receiver.sim.result().completed) << "answered TERMINATE_ACK as always";
}

// One refusal: built is the status the image builder returns, box the second message expected.
struct Refusal {
    const char* name;
    Status built;
    const char* box;
};
void PrintTo(const Refusal& row, std::ostream* os) {
    *os << row.name;
}

class SendRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(SendRefusalTest, ShowsTheReasonAndNeverStarts) {
    const Refusal& c = GetParam();
    RecordedBoxes boxes;
    // The port does not exist, so opening it fails, giving the first box; the builder's refusal
    // gives the second.
    SendDialog dialog(ChoiceFor("/nonexistent/sonvik-port"),
                    [&c](std::vector<uint8_t>&) { return c.built; });
    dialog.setMessageBox(boxes.Function());
    dialog.show();
    // Waits up to 5 s for both boxes, in that order.
    ASSERT_TRUE(WaitUntil([&] { return boxes.texts().size() >= 2; }, 5s));
    EXPECT_EQ(boxes.texts(),
              (QStringList{"/nonexistent/sonvik-port Open Error!", QString::fromLatin1(c.box)}));
    // The transfer never starts, so "Total" (1046) and "Elapsed" (1041) stay empty.
    EXPECT_TRUE(dialog.transfer().IsIdle());
    EXPECT_TRUE(ControlText(&dialog, 1046).isEmpty());
    EXPECT_TRUE(ControlText(&dialog, 1041).isEmpty());
    Button(&dialog, 2)->click();
    EXPECT_FALSE(dialog.isVisible());
    // Cancel adds no box of its own.
    EXPECT_EQ(boxes.texts().size(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Images, SendRefusalTest,
    ::testing::Values(
        Refusal{"NothingLoaded", Status::Error(StatusCode::kNoDatabase, "nothing"), "No Data"},
        Refusal{"OverCapacity",
                Status::Error(StatusCode::kOverCapacity,
                              "The database holds 412 satellites; this model holds at most 400."),
                "The database holds 412 satellites; this model holds at most 400."}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SendDialogTest, ElapsedClockCountsMinutesPastTheHour) {
    // The dialog is never shown; the test drives its elapsed clock directly.
    SendDialog dialog(ChoiceFor("/nonexistent/sonvik-port"), Built({}));
    dialog.RestartElapsedClock();
    EXPECT_TRUE(dialog.elapsedTimer().isActive());
    EXPECT_EQ(dialog.elapsedTimer().interval(), 1000);
    EXPECT_TRUE(ControlText(&dialog, 1041).isEmpty()) << "the first tick comes a second later";
    dialog.ElapsedTick();
    EXPECT_EQ(ControlText(&dialog, 1041), "00:01");
    // One earlier tick plus 4502 here makes 4503 s = 75 × 60 + 3, shown as 75:03: minutes run on
    // past 59 instead of rolling into hours.
    for (int i = 1; i < 75 * 60 + 3; ++i) dialog.ElapsedTick();
    EXPECT_EQ(ControlText(&dialog, 1041), "75:03");
    dialog.StopElapsedClock();
    EXPECT_FALSE(dialog.elapsedTimer().isActive());
    EXPECT_EQ(ControlText(&dialog, 1041), "75:03");
    // A restart sets the count back to zero, so the next tick reads 00:01 again.
    dialog.RestartElapsedClock();
    dialog.ElapsedTick();
    EXPECT_EQ(ControlText(&dialog, 1041), "00:01");
}

// --- Both -----------------------------------------------------------------

// A transfer with nobody at the other end: the upload keeps asking to
// connect, the download keeps waiting for a connect request.
template <typename Dialog>
std::unique_ptr<Dialog> Waiting(Receiver& receiver, RecordedBoxes& boxes);

// Uses PatternImage with its default second argument; the image's content does not matter here
// because no receiver answers.
template <>
std::unique_ptr<SendDialog> Waiting(Receiver& receiver, RecordedBoxes& boxes) {
    auto dialog = std::make_unique<SendDialog>(receiver.choice(), Built(sim::PatternImage(kBody)));
    dialog->setMessageBox(boxes.Function());
    return dialog;
}

template <>
std::unique_ptr<ReceiveDialog> Waiting(Receiver& receiver, RecordedBoxes& boxes) {
    // A receive dialog needs no image builder; only the message box is redirected.
    auto dialog = std::make_unique<ReceiveDialog>(receiver.choice());
    dialog->setMessageBox(boxes.Function());
    return dialog;
}

template <typename Dialog>
class BothDialogsTest : public ::testing::Test {};
using DialogTypes = ::testing::Types<SendDialog, ReceiveDialog>;
// Every TYPED_TEST below runs once with SendDialog and once with ReceiveDialog.
TYPED_TEST_SUITE(BothDialogsTest, DialogTypes);

TYPED_TEST(BothDialogsTest, SecondStartWhileRunningSaysNowTransfering) {
    WarmUpWidgets();
    const int threadsBefore = ThreadCount();
    const QStringList filesBefore = OpenDevices();
    {
        // The role does not matter here: this receiver is never started.
        Receiver receiver(sim::Role::kDataSender, {});
        RecordedBoxes boxes;
        auto dialog = Waiting<TypeParam>(receiver, boxes);
        ASSERT_TRUE(ShowAndConnect(*dialog, nullptr));
        // A second start while the first transfer runs shows "Now Transfering." and changes
        // nothing else.
        dialog->StartTransfer();
        EXPECT_EQ(boxes.texts(), QStringList{"Now Transfering."});
        EXPECT_FALSE(dialog->transfer().IsIdle()) << "the running transfer goes on";
        // Let it go round a few times; the link never comes up, so no clock.
        ASSERT_TRUE(WaitUntil([&] { return !ControlText(dialog.get(), 1040).isEmpty(); }));
        // Only the send dialog has an elapsed clock, and it stays blank until the link comes up.
        if constexpr (std::is_same_v<TypeParam, SendDialog>) {
            EXPECT_TRUE(ControlText(dialog.get(), 1041).isEmpty());
        }
        // reject() returns only after the transfer has finished, with no further box.
        dialog->reject();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_TRUE(dialog->transfer().Finished());
        EXPECT_EQ(boxes.texts(), QStringList{"Now Transfering."});
    }
    // Worker, port and receiver gone.
    EXPECT_EQ(ThreadCount(), threadsBefore);
    EXPECT_EQ(OpenDevices(), filesBefore);
}

TYPED_TEST(BothDialogsTest, CancelWhileTheWorkersBoxIsUpWaitsForItAndClosesAfter) {
    WarmUpWidgets();
    const int threadsBefore = ThreadCount();
    const QStringList filesBefore = OpenDevices();
    {
        // The receiver gives up at once; the worker asks for "Download Fail.".
        sim::Faults faults;
        faults.terminateAckAt = sim::Stage::kConnect;
        // The receiver gives up at the connect stage, so both dialogs reach the "Download Fail."
        // box early.
        faults.failTerminateAt = sim::Stage::kConnect;
        const bool upload = std::is_same_v<TypeParam, SendDialog>;
        Receiver receiver(upload ? sim::Role::kDataReceiver : sim::Role::kDataSender, faults,
                          sim::PatternImage(kBody));
        RecordedBoxes unused;
        // These boxes are never read: the message box is replaced just below.
        auto dialog = Waiting<TypeParam>(receiver, unused);

        // The box stays up in a loop of its own until the test dismisses it;
        // meanwhile the user presses Cancel.
        QStringList shown;
        bool openWhileBoxUp = false;
        bool pendingWhileBoxUp = false;
        dialog->setMessageBox([&](QWidget*, const QString& text) {
            shown.append(text);
            QEventLoop box;
            // At 10 ms the test presses Cancel while the box is up; at 60 ms it records whether
            // the dialog is still open with its close pending, then dismisses the box.
            QTimer::singleShot(10, dialog.get(), [&] { dialog->reject(); });
            QTimer::singleShot(60, &box, [&] {
                openWhileBoxUp = dialog->isVisible();
                pendingWhileBoxUp = dialog->closePending();
                box.quit();
            });
            box.exec();
        });
        ASSERT_TRUE(ShowAndConnect(*dialog, &receiver));
        // The dialog closes only after the box loop returns, so the test waits on visibility, up
        // to 20 s.
        ASSERT_TRUE(WaitUntil([&] { return !dialog->isVisible(); }, 20s));

        EXPECT_EQ(shown, QStringList{"Download Fail."}) << "announced once";
        EXPECT_TRUE(openWhileBoxUp);
        EXPECT_TRUE(pendingWhileBoxUp);
        EXPECT_TRUE(dialog->transfer().Finished());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
    }
    // Worker, port and receiver gone.
    EXPECT_EQ(ThreadCount(), threadsBefore);
    EXPECT_EQ(OpenDevices(), filesBefore);
}

TYPED_TEST(BothDialogsTest, AnUnpluggedPortEndsTheTransferAndIsLetGo) {
    WarmUpWidgets();
    const int threadsBefore = ThreadCount();
    const QStringList filesBefore = OpenDevices();
    {
        sim::Faults faults;
        faults.hangUpAt = sim::Stage::kData;
        // The simulator hangs up during the data stage, at packet 2.
        faults.faultPacket = 2;
        const bool upload = std::is_same_v<TypeParam, SendDialog>;
        Receiver receiver(upload ? sim::Role::kDataReceiver : sim::Role::kDataSender, faults,
                          sim::PatternImage(kBody));
        RecordedBoxes boxes;
        auto dialog = Waiting<TypeParam>(receiver, boxes);
        ASSERT_TRUE(ShowAndConnect(*dialog, &receiver));
        ASSERT_TRUE(WaitUntil([&] { return dialog->transfer().Finished(); }, 10s));

        // The disconnect message is the device path followed by " was disconnected.".
        const QString lost = QString::fromStdString(receiver.sim.devicePath()) +
                             QStringLiteral(" was disconnected.");
        EXPECT_EQ(boxes.texts(), QStringList{lost});
        EXPECT_EQ(ControlText(dialog.get(), 1039), lost);
        EXPECT_TRUE(dialog->isVisible()) << "the dialog stays to show it";
        // The first space-separated word of the message is the device path, which must already be
        // missing from the open devices.
        EXPECT_FALSE(OpenDevices().contains(lost.section(QLatin1Char(' '), 0, 0)))
            << "the port is let go at once";
        // Only the receive dialog has an OK button, and it stays disabled.
        if constexpr (!std::is_same_v<TypeParam, SendDialog>) {
            EXPECT_FALSE(Button(dialog.get(), 1)->isEnabled());
        }
        dialog->reject();
        // Closing adds no second box.
        EXPECT_EQ(boxes.texts().size(), 1);
    }
    EXPECT_EQ(ThreadCount(), threadsBefore);
    EXPECT_EQ(OpenDevices(), filesBefore);
}

// --- Ids, labels and accessible names ---------------------------------------

struct ControlSpec {
    int id;
    const char* name;  // accessible name, the text of the label beside it
};

// Checks the window title; that exactly as many children carry a controlId property as there are
// specs; and, for each spec, its control's accessible names and the text of any label whose buddy
// it is.
void ExpectControls(QWidget* dialog, const QString& title,
                    const std::vector<ControlSpec>& controls) {
    EXPECT_EQ(dialog->windowTitle(), title);
    int withId = 0;
    for (QWidget* child : dialog->findChildren<QWidget*>()) {
        if (child->property("controlId").isValid()) ++withId;
    }
    EXPECT_EQ(withId, static_cast<int>(controls.size())) << "no control without its id";
    for (const ControlSpec& c : controls) {
        QWidget* control = Control(dialog, c.id);
        ASSERT_NE(control, nullptr) << c.id;
        // The name set, and what assistive technology reads.
        const QStringList names = AccessibleNames(control);
        // The first entry is the name set on the control, and the rest are what assistive
        // technology reads, which must include it too.
        EXPECT_EQ(names.front(), c.name) << c.id;
        EXPECT_TRUE(names.mid(1).contains(c.name)) << c.id << ::testing::PrintToString(names);
        // A labelled field has its label beside it, naming it.
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->buddy() == control) {
                EXPECT_EQ(label->text(), c.name) << c.id;
            }
        }
    }
}

// The send dialog has ten controls with ids and the receive dialog five; ids 1 and 2 are the OK
// and Cancel buttons.
TEST(DialogControlsTest, IdsLabelsAndAccessibleNames) {
    SendDialog send(ChoiceFor("unused"), Built({}));
    ExpectControls(&send, "Send",
                   {{1041, "Elapsed"},
                    {1042, "Expected"},
                    {1040, "Retry"},
                    {1039, "Status"},
                    {1043, "Ack"},
                    {1038, "Progress"},
                    {1044, "Sending"},
                    {1046, "Total"},
                    {1047, "Packets"},
                    {2, "Cancel"}});
    // The fields are empty until first written; "Total" is followed by "Byte".
    for (int id : {1039, 1040, 1041, 1042, 1043, 1044, 1046, 1047}) {
        EXPECT_TRUE(ControlText(&send, id).isEmpty()) << id;
    }
    // "Byte" is a separate label with no id, so ExpectControls does not count it.
    EXPECT_EQ(send.findChild<QLabel*>("byteLabel")->text(), "Byte");

    ReceiveDialog receive(ChoiceFor("unused"));
    ExpectControls(
        &receive, "Receive",
        {{1039, "Status"}, {1040, "Retry"}, {1038, "Progress"}, {1, "OK"}, {2, "Cancel"}});
    // OK is the default button yet starts disabled, which is why the failure test can call
    // accept() and still expect the dialog to stay open.
    EXPECT_TRUE(Button(&receive, 1)->isDefault());
    EXPECT_FALSE(Button(&receive, 1)->isEnabled());
}

}  // namespace
}  // namespace sonvik
