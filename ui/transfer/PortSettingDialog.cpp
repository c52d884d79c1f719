// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "ui/transfer/PortSettingDialog.h"

#include <QSerialPortInfo>

#include "ui_PortSettingDialog.h"

namespace sonvik {

// Each port's name, location and description as QSerialPortInfo reports them, in its order.
QList<SerialDevice> SystemSerialDevices() {
    QList<SerialDevice> devices;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        devices.append({info.portName(), info.systemLocation(), info.description()});
    }
    return devices;
}

int BaudRateForIndex(int baudIndex) {
    // An index outside kBaudRates, such as -1 (not yet set) or 5, falls back to 115200.
    if (baudIndex < 0 || baudIndex >= static_cast<int>(std::size(kBaudRates))) return 115200;
    return kBaudRates[baudIndex];
}

QString PortNameForIndex(int portIndex, const QString& portDevice) {
    // An index from 4 up names a system device by its location; otherwise the name is COM and
    // index + 1, so 2 gives "COM3".
    if (portIndex >= kComPortCount && !portDevice.isEmpty()) return portDevice;
    return QStringLiteral("COM%1").arg(portIndex + 1);
}

PortSettingDialog::PortSettingDialog(QList<SerialDevice> systemDevices, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::PortSettingDialog>()),
      devices_(std::move(systemDevices)) {
    ui_->setupUi(this);
    connect(ui_->okButton, &QPushButton::clicked, this, &PortSettingDialog::accept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &PortSettingDialog::reject);
}

PortSettingDialog::~PortSettingDialog() = default;

void PortSettingDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The list is filled on the first show only, so showing again neither duplicates items nor
    // resets the choice.
    if (initialised_) return;
    initialised_ = true;
    // A device chosen earlier in the run stays in the list after it has gone,
    // so the choice shows as it was made.
    if (portIndex >= kComPortCount && !portDevice.isEmpty()) {
        // Matched by location, since portDevice holds a location and not a name.
        const bool present = std::any_of(devices_.begin(), devices_.end(), [this](const auto& d) {
            return d.location == portDevice;
        });
        // The gone device gets its location as both name and location, with no description.
        if (!present) devices_.append({portDevice, portDevice, QString()});
    }
    for (const SerialDevice& device : devices_) {
        const QString text = device.description.isEmpty()
                                 ? device.name
                                 : QStringLiteral("%1 - %2").arg(device.name, device.description);
        // The location rides as item data, which findData searches below and accept reads back.
        ui_->portList->addItem(text, device.location);
    }
    // The device, not its position, names a choice after "COM4": the list
    // may have changed since.
    int port = portIndex;
    // The device was appended above if it was missing, so findData finds its current position.
    if (portIndex >= kComPortCount) port = ui_->portList->findData(portDevice);
    // An index past the list's end becomes -1, which shows no selection; -1 itself stays -1.
    ui_->portList->setCurrentIndex(port < ui_->portList->count() ? port : -1);
    ui_->baudList->setCurrentIndex(baudIndex < ui_->baudList->count() ? baudIndex : -1);
}

void PortSettingDialog::accept() {
    portIndex = ui_->portList->currentIndex();
    baudIndex = ui_->baudList->currentIndex();
    // Cleared for COM1 to COM4, so PortNameForIndex then gives the COM name.
    portDevice = portIndex >= kComPortCount ? ui_->portList->currentData().toString() : QString();
    QDialog::accept();
}

}  // namespace sonvik
