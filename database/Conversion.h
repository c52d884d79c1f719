// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Moving a database between a receiver image (header + body) and the common
// model, through the model image of the active model.
#include <cstdint>
#include <span>
#include <vector>

#include "database/ChannelDatabase.h"
#include "database/CodePage.h"
#include "database/Status.h"

namespace sonvik {

inline constexpr uint32_t kWorkBufferSize = 0xE0040;  // header + the largest body
inline constexpr uint32_t kMaxBodyLength = 0xE0000;
inline constexpr uint32_t kHeaderMagicAt = 0;
inline constexpr uint32_t kHeaderModelCodeAt = 20;
inline constexpr uint32_t kHeaderBodyLengthAt = 28;
inline constexpr uint32_t kHeaderSumAt = 60;
inline constexpr uint32_t kHeaderMagic = 0x04212500;
inline constexpr const char* kInvalidMagicText = "Invalid Magic Number";

// Sum of header bytes 0 to 59, each unsigned, in 32 bits.
uint32_t HeaderSum(const uint8_t* header);

// The refusals of an image, tested before anything is selected: an unknown
// model code, a body length beyond a work buffer, a count beyond the model's
// capacity. Missing bytes (a short span) read as zero.
Status CheckImage(std::span<const uint8_t> image);

// CheckImage, then select the model, keep the header, copy the records in use
// into the model image and convert it into the common model. A refusal
// changes nothing. An image of the active model is reused, not replaced.
Status LoadImage(ChannelDatabase& db, std::span<const uint8_t> image, const CodePage& codePage);

void ImageToDatabase(ChannelDatabase& db, ModelCode code, const CodePage& codePage);

struct BuildResult {
    Status status;
    uint32_t length = 0;  // image bytes laid out, header included; 0 on refusal
};

// Lays out header and body of db.activeModel's image with fresh checksums:
// the records in use of the model image, with the common model encoded over
// them. The model image is only read, so a build leaves no trace in the next.
// REQUIRES: buffer at least the model's image length. Refuses (writing
// nothing) when no database is loaded or a count exceeds what the model's
// image can hold.
BuildResult BuildImage(const ChannelDatabase& db, std::span<uint8_t> buffer,
                       const CodePage& codePage);

// One stored checksum of an image and what it should be.
struct ChecksumCheck {
    uint32_t offset;      // image offset of the stored value
    const char* section;  // "groups", "programs", ...
    const char* kind;     // "usedChecksum", "areaChecksum" or "checksum"
    uint32_t stored;
    uint32_t computed;
    bool ok() const { return stored == computed; }
};

// Recomputes every checksum of an image whose counts CheckImage accepted.
std::vector<ChecksumCheck> VerifyChecksums(std::span<const uint8_t> image);

}  // namespace sonvik
