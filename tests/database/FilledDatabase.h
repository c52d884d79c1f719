// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Databases of any model filled with random values, made through the common
// model and the core's own BuildImage, for the conversion and export tests
// and their benchmark. No test framework needed.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "database/ByteOrder.h"
#include "database/ChannelDatabase.h"
#include "database/CodePage.h"
#include "database/Conversion.h"
#include "database/ModelImage.h"

namespace sonvik::testing {

struct TableCounts {
    int satellites = 0, transponders = 0, programs = 0, groups = 0;
    int groupEntries = 0;  // each group holds up to this many entries
};

// The largest database that both models hold.
inline TableCounts CountsBothHold(ModelCode a, ModelCode b) {
    const CapacityDescriptor& ca = *CapacityOf(a);
    const CapacityDescriptor& cb = *CapacityOf(b);
    const int slots = (a == kModel400005 || b == kModel400005) ? 3400 : 3900;
    return {static_cast<int>(std::min(ca.maxSatellites, cb.maxSatellites)),
            static_cast<int>(std::min(ca.maxTransponders, cb.maxTransponders)),
            static_cast<int>(std::min(ca.maxPrograms, cb.maxPrograms)),
            static_cast<int>(std::min(ca.maxGroups, cb.maxGroups)), slots};
}

// CP949 bytes: the degree sign as the editor holds it, and one Hangul syllable.
inline const std::string kDegreeSign = "\xA1\xC6";
inline const std::string kHangul = "\xB0\xA1";

// Satellite names a conversion must handle: a degree sign, 21 bytes, a
// double-byte character across byte 16, exactly 16 bytes, empty.
inline const std::vector<std::string>& ConversionNames() {
    static const std::vector<std::string> names = {
        "Astra 19.2" + kDegreeSign + "E", "ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNO" + kHangul,
        "0123456789abcdef", ""};
    return names;
}

inline void SetName(uint8_t* field, size_t length, const std::string& name) {
    std::memset(field, 0, length);
    std::memcpy(field, name.data(), std::min(length, name.size()));
}

// Every record in use gets random bytes within the bits the common model
// holds; references stay inside their tables; names are readable.
inline void FillDatabase(ChannelDatabase& db, const TableCounts& c, uint32_t seed) {
    std::mt19937 rng(seed);
    auto random = [&](void* p, size_t n) {
        auto* bytes = static_cast<uint8_t*>(p);
        for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(rng());
    };
    auto text = [&](size_t length) {
        std::string s(rng() % (length + 1), ' ');
        for (char& ch : s) ch = static_cast<char>('A' + rng() % 26);
        return s;
    };
    auto below = [&](int n) { return n > 0 ? static_cast<uint32_t>(rng() % uint32_t(n)) : 0u; };

    random(&db.settings, sizeof db.settings);
    const std::vector<std::string>& names = ConversionNames();
    for (int i = 0; i < c.satellites; ++i) {
        SatelliteRecord& s = db.satellites[size_t(i)];
        random(&s, sizeof s);
        s.stateWord &= 0x003FFFFFu;
        s.lnbWord &= 0x3FFu;
        SetName(s.name, sizeof s.name, names[size_t(i) % names.size()]);
    }
    for (int i = 0; i < c.transponders; ++i) {
        TransponderRecord& t = db.transponders[size_t(i)];
        random(&t, sizeof t);
        t.setSatelliteIndex(below(c.satellites));
    }
    for (int i = 0; i < c.programs; ++i) {
        ProgramRecord& p = db.programs[size_t(i)];
        random(&p, sizeof p);
        p.setTransponderIndex(below(c.transponders));
        SetName(p.name, sizeof p.name, text(sizeof p.name));
    }
    for (int g = 0; g < c.groups; ++g) {
        FavoriteGroup& group = db.groups[size_t(g)];
        SetName(group.name, sizeof group.name,
                std::string("G").append(text(sizeof group.name - 1)));
        group.count = static_cast<uint16_t>(below(c.groupEntries + 1));
        for (int k = 0; k < group.count; ++k) {
            group.programIndices[k] = static_cast<uint16_t>(below(c.programs));
        }
    }
    db.satelliteCount = c.satellites;
    db.transponderCount = c.transponders;
    db.programCount = c.programs;
    db.groupCount = c.groups;
}

// A loaded database of `code`: selected, with a header that builds and reloads.
inline void SelectLoaded(ChannelDatabase& db, ModelCode code) {
    SelectModel(db, code);
    db.activeModel = code;
    db.databaseLoaded = 1;
    PutLE32(db.header.data() + kHeaderMagicAt, kHeaderMagic);
    PutLE32(db.header.data() + kHeaderModelCodeAt, code);
    PutLE32(db.header.data() + kHeaderBodyLengthAt, ImageLengthOf(code) - kHeaderSize);
    PutLE32(db.header.data() + kHeaderSumAt, HeaderSum(db.header.data()));
}

// The image of a random database of `code`. Satellite names are first cut to
// what the model stores, at a character boundary. REQUIRES: `c` fits the model.
inline std::vector<uint8_t> RandomImage(ModelCode code, const TableCounts& c, uint32_t seed) {
    auto db = MakeChannelDatabase();
    SelectLoaded(*db, code);
    FillDatabase(*db, c, seed);
    const CodePage codePage;
    const size_t length = db->capacity.satelliteNameLength;
    for (int i = 0; i < c.satellites; ++i) {
        uint8_t* name = db->satellites[size_t(i)].name;
        const size_t keep =
            codePage.WholeCharacterPrefix(name, strnlen(reinterpret_cast<char*>(name), 21), length);
        std::memset(name + keep, 0, kSatelliteNameLength - keep);
    }
    std::vector<uint8_t> image(kWorkBufferSize, 0);
    const BuildResult built = BuildImage(*db, image, codePage);
    image.resize(built.length);
    return image;
}

}  // namespace sonvik::testing
