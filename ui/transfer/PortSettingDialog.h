// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// "COM port Setting": the serial port and the baud rate of the next transfer.
// "COM1" to "COM4" come first, at positions 0 to 3; after them every serial
// device the system reports, so that a USB adapter can be picked.
#include <QDialog>
#include <QList>
#include <QString>
#include <memory>

namespace Ui {
class PortSettingDialog;
}

namespace sonvik {

// A serial device the system reports.
struct SerialDevice {
    QString name;         // "ttyUSB0"
    QString location;     // "/dev/ttyUSB0", what the port is opened by
    QString description;  // "FT232R USB UART", may be empty
};

// Every serial device of the system, in the order it reports them.
QList<SerialDevice> SystemSerialDevices();

inline constexpr int kComPortCount = 4;
inline constexpr int kBaudRates[] = {9600, 19200, 38400, 57600, 115200};

// 0 to 4 become 9600 to 115200 bps; anything else the default, 115200.
int BaudRateForIndex(int baudIndex);
// "COM%d" with portIndex + 1 for the first four; after them the device
// chosen with them (its location), when there is one.
QString PortNameForIndex(int portIndex, const QString& portDevice);

class PortSettingDialog : public QDialog {
    Q_OBJECT
public:
    PortSettingDialog(QList<SerialDevice> systemDevices, QWidget* parent = nullptr);
    ~PortSettingDialog() override;

    // The choices, -1 until set; set them before showing, read them after OK.
    int portIndex = -1;
    int baudIndex = -1;
    // The location of a system device chosen after "COM4", empty otherwise.
    QString portDevice;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::PortSettingDialog> ui_;
    QList<SerialDevice> devices_;  // the items after "COM4", in order
    bool initialised_ = false;
};

}  // namespace sonvik
