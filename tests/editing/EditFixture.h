// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Small databases for the editing tests, built record by record the way a
// load or the pages would leave them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "database/ByteOrder.h"
#include "database/ChannelDatabase.h"
#include "database/Conversion.h"
#include "database/ModelImage.h"
#include "tests/common/EmptyDatabase.h"

namespace sonvik::testing {

inline std::span<const uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// "Model300005": a test name for a model code.
inline std::string ModelTestName(ModelCode code) {
    char name[24];
    std::snprintf(name, sizeof name, "Model%X", code);
    return name;
}

inline void SetCounts(ChannelDatabase& db, int satellites, int transponders, int programs,
                      int groups) {
    db.satelliteCount = satellites;
    db.transponderCount = transponders;
    db.programCount = programs;
    db.groupCount = groups;
}

inline void SetGroup(ChannelDatabase& db, int slot, std::initializer_list<uint16_t> entries) {
    FavoriteGroup& g = db.groups[static_cast<size_t>(slot)];
    g.count = static_cast<uint16_t>(entries.size());
    std::copy(entries.begin(), entries.end(), g.programIndices);
}

inline std::vector<uint16_t> GroupEntries(const ChannelDatabase& db, int slot) {
    const FavoriteGroup& g = db.groups[static_cast<size_t>(slot)];
    return {g.programIndices, g.programIndices + g.count};
}

// Every byte the editing operations may touch, for "nothing changed" checks.
inline std::vector<uint8_t> Snapshot(const ChannelDatabase& db) {
    std::vector<uint8_t> bytes;
    auto add = [&](const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        bytes.insert(bytes.end(), b, b + n);
    };
    add(&db.satelliteCount, sizeof db.satelliteCount);
    add(&db.transponderCount, sizeof db.transponderCount);
    add(&db.programCount, sizeof db.programCount);
    add(&db.groupCount, sizeof db.groupCount);
    add(db.satellites.data(), sizeof db.satellites);
    add(db.transponders.data(), sizeof db.transponders);
    add(db.programs.data(), sizeof db.programs);
    add(db.groups.data(), sizeof db.groups);
    add(&db.settings, sizeof db.settings);
    return bytes;
}

}  // namespace sonvik::testing
