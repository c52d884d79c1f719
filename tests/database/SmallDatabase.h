// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Small databases written as tables of a few rows: the satellites by name,
// transponders by satellite and place, programs by transponder, service ID
// and name, and the group slots with their entries. For the tests that
// compare two databases and the Compare window's.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "database/ChannelDatabase.h"
#include "database/CodePage.h"
#include "database/Conversion.h"
#include "tests/common/EmptyDatabase.h"

namespace sonvik::testing {

struct SmallTransponder {
    int satellite;
    uint16_t frequency;
    uint32_t polarization;  // 0 vertical, 1 horizontal
};
struct SmallProgram {
    int transponder;
    uint16_t serviceId;
    std::string name;
    int serviceType = kServiceTv;
};
struct SmallGroup {
    std::string name;
    std::vector<uint16_t> entries;
};
struct SmallTables {
    std::vector<std::string> satellites;
    std::vector<SmallTransponder> transponders;
    std::vector<SmallProgram> programs;
    std::vector<SmallGroup> groups;  // slot 0 TV, 1 Radio, 2 all programs, then favourites
};

// "Astra 19.2°E" with the degree sign as CP949 holds it.
inline const std::string kAstraName =
    "Astra 19.2\xA1\xC6"
    "E";

// Two satellites, three transponders, six programs (four on television, two
// on radio); the TV, Radio and All lists and the favourites "News" and "Sport".
inline SmallTables TablesToCompare() {
    return {{kAstraName, "Hotbird"},
            {{0, 11494, 1}, {0, 11744, 1}, {1, 10992, 0}},
            {{0, 101, "Alpen Eins"},
             {0, 102, "Nordsee TV"},
             {0, 103, "Radio Donau", kServiceRadio},
             {1, 201, "Euro News"},
             {2, 301, "Kino Plus"},
             {2, 302, "Jazz Radio", kServiceRadio}},
            {{"TV", {0, 1, 3, 4}},
             {"Radio", {2, 5}},
             {"All", {0, 1, 2, 3, 4, 5}},
             {"News", {3, 0}},
             {"Sport", {4}}}};
}

inline void SetSmallText(uint8_t* field, size_t length, const std::string& text) {
    std::memset(field, 0, length);
    std::memcpy(field, text.data(), std::min(length, text.size()));
}

// A loaded database of `code` holding the tables; programs get the PIDs of a
// television or radio service, one audio PID in German.
inline std::unique_ptr<ChannelDatabase> SmallDatabase(const SmallTables& t,
                                                      ModelCode code = kModel5) {
    auto db = EmptyDatabase(code);
    for (size_t i = 0; i < t.satellites.size(); ++i) {
        SatelliteRecord& s = db->satellites[i];
        s.setInUse(1);
        s.setLnbType(1);
        s.setLnbPower(1);
        s.lnbFreqLow = 9750;
        s.lnbFreqHigh = 10600;
        SetSmallText(s.name, sizeof s.name, t.satellites[i]);
    }
    for (size_t i = 0; i < t.transponders.size(); ++i) {
        TransponderRecord& r = db->transponders[i];
        r.setSatelliteIndex(static_cast<uint32_t>(t.transponders[i].satellite));
        r.setPolarization(t.transponders[i].polarization);
        r.frequencyMhz = t.transponders[i].frequency;
        r.symbolRate = 27500;
    }
    for (size_t i = 0; i < t.programs.size(); ++i) {
        const SmallProgram& from = t.programs[i];
        ProgramRecord& p = db->programs[i];
        const bool radio = from.serviceType == kServiceRadio;
        p.setTransponderIndex(static_cast<uint32_t>(from.transponder));
        p.setServiceType(static_cast<uint32_t>(from.serviceType));
        p.serviceId = from.serviceId;
        SetSmallText(p.name, sizeof p.name, from.name);
        p.pmtPid = static_cast<uint16_t>(100 + i);
        p.videoPid = radio ? kNullPid : 511;
        p.pcrPid = radio ? 512 : 511;
        p.teletextPid = kNullPid;
        p.auxPid = kNullPid;
        p.audioPids[0] = 512;
        std::memcpy(p.audioLang[0], "deu", 3);
        p.setAudioPidCount(1);
    }
    for (size_t g = 0; g < t.groups.size(); ++g) {
        FavoriteGroup& group = db->groups[g];
        SetSmallText(group.name, sizeof group.name, t.groups[g].name);
        group.count = static_cast<uint16_t>(t.groups[g].entries.size());
        std::copy(t.groups[g].entries.begin(), t.groups[g].entries.end(), group.programIndices);
    }
    db->satelliteCount = static_cast<int>(t.satellites.size());
    db->transponderCount = static_cast<int>(t.transponders.size());
    db->programCount = static_cast<int>(t.programs.size());
    db->groupCount = static_cast<int>(t.groups.size());
    return db;
}

// The file Save would write for the database.
inline std::vector<uint8_t> FileImageOf(const ChannelDatabase& db) {
    std::vector<uint8_t> image(kWorkBufferSize, 0);
    const BuildResult built = BuildImage(db, image, CodePage());
    EXPECT_TRUE(built.status.ok()) << built.status.message();
    image.resize(built.length);
    return image;
}

}  // namespace sonvik::testing
