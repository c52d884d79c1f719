/*
 * Changes the common model's tables in place, with the settings copy's counts as the authority. A
 * deletion closes the gap, lowers the count in both the database and its settings, renumbers what
 * refers to the moved records and clamps the cursor. Deletions cascade: a satellite takes its
 * transponders, each transponder its programs, and each program its group entries. Additions
 * append at the settings count, if it is below the active model's limit, and fill the new record's
 * fields.
 */
#include "database/EditOps.h"

#include <algorithm>
#include <cstring>

#include "database/ModelImage.h"

namespace sonvik {
namespace {

// Counts are read from the settings copy, which the pages read too. A count
// beyond the table (a damaged database) is bounded so no loop leaves it.
int CountOf(uint32_t settingsCount, int tableSize) {
    // Example: a settings count of 300 over a 200-record table gives 200.
    return std::min(static_cast<int>(settingsCount), tableSize);
}

int Limit(uint32_t modelLimit, int tableSize) {
    // The model limit is first capped to the int range, so a huge limit cannot cast to a negative
    // number: 0xFFFFFFFF becomes 0x7FFFFFFF, then the table size.
    return std::min(static_cast<int>(std::min<uint32_t>(modelLimit, 0x7FFFFFFF)), tableSize);
}

// The cursor stays on a record in use, or 0 once the table is empty.
template <typename Cursor>
void ClampCursor(Cursor& cursor, int count) {
    if (count <= 0) {
        // An empty table leaves the cursor at 0, even though no record is in use.
        cursor = 0;
    } else if (static_cast<int>(cursor) > count - 1) {
        cursor = static_cast<Cursor>(count - 1);
    }
}

// Moves records index+1 .. count-1 down by one place; the last slot keeps its
// old bytes.
template <typename Record, size_t N>
void CloseGap(std::array<Record, N>& table, int index, int count) {
    // Needs 0 <= index < count; after the copy the record at count-1 appears twice.
    std::copy(table.begin() + index + 1, table.begin() + count, table.begin() + index);
}

// Copies the text up to its first NUL, at most `field` bytes; a shorter text
// is NUL-terminated and the rest of the field cleared.
void StoreName(uint8_t* target, size_t field, std::span<const uint8_t> name) {
    size_t length = 0;
    while (length < name.size() && length < field && name[length] != 0) ++length;
    // An empty span may carry no pointer at all.
    if (length > 0) std::memcpy(target, name.data(), length);
    std::memset(target + length, 0, field - length);
}

}  // namespace

int SatelliteLimit(const ChannelDatabase& db) {
    return Limit(db.capacity.maxSatellites, kMaxSatellites);
}
int TransponderLimit(const ChannelDatabase& db) {
    return Limit(db.capacity.maxTransponders, kMaxTransponders);
}
int ProgramLimit(const ChannelDatabase& db) {
    return Limit(db.capacity.maxPrograms, kMaxPrograms);
}
int GroupLimit(const ChannelDatabase& db) {
    return Limit(db.capacity.maxGroups, kMaxGroups);
}
int GroupEntryLimit(const ChannelDatabase& db) {
    // Taken from the active model's group record alone, with no bound by the common table.
    return GroupIndexSlotsOf(db.activeModel);
}

void RemoveProgramFromGroup(ChannelDatabase& db, int slot, int program, bool renumber) {
    if (slot < 0 || slot >= CountOf(db.settings.groupCount, kMaxGroups) || program < 0) return;
    FavoriteGroup& group = db.groups[static_cast<size_t>(slot)];
    // A damaged count is bounded by the entries a group can hold.
    const int n = std::min(static_cast<int>(group.count), kMaxGroupEntries);
    uint16_t* entries = group.programIndices;

    if (!renumber) {
        // The favourite list removes one entry: the first naming the program.
        const auto found = std::find_if(entries, entries + n, [&](uint16_t entry) {
            return static_cast<int>(entry) == program;
        });
        if (found == entries + n) return;
        // Shifts the later entries down over the found one; the last old slot keeps its value.
        std::copy(found + 1, entries + n, found);
        group.count = static_cast<uint16_t>(n - 1);
        return;
    }

    // The program leaves the database: every entry naming it goes, and every
    // entry above it follows the records that moved down.
    int kept = 0;
    // Example: entries {3, 5, 7, 5} for program 5 become {3, 6} with count 2.
    for (int i = 0; i < n; ++i) {
        const int entry = entries[i];
        if (entry == program) continue;
        entries[kept++] = static_cast<uint16_t>(entry > program ? entry - 1 : entry);
    }
    group.count = static_cast<uint16_t>(kept);
}

void DeleteProgram(ChannelDatabase& db, int program) {
    ReceiverSettings& s = db.settings;
    const int n = CountOf(s.programCount, kMaxPrograms);
    if (n == 0 || program < 0 || program >= n) return;

    // The table shifts before the groups are renumbered, and group entries above the program then
    // match the moved records.
    CloseGap(db.programs, program, n);
    db.programCount = n - 1;
    s.programCount = static_cast<uint16_t>(n - 1);

    const int groups = CountOf(s.groupCount, kMaxGroups);
    for (int g = 0; g < groups; ++g) RemoveProgramFromGroup(db, g, program, true);
    // The cursor is clamped against the new count n-1.
    ClampCursor(s.currentProgram, n - 1);
}

void DeleteTransponder(ChannelDatabase& db, int transponder) {
    ReceiverSettings& s = db.settings;
    const int n = CountOf(s.transponderCount, kMaxTransponders);
    if (n == 0 || transponder < 0 || transponder >= n) return;

    CloseGap(db.transponders, transponder, n);
    db.transponderCount = n - 1;
    s.transponderCount = static_cast<uint16_t>(n - 1);

    // DeleteProgram lowers the count and moves the next program into slot i.
    const auto t = static_cast<uint32_t>(transponder);
    // The count is re-read each pass because DeleteProgram lowers it. Index i is not advanced
    // after a deletion, since the next program has moved into slot i.
    for (int i = 0; i < CountOf(s.programCount, kMaxPrograms);) {
        ProgramRecord& p = db.programs[static_cast<size_t>(i)];
        if (p.transponderIndex() == t) {
            DeleteProgram(db, i);
            continue;
        }
        // A program on a later transponder follows it down one place.
        if (p.transponderIndex() > t) p.setTransponderIndex(p.transponderIndex() - 1);
        ++i;
    }
    ClampCursor(s.currentTransponder, n - 1);
}

void DeleteSatellite(ChannelDatabase& db, int satellite) {
    ReceiverSettings& s = db.settings;
    const int n = CountOf(s.satelliteCount, kMaxSatellites);
    if (n == 0 || satellite < 0 || satellite >= n) return;

    CloseGap(db.satellites, satellite, n);
    db.satelliteCount = n - 1;
    s.satelliteCount = static_cast<uint16_t>(n - 1);

    const auto sat = static_cast<uint32_t>(satellite);
    // Same walk as in DeleteTransponder, one level up: each deletion there also removes the
    // transponder's programs.
    for (int i = 0; i < CountOf(s.transponderCount, kMaxTransponders);) {
        TransponderRecord& t = db.transponders[static_cast<size_t>(i)];
        if (t.satelliteIndex() == sat) {
            DeleteTransponder(db, i);
            continue;
        }
        // A transponder of a later satellite follows it down one place.
        if (t.satelliteIndex() > sat) t.setSatelliteIndex(t.satelliteIndex() - 1);
        ++i;
    }
    ClampCursor(s.currentSatellite, n - 1);
}

bool AddSatellite(ChannelDatabase& db, std::span<const uint8_t> name) {
    ReceiverSettings& s = db.settings;
    // k is the raw settings count; only the model limit bounds it.
    const int k = s.satelliteCount;
    if (k >= SatelliteLimit(db)) return false;

    s.currentSatellite = static_cast<uint16_t>(k);
    SatelliteRecord& sat = db.satellites[static_cast<size_t>(k)];
    sat.setModeBits(s.defaultModeBits());
    sat.setInUse(1);
    sat.setSelected(0);
    StoreName(sat.name, sizeof sat.name, name);
    sat.setLnbType(0);
    sat.setDiseqcPort(0);
    sat.setTone22k(0);
    sat.setLnbPower(0);
    sat.setMotor(0);
    sat.setSatExtra6(0);
    sat.satExtra7 = 0;
    // A new satellite gets 5150 for both LNB frequencies.
    sat.lnbFreqHigh = 5150;
    sat.lnbFreqLow = 5150;

    db.satelliteCount = k + 1;
    s.satelliteCount = static_cast<uint16_t>(k + 1);
    return true;
}

bool StoreTransponder(ChannelDatabase& db, int frequencyMhz, int symbolRate, int polarization,
                      int satellite, int transponder) {
    ReceiverSettings& s = db.settings;
    // Only the low 16 bits are kept (70000 stores 4464), and polarization keeps its low 2 bits.
    const auto frequency = static_cast<uint16_t>(frequencyMhz & 0xFFFF);
    const auto rate = static_cast<uint16_t>(symbolRate & 0xFFFF);
    const auto pol = static_cast<uint32_t>(polarization) & 0x3u;

    if (transponder != -1) {
        // Updating leaves the transponder's satellite as it is; `satellite` is ignored on this
        // path.
        if (transponder < 0 || transponder >= CountOf(s.transponderCount, kMaxTransponders))
            return false;
        TransponderRecord& t = db.transponders[static_cast<size_t>(transponder)];
        t.frequencyMhz = frequency;
        t.symbolRate = rate;
        t.setPolarization(pol);
        return true;
    }

    const int k = s.transponderCount;
    if (k >= TransponderLimit(db)) return false;
    // A transponder must belong to a satellite in use.
    if (satellite < 0 || satellite >= s.satelliteCount) return false;

    TransponderRecord& t = db.transponders[static_cast<size_t>(k)];
    t.setTpExtra1(0);
    // Only the low 9 bits of the index are stored.
    t.setSatelliteIndex(static_cast<uint32_t>(satellite) & 0x1FFu);
    t.setPolarization(pol);
    t.setTpExtra2(0);
    t.frequencyMhz = frequency;
    t.symbolRate = rate;
    t.tpExtra4 = 0;
    t.tpExtra5 = 0;
    t.tpExtra6 = 0;
    t.tpTag[0] = 0x20;
    t.tpTag[1] = 0x00;

    db.transponderCount = k + 1;
    s.transponderCount = static_cast<uint16_t>(k + 1);
    return true;
}

bool AddGroup(ChannelDatabase& db, std::span<const uint8_t> name) {
    ReceiverSettings& s = db.settings;
    const int k = s.groupCount;
    if (k >= GroupLimit(db)) return false;

    FavoriteGroup& group = db.groups[static_cast<size_t>(k)];
    // Zeroing clears the entry count and every entry before the name is stored.
    std::memset(&group, 0, sizeof group);
    StoreName(group.name, sizeof group.name, name);

    db.groupCount = k + 1;
    s.groupCount = static_cast<uint8_t>(k + 1);
    return true;
}

void DeleteGroup(ChannelDatabase& db, int slot) {
    ReceiverSettings& s = db.settings;
    const int n = CountOf(s.groupCount, kMaxGroups);
    if (n == 0 || slot < 0 || slot >= n) return;

    CloseGap(db.groups, slot, n);
    // Unlike the other deletions, the freed last slot is cleared too.
    std::memset(&db.groups[static_cast<size_t>(n - 1)], 0, sizeof(FavoriteGroup));
    db.groupCount = n - 1;
    s.groupCount = static_cast<uint8_t>(n - 1);
    ClampCursor(s.currentGroup, n - 1);
}

}  // namespace sonvik
