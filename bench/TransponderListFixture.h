// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// A published-size satellites.xml (200 satellites, 3500 transponders) made in
// code, and a full model-5 database whose satellites are named after its
// positions: the inputs of the transponder update's benchmarks.
#include <cstdio>
#include <cstring>
#include <string>

#include "database/ChannelDatabase.h"
#include "database/EditOps.h"
#include "database/ModelImage.h"

namespace sonvik::bench {

inline constexpr int kListedSatellites = 200;
inline constexpr int kListedTransponders = 3500;

// Satellite i of the list: 17 or 18 transponders, position i * 10 + 2 tenths.
inline int ListedPosition(int satellite) {
    return satellite * 10 + 2;
}
inline int TranspondersOf(int satellite) {
    return kListedTransponders / kListedSatellites + (satellite % 2);
}
// Transponder k of a listed satellite, as ours hold it.
inline int Frequency(int k) {
    return 10700 + 37 * k;
}
inline int Polarization(int k) {
    return k % 2;
}

// What a published list says of our transponders: every 12th a MHz higher,
// every 20th at another symbol rate; with `moved`, every 20th is one we do
// not have in place of one we have.
inline std::string PublishedList(bool moved) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- generated -->\n<satellites>\n";
    char line[256];
    for (int s = 0; s < kListedSatellites; ++s) {
        const int position = ListedPosition(s);
        std::snprintf(
            line, sizeof line,
            "\t<sat name=\"%d.%dE T\xC3\xBCrksat &amp; Co %d\" flags=\"1\" position=\"%d\">\n",
            position / 10, position % 10, s, position);
        xml += line;
        for (int k = 0; k < TranspondersOf(s); ++k) {
            int mhz = Frequency(k) + (k % 12 == 5 ? 1 : 0);
            if (moved && k % 20 == 7) mhz += 15;
            const int rate = k % 20 == 3 ? 30000 : 27500;
            // Ours: 0 vertical, 1 horizontal; the file's the other way round.
            std::snprintf(line, sizeof line,
                          "\t\t<transponder frequency=\"%d000\" symbol_rate=\"%d000\" "
                          "polarization=\"%d\" fec_inner=\"3\" system=\"1\" modulation=\"2\" "
                          "rolloff=\"0\" pilot=\"2\"/>\n",
                          mhz, rate, 1 - Polarization(k));
            xml += line;
        }
        xml += "\t</sat>\n";
    }
    xml += "</satellites>\n";
    return xml;
}

inline void SetName(uint8_t* field, const std::string& name) {
    std::memset(field, 0, kSatelliteNameLength);
    std::memcpy(field, name.data(), std::min<size_t>(name.size(), kSatelliteNameLength));
}

// 400 satellites: the first 200 at the list's positions with its 3500
// transponders, the other 200 with 500 more (half of them without a position
// in the name). 3900 programs round the transponders, 30 full groups.
inline void FillFullDatabase(ChannelDatabase& db) {
    SelectModel(db, kModel5);
    db.activeModel = kModel5;
    db.databaseLoaded = 1;
    int t = 0;
    for (int s = 0; s < kMaxSatellites; ++s) {
        SatelliteRecord& sat = db.satellites[static_cast<size_t>(s)];
        sat.setInUse(1);
        if (s < kListedSatellites) {
            const int position = ListedPosition(s);
            // "12.2°E" with the degree sign of CP949.
            SetName(sat.name, "Sat " + std::to_string(position / 10) + "." +
                                  std::to_string(position % 10) +
                                  "\xA1\xC6"
                                  "E");
            for (int k = 0; k < TranspondersOf(s); ++k, ++t) {
                TransponderRecord& tp = db.transponders[static_cast<size_t>(t)];
                tp.setSatelliteIndex(static_cast<uint32_t>(s));
                tp.frequencyMhz = static_cast<uint16_t>(Frequency(k));
                tp.symbolRate = 27500;
                tp.setPolarization(static_cast<uint32_t>(Polarization(k)));
            }
        } else {
            SetName(sat.name,
                    s % 2 ? "Local " + std::to_string(s) : "Far " + std::to_string(s) + ".5W");
        }
    }
    for (int s = kListedSatellites; t < kMaxTransponders; ++t) {
        TransponderRecord& tp = db.transponders[static_cast<size_t>(t)];
        tp.setSatelliteIndex(static_cast<uint32_t>(s));
        tp.frequencyMhz = static_cast<uint16_t>(11000 + t % 1000);
        tp.symbolRate = 27500;
        if (++s == kMaxSatellites) s = kListedSatellites;
    }
    for (int p = 0; p < kMaxPrograms; ++p) {
        ProgramRecord& program = db.programs[static_cast<size_t>(p)];
        program.setTransponderIndex(static_cast<uint32_t>(p * 7 % kMaxTransponders));
        program.setServiceType(p % 3 == 2 ? kServiceRadio : kServiceTv);
        program.serviceId = static_cast<uint16_t>(p);
    }
    for (int g = 0; g < kMaxGroups; ++g) {
        FavoriteGroup& group = db.groups[static_cast<size_t>(g)];
        group.count = 0;
        for (int p = 0; p < kMaxPrograms; ++p) {
            group.programIndices[group.count++] = static_cast<uint16_t>((p * 7 + g) % kMaxPrograms);
        }
    }
    db.satelliteCount = kMaxSatellites;
    db.transponderCount = kMaxTransponders;
    db.programCount = kMaxPrograms;
    db.groupCount = kMaxGroups;
}

}  // namespace sonvik::bench
