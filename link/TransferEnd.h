#pragma once

// How a transfer ends: the limit and the texts both engines share, and the
// outcome their end step records for whoever ran them.
#include <cstdint>

namespace sonvik {

inline constexpr uint32_t kNoResponseLimit = 1000;
inline constexpr const char* kNoResponseText = "IRD No response: Retry download.";
inline constexpr const char* kSuccessText = "Download end successfully.";
inline constexpr const char* kFailText = "Download Fail.";
inline constexpr const char* kBusyText = "Now Transfering.";

enum class TransferOutcome : uint8_t {
    kNone,       // still running, or cancelled before an end was recorded
    kSucceeded,  // the end step announced success
    kFailed,     // any other end: a failure, the no-response limit, a lost port
};

}  // namespace sonvik
