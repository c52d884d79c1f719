// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Transfers over a noisy line. For each noise rate, uploads and downloads of a
// full model 5 database (every table at capacity, varied records) through the
// real SerialPort on a pseudo-terminal against the simulated receiver, whose
// every byte sent is with that probability flipped in one bit, dropped, or
// followed by a random one. Counts how each transfer ended; a success with a
// list other than the one sent, and a transfer that never ends, must not
// happen. A download counts as the editor takes it: after the check of every
// section checksum of the received image.
//
//   link_soak [--transfers N] [--rates R,R,...] [--byte-timeout MS]
//             [--reply-timeout MS] [--seed N]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "database/ByteOrder.h"
#include "database/Document.h"
#include "link/DownloadTransfer.h"
#include "link/ReceivedImage.h"
#include "link/UploadTransfer.h"
#include "tests/database/ImageMaker.h"
#include "tools/simulator/ReceiverSimulator.h"

namespace {

using namespace sonvik;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct Options {
    uint32_t transfers = 200;
    std::vector<double> rates = {0, 1e-5, 1e-4, 1e-3};
    std::chrono::milliseconds byteTimeout{10};
    std::chrono::milliseconds replyTimeout{100};
    uint32_t seed = 1;
};

// Longer than any transfer that still makes progress: the no-response limit
// ends a stuck one after 1001 byte time-outs.
constexpr auto kHangLimit = 180s;

enum class End {
    kIdentical,  // reported success, the receiving side holds exactly what was sent
    kSameList,   // reported success; only bytes that no section covers differ
    kFailed,     // reported a failure
    kDamaged,    // reported success with a different list: must not happen
    kHung,       // never ended: must not happen
};
constexpr int kEnds = 5;

struct Tally {
    uint64_t ends[kEnds] = {};
    uint64_t noise = 0;
    std::map<std::string, uint64_t> failures;  // by the message the user saw
    double seconds = 0;
};

// Takes the worker's requests on its own thread; keeps the last message.
class Quiet final : public TransferRequests {
public:
    void MessageBox(const std::string& text) override { last = text; }
    void ShowFailure(const std::string& text) override {
        // Only the first words: the counts in an early end's text vary.
        last = text.substr(0, text.find(" after "));
    }
    std::string last;
};

// The list a receiver image holds, as the editor would save it again.
std::vector<uint8_t> ListOf(std::span<const uint8_t> image) {
    DocumentCore document;
    std::vector<uint8_t> built;
    if (!document.LoadImage(image).ok() || !document.BuildFileImage(built).ok()) return {};
    return built;
}

End Compare(std::span<const uint8_t> sent, std::span<const uint8_t> got) {
    if (std::equal(sent.begin(), sent.end(), got.begin(), got.end())) return End::kIdentical;
    const std::vector<uint8_t> list = ListOf(got);
    return !list.empty() && list == ListOf(sent) ? End::kSameList : End::kDamaged;
}

template <typename Engine>
bool WaitEnd(Engine& engine) {
    const auto deadline = Clock::now() + kHangLimit;
    while (!engine.Finished()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// A simulated receiver with noise in what it sends, running, and the port
// on the editor's end of its pseudo-terminal.
struct NoisyLine {
    NoisyLine(sim::Role role, double rate, uint64_t seed, const Options& options,
              std::vector<uint8_t> image = {})
        : receiver(role, Noise(rate, seed), std::move(image)) {
        if (!receiver.Open().ok()) std::abort();
        receiver.setReplyTimeout(options.replyTimeout);
        PortSettings settings;
        settings.byteTimeout = options.byteTimeout;
        port = std::make_unique<SerialPort>(settings);
        if (!port->Open(receiver.devicePath(), "115200,N,8,1").ok()) std::abort();
        receiver.Start();
    }
    static sim::Faults Noise(double rate, uint64_t seed) {
        sim::Faults faults;
        faults.noiseRate = rate;
        faults.noiseSeed = seed;
        faults.retries = 20;
        return faults;
    }
    sim::ReceiverSimulator receiver;
    std::unique_ptr<SerialPort> port;
};

End Upload(const std::vector<uint8_t>& image, double rate, uint64_t seed, const Options& options,
           Tally& tally) {
    NoisyLine line(sim::Role::kDataReceiver, rate, seed, options);
    sim::ReceiverSimulator& receiver = line.receiver;
    Quiet dialog;
    UploadTransfer upload;
    upload.Create(dialog, std::move(line.port));
    upload.Start(image);
    const bool ended = WaitEnd(upload);
    upload.Stop();
    if (!receiver.Wait(3s)) receiver.Stop();
    tally.noise += receiver.result().noiseEvents;
    if (!ended) return End::kHung;
    if (upload.outcome() != TransferOutcome::kSucceeded) {
        ++tally.failures[dialog.last.empty() ? "no message" : dialog.last];
        return End::kFailed;
    }
    // What the receiver stored, behind the header it was given.
    std::vector<uint8_t> got(image.begin(), image.begin() + 64);
    got.insert(got.end(), receiver.result().body.begin(), receiver.result().body.end());
    return Compare(image, got);
}

End Download(const std::vector<uint8_t>& image, double rate, uint64_t seed, const Options& options,
             Tally& tally) {
    NoisyLine line(sim::Role::kDataSender, rate, seed, options, image);
    sim::ReceiverSimulator& receiver = line.receiver;
    Quiet dialog;
    BadHeaderCounter badHeaders;  // each transfer a run of the editor of its own
    DownloadTransfer download(badHeaders);
    download.Create(dialog, std::move(line.port));
    download.Start();
    const bool ended = WaitEnd(download);
    download.Stop();
    receiver.Stop();
    tally.noise += receiver.result().noiseEvents;
    if (!ended) return End::kHung;
    if (download.outcome() != TransferOutcome::kSucceeded) {
        ++tally.failures[dialog.last.empty() ? "header refused (STATUS_RCV_END)" : dialog.last];
        return End::kFailed;
    }
    const std::span<const uint8_t> got =
        download.Image().first(kHeaderPacketSize + download.bodyLength());
    // The check the editor and irdtool make before they take the image.
    if (!CheckImage(got).ok()) {
        ++tally.failures["received image refused"];
        return End::kFailed;
    }
    if (!DamagedSectionsText(got).empty()) {
        ++tally.failures["damaged sections (checksums)"];
        return End::kFailed;
    }
    return Compare(image, got);
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[++i] : nullptr;
        if (value == nullptr) return false;
        if (arg == "--transfers") {
            options.transfers = static_cast<uint32_t>(std::strtoul(value, nullptr, 10));
        } else if (arg == "--byte-timeout") {
            options.byteTimeout = std::chrono::milliseconds(std::strtol(value, nullptr, 10));
        } else if (arg == "--reply-timeout") {
            options.replyTimeout = std::chrono::milliseconds(std::strtol(value, nullptr, 10));
        } else if (arg == "--seed") {
            options.seed = static_cast<uint32_t>(std::strtoul(value, nullptr, 10));
        } else if (arg == "--rates") {
            options.rates.clear();
            for (char* p = const_cast<char*>(value); *p != '\0';) {
                options.rates.push_back(std::strtod(p, &p));
                if (*p == ',') ++p;
            }
        } else {
            return false;
        }
    }
    return options.transfers > 0 && !options.rates.empty();
}

void PrintRow(double rate, const char* direction, uint32_t transfers, const Tally& t) {
    std::printf("%-8.0e %-9s %9u %9llu %9llu %7llu %14llu %4llu %9llu %8.1f\n", rate, direction,
                transfers, static_cast<unsigned long long>(t.ends[int(End::kIdentical)]),
                static_cast<unsigned long long>(t.ends[int(End::kSameList)]),
                static_cast<unsigned long long>(t.ends[int(End::kFailed)]),
                static_cast<unsigned long long>(t.ends[int(End::kDamaged)]),
                static_cast<unsigned long long>(t.ends[int(End::kHung)]),
                static_cast<unsigned long long>(t.noise), t.seconds);
    for (const auto& [why, count] : t.failures) {
        std::printf("%28s failed: %llu x %s\n", "", static_cast<unsigned long long>(count),
                    why.c_str());
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: link_soak [--transfers N] [--rates R,R,...] [--byte-timeout MS] "
                     "[--reply-timeout MS] [--seed N]\n");
        return 2;
    }
    const testing::ReferenceLayout& layout = testing::ReferenceLayoutOf(kModel5);
    std::vector<uint8_t> image = ListOf(testing::MakeImage(layout, testing::FullCounts(layout), 7));
    // A header as a receiver sends it, so that a download can give it back whole.
    if (image.size() >= kHeaderPacketSize) {
        PutLE32(image.data() + kHeaderMagicAt, kHeaderMagic);
        PutLE32(image.data() + kHeaderSumAt, HeaderSum(image.data()));
    }
    if (image.empty()) {
        std::fprintf(stderr, "link_soak: the database to send does not load\n");
        return 2;
    }
    std::printf(
        "model 5, %zu bytes, %u packets; byte time-out %lld ms, receiver reply time-out %lld ms\n"
        "same-list: reported success, only bytes outside every section differ (never loaded)\n",
        image.size(), LastPacketIndex(static_cast<uint32_t>(image.size() - 64)) + 1,
        static_cast<long long>(options.byteTimeout.count()),
        static_cast<long long>(options.replyTimeout.count()));
    std::printf("%-8s %-9s %9s %9s %9s %7s %14s %4s %9s %8s\n", "rate", "direction", "transfers",
                "identical", "same-list", "failed", "damaged-as-ok", "hung", "noisy", "seconds");
    bool clean = true;
    for (double rate : options.rates) {
        for (const bool upload : {true, false}) {
            Tally tally;
            const auto start = Clock::now();
            for (uint32_t i = 0; i < options.transfers; ++i) {
                const uint64_t seed = uint64_t{options.seed} * 1000003u + i;
                const End end = upload ? Upload(image, rate, seed, options, tally)
                                       : Download(image, rate, seed, options, tally);
                ++tally.ends[static_cast<int>(end)];
            }
            tally.seconds = std::chrono::duration<double>(Clock::now() - start).count();
            PrintRow(rate, upload ? "upload" : "download", options.transfers, tally);
            clean =
                clean && tally.ends[int(End::kDamaged)] == 0 && tally.ends[int(End::kHung)] == 0;
        }
    }
    return clean ? 0 : 1;
}
