// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// A serial device as a ByteLine: POSIX termios, 8N1, no flow control.
#include <array>
#include <chrono>
#include <cstdint>
#include <string>

#include "database/Status.h"
#include "link/ByteLine.h"

namespace sonvik {

inline constexpr std::chrono::milliseconds kDefaultByteTimeout{500};

struct PortSettings {
    // Devices that "COM1" to "COM4" stand for.
    std::array<std::string, 4> comDevices = {"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2",
                                             "/dev/ttyS3"};
    // How long ReadByte waits for a byte that has not arrived. Receivers may
    // pause about half a second before or inside a block.
    std::chrono::milliseconds byteTimeout = kDefaultByteTimeout;
};

// "COM1" to "COM4" become the configured devices; any other name is a path.
std::string DevicePathOf(const std::string& portName, const PortSettings& settings);

// The baud rate in a settings text "%d,N,8,1", or 0 when it is not one.
int BaudRateOf(const std::string& settingsText);

class SerialPort final : public ByteLine {
public:
    explicit SerialPort(const PortSettings& settings = {});
    ~SerialPort() override;
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // Opens the device exclusively and sets the line from "%d,N,8,1". On
    // failure the message is the port name followed by " Open Error!" (for the
    // caller to show) and the port keeps a failed-open marker: Read gives 0,
    // Write reports success, ReadByte fails after its wait.
    Status Open(const std::string& portName, const std::string& settingsText);

    uint32_t Read(uint8_t* buffer, uint32_t maxCount) override;
    bool Write(const uint8_t* bytes, uint32_t count) override;
    bool ReadByte(uint8_t& byte) override;
    void PurgeInput() override;
    void Close() override;
    // "<device> was disconnected." once a read, write or wait has met an
    // error that means the device is gone or broken (EIO, ENXIO, ENODEV, a
    // hang-up). The device is closed then, so that it can come back under
    // its name; every operation fails at once from then on.
    Status Fault() const override { return fault_; }

    void setByteTimeout(std::chrono::milliseconds timeout) { byteTimeout_ = timeout; }
    std::chrono::milliseconds byteTimeout() const { return byteTimeout_; }

private:
    enum class Handle { kNone, kOpen, kFailedOpen, kLost };

    // Moves what the driver holds into the own queue; never waits.
    void Fill();
    // The device is gone: close it and keep the fault.
    void Lose();

    PortSettings settings_;
    std::chrono::milliseconds byteTimeout_;
    Handle handle_ = Handle::kNone;
    int fd_ = -1;
    std::string devicePath_;
    Status fault_;
    // Bytes taken from the driver and not yet read: one system call serves
    // many ReadByte calls.
    std::array<uint8_t, 4096> queue_{};
    uint32_t queueBegin_ = 0;
    uint32_t queueEnd_ = 0;
};

}  // namespace sonvik
