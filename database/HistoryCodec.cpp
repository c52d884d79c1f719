// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "database/HistoryCodec.h"

#include <zstd.h>

#include <algorithm>
#include <cstring>

#include "database/layouts/ModelLayout.h"

namespace sonvik::history {
namespace {

// A side is encoded in blocks of this many bytes, each either as it is or as
// its difference from the other side at a small shift.
constexpr size_t kBlock = 64;
// The block's mode byte: kRaw, or kNoShift + s for a difference from the other
// side s two-byte units further on.
constexpr uint8_t kRaw = 0;
constexpr int kNoShift = 128;
// Smaller encodings are kept as they are: compressing them saves next to nothing.
constexpr size_t kCompressFrom = 4096;
// Fast: a step is recorded while the user waits, and most of what a shifted
// table holds is found as long matches against the other side anyway.
constexpr int kLevel = 2;

// The window covers the prefix and the data. A step is at most the
// database's records twice, far below what a decoder accepts by default (2^27).
int WindowLogFor(size_t bytes) {
    int log = 10;
    while (log < 27 && (size_t{1} << log) < bytes) ++log;
    return log;
}

// Bytes of a - b that are 0, 1 or 255: an index or a count that an edit moved
// by one, or a byte it left alone. Written so the compiler can vectorize it.
unsigned SmallDifferences(const uint8_t* a, const uint8_t* b, size_t n) {
    uint8_t small = 0;  // n <= kBlock
    for (size_t i = 0; i < n; ++i) {
        small = static_cast<uint8_t>(small + (static_cast<uint8_t>(a[i] - b[i] + 1) <= 2));
    }
    return small;
}

// Whether block [at, at + n) of `side` differs from `other` shifted by
// `shift` bytes in small steps only (three bytes in four); deletions
// renumber what follows them by one, which no match against the other side
// can express.
bool DiffersSlightly(std::span<const uint8_t> side, std::span<const uint8_t> other, size_t at,
                     size_t n, long shift) {
    const long from = static_cast<long>(at) + shift;
    if (from < 0 || static_cast<size_t>(from) + n > other.size()) return false;
    const uint8_t* a = side.data() + at;
    const uint8_t* b = other.data() + from;
    if (n == kBlock) return SmallDifferences(a, b, kBlock) * 4 >= kBlock * 3;
    return SmallDifferences(a, b, n) * 4 >= n * 3;
}

size_t Blocks(size_t bytes) {
    return (bytes + kBlock - 1) / kBlock;
}

// One mode byte per block, then the blocks as their modes say.
std::vector<uint8_t> Transform(std::span<const uint8_t> side, std::span<const uint8_t> other) {
    const size_t blocks = Blocks(side.size());
    std::vector<uint8_t> out(blocks + side.size());
    uint8_t* modes = out.data();
    uint8_t* body = out.data() + blocks;
    long last = 0;  // the shift that fit last; shifts drift as deletions add up
    for (size_t b = 0; b < blocks; ++b) {
        const size_t at = b * kBlock;
        const size_t n = std::min(kBlock, side.size() - at);
        modes[b] = kRaw;
        for (const long shift : {last, last - 2, last + 2, 0L}) {
            if (shift / 2 + kNoShift < 1 || shift / 2 + kNoShift > 255) continue;
            if (!DiffersSlightly(side, other, at, n, shift)) continue;
            modes[b] = static_cast<uint8_t>(kNoShift + shift / 2);
            last = shift;
            break;
        }
        if (modes[b] == kRaw) {
            std::memcpy(body + at, side.data() + at, n);
            continue;
        }
        const uint8_t* o = other.data() + at + (modes[b] - kNoShift) * 2;
        for (size_t i = 0; i < n; ++i) body[at + i] = static_cast<uint8_t>(side[at + i] - o[i]);
    }
    return out;
}

bool Untransform(std::span<const uint8_t> in, std::span<const uint8_t> other,
                 std::vector<uint8_t>& side) {
    const size_t blocks = Blocks(other.size());
    if (in.size() != blocks + other.size()) return false;
    side.resize(other.size());
    const uint8_t* modes = in.data();
    const uint8_t* body = in.data() + blocks;
    for (size_t b = 0; b < blocks; ++b) {
        const size_t at = b * kBlock;
        const size_t n = std::min(kBlock, side.size() - at);
        if (modes[b] == kRaw) {
            std::memcpy(side.data() + at, body + at, n);
            continue;
        }
        const long from = static_cast<long>(at) + (modes[b] - kNoShift) * 2;
        if (from < 0 || static_cast<size_t>(from) + n > other.size()) return false;
        const uint8_t* o = other.data() + from;
        for (size_t i = 0; i < n; ++i) side[at + i] = static_cast<uint8_t>(body[at + i] + o[i]);
    }
    return true;
}

size_t ImageLength(const ModelImage& image) {
    return image.satellites.size() + image.transponders.size() + image.programs.size() +
           image.groups.size() + image.settings.size() + sizeof image.trailerWord +
           sizeof image.capacity;
}

// A model image's bytes: every table, the trailer word and the capacities.
std::vector<uint8_t> ImageBytes(const ModelImage& image) {
    std::vector<uint8_t> bytes;
    bytes.reserve(ImageLength(image));
    for (const auto* table : {&image.satellites, &image.transponders, &image.programs,
                              &image.groups, &image.settings}) {
        bytes.insert(bytes.end(), table->begin(), table->end());
    }
    const auto* word = reinterpret_cast<const uint8_t*>(&image.trailerWord);
    bytes.insert(bytes.end(), word, word + sizeof image.trailerWord);
    const auto* capacity = reinterpret_cast<const uint8_t*>(&image.capacity);
    bytes.insert(bytes.end(), capacity, capacity + sizeof image.capacity);
    return bytes;
}

}  // namespace

struct Codec::Contexts {
    ZSTD_CCtx* c = ZSTD_createCCtx();
    ZSTD_DCtx* d = ZSTD_createDCtx();
    ~Contexts() {
        ZSTD_freeCCtx(c);
        ZSTD_freeDCtx(d);
    }
};

Codec::Codec() : zstd_(std::make_unique<Contexts>()) {}
Codec::~Codec() = default;

// zstd with `prefix` as what the data is likely to repeat: for a side, the
// other side, which holds the same records, often moved.
Packed Codec::Compress(std::vector<uint8_t> raw, std::span<const uint8_t> prefix) {
    Packed packed;
    packed.length = static_cast<uint32_t>(raw.size());
    ZSTD_CCtx* c = zstd_->c;
    if (raw.size() >= kCompressFrom && c != nullptr) {
        ZSTD_CCtx_reset(c, ZSTD_reset_session_and_parameters);
        ZSTD_CCtx_setParameter(c, ZSTD_c_compressionLevel, kLevel);
        // The prefix counts as part of the window; matches reach all of it.
        ZSTD_CCtx_setParameter(c, ZSTD_c_windowLog, WindowLogFor(raw.size() + prefix.size()));
        if (!ZSTD_isError(ZSTD_CCtx_refPrefix(c, prefix.data(), prefix.size()))) {
            std::vector<uint8_t> out(ZSTD_compressBound(raw.size()));
            const size_t n = ZSTD_compress2(c, out.data(), out.size(), raw.data(), raw.size());
            if (!ZSTD_isError(n) && n < raw.size()) {
                out.resize(n);
                out.shrink_to_fit();
                packed.bytes = std::move(out);
                packed.compressed = true;
                return packed;
            }
        }
    }
    packed.bytes = std::move(raw);
    packed.bytes.shrink_to_fit();
    return packed;
}

bool Codec::Decompress(const Packed& packed, std::span<const uint8_t> prefix,
                       std::vector<uint8_t>& raw) {
    if (!packed.compressed) {
        raw = packed.bytes;
        return true;
    }
    ZSTD_DCtx* d = zstd_->d;
    if (d == nullptr) return false;
    raw.resize(packed.length);
    ZSTD_DCtx_reset(d, ZSTD_reset_session_and_parameters);
    if (ZSTD_isError(ZSTD_DCtx_refPrefix(d, prefix.data(), prefix.size()))) return false;
    const size_t n =
        ZSTD_decompressDCtx(d, raw.data(), raw.size(), packed.bytes.data(), packed.bytes.size());
    return !ZSTD_isError(n) && n == raw.size();
}

Packed Codec::EncodeSide(std::span<const uint8_t> side, std::span<const uint8_t> other) {
    return Compress(Transform(side, other), other);
}

bool Codec::DecodeSide(const Packed& packed, std::span<const uint8_t> other,
                       std::vector<uint8_t>& side) {
    std::vector<uint8_t> raw;
    return Decompress(packed, other, raw) && Untransform(raw, other, side);
}

PackedImage Codec::PackImage(const ModelImage& image) {
    return {image.layout().code, Compress(ImageBytes(image), {})};
}

std::unique_ptr<ModelImage> Codec::UnpackImage(const PackedImage& packed) {
    std::unique_ptr<ModelImage> image = MakeModelImage(packed.code);
    std::vector<uint8_t> bytes;
    if (!image || !Decompress(packed.packed, {}, bytes) || bytes.size() != ImageLength(*image)) {
        return nullptr;
    }
    const uint8_t* at = bytes.data();
    for (auto* table : {&image->satellites, &image->transponders, &image->programs, &image->groups,
                        &image->settings}) {
        std::memcpy(table->data(), at, table->size());
        at += table->size();
    }
    std::memcpy(&image->trailerWord, at, sizeof image->trailerWord);
    std::memcpy(&image->capacity, at + sizeof image->trailerWord, sizeof image->capacity);
    return image;
}

}  // namespace sonvik::history
