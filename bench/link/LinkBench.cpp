// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Uploads and downloads the largest model 5 image (917,504 body bytes, 899
// packets) through the real SerialPort on a pseudo-terminal against the
// simulated receiver, with no pacing, and sets the wall and CPU time beside
// the time the same bytes take on a 115200 bps 8N1 line.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "link/DownloadTransfer.h"
#include "link/UploadTransfer.h"
#include "tools/simulator/ReceiverSimulator.h"

using namespace sonvik;
using namespace std::chrono_literals;

namespace {

// Read by Run: when set, the engine reports straight to the Counting object and the main thread
// only sleeps between checks; otherwise each request goes through the RequestChannel.
bool direct = false;  // --direct: requests carried out on the worker, for comparison

constexpr uint32_t kBody = 0xE0000;

// RUSAGE_SELF adds up user and system time of every thread in this process, so the worker's and
// the simulator's threads count too if they run in this process.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Keeps only what a console would show; every request still goes through
// the channel to the main thread, as in the tools.
class Counting : public TransferRequests {
public:
    void ShowStatus(const std::string& text) override {
        ++requests;
        last = text;
    }
    void ShowRetry(uint32_t) override { ++requests; }
    void ShowReceivedByte(uint8_t) override { ++requests; }
    void SetProgressPosition(uint32_t) override { ++requests; }
    void ShowSent(uint32_t, uint32_t) override { ++requests; }
    // Keeps the text like ShowStatus does, so Run can compare the final message with kSuccessText.
    void MessageBox(const std::string& text) override {
        ++requests;
        last = text;
    }
    uint64_t requests = 0;
    std::string last;
};

struct Figures {
    const char* name;
    bool ok;
    double wall;
    double cpu;
    uint64_t lineBytes;
    uint64_t requests;
};

// Opens the simulator first because the port opens the simulator's device path; a failure at
// either step returns zeros with ok false.
template <typename Engine, typename StartFn>
Figures Run(const char* name, sim::Role role, std::vector<uint8_t> image, StartFn start) {
    sim::ReceiverSimulator receiver(role, {}, std::move(image));
    if (!receiver.Open().ok()) return {name, false, 0, 0, 0, 0};
    PortSettings settings;
    auto port = std::make_unique<SerialPort>(settings);
    if (!port->Open(receiver.devicePath(), "115200,N,8,1").ok()) return {name, false, 0, 0, 0, 0};

    Counting dialog;
    RequestChannel channel(dialog);
    Figures figures{name, false, 0, 0, 0, 0};
    const double cpu0 = CpuSeconds();
    const auto wall0 = std::chrono::steady_clock::now();
    // The clocks start before the simulator starts, so its startup counts toward both figures.
    receiver.Start();
    {
        Engine engine;
        // In direct mode, Finished is polled every 10 ms; otherwise ServeFor hands queued requests
        // to the dialog on this thread in 50 ms slices until the engine finishes.
        if (direct) {
            engine.Create(dialog, std::move(port));
            start(engine);
            while (!engine.Finished()) std::this_thread::sleep_for(10ms);
        } else {
            engine.Create(channel, std::move(port));
            start(engine);
            while (!engine.Finished()) channel.ServeFor(50ms);
        }
        // Stop runs and the engine is destroyed before waiting on the simulator, and both are
        // inside the timed span.
        engine.Stop();
    }
    receiver.Wait(10s);
    figures.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    figures.cpu = CpuSeconds() - cpu0;
    // Both must hold: the simulator saw the transfer complete and the last message shown was the
    // success text.
    figures.ok = receiver.result().completed && dialog.last == kSuccessText;
    figures.lineBytes = receiver.result().bytesFromEditor + receiver.result().bytesToEditor;
    figures.requests = dialog.requests;
    return figures;
}

void Print(const Figures& f) {
    // At 8N1 each byte takes 10 bits on the line (start, 8 data, stop); for example, 1,000,000
    // line bytes take 10,000,000 / 115200 ≈ 86.8 s.
    const double wire = static_cast<double>(f.lineBytes) * 10.0 / 115200.0;
    std::printf(
        "%-8s %-3s line %7llu bytes  wire %6.2f s  wall %6.3f s (%5.2f%%)  "
        "cpu %6.3f s (%5.2f%%)  %llu requests\n",
        f.name, f.ok ? "ok" : "BAD", static_cast<unsigned long long>(f.lineBytes), wire, f.wall,
        100.0 * f.wall / wire, f.cpu, 100.0 * f.cpu / wire,
        static_cast<unsigned long long>(f.requests));
}

}  // namespace

int main(int argc, char** argv) {
    // Only the first argument is checked.
    direct = argc > 1 && std::string(argv[1]) == "--direct";
    const std::vector<uint8_t> image = sim::PatternImage(kBody);
    std::printf(
        "largest model 5 image: %u body bytes, %u packets; goal wall <= 3%%, cpu <= 2%% "
        "of wire time at 115200 bps 8N1\n",
        kBody, LastPacketIndex(kBody) + 1);
    // For an upload the simulator receives and starts empty; for a download it sends the pattern
    // image and the engine starts without data.
    const Figures up = Run<UploadTransfer>("upload", sim::Role::kDataReceiver, {},
                                           [&](UploadTransfer& u) { u.Start(image); });
    Print(up);
    const Figures down = Run<DownloadTransfer>("download", sim::Role::kDataSender, image,
                                               [](DownloadTransfer& d) { d.Start(); });
    Print(down);
    // Returns 0 only if both transfers pass the check in Run.
    return up.ok && down.ok ? 0 : 1;
}
