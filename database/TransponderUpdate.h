// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Brings the transponders of our satellites up to date from a published
// transponder list as one edit. The whole update is planned first, so the
// counts a dialog shows and a report prints are those of the plan that is
// applied; the capacity is checked on the final count before anything changes.
#include <optional>
#include <string>
#include <vector>

#include "database/ChannelDatabase.h"
#include "database/Status.h"
#include "database/TransponderList.h"

namespace sonvik {

// Which listed satellite one of ours takes.
struct SatelliteChoice {
    enum class Source {
        kName,     // the one at the position its name gives, if they share a transponder
        kHand,     // the one the user chose, whatever the name says
        kLeftOut,  // none: the satellite is not updated
    };
    Source source = Source::kName;
    std::optional<int> namePosition;  // kName: tenths of a degree, east positive
    int listed = -1;                  // kHand: index into the list's satellites

    static SatelliteChoice ByName(std::optional<int> position);
    static SatelliteChoice ByHand(int listed);
    static SatelliteChoice LeftOut();
};

enum class UpdateOutcome {
    kUpdated,
    kNoPositionInName,
    kNoListedAtPosition,
    kNoTransponderInCommon,
    kLeftOut,
};

// The update of one satellite of ours. Only a satellite with the outcome
// kUpdated changes; the others keep every count 0.
struct SatelliteUpdate {
    UpdateOutcome outcome = UpdateOutcome::kLeftOut;
    int position = 0;  // kNoListedAtPosition: the position its name gives
    int listed = -1;   // the listed satellite taken (kNoTransponderInCommon: the one refused)
    int updated = 0;   // matched, with a new frequency or symbol rate
    int unchanged = 0;
    int added = 0;
    int missing = 0;          // ours the list does not have: kept, or removed with remove missing
    int missingPrograms = 0;  // the programs on those
    int circular = 0;         // ours polarized circularly: never matched, always kept

    struct Change {
        int transponder;
        uint16_t frequencyMhz;
        uint16_t symbolRate;
    };
    std::vector<Change> changes;           // the updated ones, in table order
    std::vector<int> missingTransponders;  // table indices, ascending
    std::vector<int> appended;             // the listed satellite's transponders, file order

    // Kept in the report: the circular ones, and without remove missing the missing ones.
    int Kept(bool removeMissing) const { return circular + (removeMissing ? 0 : missing); }
};

struct UpdateTotals {
    int satellitesUpdated = 0;
    int updated = 0;
    int unchanged = 0;
    int added = 0;
    int kept = 0;
    int removed = 0;
    int removedPrograms = 0;
    int missing = 0;          // what remove missing would remove, whether chosen or not
    int missingPrograms = 0;  // and the programs that would go with them
    int finalCount = 0;       // transponders after the update
    int limit = 0;            // the most the model holds
};

class TransponderUpdate {
public:
    // Plans every satellite of `db` with its entry of `choices` (by index; a
    // satellite beyond them goes by a name without a position).
    // REQUIRES: `db` and `list` outlive the plan, and `db` does not change
    // while the plan is in use.
    TransponderUpdate(const ChannelDatabase& db, const TransponderList& list,
                      std::vector<SatelliteChoice> choices, bool removeMissing);

    int satelliteCount() const { return static_cast<int>(plans_.size()); }
    const SatelliteChoice& choice(int satellite) const;
    const SatelliteUpdate& plan(int satellite) const;
    // Re-plans that one satellite; the others keep their plans.
    void Choose(int satellite, const SatelliteChoice& choice);
    bool removeMissing() const { return removeMissing_; }
    void setRemoveMissing(bool on) { removeMissing_ = on; }

    UpdateTotals Totals() const;
    // Refused when the final count is beyond what the model holds
    // ("4003 transponders; model 0x600005 holds at most 4000").
    Status Check() const;
    // Applies the plan to the database it was planned on: the matched
    // transponders updated; then, with remove missing, the missing ones of
    // every updated satellite deleted with their programs, highest index
    // first; then the new ones appended, satellite by satellite in table
    // order, each in the file's order. A refusal changes nothing.
    Status Apply(ChannelDatabase& db) const;

private:
    struct Key {
        uint32_t key;  // polarization << 16 | frequency
        int index;     // into the listed satellite's transponders
    };
    SatelliteUpdate Plan(int satellite, const SatelliteChoice& choice) const;
    void Match(int satellite, int listed, SatelliteUpdate& plan) const;
    Status RunEdits(ChannelDatabase& db, const std::vector<int>& deletions) const;

    const ChannelDatabase* db_;
    const TransponderList* list_;
    bool removeMissing_;
    int transponderCount_;
    std::vector<std::vector<int>> ours_;    // per satellite: its transponders, table order
    std::vector<int> programsOn_;           // per transponder: the programs on it
    std::vector<std::vector<Key>> sorted_;  // per listed satellite: its transponders by key
    std::vector<SatelliteChoice> choices_;
    std::vector<SatelliteUpdate> plans_;
};

// "12 programs", "1 transponder": a count and its noun in the user's language.
std::string ProgramsText(int n);
std::string TranspondersText(int n);
// "Read S satellites, T transponders (K skipped, D duplicates dropped)".
std::string ListSummaryText(const TransponderList& list);
// "3 updated, 58 unchanged, 41 added, 2 kept"; with remove missing
// "..., 2 removed (5 programs)" and the kept ones when there are any.
std::string SatelliteUpdateText(const SatelliteUpdate& plan, bool removeMissing);
// Why a satellite is not updated: "no position in the name", "no <sat> at
// 130", "no transponder in common; choose by hand", "left out".
std::string OutcomeText(const SatelliteUpdate& plan);

}  // namespace sonvik
