// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// How a transfer ends: the limit and the texts both engines share, and the
// outcome their end step records for whoever ran them.
#include <cstdint>

#include "database/Texts.h"

namespace sonvik {

inline constexpr uint32_t kNoResponseLimit = 1000;
inline constexpr const char* kNoResponseText =
    QT_TRANSLATE_NOOP("sonvik", "IRD No response: Retry download.");
inline constexpr const char* kSuccessText =
    QT_TRANSLATE_NOOP("sonvik", "Download end successfully.");
inline constexpr const char* kFailText = QT_TRANSLATE_NOOP("sonvik", "Download Fail.");
inline constexpr const char* kBusyText = QT_TRANSLATE_NOOP("sonvik", "Now Transfering.");

enum class TransferOutcome : uint8_t {
    kNone,       // still running, or cancelled before an end was recorded
    kSucceeded,  // the end step announced success
    kFailed,     // any other end: a failure, the no-response limit, a lost port
};

}  // namespace sonvik
