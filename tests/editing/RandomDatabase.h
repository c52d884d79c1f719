// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Databases with every field of every slot random, in use or not, so a test
// that compares bytes sees what an operation does to freed slots as well.
// References are mostly in range, a few point past their table (as a damaged
// file may), and groups list programs more than once.
#include <algorithm>
#include <random>

#include "database/ChannelDatabase.h"
#include "database/EditOps.h"

namespace sonvik::testing {

class RandomDatabase {
public:
    explicit RandomDatabase(uint32_t seed) : rng_(seed) {}

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    uint32_t Word() { return static_cast<uint32_t>(rng_()); }
    uint16_t Short() { return static_cast<uint16_t>(rng_()); }
    uint8_t Byte() { return static_cast<uint8_t>(rng_()); }
    std::mt19937& rng() { return rng_; }

    // Every slot random; `fill` 0..1 the share of the model's capacity in use
    // (1 fills every table and every group).
    void Fill(ChannelDatabase& db, double fill) {
        for (SatelliteRecord& s : db.satellites) RandomSatellite(s);
        for (TransponderRecord& t : db.transponders) RandomTransponder(t);
        for (ProgramRecord& p : db.programs) RandomProgram(p);
        for (FavoriteGroup& g : db.groups) {
            for (uint8_t& b : g.name) b = static_cast<uint8_t>(Uniform('A', 'Z'));
            for (uint16_t& e : g.programIndices) e = Short();
        }
        auto share = [&](int limit) {
            return fill >= 1.0 ? limit : Uniform(0, static_cast<int>(limit * fill));
        };
        db.satelliteCount = share(SatelliteLimit(db));
        db.transponderCount = share(TransponderLimit(db));
        db.programCount = share(ProgramLimit(db));
        db.groupCount = fill >= 1.0 ? GroupLimit(db) : Uniform(0, GroupLimit(db));
        Relink(db, fill >= 1.0);
        db.settings.currentSatellite = Short();
        db.settings.currentTransponder = Short();
        db.settings.currentProgram = Short();
        db.settings.currentGroup = Byte();
    }

    // References in range but for about one in fifty; full groups when `full`.
    void Relink(ChannelDatabase& db, bool full) {
        const int satellites = db.satelliteCount;
        const int transponders = db.transponderCount;
        const int programs = db.programCount;
        auto reference = [&](int count, int limit) {
            return Uniform(0, 49) == 0 || count == 0 ? Uniform(count, limit)
                                                     : Uniform(0, count - 1);
        };
        for (int i = 0; i < transponders; ++i) {
            db.transponders[static_cast<size_t>(i)].setSatelliteIndex(
                static_cast<uint32_t>(reference(satellites, 511)));
        }
        for (int i = 0; i < programs; ++i) {
            db.programs[static_cast<size_t>(i)].setTransponderIndex(
                static_cast<uint32_t>(reference(transponders, 4095)));
        }
        const int entryLimit = GroupEntryLimit(db);
        for (int g = 0; g < db.groupCount; ++g) {
            FavoriteGroup& group = db.groups[static_cast<size_t>(g)];
            group.count = static_cast<uint16_t>(
                full ? entryLimit : Uniform(0, std::min(entryLimit, 2 * programs + 3)));
            for (int e = 0; e < group.count; ++e) {
                group.programIndices[e] = static_cast<uint16_t>(reference(programs, 65535));
            }
        }
    }

private:
    void RandomSatellite(SatelliteRecord& s) {
        s.stateWord = Word();
        s.satExtra3 = Short();
        s.satExtra4 = Byte();
        for (uint8_t& b : s.name) b = Byte();
        s.lnbWord = Word();
        s.satExtra7 = Byte();
        s.lnbFreqHigh = Short();
        s.lnbFreqLow = Short();
    }
    void RandomTransponder(TransponderRecord& t) {
        t.word = Word();
        t.frequencyMhz = Short();
        t.symbolRate = Short();
        t.tpExtra4 = Short();
        t.tpExtra5 = Short();
        t.tpExtra6 = Short();
        t.tpTag[0] = Byte();
        t.tpTag[1] = Byte();
    }
    void RandomProgram(ProgramRecord& p) {
        p.serviceWord = Word();
        for (uint8_t& b : p.name) b = Byte();
        p.pmtPid = Short();
        p.videoPid = Short();
        p.pcrPid = Short();
        p.teletextPid = Short();
        for (uint16_t& a : p.audioPids) a = Short();
        for (auto& lang : p.audioLang) {
            for (uint8_t& b : lang) b = Byte();
        }
        p.auxPid = Short();
        for (uint8_t& b : p.auxLang) b = Byte();
        p.serviceId = Short();
        p.progExtra3 = Short();
        for (uint8_t& b : p.progExtra4) b = Byte();
        p.progExtra5 = Word();
        p.progExtra6 = Short();
    }

    std::mt19937 rng_;
};

}  // namespace sonvik::testing
