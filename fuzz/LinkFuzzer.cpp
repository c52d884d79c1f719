// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The upload and the download engine, each on its worker thread as in the
// editor, against a line whose replies come from the input (FuzzLine). Every
// run must end within a bounded number of line operations, leave no thread
// behind, never call a damaged end a success, and stop at once when the
// device goes away.
#include <dirent.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "database/ByteOrder.h"
#include "database/Conversion.h"
#include "fuzz/FuzzLine.h"
#include "link/DownloadTransfer.h"
#include "link/UploadTransfer.h"

namespace {

using namespace sonvik;
using fuzz::FuzzLine;

// Virtual milliseconds; only their ratio to the pauses matters.
constexpr uint32_t kByteTimeoutMs = 50;
// Line operations an engine may take after the device went away: the step
// under way ends, then the engine stops.
constexpr uint64_t kOperationsAfterHangUp = 4;

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "link fuzzer: %s\n", what.c_str());
    std::abort();
}

int ThreadCount() {
    int count = 0;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (const dirent* entry = readdir(tasks)) count += entry->d_name[0] != '.';
        closedir(tasks);
    }
    return count;
}

// Takes every request on the worker's thread at once; a cancel lets a parked
// line go so that the worker reaches its stop point.
class FuzzDialog final : public TransferRequests {
public:
    explicit FuzzDialog(FuzzLine& line) : line_(line) {}
    void MessageBox(const std::string& text) override { boxes.push_back(text); }
    void ShowFailure(const std::string& text) override { failures.push_back(text); }
    void AwaitWorker(const std::function<bool()>& stopped) override {
        line_.Release();
        while (!stopped()) std::this_thread::yield();
    }
    std::vector<std::string> boxes;
    std::vector<std::string> failures;

private:
    FuzzLine& line_;
};

// Waits until the engine ends or the line parks; cancels in the second case,
// which only the upload's endless wait for a first answer may need.
template <typename Engine, typename MayWaitForEver>
bool Drive(Engine& engine, FuzzLine& line, MayWaitForEver mayWaitForEver) {
    bool cancelled = false;
    while (!engine.Finished()) {
        if (line.WaitParked(std::chrono::microseconds(200))) {
            if (!mayWaitForEver(engine.state())) {
                Fail("waits for ever in state " +
                     std::to_string(static_cast<uint32_t>(engine.state())));
            }
            cancelled = true;
            break;
        }
        std::this_thread::yield();
    }
    engine.Stop();
    return cancelled;
}

template <typename Engine>
void CheckEnd(const Engine& engine, const FuzzLine& line, const FuzzDialog& dialog,
              bool cancelled) {
    if (line.operationsSinceHangUp() > kOperationsAfterHangUp) {
        Fail("went on for " + std::to_string(line.operationsSinceHangUp()) +
             " line operations after the device went away");
    }
    if (line.operationsSinceHangUp() > 0 || !line.Fault().ok()) {
        if (engine.outcome() == TransferOutcome::kSucceeded) Fail("success on a lost line");
        if (dialog.failures != std::vector<std::string>{line.Fault().message()}) {
            Fail("a lost line is not reported as such");
        }
    }
    if (!cancelled && engine.outcome() == TransferOutcome::kNone) Fail("ended without an end");
}

// Success only when the packet sent last was the last one and the receiver
// accepted it before it asked to end.
void CheckUploadSuccess(const FuzzLine& line, std::span<const uint8_t> body) {
    const auto& passed = line.passed();
    if (passed.empty() || !passed[0].fromEditor || passed[0].bytes.size() != kDataPacketSize) {
        Fail("success without a packet sent");
    }
    std::vector<uint8_t> want(kDataPacketSize);
    const uint32_t length = static_cast<uint32_t>(body.size());
    BuildDataPacket(body.data(), length, LastPacketIndex(length), want.data());
    if (passed[0].bytes != want) Fail("success, but the packet sent last is not the last");
    bool accepted = false;
    for (size_t i = 1; i < passed.size(); ++i) {
        if (passed[i].fromEditor) continue;
        for (uint8_t b : passed[i].bytes) {
            accepted = accepted || b == DATA_ACK;
            if (b == SUCCESS_TERMINATE_REQ && accepted) return;
        }
    }
    Fail("success before the receiver accepted the last packet");
}

void RunUpload(FuzzedDataProvider& input) {
    const uint32_t bodyLength = input.ConsumeIntegralInRange<uint32_t>(0, 4 * kPacketPayload + 3);
    std::vector<uint8_t> image(kHeaderPacketSize + bodyLength);
    PutLE32(image.data() + kHeaderModelCodeAt,
            kKnownModelCodes[input.ConsumeIntegralInRange<size_t>(0, 6)]);
    for (uint32_t i = 0; i < bodyLength; ++i) {
        image[kHeaderPacketSize + i] = static_cast<uint8_t>(i * 31 + i / kPacketPayload);
    }
    auto owned = std::make_unique<FuzzLine>(input, kByteTimeoutMs);
    FuzzLine& line = *owned;
    FuzzDialog dialog(line);
    UploadTransfer upload;
    if (!upload.Create(dialog, std::move(owned))) Fail("no worker");
    // From here on the input belongs to the worker.
    if (!upload.Start(image)) Fail("the upload did not start");
    const bool cancelled = Drive(upload, line, [](UploadState s) {
        return s == UploadState::STATUS_SEND_CONNECT_REQ ||
               s == UploadState::STATUS_WAIT_CONNECT_ACK;
    });
    CheckEnd(upload, line, dialog, cancelled);
    if (upload.outcome() == TransferOutcome::kSucceeded) {
        CheckUploadSuccess(line,
                           std::span<const uint8_t>(image).subspan(kHeaderPacketSize, bodyLength));
    }
}

void RunDownload(FuzzedDataProvider& input) {
    auto owned = std::make_unique<FuzzLine>(input, kByteTimeoutMs);
    FuzzLine& line = *owned;
    FuzzDialog dialog(line);
    BadHeaderCounter badHeaders;
    DownloadTransfer download(badHeaders);
    if (!download.Create(dialog, std::move(owned))) Fail("no worker");
    if (!download.Start()) Fail("the download did not start");
    Drive(download, line, [](DownloadState) { return false; });
    CheckEnd(download, line, dialog, false);
    const std::span<const uint8_t> image = download.Image();
    if (download.outcome() == TransferOutcome::kSucceeded) {
        if (image.size() != kWorkBufferSize) Fail("success without an image");
        if (GetLE32(image.data() + kHeaderMagicAt) != kHeaderMagic ||
            !IsKnownModelCode(GetLE32(image.data() + kHeaderModelCodeAt)) ||
            GetLE32(image.data() + kHeaderSumAt) != HeaderSum(image.data()) ||
            download.bodyLength() > kMaxBodyLength) {
            Fail("success with a header that should have been refused");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // libFuzzer starts a thread of its own once the corpus is read, so the
    // count is taken afresh for every input.
    const int threadsBefore = ThreadCount();
    FuzzedDataProvider input(data, size);
    if (input.ConsumeBool()) {
        RunUpload(input);
    } else {
        RunDownload(input);
    }
    // A joined thread may linger in /proc for a moment; one left running stays.
    for (int wait = 0; ThreadCount() > threadsBefore; ++wait) {
        if (wait == 1000) Fail("a thread was left behind");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 0;
}
