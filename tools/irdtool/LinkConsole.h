// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// What `irdtool send` and `irdtool receive` share: the port options, a
// console in the place of the transfer dialog, and the loop that serves the
// worker's requests until the transfer ends, the user presses Ctrl+C or the
// receiver falls silent.
#include <atomic>
#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "link/ByteLine.h"
#include "link/DownloadTransfer.h"
#include "link/SerialPort.h"
#include "link/TransferRequests.h"
#include "link/UploadTransfer.h"
#include "tools/irdtool/IrdTool.h"

namespace irdtool {

inline constexpr int kExitInterrupted = 130;

inline constexpr std::string_view kPortOption = "--port";
inline constexpr std::string_view kBaudOption = "--baud";
inline constexpr std::string_view kTimeoutOption = "--timeout";

struct LinkOptions {
    std::string port;
    int baud = 115200;
    int timeoutSeconds = 60;  // receiver silence that ends the command
};

// --port (a device path or COM1 to COM4), --baud (9600 ... 115200),
// --timeout (whole seconds, at least 1).
sonvik::Status ResolveLinkOptions(const Args& args, LinkOptions& link);

// A line that notes when the receiver last sent a byte.
class ActivityLine final : public sonvik::ByteLine {
public:
    explicit ActivityLine(std::unique_ptr<sonvik::ByteLine> line);
    uint32_t Read(uint8_t* buffer, uint32_t maxCount) override;
    bool Write(const uint8_t* bytes, uint32_t count) override { return line_->Write(bytes, count); }
    bool ReadByte(uint8_t& byte) override;
    bool WriteByte(uint8_t byte) override { return line_->WriteByte(byte); }
    void PurgeInput() override { line_->PurgeInput(); }
    void Close() override { line_->Close(); }
    sonvik::Status Fault() const override { return line_->Fault(); }

    std::chrono::steady_clock::duration SinceLastByte() const;

private:
    void Touch();
    std::unique_ptr<sonvik::ByteLine> line_;
    std::atomic<std::chrono::steady_clock::rep> last_;
};

// Opens the port of the options, with the wire log when SONVIK_WIRE_LOG asks
// for it; on failure prints "<port> Open Error!" on stderr and returns null.
std::unique_ptr<ActivityLine> OpenLine(const LinkOptions& link);

// What the console reads of the engine while it carries out one of the
// worker's requests: the worker waits meanwhile, so it reads a settled state.
struct EngineProbe {
    std::function<bool()> inPacketLoop;    // in a state the exchange repeats per packet
    std::function<bool()> succeeded;       // the end step records a success
    std::function<uint32_t()> bodyLength;  // download: that of the accepted header
};
EngineProbe ProbeOf(const sonvik::UploadTransfer& upload);
EngineProbe ProbeOf(const sonvik::DownloadTransfer& download);

// The transfer dialog on a console: status, progress and times on stderr (a
// live bar on a terminal, plain lines otherwise), message boxes as lines on
// stdout (on stderr when the transfer failed), a failure with its reason on
// stderr. Carries out requests on the main thread only.
class ConsoleDialog final : public sonvik::TransferRequests {
public:
    explicit ConsoleDialog(bool upload, int baud = 115200);
    // The engine the requests come from; cleared before it goes.
    void setProbe(EngineProbe probe) { probe_ = std::move(probe); }
    // Where the messages of a transfer that went well go, when standard
    // output carries the received database.
    void setMessageStream(std::ostream& out) { messages_ = &out; }
    ~ConsoleDialog() override;

    void ShowStatus(const std::string& text) override;
    void ShowRetry(uint32_t retryCount) override;
    void SetProgressRange(uint32_t upper) override;
    void SetProgressPosition(uint32_t position) override;
    void ShowSent(uint32_t bytes, uint32_t packets) override;
    void ShowTotal(uint32_t bodyLength) override;
    void ShowExpected(uint32_t seconds) override;
    void RestartElapsedClock() override;
    void StopElapsedClock() override;
    void MessageBox(const std::string& text) override;
    void ShowFailure(const std::string& text) override;

    // Draws the live bar again when it is due (the clock moves on its own).
    void Tick();
    // Ends the live line, so that what follows starts on a fresh one.
    void Finish();
    void Note(const std::string& line);

private:
    uint32_t Bytes() const;
    uint32_t ElapsedSeconds() const;
    void Draw(bool force);
    void PrintLine(const std::string& what);

    const bool upload_;
    const int baud_;
    EngineProbe probe_;
    std::ostream* messages_ = &std::cout;
    const bool live_;
    std::string status_;
    uint32_t retry_ = 0;
    uint32_t range_ = 0;
    uint32_t position_ = 0;
    uint32_t sentBytes_ = 0;
    uint32_t total_ = 0;
    uint32_t expected_ = 0;
    bool haveExpected_ = false;
    bool clockRunning_ = false;
    std::chrono::steady_clock::time_point clockStart_;
    uint32_t clockShown_ = 0;  // seconds when stopped
    std::chrono::steady_clock::time_point lastDraw_;
    bool lineOpen_ = false;
    int lastDecile_ = -1;
};

enum class TransferEnd { kFinished, kInterrupted, kSilent };

// Serves the worker's requests on this thread until the worker has left, a
// Ctrl+C arrives or the line has been silent for the timeout; in the last two
// cases asks `stop` to stop the worker (it serves meanwhile).
TransferEnd ServeTransfer(sonvik::RequestChannel& channel, ConsoleDialog& console,
                          const ActivityLine& line, const LinkOptions& link,
                          const std::function<bool()>& finished, const std::function<void()>& stop);

// Ctrl+C only raises a flag that ServeTransfer looks at.
void CatchInterrupt();

}  // namespace irdtool
