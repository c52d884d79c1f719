// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "database/Import.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

#include "database/EditOps.h"
#include "database/EditSupport.h"
#include "database/Matching.h"
#include "database/ModelConversion.h"
#include "database/ModelImage.h"
#include "database/SatelliteNames.h"

namespace sonvik {
namespace {

using match::kNone;

// The satellite name field of the active model.
size_t SatelliteNameLength(const ChannelDatabase& db) {
    // Zero means the model sets no shorter field, so the whole record field is used; otherwise the
    // smaller of the two lengths.
    const uint32_t model = db.capacity.satelliteNameLength;
    return model == 0 ? size_t{kSatelliteNameLength}
                      : std::min<size_t>(model, size_t{kSatelliteNameLength});
}

// Programs pair by service ID on matched transponders only: a name says
// nothing about whether a channel is already here.
match::DatabaseMatch Match(const ChannelDatabase& db, const ChannelDatabase& other,
                           const CodePage& codePage) {
    match::MatchOptions options;
    options.programNames = false;
    // Satellite names are compared as cut to our model's field, the length at which imported names
    // will be stored.
    options.bSatelliteNameLength = SatelliteNameLength(db);
    options.codePage = &codePage;
    return match::MatchDatabases(db, other, options);
}

// The slot must be a valid index into the group array; only its entries in use are returned.
std::span<const uint16_t> Entries(const ChannelDatabase& db, int slot) {
    const FavoriteGroup& g = db.groups[static_cast<size_t>(slot)];
    return {g.programIndices, static_cast<size_t>(InUse(g.count, g.programIndices))};
}

// Everything an import appends, worked out before anything changes. Indices
// of the other database map to ours (kNone: not imported).
struct Plan {
    // One entry per record of the other in use, holding our index or kNone.
    std::vector<int> satellites, transponders, programs;
    std::vector<int> newSatellites, newTransponders, newPrograms;  // the other's, in order
    // Programs under chosen satellites that matched one of ours, so they are not appended again.
    int alreadyThere = 0;
    // The programs of ours each list gains, by our slot, created groups included.
    std::array<std::vector<uint16_t>, kMaxGroups> added;
    // The groups created: our slot and the other's slot it copies.
    std::vector<std::pair<int, int>> created;
    // Favourite groups that had entries to give but no partner here and no free slot left.
    int groupsSkipped = 0;
};

// The chosen satellites: each its partner here, or the next new index.
void PlanRecords(const ChannelDatabase& db, const ChannelDatabase& other,
                 const std::vector<uint8_t>& chosen, const match::DatabaseMatch& m, Plan& plan) {
    // `next` starts at our count, so new satellites take consecutive indices after ours in the
    // other's order: with 3 of ours and the other's 0 and 2 new, they become 3 and 4.
    const int satellites = InUse(other.satelliteCount, other.satellites);
    plan.satellites.assign(static_cast<size_t>(satellites), kNone);
    for (int s = 0, next = InUse(db.satelliteCount, db.satellites); s < satellites; ++s) {
        if (!chosen[size_t(s)]) continue;
        int& ours = plan.satellites[size_t(s)];
        ours = m.satellites.partnerOfB(s);
        if (ours == kNone) {
            ours = next++;
            plan.newSatellites.push_back(s);
        }
    }
    const int transponders = InUse(other.transponderCount, other.transponders);
    plan.transponders.assign(static_cast<size_t>(transponders), kNone);
    for (int t = 0, next = InUse(db.transponderCount, db.transponders); t < transponders; ++t) {
        const auto s = static_cast<int>(other.transponders[size_t(t)].satelliteIndex());
        // A transponder whose satellite is out of range or not chosen stays kNone, and so, below,
        // do all its programs.
        if (s >= satellites || plan.satellites[size_t(s)] == kNone) continue;
        int& ours = plan.transponders[size_t(t)];
        ours = m.transponders.partnerOfB(t);
        if (ours == kNone) {
            ours = next++;
            plan.newTransponders.push_back(t);
        }
    }
    const int programs = InUse(other.programCount, other.programs);
    plan.programs.assign(static_cast<size_t>(programs), kNone);
    for (int p = 0, next = InUse(db.programCount, db.programs); p < programs; ++p) {
        const auto t = static_cast<int>(other.programs[size_t(p)].transponderIndex());
        if (t >= transponders || plan.transponders[size_t(t)] == kNone) continue;
        int& ours = plan.programs[size_t(p)];
        // A matched program maps to its partner; only unmatched ones get new indices after our
        // programs.
        ours = m.programs.partnerOfB(p);
        if (ours == kNone) {
            ours = next++;
            plan.newPrograms.push_back(p);
        } else {
            ++plan.alreadyThere;
        }
    }
}

// The TV, Radio and All-programs lists take the appended programs; the
// favourite groups every program now ours that they lack.
void PlanLists(const ChannelDatabase& db, const ChannelDatabase& other, bool groups, Plan& plan) {
    const int otherPrograms = InUse(other.programCount, other.programs);
    std::vector<uint8_t> appended(static_cast<size_t>(otherPrograms), 0);
    // Every new program goes to All-programs, in the other's order.
    for (int p : plan.newPrograms) {
        appended[size_t(p)] = 1;
        plan.added[kAllProgramsSlot].push_back(static_cast<uint16_t>(plan.programs[size_t(p)]));
    }
    // TV and Radio gain only new programs, in the order of the other's same list and each once;
    // programs that matched ours are not added. A slot the other lacks is skipped.
    for (int slot : {kTvListSlot, kRadioListSlot}) {
        if (slot >= InUse(other.groupCount, other.groups)) continue;
        std::vector<uint8_t> seen(appended.size(), 0);
        for (uint16_t p : Entries(other, slot)) {
            if (p >= otherPrograms || !appended[p] || seen[p]) continue;
            seen[p] = 1;
            plan.added[size_t(slot)].push_back(static_cast<uint16_t>(plan.programs[p]));
        }
    }
    if (!groups) return;

    // Our favourite group of the same name, k-th to k-th, as they stand now.
    std::array<int, kMaxGroups> partner;
    partner.fill(kNone);
    const int firstFavorite = FirstFavoriteSlot(other);
    for (const match::ListPair& pair : match::PairLists(db, other)) {
        // Only pairs whose slot in the other is a favourite group are kept.
        if (pair.slotB >= firstFavorite) partner[size_t(pair.slotB)] = pair.slotA;
    }
    const int programsAfter =
        InUse(db.programCount, db.programs) + static_cast<int>(plan.newPrograms.size());
    // Each created group takes the next slot after ours, in the order FavoriteSlots yields them.
    int freeSlot = InUse(db.groupCount, db.groups);
    for (int slotB : match::FavoriteSlots(other)) {
        std::vector<uint16_t> ours;
        for (uint16_t p : Entries(other, slotB)) {
            if (p < otherPrograms && plan.programs[p] != kNone) {
                ours.push_back(static_cast<uint16_t>(plan.programs[p]));
            }
        }
        // A group none of whose programs were imported or matched creates nothing and does not
        // count as skipped.
        if (ours.empty()) continue;
        int slot = partner[size_t(slotB)];
        if (slot == kNone) {
            if (freeSlot >= GroupLimit(db)) {
                ++plan.groupsSkipped;
                continue;
            }
            slot = freeSlot++;
            plan.created.emplace_back(slot, slotB);
        }
        // What the group lists already, and what it gains, each once.
        std::vector<uint8_t> listed(static_cast<size_t>(programsAfter), 0);
        // A created slot has no entries yet, so only slots already in use are read for what they
        // list.
        if (slot < InUse(db.groupCount, db.groups)) {
            for (uint16_t p : Entries(db, slot)) {
                if (p < programsAfter) listed[p] = 1;
            }
        }
        // `ours` holds matched programs as well as new ones, so a favourite group also gains
        // channels that were already here.
        for (uint16_t p : ours) {
            if (listed[p]) continue;
            listed[p] = 1;
            plan.added[size_t(slot)].push_back(p);
        }
    }
}

// One line per capacity the result would exceed or new name the model would
// not read back; empty when everything fits.
std::vector<std::string> Misfits(const ChannelDatabase& db, const ChannelDatabase& other,
                                 const Plan& plan, const CodePage& codePage) {
    std::vector<std::string> misfits;
    const ModelCode model = db.activeModel;
    // A limit is checked only when something is added, so a table already over its limit does not
    // refuse an import that adds nothing to it. Example: 398 satellites, 3 new, limit 400 reports
    // 401.
    auto count = [&](int before, size_t added, const char* what, int limit) {
        const auto after = static_cast<uint32_t>(before + static_cast<int>(added));
        if (added > 0 && after > static_cast<uint32_t>(limit)) {
            misfits.push_back(CountMisfit(after, what, model, static_cast<uint32_t>(limit)));
        }
    };
    count(InUse(db.satelliteCount, db.satellites), plan.newSatellites.size(),
          QT_TRANSLATE_NOOP("sonvik", "satellites"), SatelliteLimit(db));
    count(InUse(db.transponderCount, db.transponders), plan.newTransponders.size(),
          QT_TRANSLATE_NOOP("sonvik", "transponders"), TransponderLimit(db));
    count(InUse(db.programCount, db.programs), plan.newPrograms.size(),
          QT_TRANSLATE_NOOP("sonvik", "programs"), ProgramLimit(db));
    const int slots = GroupEntryLimit(db);
    for (int slot = 0; slot < kMaxGroups; ++slot) {
        const std::vector<uint16_t>& added = plan.added[size_t(slot)];
        if (added.empty()) continue;
        // A created slot starts from 0 entries; existing slots from what they list now.
        const int before =
            slot < InUse(db.groupCount, db.groups)
                ? InUse(db.groups[size_t(slot)].count, db.groups[size_t(slot)].programIndices)
                : 0;
        const int after = before + static_cast<int>(added.size());
        if (after > slots) {
            misfits.push_back(TranslateFormat(
                QT_TRANSLATE_NOOP("sonvik", "%1 entries in list %2; %3 holds at most %4"),
                {std::to_string(after), std::to_string(slot), Translate(ModelName(model)),
                 std::to_string(slots)}));
        }
    }
    const size_t length = SatelliteNameLength(db);
    for (int s : plan.newSatellites) {
        // Each new satellite's name is cut on a copy just as Carry will cut it, then tested for
        // whether the model reads it back.
        SatelliteRecord stored = other.satellites[size_t(s)];
        CutSatelliteName(stored, length, codePage);
        std::string misfit =
            SatelliteNameMisfit(model, s, FieldText(stored.name, sizeof stored.name), codePage);
        if (!misfit.empty()) misfits.push_back(std::move(misfit));
    }
    return misfits;
}

// Entries are written from `count` on; the caller has already checked the room against the limit.
void Append(FavoriteGroup& group, std::span<const uint16_t> programs) {
    std::copy(programs.begin(), programs.end(), group.programIndices + group.count);
    group.count = static_cast<uint16_t>(group.count + programs.size());
}

// REQUIRES: the plan passed Misfits, so nothing here is refused.
Status Carry(ChannelDatabase& db, const ChannelDatabase& other, const Plan& plan,
             const CodePage& codePage) {
    // Records go in table order so that each transponder and program can be renumbered through the
    // plan's maps before groups refer to them.
    const size_t nameLength = SatelliteNameLength(db);
    int n = InUse(db.satelliteCount, db.satellites);
    for (int s : plan.newSatellites) {
        SatelliteRecord& satellite = db.satellites[size_t(n++)];
        satellite = other.satellites[size_t(s)];
        CutSatelliteName(satellite, nameLength, codePage);
    }
    db.satelliteCount = n;

    n = InUse(db.transponderCount, db.transponders);
    for (int t : plan.newTransponders) {
        TransponderRecord& transponder = db.transponders[size_t(n++)];
        transponder = other.transponders[size_t(t)];
        // The copy still holds the other's satellite index, which plan.satellites turns into ours;
        // it is never kNone, since only transponders of chosen satellites were planned.
        transponder.setSatelliteIndex(
            static_cast<uint32_t>(plan.satellites[transponder.satelliteIndex()]));
    }
    db.transponderCount = n;

    // The audio PIDs and languages the model does not store are dropped, as
    // its image would drop them; the count stays as the other has it.
    const auto audioPids = static_cast<size_t>(AudioPidsOf(db.activeModel));
    n = InUse(db.programCount, db.programs);
    for (int p : plan.newPrograms) {
        ProgramRecord& program = db.programs[size_t(n++)];
        program = other.programs[size_t(p)];
        program.setTransponderIndex(
            static_cast<uint32_t>(plan.transponders[program.transponderIndex()]));
        // Slots from the model's audio PID count up to kAudioPids are zeroed, with three language
        // bytes cleared for each.
        std::fill(program.audioPids + audioPids, program.audioPids + kAudioPids, uint16_t{0});
        std::memset(program.audioLang[audioPids], 0, 3 * (size_t{kAudioPids} - audioPids));
    }
    db.programCount = n;

    // AddGroup appends at our group count, giving the same slots PlanLists handed out, since both
    // start at that count and go up in the same order; names come from the other's groups.
    for (const auto& [slot, slotB] : plan.created) {
        const FavoriteGroup& from = other.groups[size_t(slotB)];
        if (Status status = AddGroup(db, FieldText(from.name, sizeof from.name)); !status.ok()) {
            return status;
        }
    }
    // Every slot is appended to; an empty plan entry adds nothing.
    for (int slot = 0; slot < kMaxGroups; ++slot) {
        Append(db.groups[size_t(slot)], plan.added[size_t(slot)]);
    }
    return Status::Ok();
}

}  // namespace

std::string ImportReportText(const ImportReport& r) {
    return TranslateFormat(
        QT_TRANSLATE_NOOP("sonvik",
                          "Imported %1 satellites, %2 transponders, %3 programs (%4 already "
                          "there), %5 group entries; %6 groups created, %7 groups skipped"),
        {std::to_string(r.satellites), std::to_string(r.transponders), std::to_string(r.programs),
         std::to_string(r.alreadyThere), std::to_string(r.groupEntries),
         std::to_string(r.groupsCreated), std::to_string(r.groupsSkipped)});
}

// Per satellite of the other: how many programs sit on its transponders and how many of them match
// ours. A program without a transponder, or whose satellite index is out of range, is not counted.
std::vector<ImportTally> TallyImport(const ChannelDatabase& db, const ChannelDatabase& other,
                                     const CodePage& codePage) {
    const match::DatabaseMatch m = Match(db, other, codePage);
    std::vector<ImportTally> tallies(
        static_cast<size_t>(InUse(other.satelliteCount, other.satellites)));
    for (int p = 0; p < InUse(other.programCount, other.programs); ++p) {
        const TransponderRecord* transponder = match::TransponderOf(other, p);
        if (!transponder) continue;
        const uint32_t s = transponder->satelliteIndex();
        if (s >= tallies.size()) continue;
        ++tallies[s].programs;
        if (m.programs.partnerOfB(p) != kNone) ++tallies[s].alreadyThere;
    }
    return tallies;
}

Status ImportFrom(ChannelDatabase& db, const ChannelDatabase& other, const ImportChoice& choice,
                  const CodePage& codePage, ImportReport* report) {
    // Cleared first, so every refusal leaves a report of zeros.
    if (report) *report = {};
    // PlanLists and Carry write into the TV, Radio and All-programs slots, so all of them must be
    // in use.
    if (InUse(db.groupCount, db.groups) <= kAllProgramsSlot) {
        return Status::Error(
            StatusCode::kRefused,
            Translate(QT_TRANSLATE_NOOP(
                "sonvik",
                "Import refused: the database has no TV, Radio and All-programs lists.")));
    }
    // Without a choice every satellite starts chosen; with one they start unchosen and each listed
    // index is checked and set, duplicates being harmless.
    std::vector<uint8_t> chosen(static_cast<size_t>(InUse(other.satelliteCount, other.satellites)),
                                !choice.satellites);
    if (choice.satellites) {
        for (int s : *choice.satellites) {
            if (Status status = CheckInUse(other, Table::kSatellites, s); !status.ok()) {
                return status;
            }
            chosen[size_t(s)] = 1;
        }
    }

    Plan plan;
    // Planning and the capacity check change nothing, so a refusal leaves the database as it was.
    PlanRecords(db, other, chosen, Match(db, other, codePage), plan);
    PlanLists(db, other, choice.groups, plan);
    if (const std::vector<std::string> misfits = Misfits(db, other, plan, codePage);
        !misfits.empty()) {
        std::string message =
            TranslateFormat(QT_TRANSLATE_NOOP("sonvik", "The import does not fit %1:"),
                            {Translate(ModelName(db.activeModel))});
        for (const std::string& misfit : misfits) message += "\n" + misfit;
        return Status::Error(StatusCode::kOverCapacity, std::move(message));
    }

    int groupEntries = 0;
    // Only slots after All-programs count as group entries in the report.
    for (int slot = 0; slot < kMaxGroups; ++slot) {
        if (slot > kAllProgramsSlot)
            groupEntries += static_cast<int>(plan.added[size_t(slot)].size());
    }
    if (report) {
        report->satellites = static_cast<int>(plan.newSatellites.size());
        report->transponders = static_cast<int>(plan.newTransponders.size());
        report->programs = static_cast<int>(plan.newPrograms.size());
        report->alreadyThere = plan.alreadyThere;
        report->groupEntries = groupEntries;
        report->groupsCreated = static_cast<int>(plan.created.size());
        report->groupsSkipped = plan.groupsSkipped;
    }
    // A created group always gains entries, so groupEntries covers it. The report is filled even
    // when the result is Unchanged.
    const bool changes = !plan.newSatellites.empty() || !plan.newTransponders.empty() ||
                         !plan.newPrograms.empty() || groupEntries > 0;
    if (!changes) return Status::Unchanged();
    return Carry(db, other, plan, codePage);
}

}  // namespace sonvik
