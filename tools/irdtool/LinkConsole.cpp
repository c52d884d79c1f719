// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "tools/irdtool/LinkConsole.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>

#include "link/WireLog.h"

namespace irdtool {
namespace {

using Clock = std::chrono::steady_clock;
using sonvik::Status;
using sonvik::StatusCode;

// Set only by OnInterrupt and polled by ServeTransfer; volatile sig_atomic_t is the type a handler
// may store to.
volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) {
    interrupted = 1;
}

// Unsigned decimal digits only: "+5", "-1" and "1e3" are refused. At most 9 digits keep v * 10
// below the int limit. `value` is written only on success.
bool ParseInt(const std::string& text, int low, int high, int& value) {
    if (text.empty() || text.size() > 9) return false;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v < low || v > high) return false;
    value = v;
    return true;
}

constexpr int kBarWidth = 30;
constexpr auto kRedrawEvery = std::chrono::milliseconds(100);

// The lambdas hold the engine by reference, so the probe is valid only while the engine lives.
template <typename Engine>
EngineProbe Probe(const Engine& engine) {
    return {[&engine] { return engine.InPacketLoop(); },
            [&engine] { return engine.outcome() == sonvik::TransferOutcome::kSucceeded; },
            [&engine] { return engine.bodyLength(); }};
}

}  // namespace

EngineProbe ProbeOf(const sonvik::UploadTransfer& upload) {
    return Probe(upload);
}

EngineProbe ProbeOf(const sonvik::DownloadTransfer& download) {
    return Probe(download);
}

// --port is required; --baud and --timeout leave link's values as they were when absent. "--baud
// 4800" passes ParseInt's range but not the list of rates.
Status ResolveLinkOptions(const Args& args, LinkOptions& link) {
    link.port = args.Value(kPortOption);
    if (link.port.empty()) {
        return Status::Error(StatusCode::kInvalidArgument, "--port DEVICE is needed");
    }
    if (args.Has(kBaudOption)) {
        const std::string baud = args.Value(kBaudOption);
        int value = 0;
        if (!ParseInt(baud, 1, 1000000, value) ||
            (value != 9600 && value != 19200 && value != 38400 && value != 57600 &&
             value != 115200)) {
            return Status::Error(
                StatusCode::kInvalidArgument,
                "--baud " + baud + ": the receiver runs at 9600, 19200, 38400, 57600 or 115200");
        }
        link.baud = value;
    }
    if (args.Has(kTimeoutOption)) {
        const std::string timeout = args.Value(kTimeoutOption);
        if (!ParseInt(timeout, 1, 86400, link.timeoutSeconds)) {
            return Status::Error(StatusCode::kInvalidArgument,
                                 "--timeout " + timeout + ": give whole seconds, 1 to 86400");
        }
    }
    return Status::Ok();
}

// last_ holds the clock's tick count as a plain integer so it fits an atomic; it starts at
// construction, so silence counts from the opening of the line.
ActivityLine::ActivityLine(std::unique_ptr<sonvik::ByteLine> line)
    : line_(std::move(line)), last_(Clock::now().time_since_epoch().count()) {}

void ActivityLine::Touch() {
    last_.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
}

// Only reads that returned bytes count as activity, so an empty read never resets the silence
// timer.
uint32_t ActivityLine::Read(uint8_t* buffer, uint32_t maxCount) {
    const uint32_t count = line_->Read(buffer, maxCount);
    if (count > 0) Touch();
    return count;
}

bool ActivityLine::ReadByte(uint8_t& byte) {
    if (!line_->ReadByte(byte)) return false;
    Touch();
    return true;
}

Clock::duration ActivityLine::SinceLastByte() const {
    return Clock::now() - Clock::time_point(Clock::duration(last_.load(std::memory_order_relaxed)));
}

// On failure the port's message goes to stderr and nullptr is returned; the caller must check.
// "N,8,1" is no parity, 8 data bits, 1 stop bit.
std::unique_ptr<ActivityLine> OpenLine(const LinkOptions& link) {
    auto port = std::make_unique<sonvik::SerialPort>();
    Status opened = port->Open(link.port, std::to_string(link.baud) + ",N,8,1");
    if (!opened.ok()) {
        std::cerr << opened.message() << std::endl;
        return nullptr;
    }
    return std::make_unique<ActivityLine>(sonvik::WithWireLog(std::move(port)));
}

// live_ when stderr is a terminal: one redrawn progress line; otherwise plain lines that never
// overwrite.
ConsoleDialog::ConsoleDialog(bool upload, int baud)
    : upload_(upload), baud_(baud), live_(::isatty(STDERR_FILENO) == 1), clockStart_(Clock::now()) {
    // The download shows no clock of its own; its time counts from the start.
    clockRunning_ = !upload_;
}

ConsoleDialog::~ConsoleDialog() {
    Finish();
}

uint32_t ConsoleDialog::Bytes() const {
    if (upload_) return sentBytes_;
    // The download stores whole packets; the last one is partial.
    const uint64_t bytes = uint64_t(position_) * sonvik::kPacketPayload;
    return static_cast<uint32_t>(total_ ? std::min<uint64_t>(bytes, total_) : bytes);
}

uint32_t ConsoleDialog::ElapsedSeconds() const {
    if (!clockRunning_) return clockShown_;
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - clockStart_).count());
}

// Ends an open live line first so the text never joins the progress line.
void ConsoleDialog::PrintLine(const std::string& what) {
    if (lineOpen_) {
        std::cerr << '\n';
        lineOpen_ = false;
    }
    std::cerr << what << '\n';
}

// Percent is position over range, capped at 100 and 0 while the range is unset; at 45 of 150 it is
// 30 and 30 * 30 / 100 = 9 '#'. "\r\033[K" returns to the line's start and clears it. Live redraws
// come at most every kRedrawEvery unless forced.
void ConsoleDialog::Draw(bool force) {
    const uint32_t bytes = Bytes();
    const int percent =
        range_ > 0 ? static_cast<int>(std::min<uint64_t>(100, uint64_t(position_) * 100 / range_))
                   : 0;
    char times[64];
    std::snprintf(times, sizeof times, "%s / %s", sonvik::FormatClock(ElapsedSeconds()).c_str(),
                  haveExpected_ ? sonvik::FormatClock(expected_).c_str() : "--:--");
    std::string totalText = total_ ? std::to_string(total_) : "?";
    if (live_) {
        const auto now = Clock::now();
        if (!force && now - lastDraw_ < kRedrawEvery) return;
        lastDraw_ = now;
        const int filled = percent * kBarWidth / 100;
        std::string bar(kBarWidth + 2, '.');
        bar.front() = '[';
        bar.back() = ']';
        bar.replace(1, size_t(filled), size_t(filled), '#');
        char line[256];
        std::snprintf(line, sizeof line, "\r\033[K%s %3d%% %u/%s bytes  %s  retry %u  %s",
                      bar.c_str(), percent, bytes, totalText.c_str(), times, retry_,
                      status_.c_str());
        std::cerr << line << std::flush;
        lineOpen_ = true;
        return;
    }
    // Plain lines: one at every tenth of the way, once the transfer runs.
    const int decile = percent / 10;
    // Plain mode prints once per tenth: 37 % gives decile 3, printed once until 40 %. Nothing
    // prints before the range and a status are set.
    if (range_ == 0 || status_.empty() || decile == lastDecile_) return;
    lastDecile_ = decile;
    char line[160];
    std::snprintf(line, sizeof line, "progress %3d%% %u/%s bytes  elapsed %s", percent, bytes,
                  totalText.c_str(), times);
    PrintLine(line);
}

void ConsoleDialog::ShowStatus(const std::string& text) {
    if (!live_ && text != status_) {
        // Each text once in a row; the states of the packet loop only before
        // the first packet and after the last.
        const bool loop = probe_.inPacketLoop && probe_.inPacketLoop();
        if (!loop || position_ == 0 || position_ >= range_) PrintLine("status: " + text);
    }
    status_ = text;
    Draw(false);
}

void ConsoleDialog::ShowRetry(uint32_t retryCount) {
    // Plain mode prints only every hundredth retry, keeping a log short on a noisy line.
    if (!live_ && retryCount > 0 && retryCount % 100 == 0) {
        PrintLine("retry " + std::to_string(retryCount));
    }
    retry_ = retryCount;
    Draw(false);
}

void ConsoleDialog::SetProgressRange(uint32_t upper) {
    range_ = upper;
    // The download's total comes from the engine; a 60 s estimate at 115200 becomes 60 * 115200 /
    // 38400 = 180 s at 38400.
    if (!upload_ && probe_.bodyLength) {
        total_ = probe_.bodyLength();
        // The upload's estimate, which assumes 115200 bps, scaled to the line.
        expected_ = static_cast<uint32_t>(uint64_t(sonvik::ExpectedSeconds(total_)) * 115200 /
                                          static_cast<uint64_t>(baud_));
        haveExpected_ = true;
    }
    Draw(true);
}

void ConsoleDialog::SetProgressPosition(uint32_t position) {
    // The upload's counters drop to 0 once the last packet has gone; the bar
    // stays full.
    if (upload_ && position == 0 && position_ > 0) position = range_;
    position_ = position;
    Draw(false);
}

void ConsoleDialog::ShowSent(uint32_t bytes, uint32_t) {
    // The sent count drops to 0 after the last packet, like the position, so the total is shown
    // instead.
    if (bytes == 0 && sentBytes_ > 0) bytes = total_;
    sentBytes_ = bytes;
    Draw(false);
}

void ConsoleDialog::ShowTotal(uint32_t bodyLength) {
    total_ = bodyLength;
}

void ConsoleDialog::ShowExpected(uint32_t seconds) {
    expected_ = seconds;
    haveExpected_ = true;
}

void ConsoleDialog::RestartElapsedClock() {
    clockStart_ = Clock::now();
    clockRunning_ = true;
}

void ConsoleDialog::StopElapsedClock() {
    if (!clockRunning_) return;
    clockShown_ = ElapsedSeconds();
    clockRunning_ = false;
}

void ConsoleDialog::MessageBox(const std::string& text) {
    // On success the bar and counts are filled before the last draw; Finish ends the live line
    // before the message, which goes to messages_ on success and stderr on failure.
    const bool succeeded = probe_.succeeded && probe_.succeeded();
    if (succeeded) {
        position_ = range_;  // the bar stops one short of its range
        sentBytes_ = total_;
    }
    Draw(true);
    Finish();
    // The receiver's word on a failed transfer is an error like any other.
    (succeeded ? *messages_ : std::cerr) << text << std::endl;
}

void ConsoleDialog::ShowFailure(const std::string& text) {
    status_ = text;
    Draw(true);
    PrintLine("irdtool: " + text);
}

// Called by ServeTransfer's loop so the live clock moves even when the engine reports nothing.
void ConsoleDialog::Tick() {
    if (live_) Draw(false);
}

void ConsoleDialog::Finish() {
    if (lineOpen_) {
        std::cerr << '\n' << std::flush;
        lineOpen_ = false;
    }
}

void ConsoleDialog::Note(const std::string& line) {
    PrintLine(line);
}

// SIGINT and SIGTERM only set the flag; ServeTransfer stops the transfer on its next pass.
void CatchInterrupt() {
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

TransferEnd ServeTransfer(sonvik::RequestChannel& channel, ConsoleDialog& console,
                          const ActivityLine& line, const LinkOptions& link,
                          const std::function<bool()>& finished,
                          const std::function<void()>& stop) {
    // Each pass serves the channel for 50 ms, so an interrupt or silence is seen within about
    // that; both call stop before returning, while finished() returns without it.
    const auto silence = std::chrono::seconds(link.timeoutSeconds);
    while (!finished()) {
        channel.ServeFor(std::chrono::milliseconds(50));
        console.Tick();
        if (interrupted) {
            console.Note("irdtool: interrupted; stopping the transfer");
            stop();
            return TransferEnd::kInterrupted;
        }
        if (line.SinceLastByte() > silence) {
            console.Note("irdtool: the receiver has sent nothing for " +
                         std::to_string(link.timeoutSeconds) + " s; stopping the transfer");
            stop();
            return TransferEnd::kSilent;
        }
    }
    return TransferEnd::kFinished;
}

}  // namespace irdtool
