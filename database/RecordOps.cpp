// Adding records and storing the fields the pages edit.
#include <algorithm>
#include <cstring>

#include "database/EditOps.h"
#include "database/EditSupport.h"
#include "database/ModelImage.h"

namespace sonvik {
namespace {

int Limit(uint32_t modelLimit, int tableSize) {
    return std::min(static_cast<int>(std::min<uint32_t>(modelLimit, 0x7FFFFFFF)), tableSize);
}

// "Age Limit" with no item selected writes all five bits.
constexpr uint32_t kNoAgeLimit = 31;

template <typename Record>
bool SameBytes(const Record& a, const Record& b) {
    return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

void Append(FavoriteGroup& group, int program) {
    group.programIndices[group.count] = static_cast<uint16_t>(program);
    ++group.count;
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
    return GroupIndexSlotsOf(db.activeModel);
}

bool AddSatellite(ChannelDatabase& db, std::span<const uint8_t> name) {
    ReceiverSettings& s = db.settings;
    const int k = InUse(db.satelliteCount, db.satellites);
    if (k >= SatelliteLimit(db)) return false;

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
    db.satelliteCount = k + 1;
    return true;
}

bool StoreTransponder(ChannelDatabase& db, int frequencyMhz, int symbolRate, int polarization,
                      int satellite, int transponder) {
    const auto frequency = static_cast<uint16_t>(frequencyMhz & 0xFFFF);
    const auto rate = static_cast<uint16_t>(symbolRate & 0xFFFF);
    const auto pol = static_cast<uint32_t>(polarization) & 0x3u;

    if (transponder != -1) {
        if (transponder < 0 || transponder >= InUse(db.transponderCount, db.transponders))
            return false;
        TransponderRecord& t = db.transponders[static_cast<size_t>(transponder)];
        t.frequencyMhz = frequency;
        t.symbolRate = rate;
        t.setPolarization(pol);
        return true;
    }

    const int k = InUse(db.transponderCount, db.transponders);
    if (k >= TransponderLimit(db)) return false;
    // A transponder must belong to a satellite in use.
    if (satellite < 0 || satellite >= InUse(db.satelliteCount, db.satellites)) return false;

    TransponderRecord& t = db.transponders[static_cast<size_t>(k)];
    t.setTpExtra1(0);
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
    return true;
}

bool ApplySatelliteInfo(ChannelDatabase& db, int satellite, const SatelliteInfo& info) {
    if (satellite < 0 || satellite >= InUse(db.satelliteCount, db.satellites)) return false;
    SatelliteRecord& sat = db.satellites[static_cast<size_t>(satellite)];
    const SatelliteRecord before = sat;
    fields::StoreControlValues(info, sat);
    return !SameBytes(before, sat);
}

bool ApplyProgramInfo(ChannelDatabase& db, int program, const ProgramInfo& info) {
    if (program < 0 || program >= InUse(db.programCount, db.programs)) return false;
    ProgramRecord& p = db.programs[static_cast<size_t>(program)];
    const ProgramRecord before = p;
    fields::StoreControlValues(info, p);
    return !SameBytes(before, p);
}

int ProgramListSlot(int serviceType, uint16_t videoPid) {
    const bool tv = serviceType == kServiceTv || (serviceType == kServiceUnknown && videoPid != 0);
    return tv ? kTvListSlot : kRadioListSlot;
}

AddProgramResult CheckAddProgram(const ChannelDatabase& db, int listSlot, int* fullSlot) {
    if (InUse(db.programCount, db.programs) >= ProgramLimit(db))
        return AddProgramResult::kTableFull;
    if (InUse(db.groupCount, db.groups) <= kAllProgramsSlot) return AddProgramResult::kNoLists;
    const int entryLimit = GroupEntryLimit(db);
    auto full = [&](int slot) { return db.groups[static_cast<size_t>(slot)].count >= entryLimit; };
    int refused = -1;
    if (full(kAllProgramsSlot)) {
        refused = kAllProgramsSlot;
    } else if (listSlot >= 0 ? full(listSlot) : full(kTvListSlot) && full(kRadioListSlot)) {
        refused = listSlot >= 0 ? listSlot : kTvListSlot;
    }
    if (refused < 0) return AddProgramResult::kAdded;
    if (fullSlot) *fullSlot = refused;
    return AddProgramResult::kListFull;
}

AddProgramResult AddProgram(ChannelDatabase& db, const NewProgram& program, int* fullSlot) {
    if (program.serviceType < kServiceUnknown || program.serviceType > kServiceRadio) {
        return AddProgramResult::kBadServiceType;
    }
    if (program.transponder < 0 ||
        program.transponder >= InUse(db.transponderCount, db.transponders)) {
        return AddProgramResult::kTransponderNotInUse;
    }
    const int listSlot = ProgramListSlot(program.serviceType, program.videoPid);
    if (const AddProgramResult check = CheckAddProgram(db, listSlot, fullSlot);
        check != AddProgramResult::kAdded) {
        return check;
    }

    const int n = InUse(db.programCount, db.programs);
    ProgramRecord& p = db.programs[static_cast<size_t>(n)];
    p.setLock(program.lock ? 1 : 0);
    edit::StoreName(p.name, sizeof p.name, program.name);
    p.setTransponderIndex(static_cast<uint32_t>(program.transponder));
    p.setAgeLimit(program.ageLimit < 0 ? kNoAgeLimit : static_cast<uint32_t>(program.ageLimit));
    p.setAudioPid(program.audioPid);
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
    Append(db.groups[static_cast<size_t>(listSlot)], n);
    Append(db.groups[kAllProgramsSlot], n);

    const uint32_t satellite =
        db.transponders[static_cast<size_t>(program.transponder)].satelliteIndex();
    if (static_cast<int>(satellite) < InUse(db.satelliteCount, db.satellites))
        db.satellites[satellite].setInUse(1);
    return AddProgramResult::kAdded;
}

}  // namespace sonvik
