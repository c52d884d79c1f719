// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The fuzzer's bytes laid densely into the records of a valid image, so that
// every mutation lands in a settings block, a record or a name rather than in
// the mostly empty body of a whole file. Whatever it makes must load, build,
// reload and build again to the same bytes.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "database/ByteOrder.h"
#include "database/Conversion.h"
#include "database/Document.h"
#include "tests/database/ImageMaker.h"

namespace {

using sonvik::testing::ReferenceLayout;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "records fuzzer: %s\n", what);
    std::abort();
}

// Hands out the input's bytes in order, zeros once they run out.
class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
    void Fill(uint8_t* p, size_t n) {
        for (size_t i = 0; i < n; ++i) p[i] = Next();
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bytes in(data, size);
    const ReferenceLayout& l = sonvik::testing::ReferenceLayouts()[in.Next() % 7];
    const uint32_t satellites = in.Next() % 6, transponders = in.Next() % 4;
    const uint32_t programs = in.Next() % 6, groups = in.Next() % 6;

    std::vector<uint8_t> image(sonvik::kWorkBufferSize, 0);
    uint8_t* img = image.data();
    in.Fill(img, 64);
    sonvik::PutLE32(img + sonvik::kHeaderModelCodeAt, l.code);
    sonvik::PutLE32(img + sonvik::kHeaderBodyLengthAt,
                    sonvik::GetLE32(img + sonvik::kHeaderBodyLengthAt) % (l.imageLength - 63));

    uint8_t* settings = img + l.settingsAt;
    in.Fill(settings, std::min<uint32_t>(l.settingsSize, 160));
    settings[sonvik::testing::kGroupCountAt] = static_cast<uint8_t>(groups);
    sonvik::PutLE16(settings + sonvik::testing::kSatelliteCountAt,
                    static_cast<uint16_t>(satellites));
    sonvik::PutLE16(settings + sonvik::testing::kTransponderCountAt,
                    static_cast<uint16_t>(transponders));
    sonvik::PutLE16(settings + sonvik::testing::kProgramCountAt, static_cast<uint16_t>(programs));

    for (uint32_t i = 0; i < satellites; ++i) {
        in.Fill(img + sonvik::testing::SatelliteTableAt(l) + i * l.satelliteSize, l.satelliteSize);
    }
    in.Fill(img + l.transpondersAt, transponders * sonvik::testing::kTransponderSize);
    for (uint32_t i = 0; i < programs; ++i) {
        in.Fill(img + l.programsAt + i * l.programSize, l.programSize);
    }
    for (uint32_t i = 0; i < groups; ++i) {
        uint8_t* r = img + l.groupsAt + i * l.groupSize;
        in.Fill(r, 24);  // name, count, five indices
        const uint16_t count = static_cast<uint16_t>(sonvik::GetLE16(r + 10) % 8);
        sonvik::PutLE16(r + 10, count);
    }
    in.Fill(img + l.trailerAt, 4);

    sonvik::DocumentCore doc;
    if (!doc.LoadImage(image).ok()) Fail("a valid image is refused");
    std::vector<uint8_t> first;
    if (!doc.BuildFileImage(first).ok()) Fail("a loaded database does not build");
    for (const sonvik::ChecksumCheck& check : sonvik::VerifyChecksums(first)) {
        if (!check.ok()) Fail("a checksum of a built image is wrong");
    }
    // A common name never keeps bytes beyond what the model stores.
    for (uint32_t i = 0; i < satellites; ++i) {
        const uint8_t* name = doc.database().satellites[i].name;
        for (uint32_t k = l.nameLength; k < 21; ++k) {
            if (name[k] != 0) Fail("stale bytes after a satellite name");
        }
    }
    if (!doc.LoadImage(first).ok()) Fail("a built image does not load");
    std::vector<uint8_t> second;
    if (!doc.BuildFileImage(second).ok()) Fail("a reloaded database does not build");
    if (first != second) Fail("building twice gives different bytes");
    return 0;
}
