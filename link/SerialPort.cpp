// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "link/SerialPort.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "database/Texts.h"

namespace sonvik {

ByteLine::~ByteLine() = default;

namespace {

using Clock = std::chrono::steady_clock;

// A write that makes no progress for this long has met a stuck device; the
// block counts as gone, like a write error, and the missing reply tells.
constexpr int kWriteStallMs = 10000;

speed_t SpeedOf(int baud) {
    switch (baud) {
        case 1200:
            return B1200;
        case 2400:
            return B2400;
        case 4800:
            return B4800;
        case 9600:
            return B9600;
        case 19200:
            return B19200;
        case 38400:
            return B38400;
        case 57600:
            return B57600;
        case 115200:
            return B115200;
        case 230400:
            return B230400;
        default:
            return 0;
    }
}

// Errors after which the device will not carry another byte: it was
// unplugged, or the other end of a pseudo-terminal went away.
bool MeansGone(int error) {
    return error == EIO || error == ENXIO || error == ENODEV;
}

constexpr short kHangUp = POLLHUP | POLLERR | POLLNVAL;

int Poll(int fd, short events, int timeoutMs) {
    pollfd p{fd, events, 0};
    int r;
    do {
        r = ::poll(&p, 1, timeoutMs);
    } while (r < 0 && errno == EINTR);
    return r > 0 ? p.revents : r;
}

// The line state of "%d,N,8,1": raw bytes, no handshake of any kind.
void SetLine(int fd, speed_t speed) {
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0) return;
    ::cfmakeraw(&tio);
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    // Framing errors and breaks cost the reader the byte; the packet sums and
    // replies detect the loss.
    tio.c_iflag |= IGNPAR | IGNBRK;
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    ::cfsetispeed(&tio, speed);
    ::cfsetospeed(&tio, speed);
    ::tcsetattr(fd, TCSANOW, &tio);
    int lines = TIOCM_DTR | TIOCM_RTS;
    ::ioctl(fd, TIOCMBIS, &lines);  // a pseudo-terminal has no modem lines
}

}  // namespace

std::string DevicePathOf(const std::string& portName, const PortSettings& settings) {
    if (portName.size() == 4 && portName.compare(0, 3, "COM") == 0 && portName[3] >= '1' &&
        portName[3] <= '4') {
        return settings.comDevices[static_cast<size_t>(portName[3] - '1')];
    }
    return portName;
}

int BaudRateOf(const std::string& settingsText) {
    int baud = 0;
    size_t i = 0;
    for (; i < settingsText.size() && settingsText[i] >= '0' && settingsText[i] <= '9'; ++i) {
        if (baud > 10000000) return 0;
        baud = baud * 10 + (settingsText[i] - '0');
    }
    if (i == 0 || settingsText.compare(i, std::string::npos, ",N,8,1") != 0) return 0;
    return SpeedOf(baud) != 0 ? baud : 0;
}

SerialPort::SerialPort(const PortSettings& settings)
    : settings_(settings), byteTimeout_(settings.byteTimeout) {}

SerialPort::~SerialPort() {
    Close();
}

Status SerialPort::Open(const std::string& portName, const std::string& settingsText) {
    Close();
    handle_ = Handle::kNone;
    fault_ = Status::Ok();
    const std::string failText =
        TranslateFormat(QT_TRANSLATE_NOOP("sonvik", "%1 Open Error!"), {portName});
    const int baud = BaudRateOf(settingsText);
    if (baud == 0) {
        handle_ = Handle::kFailedOpen;
        return Status::Error(StatusCode::kInvalidArgument, failText);
    }
    const std::string path = DevicePathOf(portName, settings_);
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    // Only a terminal is a port; TIOCEXCL keeps other programs out, and the
    // lock keeps out our own instances even when run as root, which TIOCEXCL
    // lets through.
    termios probe{};
    if (fd >= 0 && (::tcgetattr(fd, &probe) != 0 || ::ioctl(fd, TIOCEXCL) != 0 ||
                    ::flock(fd, LOCK_EX | LOCK_NB) != 0)) {
        const int err = errno == EWOULDBLOCK ? EBUSY : errno;
        ::close(fd);
        fd = -1;
        errno = err;
    }
    if (fd < 0) {
        handle_ = Handle::kFailedOpen;
        return Status::Error(StatusCode::kIoError, failText);
    }
    fd_ = fd;
    handle_ = Handle::kOpen;
    devicePath_ = path;
    ::tcflush(fd_, TCIOFLUSH);
    SetLine(fd_, SpeedOf(baud));
    queueBegin_ = queueEnd_ = 0;
    return Status::Ok();
}

void SerialPort::Close() {
    if (handle_ != Handle::kOpen) return;
    // Unread input goes; written output is left to drain, or the transfer's
    // last byte (TERMINATE_ACK) could be thrown away before it left.
    ::tcflush(fd_, TCIFLUSH);
    ::ioctl(fd_, TIOCNXCL);
    ::close(fd_);
    fd_ = -1;
    handle_ = Handle::kNone;
    queueBegin_ = queueEnd_ = 0;
}

void SerialPort::Lose() {
    fault_ = Status::Error(
        StatusCode::kIoError,
        TranslateFormat(QT_TRANSLATE_NOOP("sonvik", "%1 was disconnected."), {devicePath_}));
    ::close(fd_);
    fd_ = -1;
    handle_ = Handle::kLost;
    queueBegin_ = queueEnd_ = 0;
}

void SerialPort::Fill() {
    if (queueBegin_ == queueEnd_) queueBegin_ = queueEnd_ = 0;
    while (queueEnd_ < queue_.size()) {
        ssize_t n = ::read(fd_, queue_.data() + queueEnd_, queue_.size() - queueEnd_);
        if (n > 0) {
            queueEnd_ += static_cast<uint32_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // What was read ahead still counts; the loss shows once it is used up.
        if (n < 0 && MeansGone(errno) && queueBegin_ == queueEnd_) Lose();
        return;  // nothing queued (EAGAIN), or a line error that costs the bytes
    }
}

uint32_t SerialPort::Read(uint8_t* buffer, uint32_t maxCount) {
    if (handle_ != Handle::kOpen) return 0;
    // What was read ahead comes first; the driver is asked only when that
    // does not cover the request, so a single byte costs no system call.
    uint32_t count = 0;
    while (count < maxCount) {
        if (queueBegin_ == queueEnd_) {
            Fill();
            if (handle_ != Handle::kOpen || queueBegin_ == queueEnd_) break;
        }
        const uint32_t n = std::min(maxCount - count, queueEnd_ - queueBegin_);
        std::memcpy(buffer + count, queue_.data() + queueBegin_, n);
        queueBegin_ += n;
        count += n;
    }
    return count;
}

bool SerialPort::ReadByte(uint8_t& byte) {
    if (handle_ == Handle::kNone || handle_ == Handle::kLost) return false;
    if (Read(&byte, 1) == 1) return true;
    const auto deadline = Clock::now() + byteTimeout_;
    if (handle_ == Handle::kFailedOpen) {
        std::this_thread::sleep_until(deadline);
        return false;
    }
    for (;;) {
        if (handle_ != Handle::kOpen) return false;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return Read(&byte, 1) == 1;
        const int revents = Poll(fd_, POLLIN, static_cast<int>(left.count()));
        if (Read(&byte, 1) == 1) return true;
        if (handle_ == Handle::kOpen && revents > 0 && (revents & kHangUp) != 0) Lose();
    }
}

bool SerialPort::Write(const uint8_t* bytes, uint32_t count) {
    if (handle_ == Handle::kNone || handle_ == Handle::kLost) return false;
    if (handle_ == Handle::kFailedOpen) return true;
    uint32_t done = 0;
    while (done < count) {
        ssize_t n = ::write(fd_, bytes + done, count - done);
        if (n > 0) {
            done += static_cast<uint32_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            const int revents = Poll(fd_, POLLOUT, kWriteStallMs);
            if (revents > 0 && (revents & kHangUp) != 0) {
                Lose();
                return false;
            }
            if (revents <= 0) return true;
        } else if (n < 0 && MeansGone(errno)) {
            Lose();
            return false;
        } else {
            return true;  // a write error is not reported; the reply will be missing
        }
    }
    return true;
}

void SerialPort::PurgeInput() {
    if (handle_ != Handle::kOpen) return;
    queueBegin_ = queueEnd_ = 0;
    ::tcflush(fd_, TCIFLUSH);
}

}  // namespace sonvik
