// Test double of the editing operations, compiled into the page tests only
// while the real ones are not on this branch yet. Minimal, but it keeps the
// renumbering the pages depend on.
#include <cstring>

#include "database/EditOps.h"

namespace sonvik {
namespace {

// Copies the in-memory counts into the settings record after each add or delete, narrowed to its
// 16-bit and 8-bit fields, so both places keep the same numbers.
void CountChanged(ChannelDatabase& db) {
    db.settings.satelliteCount = static_cast<uint16_t>(db.satelliteCount);
    db.settings.transponderCount = static_cast<uint16_t>(db.transponderCount);
    db.settings.programCount = static_cast<uint16_t>(db.programCount);
    db.settings.groupCount = static_cast<uint8_t>(db.groupCount);
}

}  // namespace

// Removes the first occurrence of program from the group in slot and closes the gap. With
// renumber, every other index above program is lowered by one to follow the deleted record: {4, 3,
// 5} without program 3 becomes {3, 4}. If program is absent the count stays, but the indices are
// still renumbered, because the first loop visits all of them. A later copy of program is left as
// it is.
void RemoveProgramFromGroup(ChannelDatabase& db, int slot, int program, bool renumber) {
    FavoriteGroup& g = db.groups[static_cast<size_t>(slot)];
    const int n = g.count;
    int i = 0;
    for (; i < n && g.programIndices[i] != program; ++i) {
        if (renumber && g.programIndices[i] > program) --g.programIndices[i];
    }
    if (i == n) return;
    for (int j = i; j < n - 1; ++j) {
        g.programIndices[j] = g.programIndices[j + 1];
        if (renumber && g.programIndices[j] > program) --g.programIndices[j];
    }
    g.count = static_cast<uint16_t>(n - 1);
}

// Shifts the later records down one place, then drops the program from every group and renumbers
// the rest. An index out of range changes nothing.
void DeleteProgram(ChannelDatabase& db, int program) {
    const int n = db.programCount;
    if (program < 0 || program >= n) return;
    for (int i = program; i < n - 1; ++i)
        db.programs[static_cast<size_t>(i)] = db.programs[static_cast<size_t>(i + 1)];
    --db.programCount;
    CountChanged(db);
    for (int g = 0; g < db.groupCount; ++g) RemoveProgramFromGroup(db, g, program, true);
}

void DeleteTransponder(ChannelDatabase& db, int transponder) {
    const int n = db.transponderCount;
    if (transponder < 0 || transponder >= n) return;
    for (int i = transponder; i < n - 1; ++i)
        db.transponders[static_cast<size_t>(i)] = db.transponders[static_cast<size_t>(i + 1)];
    --db.transponderCount;
    CountChanged(db);
    // i advances only when the program stays, since a deletion moves the next program into slot i.
    // Programs on later transponders take an index one lower.
    for (int i = 0; i < db.programCount;) {
        ProgramRecord& p = db.programs[static_cast<size_t>(i)];
        const int t = static_cast<int>(p.transponderIndex());
        if (t == transponder) {
            DeleteProgram(db, i);
            continue;
        }
        if (t > transponder) p.setTransponderIndex(static_cast<uint32_t>(t - 1));
        ++i;
    }
}

void DeleteSatellite(ChannelDatabase& db, int satellite) {
    const int n = db.satelliteCount;
    if (satellite < 0 || satellite >= n) return;
    for (int i = satellite; i < n - 1; ++i)
        db.satellites[static_cast<size_t>(i)] = db.satellites[static_cast<size_t>(i + 1)];
    --db.satelliteCount;
    CountChanged(db);
    // Walks the transponders in the same way. Each deleted transponder takes its programs with it,
    // so deleting one satellite cascades through two tables.
    for (int i = 0; i < db.transponderCount;) {
        TransponderRecord& t = db.transponders[static_cast<size_t>(i)];
        const int s = static_cast<int>(t.satelliteIndex());
        if (s == satellite) {
            DeleteTransponder(db, i);
            continue;
        }
        if (s > satellite) t.setSatelliteIndex(static_cast<uint32_t>(s - 1));
        ++i;
    }
}

// Fails once the table is at capacity. The name field is zero-filled and then copied up to its
// size, so a name of full length has no terminating zero.
bool AddSatellite(ChannelDatabase& db, std::span<const uint8_t> name) {
    if (db.satelliteCount >= static_cast<int>(db.capacity.maxSatellites)) return false;
    SatelliteRecord& s = db.satellites[static_cast<size_t>(db.satelliteCount)];
    s.setInUse(1);
    s.setSelected(0);
    std::memset(s.name, 0, sizeof s.name);
    if (!name.empty()) std::memcpy(s.name, name.data(), std::min(name.size(), sizeof s.name));
    s.lnbWord &= ~0x3FEu;
    s.lnbFreqHigh = s.lnbFreqLow = 5150;
    ++db.satelliteCount;
    CountChanged(db);
    return true;
}

// A transponder of -1 appends a new record on satellite. Any other value overwrites the
// polarization, frequency and symbol rate of that record and keeps its satellite. Only the append
// checks capacity and changes the counts. Frequency and symbol rate are narrowed to the record's
// 16-bit fields.
bool StoreTransponder(ChannelDatabase& db, int frequencyMhz, int symbolRate, int polarization,
                      int satellite, int transponder) {
    const bool append = transponder == -1;
    if (append && db.transponderCount >= static_cast<int>(db.capacity.maxTransponders)) {
        return false;
    }
    TransponderRecord& t =
        db.transponders[static_cast<size_t>(append ? db.transponderCount : transponder)];
    if (append) t.setSatelliteIndex(static_cast<uint32_t>(satellite));
    t.setPolarization(static_cast<uint32_t>(polarization));
    t.frequencyMhz = static_cast<uint16_t>(frequencyMhz);
    t.symbolRate = static_cast<uint16_t>(symbolRate);
    if (append) {
        ++db.transponderCount;
        CountChanged(db);
    }
    return true;
}

bool AddGroup(ChannelDatabase& db, std::span<const uint8_t> name) {
    if (db.groupCount >= static_cast<int>(db.capacity.maxGroups)) return false;
    FavoriteGroup& g = db.groups[static_cast<size_t>(db.groupCount)];
    std::memset(&g, 0, sizeof g);
    if (!name.empty()) std::memcpy(g.name, name.data(), std::min(name.size(), sizeof g.name));
    ++db.groupCount;
    CountChanged(db);
    return true;
}

// After the shift, the freed last slot is zeroed, so no copy of the last group is left beyond the
// count.
void DeleteGroup(ChannelDatabase& db, int slot) {
    const int n = db.groupCount;
    if (slot < 0 || slot >= n) return;
    for (int i = slot; i < n - 1; ++i)
        db.groups[static_cast<size_t>(i)] = db.groups[static_cast<size_t>(i + 1)];
    std::memset(&db.groups[static_cast<size_t>(n - 1)], 0, sizeof(FavoriteGroup));
    --db.groupCount;
    CountChanged(db);
}

}  // namespace sonvik
