// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <cstdio>
#include <optional>

#include "database/Conversion.h"
#include "database/ModelImage.h"
#include "shell/MainWindow.h"
#include "shell/ShellDialogs.h"
#include "shell/Document.h"
#include "shell/TransferCommands.h"
#include "tests/dialogs/DialogTestSupport.h"
#include "tests/shell/ShellFixture.h"
#include "tools/simulator/ReceiverSimulator.h"
#include "ui/logic/CommandIds.h"
#include "ui/transfer/PortSettingDialog.h"
#include "ui/transfer/ReceiveDialog.h"
#include "ui/transfer/SendDialog.h"

namespace sonvik::testing {
namespace {

using namespace sonvik::test;

// Gives nullptr for a missing id or a control that is not a push button.
QPushButton* Button(QWidget* dialog, int id) {
    return qobject_cast<QPushButton*>(Control(dialog, id));
}

class TransferCommandsTest : public ShellTest {
protected:
    // A 50 ms byte timeout makes failed transfers end quickly. An empty device list leaves only
    // COM1 to COM4, whatever ports the machine has. TearDown passes nullopt to restore both
    // settings before the base fixture tears down.
    void SetUp() override {
        ShellTest::SetUp();
        TransferCommands::setByteTimeout(50ms);
        TransferCommands::setSystemDevices(QList<SerialDevice>{});
    }
    void TearDown() override {
        TransferCommands::setByteTimeout(std::nullopt);
        TransferCommands::setSystemDevices(std::nullopt);
        ShellTest::TearDown();
    }

    // A receiver on a pseudo-terminal that "COM1" stands for.
    std::unique_ptr<sim::ReceiverSimulator> Receiver(sim::Role role, sim::Faults faults,
                                                     std::vector<uint8_t> image = {}) {
        // A failed Open only marks the test failed; the simulator is still returned.
        auto receiver =
            std::make_unique<sim::ReceiverSimulator>(role, std::move(faults), std::move(image));
        EXPECT_TRUE(receiver->Open().ok());
        receiver->setReplyTimeout(3s);
        // Points COM1 at the simulator's pseudo-terminal, so a transfer on the default port 0
        // reaches it.
        app_->settings().setPortDevice(0, QString::fromStdString(receiver->devicePath()));
        return receiver;
    }

    // Runs a transfer command; starts the receiver once the dialog's
    // transfer runs (opening the port empties the line), then lets `finish`
    // press a button; true when it has.
    template <typename Dialog>
    void RunTransfer(int command, sim::ReceiverSimulator* receiver,
                     const std::function<bool(Dialog*)>& finish) {
        // `started` makes sure Start is called once, on the first poll that sees the transfer
        // running. `finish` is called only after that, even when `receiver` is null. The
        // assignment inside `&&` records its result, and the EXPECT after RunModal catches a
        // dialog that closed or timed out first.
        bool started = false;
        bool finished = false;
        EXPECT_TRUE(RunModal([&] { frame().OnCommand(command); },
                             [&](QWidget* modal) {
                                 auto* dialog = qobject_cast<Dialog*>(modal);
                                 if (!dialog) return false;
                                 if (!started && !dialog->transfer().IsIdle()) {
                                     if (receiver) receiver->Start();
                                     started = true;
                                 }
                                 return started && (finished = finish(dialog));
                             }));
        EXPECT_TRUE(finished);
    }

    // Keeps polling while OK (id 1) is disabled, then clicks it once.
    void ReceiveAndAccept(sim::ReceiverSimulator* receiver) {
        RunTransfer<ReceiveDialog>(cmd::kReceiveFromStb, receiver, [](ReceiveDialog* dialog) {
            if (!Button(dialog, 1)->isEnabled()) return false;
            Button(dialog, 1)->click();
            return true;
        });
    }
};

// The widgets are warmed up and the receiver is opened before the thread and device snapshots, so
// Qt's first-show loading and the simulator's own terminal are part of the baseline. PageLog is
// cleared so that only refreshes caused by the download are counted.
TEST_F(TransferCommandsTest, AcceptedDownloadReplacesTheDatabaseAndMarksTheDocumentModified) {
    const QString before = MakeFile("before.ird", 1);
    ASSERT_TRUE(Start({before}));
    WarmUpWidgets();
    auto receiver = Receiver(sim::Role::kDataSender, {}, FixtureImage(5, 3));
    const int threads = ThreadCount();
    const QStringList files = OpenDevices();
    PageLog().clear();

    ReceiveAndAccept(receiver.get());
    receiver->Stop();
    EXPECT_EQ(ThreadCount(), threads) << "the worker is gone";
    EXPECT_EQ(OpenDevices(), files) << "the port is closed";

    // The download replaces the database from before.ird with the received one, which holds three
    // satellites. The title and path still name before.ird, and exactly two page refreshes are
    // logged.
    EXPECT_EQ(Shown(), QStringList{"Download end successfully."});
    EXPECT_EQ(doc().database().satelliteCount, 3);
    EXPECT_EQ(doc().database().satellites[2].name[0], 'C');
    EXPECT_TRUE(doc().IsModified());
    EXPECT_EQ(doc().title(), "before.ird") << "title and file name stay";
    EXPECT_EQ(doc().pathName(), QFileInfo(before).absoluteFilePath());
    EXPECT_EQ(PageLog(), (std::vector<std::string>{"refresh 0", "refresh 1"}));

    // "Exit" asks first; the fixture answers Cancel, so the window stays.
    frame().OnCommand(cmd::kAppExit);
    EXPECT_EQ(Shown(), QStringList{"Save changes to before.ird?"});
    EXPECT_TRUE(frame().isVisible());
}

// The three ways a download can end with the document left as it was.
enum class Ending { kCancel, kFail, kRefused };

struct Untouched {
    const char* name;
    Ending ending;
    QStringList shown;
};
void PrintTo(const Untouched& row, std::ostream* os) {
    *os << row.name;
}

class DocumentUntouchedTest : public TransferCommandsTest,
                              public ::testing::WithParamInterface<Untouched> {};

TEST_P(DocumentUntouchedTest, NothingReachesTheDocument) {
    const Untouched& c = GetParam();
    ASSERT_TRUE(Start({MakeFile("before.ird", 1)}));
    sim::Faults faults;
    std::vector<uint8_t> image = FixtureImage(5, 3);
    // Cancel needs the transfer to be partway through, so the simulator pauses for 2 s inside a
    // packet. Fail makes the simulator end at the data reply stage.
    if (c.ending == Ending::kCancel) {
        faults.pauseInPacket = 100;
        faults.pause = 2s;
    }
    if (c.ending == Ending::kFail) faults.terminateAckAt = sim::Stage::kDataReply;
    // The assert checks beforehand that CheckImage refuses this image as over capacity; the rest
    // of the case relies on that refusal.
    if (c.ending == Ending::kRefused) {
        // A whole image whose counts no model holds.
        image = sim::PatternImage(ImageLengthOf(5) - 64, 5);
        ASSERT_EQ(CheckImage(image).code(), StatusCode::kOverCapacity);
    }
    auto receiver = Receiver(sim::Role::kDataSender, faults, image);
    PageLog().clear();

    // A refused image goes through a normal accept. The other endings press Cancel (id 2) once
    // ready: for Cancel, when the bar reaches 2; for Fail, when the transfer has finished. OK must
    // still be disabled at that moment.
    if (c.ending == Ending::kRefused) {
        ReceiveAndAccept(receiver.get());
    } else {
        RunTransfer<ReceiveDialog>(cmd::kReceiveFromStb, receiver.get(), [&c](ReceiveDialog* dialog) {
            QProgressBar* bar = dialog->findChild<QProgressBar*>();
            const bool ready =
                c.ending == Ending::kCancel ? bar->value() >= 2 : dialog->transfer().Finished();
            if (!ready) return false;
            EXPECT_FALSE(Button(dialog, 1)->isEnabled());
            Button(dialog, 2)->click();
            return true;
        });
    }
    const QStringList shown = Shown();
    ASSERT_EQ(shown.size(), c.shown.size()) << ::testing::PrintToString(shown);
    for (qsizetype i = 0; i < shown.size(); ++i) EXPECT_TRUE(shown[i].startsWith(c.shown[i]));
    // The document still holds the one-satellite database from before.ird, unmodified, and no page
    // is rebuilt.
    EXPECT_EQ(doc().database().satelliteCount, 1);
    EXPECT_FALSE(doc().IsModified());
    EXPECT_TRUE(PageLog().empty()) << "the pages are not rebuilt";
}

INSTANTIATE_TEST_SUITE_P(Downloads, DocumentUntouchedTest,
                         ::testing::Values(Untouched{"Cancelled", Ending::kCancel, {}},
                                           Untouched{"Failed", Ending::kFail, {"Download Fail."}},
                                           Untouched{
                                               "OverCapacity",
                                               Ending::kRefused,
                                               {"Download end successfully.",
                                                "The received database cannot be loaded.\n\n"}}),
                         [](const auto& row) { return std::string(row.param.name); });

// Packets that passed their sums but a section checksum that does not match:
// the user is asked, and only Yes takes the list.
class DamagedDownloadTest : public TransferCommandsTest,
                            public ::testing::WithParamInterface<bool> {};

// The satellites usedChecksum record is taken to lie 3 records of 32 bytes after the section
// start, so subtracting gives the start. A start of 0 means the check was not found. Flipping a
// bit 5 bytes in changes the first satellite's name without touching the packets.
TEST_P(DamagedDownloadTest, KeptOnlyWhenTheUserSaysYes) {
    const bool keep = GetParam();
    ASSERT_TRUE(Start({MakeFile("before.ird", 1)}));
    std::vector<uint8_t> image = FixtureImage(5, 3);
    uint32_t satellitesAt = 0;
    for (const ChecksumCheck& check : VerifyChecksums(image)) {
        if (std::string(check.section) == "satellites" && std::string(check.kind) == "usedChecksum")
            satellitesAt = check.offset - 3 * 32;
    }
    ASSERT_NE(satellitesAt, 0u);
    image[satellitesAt + 5] ^= 0x01;  // in the first satellite's name
    // The expected text gives both checksum offsets as six hex digits: usedChecksum at start + 3 ×
    // 32 and areaChecksum at start + 400 × 32.
    char expected[160];
    std::snprintf(expected, sizeof expected,
                  "The received database has damaged sections: satellites (usedChecksum at "
                  "0x%06X, areaChecksum at 0x%06X).\n\nKeep it anyway?",
                  satellitesAt + 3 * 32, satellitesAt + 400 * 32);
    auto receiver = Receiver(sim::Role::kDataSender, {}, image);
    // Two answers are queued in the order the boxes appear: Ok for the end-of-download box, then
    // Yes for the damage question. Without them the list is not kept.
    if (keep) ShellMessageBox::setNextAnswer(ShellMessageBox::Ok);  // the download's own box
    if (keep) ShellMessageBox::setNextAnswer(ShellMessageBox::Yes);
    PageLog().clear();

    ReceiveAndAccept(receiver.get());
    EXPECT_EQ(Shown(), (QStringList{"Download end successfully.", expected}));
    // Only a kept list changes anything: three satellites, a modified document and rebuilt pages.
    // Otherwise before.ird's single satellite stays.
    EXPECT_EQ(doc().database().satelliteCount, keep ? 3 : 1);
    EXPECT_EQ(doc().IsModified(), keep);
    EXPECT_EQ(PageLog().empty(), !keep) << "the pages are rebuilt only for a kept list";
}

INSTANTIATE_TEST_SUITE_P(Answers, DamagedDownloadTest, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "Yes" : "No"; });

// With no file loaded, no modal widget may appear. `step` never returns true, so RunModal ends
// only because the command returns at once.
TEST_F(TransferCommandsTest, SendWithoutADatabaseShowsNothing) {
    ASSERT_TRUE(Start());
    bool anyDialog = false;
    EXPECT_TRUE(RunModal([&] { frame().OnCommand(cmd::kSendToStb); },
                         [&](QWidget* modal) {
                             anyDialog = anyDialog || modal != nullptr;
                             return false;
                         }));
    EXPECT_FALSE(anyDialog);
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(TransferCommandsTest, ReceiveEditAndSendBack) {
    ASSERT_TRUE(Start());
    auto sender = Receiver(sim::Role::kDataSender, {}, FixtureImage(5, 3));
    ReceiveAndAccept(sender.get());
    ASSERT_EQ(doc().database().satelliteCount, 3);
    Shown();

    // An edit, then the database goes back to the receiver.
    doc().core().Apply("Test change", [&](ChannelDatabase& d) { d.satellites[1].name[0] = 'Z'; });
    std::vector<uint8_t> expected;
    ASSERT_TRUE(doc().core().BuildFileImage(expected).ok());
    auto receiver = Receiver(sim::Role::kDataReceiver, {});
    RunTransfer<SendDialog>(cmd::kSendToStb, receiver.get(), [&expected](SendDialog* dialog) {
        if (!dialog->transfer().Finished()) return false;
        EXPECT_EQ(ControlText(dialog, 1039), "Download end successfully.");
        // The dialog's byte count and the received body both leave out the image's first 64 bytes.
        EXPECT_EQ(ControlText(dialog, 1046), QString::number(expected.size() - 64));
        Button(dialog, 2)->click();
        return true;
    });
    // Waits for the simulator to finish reading before its result is checked.
    ASSERT_TRUE(receiver->Wait(5s));
    EXPECT_TRUE(receiver->result().completed);
    EXPECT_EQ(receiver->result().body, std::vector<uint8_t>(expected.begin() + 64, expected.end()));
    EXPECT_EQ(Shown(), QStringList{"Download end successfully."});
    // The document was already modified by the accepted download, and sending saves nothing.
    EXPECT_TRUE(doc().IsModified()) << "sending changes nothing in the document";
}

TEST_F(TransferCommandsTest, SendLeavesTheWorkingFolderAlone) {
    // Relative paths keep their meaning while the upload runs, whatever
    // folder the program started in.
    ASSERT_TRUE(Start({MakeFile("before.ird", 1)}));
    const QString current = QDir::currentPath();
    ASSERT_TRUE(QDir().mkpath(Path("start-up")));
    // A start-up folder different from the current one: the send must not switch to it, either
    // while it runs or afterwards.
    app_->startupDirectory = Path("start-up");
    auto receiver = Receiver(sim::Role::kDataReceiver, {});
    QString folderDuringSend;
    RunTransfer<SendDialog>(cmd::kSendToStb, receiver.get(), [&](SendDialog* dialog) {
        if (!dialog->transfer().Finished()) return false;
        folderDuringSend = QDir::currentPath();
        Button(dialog, 2)->click();
        return true;
    });
    EXPECT_EQ(Shown(), QStringList{"Download end successfully."});
    EXPECT_EQ(folderDuringSend, current);
    EXPECT_EQ(QDir::currentPath(), current);
}

// The adapter path lies in the test's folder. It is listed as a system device but cannot be opened
// as a port, which the open error below relies on.
TEST_F(TransferCommandsTest, PortSettingRoundTripAndASystemDevice) {
    ASSERT_TRUE(Start());
    const QString adapter = Path("ttyUSB0");  // listed by the system, not openable
    TransferCommands::setSystemDevices(QList<SerialDevice>{{"ttyUSB0", adapter, "FT232R"}});

    // Picks list positions in the dialog and presses a button.
    auto choose = [&](int port, int baud, int button, QStringList* shownAtOpen = nullptr) {
        EXPECT_TRUE(RunModal([&] { frame().OnCommand(cmd::kPortSetting); },
                             [&](QWidget* modal) {
                                 auto* dialog = qobject_cast<PortSettingDialog*>(modal);
                                 if (!dialog) return false;
                                 auto* ports = qobject_cast<QComboBox*>(Control(dialog, 1036));
                                 auto* bauds = qobject_cast<QComboBox*>(Control(dialog, 1037));
                                 if (shownAtOpen)
                                     *shownAtOpen = {ports->currentText(), bauds->currentText()};
                                 ports->setCurrentIndex(port);
                                 bauds->setCurrentIndex(baud);
                                 Button(dialog, button)->click();
                                 return true;
                             }));
    };

    QStringList atOpen;
    choose(2, 2, 1, &atOpen);
    // A fresh start shows port index 0 and baud index 4, the same defaults checked after the
    // restart at the end.
    EXPECT_EQ(atOpen, (QStringList{"COM1", "115200 bps"}));
    EXPECT_EQ(app_->portIndex, 2);
    EXPECT_EQ(app_->baudIndex, 2);
    // ChoiceOf turns the indices into a port name and a rate: index 2 gives COM3 and 38400. Its
    // settings carry each COM port's device path from the app settings.
    const PortChoice com3 = TransferCommands::ChoiceOf(*app_);
    EXPECT_EQ(com3.portName, "COM3");
    EXPECT_EQ(com3.baudRate, 38400);
    EXPECT_EQ(com3.settings.comDevices[2], app_->settings().portDevice(2).toStdString());

    choose(0, 0, 2, &atOpen);  // Cancel keeps the choice
    EXPECT_EQ(atOpen, (QStringList{"COM3", "38400 bps"}));
    EXPECT_EQ(app_->portIndex, 2);
    EXPECT_EQ(app_->baudIndex, 2);

    // Position 4 is the adapter, so both its index and its path are stored, and the path itself
    // becomes the port name.
    choose(4, 4, 1);
    EXPECT_EQ(app_->portIndex, 4);
    EXPECT_EQ(app_->portDevice, adapter);
    EXPECT_EQ(TransferCommands::ChoiceOf(*app_).portName, adapter.toStdString());

    // The device's name is the one the open error gives.
    RunTransfer<ReceiveDialog>(cmd::kReceiveFromStb, nullptr, [](ReceiveDialog* dialog) {
        Button(dialog, 2)->click();
        return true;
    });
    EXPECT_EQ(Shown(), QStringList{adapter + " Open Error!"});

    // Nothing is kept for the next run.
    app_.reset();
    ASSERT_TRUE(Start());
    EXPECT_EQ(app_->portIndex, 0);
    EXPECT_EQ(app_->baudIndex, 4);
    EXPECT_TRUE(app_->portDevice.isEmpty());
}

}  // namespace
}  // namespace sonvik::testing
