// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include "tests/dialogs/DialogTestSupport.h"
#include "ui/transfer/PortSettingDialog.h"

namespace sonvik {
namespace {

using namespace test;

// qobject_cast gives nullptr both for a missing id and for a control that is not a combo box, so
// the ASSERT_NE checks below catch either case.
QComboBox* List(QWidget* dialog, int id) {
    return qobject_cast<QComboBox*>(Control(dialog, id));
}

QStringList Items(QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items.append(list->itemText(i));
    return items;
}

const QList<SerialDevice> kDevices = {
    {"ttyUSB0", "/dev/ttyUSB0", "FT232R USB UART"},
    {"ttyACM0", "/dev/ttyACM0", ""},
};

// The choices start at -1 until the caller sets them before show; here port 0 selects COM1 and
// baud 4 selects 115200. The four COM entries always come before the system devices, which keep
// the order given.
TEST(PortSettingDialogTest, ListsComPortsFirstThenTheSystemsDevices) {
    PortSettingDialog dialog(kDevices);
    EXPECT_EQ(dialog.windowTitle(), "COM port Setting");
    EXPECT_EQ(dialog.portIndex, -1);
    EXPECT_EQ(dialog.baudIndex, -1);
    dialog.portIndex = 0;
    dialog.baudIndex = 4;
    dialog.show();
    QComboBox* ports = List(&dialog, 1036);
    QComboBox* bauds = List(&dialog, 1037);
    ASSERT_NE(ports, nullptr);
    ASSERT_NE(bauds, nullptr);
    EXPECT_EQ(Items(ports), (QStringList{"COM1", "COM2", "COM3", "COM4",
                                         "ttyUSB0 - FT232R USB UART", "ttyACM0"}));
    EXPECT_EQ(Items(bauds),
              (QStringList{"9600 bps", "19200 bps", "38400 bps", "57600 bps", "115200 bps"}));
    EXPECT_EQ(ports->currentText(), "COM1");
    EXPECT_EQ(bauds->currentText(), "115200 bps");
    // Each control's label text must be its accessible name and must also be among the names the
    // accessibility layer reports, for the lists as well as the buttons.
    for (auto [id, name] :
         {std::pair{1036, "Port"}, {1037, "Baud Rate"}, {1, "OK"}, {2, "Cancel"}}) {
        QWidget* control = Control(&dialog, id);
        ASSERT_NE(control, nullptr) << id;
        const QStringList names = AccessibleNames(control);
        EXPECT_EQ(names.front(), name);
        EXPECT_TRUE(names.mid(1).contains(name)) << ::testing::PrintToString(names);
    }
    EXPECT_TRUE(qobject_cast<QPushButton*>(Control(&dialog, 1))->isDefault());
    dialog.reject();
}

// `port` and `baud` are list positions to select; `portIndex` and `portDevice` are what OK should
// store, with an empty device for the COM entries.
struct Pick {
    const char* name;
    int port;  // list position to pick
    int baud;
    int portIndex;
    const char* portDevice;
};
void PrintTo(const Pick& row, std::ostream* os) {
    *os << row.name;
}

class PortSettingPickTest : public ::testing::TestWithParam<Pick> {};

// Starts from port 1 and baud 0 so that most picks change something. The stored baud index equals
// the list position, which is why `p.baud` is checked against it.
TEST_P(PortSettingPickTest, OkReadsThePositionsBack) {
    const Pick& p = GetParam();
    PortSettingDialog dialog(kDevices);
    dialog.portIndex = 1;
    dialog.baudIndex = 0;
    dialog.show();
    List(&dialog, 1036)->setCurrentIndex(p.port);
    List(&dialog, 1037)->setCurrentIndex(p.baud);
    qobject_cast<QPushButton*>(Control(&dialog, 1))->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.portIndex, p.portIndex);
    EXPECT_EQ(dialog.baudIndex, p.baud);
    EXPECT_EQ(dialog.portDevice, p.portDevice);
}

// Positions 0 to 3 are COM1 to COM4 with no device; positions 4 and 5 are the kDevices entries in
// order, so position 5 stores /dev/ttyACM0.
INSTANTIATE_TEST_SUITE_P(Choices, PortSettingPickTest,
                         ::testing::Values(Pick{"Com3At38400", 2, 2, 2, ""},
                                           Pick{"Com4At9600", 3, 0, 3, ""},
                                           Pick{"UsbAdapter", 4, 4, 4, "/dev/ttyUSB0"},
                                           Pick{"SecondDevice", 5, 3, 5, "/dev/ttyACM0"}),
                         [](const auto& row) { return std::string(row.param.name); });

// The stored index 4 would now point at ttyACM0, yet the dialog selects by device path. Accepting
// then rewrites the index to the adapter's new position, 5.
TEST(PortSettingDialogTest, ADeviceChosenEarlierIsFoundByNameOrKeptWhenGone) {
    // The adapter moved in the list since it was chosen.
    PortSettingDialog moved({kDevices[1], kDevices[0]});
    moved.portIndex = 4;
    moved.portDevice = "/dev/ttyUSB0";
    moved.baudIndex = 2;
    moved.show();
    EXPECT_EQ(List(&moved, 1036)->currentText(), "ttyUSB0 - FT232R USB UART");
    moved.accept();
    EXPECT_EQ(moved.portIndex, 5);
    EXPECT_EQ(moved.portDevice, "/dev/ttyUSB0");

    // Unplugged: still listed, still chosen.
    PortSettingDialog gone({});
    gone.portIndex = 4;
    gone.portDevice = "/dev/ttyUSB0";
    gone.baudIndex = 2;
    gone.show();
    EXPECT_EQ(Items(List(&gone, 1036)),
              (QStringList{"COM1", "COM2", "COM3", "COM4", "/dev/ttyUSB0"}));
    EXPECT_EQ(List(&gone, 1036)->currentIndex(), 4);
    gone.reject();
}

// Indexes 0 to 3 always map to COM1 to COM4; the device string is used only from index 4 on. A
// baud index outside 0 to 4, below or above, falls back to 115200.
TEST(PortSettingDialogTest, IndicesBecomePortNamesAndBaudRates) {
    EXPECT_EQ(PortNameForIndex(0, {}), "COM1");
    EXPECT_EQ(PortNameForIndex(3, "/dev/ttyUSB0"), "COM4") << "COM ports ignore a device";
    EXPECT_EQ(PortNameForIndex(4, "/dev/ttyUSB0"), "/dev/ttyUSB0");
    const int rates[] = {9600, 19200, 38400, 57600, 115200};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(BaudRateForIndex(i), rates[i]);
    EXPECT_EQ(BaudRateForIndex(-1), 115200);
    EXPECT_EQ(BaudRateForIndex(5), 115200);
}

}  // namespace
}  // namespace sonvik
