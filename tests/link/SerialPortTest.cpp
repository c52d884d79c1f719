// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>

#include "link/MemoryLine.h"
#include "link/SerialPort.h"
#include "link/WireLog.h"
#include "tests/link/LinkTestSupport.h"

namespace sonvik {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test::HoldsOpen;

// A pseudo-terminal pair: the test plays the far end on the master, and keeps
// a descriptor of the device side to look at its queue and line settings.
class Pty {
public:
    // Opens and unlocks the master side, then opens the device side by its name as a second,
    // non-blocking descriptor used only to query it.
    Pty() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        EXPECT_GE(master_, 0);
        ::grantpt(master_);
        ::unlockpt(master_);
        char name[128] = {};
        ::ptsname_r(master_, name, sizeof name);
        path_ = name;
        // Never read from, so every byte the master sends still reaches the port under test;
        // FIONREAD and tcgetattr on it show the shared terminal's queue and settings.
        peek_ = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
        EXPECT_GE(peek_, 0);
    }
    ~Pty() { HangUp(); }
    // Closes the far end, as an unplugged adapter: the device side hangs up.
    void HangUp() {
        if (peek_ >= 0) ::close(peek_);
        if (master_ >= 0) ::close(master_);
        peek_ = master_ = -1;
    }
    const std::string& path() const { return path_; }
    void Send(std::initializer_list<uint8_t> bytes) {
        for (uint8_t b : bytes) ASSERT_EQ(::write(master_, &b, 1), 1);
    }
    // Waits until the device side holds `count` unread bytes.
    bool Queued(int count) {
        for (int i = 0; i < 2000; ++i) {
            int n = 0;
            ::ioctl(peek_, FIONREAD, &n);
            if (n >= count) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }
    // What the port wrote, as far as it has arrived within `wait`.
    std::string Received(std::chrono::milliseconds wait = 200ms) {
        std::string out;
        pollfd p{master_, POLLIN, 0};
        while (::poll(&p, 1, static_cast<int>(wait.count())) > 0) {
            char buffer[4096];
            ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n <= 0) break;
            out.append(buffer, static_cast<size_t>(n));
            wait = 20ms;
        }
        return out;
    }
    termios Line() const {
        termios tio{};
        ::tcgetattr(peek_, &tio);
        return tio;
    }

private:
    int master_ = -1;
    int peek_ = -1;
    std::string path_;
};

PortSettings WithTimeout(std::chrono::milliseconds timeout) {
    PortSettings settings;
    settings.byteTimeout = timeout;
    return settings;
}

// COM1 to COM4 map to /dev/ttyS0 to /dev/ttyS3, and comDevices[n-1] overrides COMn; COM5 and plain
// device paths pass through unchanged. A rate outside the supported list, a parity other than N,
// or an empty rate gives 0.
TEST(SerialPortTest, PortNamesAndLineSettings) {
    PortSettings settings;
    EXPECT_EQ(DevicePathOf("COM1", settings), "/dev/ttyS0");
    EXPECT_EQ(DevicePathOf("COM4", settings), "/dev/ttyS3");
    EXPECT_EQ(DevicePathOf("COM5", settings), "COM5");
    EXPECT_EQ(DevicePathOf("/dev/ttyUSB0", settings), "/dev/ttyUSB0");
    settings.comDevices[2] = "/dev/ttyUSB1";
    EXPECT_EQ(DevicePathOf("COM3", settings), "/dev/ttyUSB1");

    EXPECT_EQ(BaudRateOf("9600,N,8,1"), 9600);
    EXPECT_EQ(BaudRateOf("115200,N,8,1"), 115200);
    EXPECT_EQ(BaudRateOf("12345,N,8,1"), 0);
    EXPECT_EQ(BaudRateOf("9600,E,8,1"), 0);
    EXPECT_EQ(BaudRateOf(",N,8,1"), 0);
}

TEST(SerialPortTest, OpenSetsARawLineWithoutFlowControl) {
    Pty pty;
    SerialPort port;
    ASSERT_TRUE(port.Open(pty.path(), "38400,N,8,1").ok());
    termios tio = pty.Line();
    EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(tio.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    EXPECT_EQ(tio.c_iflag & (IXON | IXOFF | ICRNL), 0u);
    // A byte damaged on the line is dropped, not handed on as a 0x00.
    EXPECT_EQ(tio.c_iflag & (IGNPAR | IGNBRK), static_cast<tcflag_t>(IGNPAR | IGNBRK));
    EXPECT_EQ(tio.c_lflag & (ECHO | ICANON | ISIG), 0u);
    EXPECT_EQ(tio.c_oflag & OPOST, 0u);
    EXPECT_EQ(cfgetospeed(&tio), static_cast<speed_t>(B38400));
    port.Close();
}

// The message names the port as the caller gave it (COM2), not its device path.
TEST(SerialPortTest, AFailedOpenNamesThePortAndLeavesAHarmlessMarker) {
    PortSettings settings = WithTimeout(20ms);
    settings.comDevices[1] = "/dev/no-such-serial-device";
    SerialPort port(settings);
    Status status = port.Open("COM2", "115200,N,8,1");
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.message(), "COM2 Open Error!");

    uint8_t byte = 0x5A;
    uint8_t buffer[4];
    EXPECT_EQ(port.Read(buffer, 4), 0u);
    // After a failed open, writes report success while reads give nothing and leave `byte`
    // untouched; purging and a double Close are harmless.
    EXPECT_TRUE(port.Write(buffer, 4));  // the writes seem to go out
    EXPECT_TRUE(port.WriteByte(0x00));
    EXPECT_FALSE(port.ReadByte(byte));
    EXPECT_EQ(byte, 0x5A);
    port.PurgeInput();
    port.Close();
    port.Close();
}

// A port that is open cannot be opened by a second SerialPort on the same path until the first one
// is closed.
TEST(SerialPortTest, APortInUseCannotBeOpenedAgain) {
    Pty pty;
    SerialPort first, second;
    ASSERT_TRUE(first.Open(pty.path(), "115200,N,8,1").ok());
    Status status = second.Open(pty.path(), "115200,N,8,1");
    EXPECT_EQ(status.message(), pty.path() + " Open Error!");
    first.Close();
    EXPECT_TRUE(second.Open(pty.path(), "115200,N,8,1").ok());
}

// Unlike the failed open above, a port that was never opened reports its writes as failed.
TEST(SerialPortTest, APortNeverOpenedDoesNothing) {
    SerialPort port;
    uint8_t byte;
    EXPECT_EQ(port.Read(&byte, 1), 0u);
    EXPECT_FALSE(port.Write(&byte, 1));
    EXPECT_FALSE(port.WriteByte(1));
    EXPECT_FALSE(port.ReadByte(byte));
    port.PurgeInput();
    port.Close();
}

// With a 5 s byte time-out, an empty Read still returns at once; of the ten queued bytes, a read
// of 1 gets byte 1, and a read of 100 gets the remaining nine, 2 to 10.
TEST(SerialPortTest, ReadTakesOnlyWhatIsQueuedAndNeverWaits) {
    Pty pty;
    SerialPort port(WithTimeout(5s));
    ASSERT_TRUE(port.Open(pty.path(), "115200,N,8,1").ok());
    uint8_t buffer[100];
    const auto start = Clock::now();
    EXPECT_EQ(port.Read(buffer, 100), 0u);
    EXPECT_LT(Clock::now() - start, 1s);  // far below the byte time-out

    pty.Send({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    ASSERT_TRUE(pty.Queued(10));
    EXPECT_EQ(port.Read(buffer, 1), 1u);
    EXPECT_EQ(buffer[0], 1);
    EXPECT_EQ(port.Read(buffer, 100), 9u);
    EXPECT_EQ(buffer[0], 2);
    EXPECT_EQ(buffer[8], 10);
}

// The port's own buffer holds 2 to 4 and the driver then holds 5 to 7; one Read returns all six in
// order, from 2 to 7.
TEST(SerialPortTest, ReadTakesWhatTheDriverHoldsBesidesWhatItReadAhead) {
    Pty pty;
    SerialPort port(WithTimeout(5s));
    ASSERT_TRUE(port.Open(pty.path(), "115200,N,8,1").ok());
    pty.Send({1, 2, 3, 4});
    ASSERT_TRUE(pty.Queued(4));
    uint8_t buffer[100];
    ASSERT_EQ(port.Read(buffer, 1), 1u);  // the other three now wait in the port itself
    pty.Send({5, 6, 7});
    ASSERT_TRUE(pty.Queued(3));
    ASSERT_EQ(port.Read(buffer, 100), 6u);
    EXPECT_EQ(buffer[0], 2);
    EXPECT_EQ(buffer[5], 7);
    EXPECT_EQ(port.Read(buffer, 100), 0u);
}

// A failed ReadByte waits at least its time-out and leaves `byte` as it was; with the time-out
// raised to 10 s, a byte sent 50 ms later ends the wait.
TEST(SerialPortTest, ReadByteGivesUpAfterItsTimeOutAndTakesALateByteAtOnce) {
    Pty pty;
    SerialPort port(WithTimeout(30ms));
    ASSERT_TRUE(port.Open(pty.path(), "115200,N,8,1").ok());
    uint8_t byte = 0x77;
    auto start = Clock::now();
    EXPECT_FALSE(port.ReadByte(byte));
    EXPECT_GE(Clock::now() - start, 30ms);
    EXPECT_EQ(byte, 0x77);

    port.setByteTimeout(10s);
    std::thread late([&] {
        std::this_thread::sleep_for(50ms);
        pty.Send({0xE2});
    });
    start = Clock::now();
    EXPECT_TRUE(port.ReadByte(byte));
    EXPECT_LT(Clock::now() - start, 5s);  // woken by the byte, not by the time-out
    late.join();
    EXPECT_EQ(byte, 0xE2);
}

TEST(SerialPortTest, WritesPutExactlyTheirBytesOnTheLine) {
    Pty pty;
    SerialPort port;
    ASSERT_TRUE(port.Open(pty.path(), "115200,N,8,1").ok());
    EXPECT_TRUE(port.WriteByte(0x00));
    EXPECT_EQ(pty.Received(), std::string(1, '\0'));

    std::string block(1024, '\0');
    // 31 is odd, so i*31+7 taken mod 256 runs through all 256 byte values once in every 256 bytes;
    // the 1024-byte block holds each value four times, and any translation of a byte would show as
    // a difference.
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 31 + 7);
    EXPECT_TRUE(port.Write(reinterpret_cast<const uint8_t*>(block.data()), 1024));
    EXPECT_EQ(pty.Received(), block);
}

// Purge drops both what the port has already read ahead and what waits in the driver; a second
// purge changes nothing, and a byte sent afterwards is still read.
TEST(SerialPortTest, PurgeDropsWhatWaitsAndKeepsWhatComesAfter) {
    Pty pty;
    SerialPort port(WithTimeout(2s));
    ASSERT_TRUE(port.Open(pty.path(), "115200,N,8,1").ok());
    pty.Send({1, 2, 3, 4, 5});
    ASSERT_TRUE(pty.Queued(5));
    uint8_t byte = 0;
    ASSERT_TRUE(port.ReadByte(byte));  // the rest now sits in the port's own queue
    port.PurgeInput();
    port.PurgeInput();
    uint8_t buffer[8];
    EXPECT_EQ(port.Read(buffer, 8), 0u);
    pty.Send({0x42});
    EXPECT_TRUE(port.ReadByte(byte));
    EXPECT_EQ(byte, 0x42);
}

enum class LostWhile { kWaitingForAByte, kWriting };

// Gives both the test-name suffixes and the printed parameter value.
const char* NameOf(LostWhile when) {
    return when == LostWhile::kWriting ? "Writing" : "WaitingForAByte";
}
void PrintTo(LostWhile when, std::ostream* os) {
    *os << NameOf(when);
}

class LostDeviceTest : public ::testing::TestWithParam<LostWhile> {};

// With a 10 s byte time-out, losing the far end, whether during a blocked ReadByte or before a
// Write, must end the call in under 2 s, set the fault and close the device.
TEST_P(LostDeviceTest, EndsEveryOperationAtOnceAndLetsTheDeviceGo) {
    Pty pty;
    SerialPort port(WithTimeout(10s));
    ASSERT_TRUE(port.Open(pty.path(), "115200,N,8,1").ok());
    // Fault reports ok on a freshly opened port.
    EXPECT_TRUE(port.Fault().ok());
    const auto start = Clock::now();
    uint8_t byte = 0x77;
    if (GetParam() == LostWhile::kWaitingForAByte) {
        std::thread unplug([&] {
            std::this_thread::sleep_for(100ms);
            pty.HangUp();
        });
        EXPECT_FALSE(port.ReadByte(byte));
        unplug.join();
    } else {
        pty.HangUp();
        const uint8_t block[64] = {};
        EXPECT_FALSE(port.Write(block, sizeof block));
    }
    EXPECT_LT(Clock::now() - start, 2s) << "far below the byte time-out";
    EXPECT_EQ(port.Fault().message(), pty.path() + " was disconnected.");
    EXPECT_FALSE(HoldsOpen(pty.path())) << "closed, so that the device can come back";

    // From now on nothing waits and nothing seems to go out.
    const auto after = Clock::now();
    EXPECT_FALSE(port.ReadByte(byte));
    EXPECT_FALSE(port.WriteByte(0xE1));
    EXPECT_EQ(port.Read(&byte, 1), 0u);
    EXPECT_LT(Clock::now() - after, 1s);
    EXPECT_EQ(byte, 0x77);
    port.Close();
    // Close does not clear the fault; only a later Open does.
    EXPECT_FALSE(port.Fault().ok()) << "the fault stays until the next open";
}

INSTANTIATE_TEST_SUITE_P(Ports, LostDeviceTest,
                         ::testing::Values(LostWhile::kWaitingForAByte, LostWhile::kWriting),
                         [](const auto& param) { return NameOf(param.param); });

// A file for a wire log, read back and removed at the end.
class LogFile {
public:
    // mkstemp creates the file under a unique name written into path_; the descriptor is closed at
    // once because only the path is needed.
    LogFile() {
        const int fd = ::mkstemp(path_);
        EXPECT_GE(fd, 0);
        ::close(fd);
    }
    ~LogFile() { std::remove(path_); }
    const char* path() const { return path_; }
    std::string Text() const {
        std::ifstream in(path_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    // mkstemp rewrites the XXXXXX in place, so the template must be a writable buffer with room
    // for its terminator.
    char path_[32] = "/tmp/wirelogXXXXXX";
};

// The variable is set only around WithWireLog and removed straight after, so the choice to wrap is
// made when the line is wrapped.
TEST(SerialPortTest, WireLogDumpsBothDirections) {
    LogFile file;
    ::setenv(kWireLogVariable, file.path(), 1);
    auto memory = std::make_unique<MemoryLine>();
    MemoryLine* line = memory.get();
    std::unique_ptr<ByteLine> logged = WithWireLog(std::move(memory));
    ::unsetenv(kWireLogVariable);
    // Confirms that WithWireLog returned a wrapper and not the bare memory line.
    ASSERT_NE(dynamic_cast<WireLogLine*>(logged.get()), nullptr);

    logged->WriteByte(0xE1);
    const uint8_t reply[] = {0xE2, 0x00, 0xFF};
    line->Feed(reply);
    uint8_t byte;
    ASSERT_TRUE(logged->ReadByte(byte));
    uint8_t rest[2];
    ASSERT_EQ(logged->Read(rest, 2), 2u);
    logged->PurgeInput();
    // The wrapper is destroyed before the file is read back; the ReadByte and the Read of two
    // bytes appear together on one incoming line.
    logged.reset();

    const std::string log = file.Text();
    EXPECT_NE(log.find("-> e1\n"), std::string::npos) << log;
    EXPECT_NE(log.find("<- e2 00 ff\n"), std::string::npos) << log;
    EXPECT_NE(log.find("-- purge input"), std::string::npos) << log;
}

TEST(SerialPortTest, WireLogNotesALostDeviceOnce) {
    LogFile file;
    Pty pty;
    auto port = std::make_unique<SerialPort>(WithTimeout(10ms));
    ASSERT_TRUE(port->Open(pty.path(), "115200,N,8,1").ok());
    // The log file is opened in append mode and handed to the wrapper directly, without going
    // through the environment variable.
    auto logged = std::make_unique<WireLogLine>(std::move(port), std::fopen(file.path(), "a"));
    pty.HangUp();
    uint8_t byte;
    EXPECT_FALSE(logged->ReadByte(byte));
    EXPECT_FALSE(logged->WriteByte(0xE1));
    EXPECT_EQ(logged->Fault().message(), pty.path() + " was disconnected.");
    logged.reset();

    const std::string log = file.Text();
    const std::string lost = "-- lost: " + pty.path() + " was disconnected.\n";
    EXPECT_NE(log.find(lost), std::string::npos) << log;
    // The first and last matches sit at the same place, so the loss is written once, though both
    // the read and the write met it.
    EXPECT_EQ(log.find(lost), log.rfind(lost)) << "once";
    EXPECT_EQ(log.find("-> e1"), std::string::npos) << "nothing went out";
}

}  // namespace
}  // namespace sonvik
