// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Adding records and storing the fields the pages edit.
#include <algorithm>
#include <cstring>

#include "database/EditOps.h"
#include "database/EditSupport.h"
#include "database/ModelImage.h"
#include "database/SatelliteNames.h"

namespace sonvik {
namespace {

// Clamps the model's capacity to the int range and then to the table's size. For example, a model
// limit of 0xFFFFFFFF becomes 0x7FFFFFFF before the min, so the cast never turns negative and the
// table size wins.
int Limit(uint32_t modelLimit, int tableSize) {
    return std::min(static_cast<int>(std::min<uint32_t>(modelLimit, 0x7FFFFFFF)), tableSize);
}

// "Age Limit" with no item selected writes all five bits.
constexpr uint32_t kNoAgeLimit = 31;

// Compares the whole object representation byte for byte. The Apply and Store functions copy a
// record, edit it, then use this to report Unchanged rather than Ok when no byte differs.
template <typename Record>
bool SameBytes(const Record& a, const Record& b) {
    return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

// Does not check the bound. Callers must first confirm, through CheckAddProgram, that count is
// below the entry limit. The program index is narrowed to 16 bits.
void Append(FavoriteGroup& group, int program) {
    group.programIndices[group.count] = static_cast<uint16_t>(program);
    ++group.count;
}

}  // namespace

// Builds the over-capacity message from the current count, the translated plural noun `what`, the
// active model's name and its limit.
Status edit::TableFull(const ChannelDatabase& db, int count, const char* what, int limit) {
    return Status::Error(
        StatusCode::kOverCapacity,
        TranslateFormat(
            QT_TRANSLATE_NOOP("sonvik", "the database already holds %1 %2; %3 holds at most %4"),
            {std::to_string(count), Translate(what), Translate(ModelName(db.activeModel)),
             std::to_string(limit)}));
}

// Picks the translated nouns and the in-use count for `table`; any table other than satellites,
// transponders or programs falls through to group slots. Valid indices run from 0 to count-1. For
// example, with 3 programs, index 5 gives "no program 5: the database holds 3 programs (0 to 2)".
Status CheckInUse(const ChannelDatabase& db, Table table, int index) {
    struct Names {
        const char* one;
        const char* many;
        int count;
    };
    const Names names =
        table == Table::kSatellites     ? Names{QT_TRANSLATE_NOOP("sonvik", "satellite"),
                                            QT_TRANSLATE_NOOP("sonvik", "satellites"),
                                            InUse(db.satelliteCount, db.satellites)}
        : table == Table::kTransponders ? Names{QT_TRANSLATE_NOOP("sonvik", "transponder"),
                                                QT_TRANSLATE_NOOP("sonvik", "transponders"),
                                                InUse(db.transponderCount, db.transponders)}
        : table == Table::kPrograms
            ? Names{QT_TRANSLATE_NOOP("sonvik", "program"), QT_TRANSLATE_NOOP("sonvik", "programs"),
                    InUse(db.programCount, db.programs)}
            : Names{QT_TRANSLATE_NOOP("sonvik", "group slot"),
                    QT_TRANSLATE_NOOP("sonvik", "group slots"), InUse(db.groupCount, db.groups)};
    // Negative indices, including -1, fail here as well.
    if (index >= 0 && index < names.count) return Status::Ok();
    const std::string at = std::to_string(index);
    std::string message;
    // With an empty table there is no range to show, and one entry gets its own singular wording.
    if (names.count == 0) {
        message = TranslateFormat(QT_TRANSLATE_NOOP("sonvik", "no %1 %2: the database holds no %3"),
                                  {Translate(names.one), at, Translate(names.many)});
    } else if (names.count == 1) {
        message = TranslateFormat(
            QT_TRANSLATE_NOOP("sonvik", "no %1 %2: the database holds 1 %1 (0 to 0)"),
            {Translate(names.one), at});
    } else {
        message = TranslateFormat(
            QT_TRANSLATE_NOOP("sonvik", "no %1 %2: the database holds %3 %4 (0 to %5)"),
            {Translate(names.one), at, std::to_string(names.count), Translate(names.many),
             std::to_string(names.count - 1)});
    }
    return Status::Error(StatusCode::kInvalidArgument, std::move(message));
}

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
// Comes straight from the model's slot count, with no clamping against the table.
int GroupEntryLimit(const ChannelDatabase& db) {
    return GroupIndexSlotsOf(db.activeModel);
}

// Both refusals come before any write, so a failed add leaves the database as it was. The new
// record takes position k, the current in-use count.
Status AddSatellite(ChannelDatabase& db, std::span<const uint8_t> name, const CodePage& codePage) {
    ReceiverSettings& s = db.settings;
    const int k = InUse(db.satelliteCount, db.satellites);
    if (k >= SatelliteLimit(db)) {
        return edit::TableFull(db, k, QT_TRANSLATE_NOOP("sonvik", "satellites"),
                               SatelliteLimit(db));
    }
    if (Status status = CheckSatelliteName(db.activeModel, name, codePage); !status.ok()) {
        return status;
    }

    // The new satellite becomes the receiver's current one.
    s.currentSatellite = static_cast<uint16_t>(k);
    SatelliteRecord& sat = db.satellites[static_cast<size_t>(k)];
    sat.setModeBits(s.defaultModeBits());
    sat.setInUse(1);
    sat.setSelected(0);
    edit::StoreName(sat.name, sizeof sat.name, name);
    sat.setLnbType(0);
    sat.setDiseqcPort(0);
    sat.setTone22k(0);
    sat.setLnbPower(0);
    sat.setMotor(0);
    sat.setSatExtra6(0);
    sat.satExtra7 = 0;
    sat.lnbFreqHigh = 5150;
    sat.lnbFreqLow = 5150;
    // Raising the count last makes the filled record part of the table.
    db.satelliteCount = k + 1;
    return Status::Ok();
}

// Checking for an empty satellite table first gives the specific "no satellite" refusal instead of
// CheckInUse's generic range message.
Status CheckAddTransponder(const ChannelDatabase& db, int satellite) {
    // A transponder must belong to a satellite in use.
    if (InUse(db.satelliteCount, db.satellites) == 0) {
        return Status::Error(StatusCode::kRefused, Translate(kStatusNoSatellite));
    }
    if (Status status = CheckInUse(db, Table::kSatellites, satellite); !status.ok()) {
        return status;
    }
    if (static_cast<int>(db.transponderCount) >= TransponderLimit(db)) {
        return Status::Error(
            StatusCode::kOverCapacity,
            TranslateFormat(kStatusTransponderTableFull, {std::to_string(TransponderLimit(db))}));
    }
    return Status::Ok();
}

// `transponder` == -1 adds a new record under `satellite`. Any other value edits that record's
// frequency, symbol rate and polarization only, and `satellite` is ignored. Inputs are masked to
// field width: frequency 70000 is stored as 70000 & 0xFFFF = 4464, and polarization 5 becomes 5 &
// 3 = 1.
Status StoreTransponder(ChannelDatabase& db, int frequencyMhz, int symbolRate, int polarization,
                        int satellite, int transponder) {
    const auto frequency = static_cast<uint16_t>(frequencyMhz & 0xFFFF);
    const auto rate = static_cast<uint16_t>(symbolRate & 0xFFFF);
    const auto pol = static_cast<uint32_t>(polarization) & 0x3u;

    if (transponder != -1) {
        if (Status status = CheckInUse(db, Table::kTransponders, transponder); !status.ok()) {
            return status;
        }
        TransponderRecord& t = db.transponders[static_cast<size_t>(transponder)];
        const TransponderRecord before = t;
        t.frequencyMhz = frequency;
        t.symbolRate = rate;
        t.setPolarization(pol);
        // Reports Unchanged when the masked values equal what was stored.
        return SameBytes(before, t) ? Status::Unchanged() : Status::Ok();
    }

    // The new record takes position transponderCount, which has just been checked against the
    // limit.
    if (Status status = CheckAddTransponder(db, satellite); !status.ok()) return status;
    const int k = db.transponderCount;

    TransponderRecord& t = db.transponders[static_cast<size_t>(k)];
    t.setTpExtra1(0);
    // The satellite index is kept to 9 bits, so it holds 0 to 511.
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
    return Status::Ok();
}

// The name is checked only when `info` carries one, so edits without a name skip the degree-byte
// check.
Status ApplySatelliteInfo(ChannelDatabase& db, int satellite, const SatelliteInfo& info,
                          const CodePage& codePage) {
    if (Status status = CheckInUse(db, Table::kSatellites, satellite); !status.ok()) {
        return status;
    }
    if (info.name) {
        if (Status status = CheckSatelliteName(db.activeModel, *info.name, codePage);
            !status.ok()) {
            return status;
        }
    }
    SatelliteRecord& sat = db.satellites[static_cast<size_t>(satellite)];
    const SatelliteRecord before = sat;
    fields::StoreControlValues(info, sat);
    return SameBytes(before, sat) ? Status::Unchanged() : Status::Ok();
}

// Validates the index before copying the record, so a bad index changes nothing.
Status ApplyProgramInfo(ChannelDatabase& db, int program, const ProgramInfo& info) {
    if (Status status = CheckInUse(db, Table::kPrograms, program); !status.ok()) return status;
    ProgramRecord& p = db.programs[static_cast<size_t>(program)];
    const ProgramRecord before = p;
    fields::StoreControlValues(info, p);
    return SameBytes(before, p) ? Status::Unchanged() : Status::Ok();
}

// Uses two passes. The first validates every index and joins all refusals with "; ", so one bad
// index stops the whole batch before any record changes. The second applies `info` to each program
// and returns Ok if any one changed. An empty span gives Unchanged. A duplicate index is applied
// again and finds nothing new.
Status ApplyProgramsInfo(ChannelDatabase& db, std::span<const int> programs,
                         const ProgramInfo& info) {
    std::string refusal;
    for (int program : programs) {
        const Status status = CheckInUse(db, Table::kPrograms, program);
        if (status.ok()) continue;
        if (!refusal.empty()) refusal += "; ";
        refusal += status.message();
    }
    if (!refusal.empty()) return Status::Error(StatusCode::kInvalidArgument, std::move(refusal));
    bool changed = false;
    for (int program : programs) changed |= ApplyProgramInfo(db, program, info).changed();
    return changed ? Status::Ok() : Status::Unchanged();
}

// TV takes the TV type, or an unknown type with a nonzero video PID. Radio and unknown types
// without video go to the Radio list.
int ProgramListSlot(int serviceType, uint16_t videoPid) {
    const bool tv = serviceType == kServiceTv || (serviceType == kServiceUnknown && videoPid != 0);
    return tv ? kTvListSlot : kRadioListSlot;
}

// Checks, in order, the program table's capacity, that the all-programs slot is among the groups
// in use, and that the lists the new entry joins have room below the model's entry limit.
Status CheckAddProgram(const ChannelDatabase& db, int listSlot) {
    if (InUse(db.programCount, db.programs) >= ProgramLimit(db)) {
        return Status::Error(
            StatusCode::kOverCapacity,
            TranslateFormat(kStatusProgramTableFull, {std::to_string(ProgramLimit(db))}));
    }
    if (InUse(db.groupCount, db.groups) <= kAllProgramsSlot) {
        return Status::Error(StatusCode::kRefused, Translate(kStatusNoProgramLists));
    }
    const int entryLimit = GroupEntryLimit(db);
    auto full = [&](int slot) { return db.groups[static_cast<size_t>(slot)].count >= entryLimit; };
    int refused = -1;
    // A full all-programs list refuses first, since every new program is appended there too.
    if (full(kAllProgramsSlot)) {
        refused = kAllProgramsSlot;
    } else if (listSlot >= 0 ? full(listSlot) : full(kTvListSlot) && full(kRadioListSlot)) {
        refused = listSlot >= 0 ? listSlot : kTvListSlot;
    }
    if (refused < 0) return Status::Ok();
    const char* list = refused == kTvListSlot      ? QT_TRANSLATE_NOOP("sonvik", "TV")
                       : refused == kRadioListSlot ? QT_TRANSLATE_NOOP("sonvik", "Radio")
                                                   : QT_TRANSLATE_NOOP("sonvik", "All-programs");
    return Status::Error(
        StatusCode::kOverCapacity,
        TranslateFormat(kStatusProgramListFull, {Translate(list), std::to_string(entryLimit)}));
}

// Validates the type range, the transponder index and list room before any write. It then fills
// the record at the in-use count, appends it to its TV or Radio list and to the all-programs list,
// and marks the transponder's satellite as in use.
Status AddProgram(ChannelDatabase& db, const NewProgram& program) {
    if (program.serviceType < kServiceUnknown || program.serviceType > kServiceRadio) {
        return Status::Error(
            StatusCode::kInvalidArgument,
            TranslateFormat(QT_TRANSLATE_NOOP("sonvik",
                                              "the type must be 0 (UNKNOWN), 1 (TV) or "
                                              "2 (RADIO), not %1"),
                            {std::to_string(program.serviceType)}));
    }
    if (Status status = CheckInUse(db, Table::kTransponders, program.transponder); !status.ok()) {
        return status;
    }
    const int listSlot = ProgramListSlot(program.serviceType, program.videoPid);
    if (Status status = CheckAddProgram(db, listSlot); !status.ok()) return status;

    const int n = InUse(db.programCount, db.programs);
    ProgramRecord& p = db.programs[static_cast<size_t>(n)];
    p.setLock(program.lock ? 1 : 0);
    edit::StoreName(p.name, sizeof p.name, program.name);
    p.setTransponderIndex(static_cast<uint32_t>(program.transponder));
    // A negative age limit means none and stores kNoAgeLimit.
    p.setAgeLimit(program.ageLimit < 0 ? kNoAgeLimit : static_cast<uint32_t>(program.ageLimit));
    p.setAudioPid(program.audioPid);
    // A scrambled program stores 2 and a free one stores 1.
    p.setCas(program.cas ? 2 : 1);
    p.pcrPid = program.pcrPid;
    p.setServiceType(static_cast<uint32_t>(program.serviceType));
    p.teletextPid = program.teletextPid;
    p.videoPid = program.videoPid;
    p.pmtPid = program.pmtPid;
    p.serviceId = program.serviceId;
    p.setProgExtra1(0);
    p.setAudioPidCount(1);
    p.setProgExtra2(0);
    p.auxPid = kNullPid;
    db.programCount = n + 1;
    // CheckAddProgram has confirmed room for this listSlot and for the all-programs slot, as
    // Append requires.
    Append(db.groups[static_cast<size_t>(listSlot)], n);
    Append(db.groups[kAllProgramsSlot], n);

    const uint32_t satellite =
        db.transponders[static_cast<size_t>(program.transponder)].satelliteIndex();
    // The transponder's 9-bit satellite index can point past the satellites in use, so it is only
    // followed when it lies inside them.
    if (static_cast<int>(satellite) < InUse(db.satelliteCount, db.satellites))
        db.satellites[satellite].setInUse(1);
    return Status::Ok();
}

}  // namespace sonvik
