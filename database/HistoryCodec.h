// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// How the edit history keeps its steps small: one side of a step is kept
// encoded against the other side, which is in the database at the time, and a
// model image a step puts aside is kept packed. Private to the history.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "database/ModelCode.h"
#include "database/ModelImage.h"

namespace sonvik::history {

// A side of a step or a model image as the history keeps it.
struct Packed {
    std::vector<uint8_t> bytes;
    uint32_t length = 0;  // of the encoding before compression
    bool compressed = false;

    size_t Footprint() const { return bytes.capacity(); }
};

// A model image put aside: its model and its bytes, packed.
struct PackedImage {
    ModelCode code = 0;
    Packed packed;
};

class Codec {
public:
    Codec();
    ~Codec();
    Codec(const Codec&) = delete;
    Codec& operator=(const Codec&) = delete;

    // `side` relative to `other`, the bytes of the same ranges in the current
    // state. REQUIRES: equal lengths.
    Packed EncodeSide(std::span<const uint8_t> side, std::span<const uint8_t> other);
    // The side back; false when `packed` does not decode against `other`.
    bool DecodeSide(const Packed& packed, std::span<const uint8_t> other,
                    std::vector<uint8_t>& side);

    PackedImage PackImage(const ModelImage& image);
    // nullptr when the bytes do not decode.
    std::unique_ptr<ModelImage> UnpackImage(const PackedImage& image);

private:
    Packed Compress(std::vector<uint8_t> raw, std::span<const uint8_t> prefix);
    bool Decompress(const Packed& packed, std::span<const uint8_t> prefix,
                    std::vector<uint8_t>& raw);

    struct Contexts;
    std::unique_ptr<Contexts> zstd_;
};

}  // namespace sonvik::history
