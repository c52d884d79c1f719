// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "database/TransponderUpdate.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "database/EditOps.h"
#include "database/EditSupport.h"
#include "database/ModelImage.h"
#include "database/Texts.h"

namespace sonvik {
namespace {

// A transponder of ours with polarization 2 or 3 matches nothing.
bool Circular(const TransponderRecord& t) {
    return t.polarization() > 1;
}

// The polarization goes above bit 16 and the frequency fills the low 16 bits, so sorted keys group
// by polarization and then rise by frequency. A frequency window of one polarization is then one
// contiguous run. Example: horizontal (1) at 11778 MHz gives 65536 + 11778 = 77314.
uint32_t KeyOf(uint32_t polarization, uint32_t frequency) {
    return polarization << 16 | frequency;
}

// How near a transponder of ours may be to a listed one it takes in the second pass.
constexpr int kNearestMhz = 2;

// An editing operation refused a step of a plan that passed the checks.
Status Failed(const char* what, const Status& why) {
    // `what` is translated here, so callers pass the marked English text. The editing operation's
    // own message goes in the parentheses.
    return Status::Error(StatusCode::kRefused,
                         TranslateFormat(QT_TRANSLATE_NOOP("sonvik", "The update failed: %1 (%2)."),
                                         {Translate(what), why.message()}));
}

}  // namespace

// A linear search that returns the first satellite at `position`. It gives -1 for an empty list or
// when no satellite has that position.
int FindListedSatellite(const TransponderList& list, int position) {
    const auto found =
        std::find_if(list.satellites.begin(), list.satellites.end(),
                     [&](const ListedSatellite& s) { return s.position == position; });
    return found == list.satellites.end() ? -1 : static_cast<int>(found - list.satellites.begin());
}

// The source stays at its default, kName. A nullopt position makes Plan give kNoPositionInName.
SatelliteChoice SatelliteChoice::ByName(std::optional<int> position) {
    SatelliteChoice choice;
    choice.namePosition = position;
    return choice;
}

// The index is not checked here: Plan treats an index outside the list as left out.
SatelliteChoice SatelliteChoice::ByHand(int listed) {
    SatelliteChoice choice;
    choice.source = Source::kHand;
    choice.listed = listed;
    return choice;
}

SatelliteChoice SatelliteChoice::LeftOut() {
    SatelliteChoice choice;
    choice.source = Source::kLeftOut;
    return choice;
}

TransponderUpdate::TransponderUpdate(const ChannelDatabase& db, const TransponderList& list,
                                     std::vector<SatelliteChoice> choices, bool removeMissing)
    : db_(&db),
      list_(&list),
      removeMissing_(removeMissing),
      transponderCount_(InUse(db.transponderCount, db.transponders)),
      choices_(std::move(choices)) {
    // Each transponder index goes to its satellite's list in ascending order, so
    // missingTransponders comes out ascending. A transponder whose satellite index is beyond the
    // satellites in use is in no list, so it is never planned, matched or deleted.
    const int satellites = InUse(db.satelliteCount, db.satellites);
    ours_.resize(static_cast<size_t>(satellites));
    for (int t = 0; t < transponderCount_; ++t) {
        const auto s = db.transponders[static_cast<size_t>(t)].satelliteIndex();
        if (s < ours_.size()) ours_[s].push_back(t);
    }
    // Counts the programs on each transponder, for missingPrograms. A program naming a transponder
    // beyond those in use is not counted.
    programsOn_.assign(static_cast<size_t>(transponderCount_), 0);
    const int programs = InUse(db.programCount, db.programs);
    for (int p = 0; p < programs; ++p) {
        const auto t = db.programs[static_cast<size_t>(p)].transponderIndex();
        if (t < programsOn_.size()) ++programsOn_[t];
    }
    // One key vector per listed satellite, sorted by key. Match needs this order for lower_bound
    // and for its ascending scan of the window.
    sorted_.resize(list.satellites.size());
    for (size_t s = 0; s < list.satellites.size(); ++s) {
        const std::vector<ListedTransponder>& listed = list.satellites[s].transponders;
        std::vector<Key>& keys = sorted_[s];
        keys.reserve(listed.size());
        for (size_t i = 0; i < listed.size(); ++i) {
            keys.push_back(
                {KeyOf(listed[i].polarization, listed[i].frequencyMhz), static_cast<int>(i)});
        }
        std::sort(keys.begin(), keys.end(),
                  [](const Key& a, const Key& b) { return a.key < b.key; });
    }
    // resize pads missing choices with a name that has no position. It also drops any choices
    // beyond the satellite count.
    choices_.resize(static_cast<size_t>(satellites), SatelliteChoice::ByName(std::nullopt));
    plans_.reserve(static_cast<size_t>(satellites));
    // satelliteCount() is plans_.size(), so Choose's bounds check depends on there being one plan
    // per satellite in use.
    for (int s = 0; s < satellites; ++s)
        plans_.push_back(Plan(s, choices_[static_cast<size_t>(s)]));
}

const SatelliteChoice& TransponderUpdate::choice(int satellite) const {
    // at() throws std::out_of_range for an index outside the satellites.
    return choices_.at(static_cast<size_t>(satellite));
}

const SatelliteUpdate& TransponderUpdate::plan(int satellite) const {
    return plans_.at(static_cast<size_t>(satellite));
}

// An out-of-range satellite is ignored without any error. Totals and Apply read plans_ each time
// they run, so they see the new plan at once.
void TransponderUpdate::Choose(int satellite, const SatelliteChoice& choice) {
    if (satellite < 0 || satellite >= satelliteCount()) return;
    choices_[static_cast<size_t>(satellite)] = choice;
    plans_[static_cast<size_t>(satellite)] = Plan(satellite, choice);
}

SatelliteUpdate TransponderUpdate::Plan(int satellite, const SatelliteChoice& choice) const {
    SatelliteUpdate plan;
    const int listedCount = static_cast<int>(list_->satellites.size());
    switch (choice.source) {
        case SatelliteChoice::Source::kLeftOut:
            plan.outcome = UpdateOutcome::kLeftOut;
            return plan;
        // A hand choice inside the list is always kUpdated, even when no transponder matches. The
        // in-common test below applies only to choices by name.
        case SatelliteChoice::Source::kHand:
            if (choice.listed < 0 || choice.listed >= listedCount) {
                plan.outcome = UpdateOutcome::kLeftOut;
                return plan;
            }
            Match(satellite, choice.listed, plan);
            plan.outcome = UpdateOutcome::kUpdated;
            return plan;
        case SatelliteChoice::Source::kName:
            break;
    }
    if (!choice.namePosition) {
        plan.outcome = UpdateOutcome::kNoPositionInName;
        return plan;
    }
    // The position is stored before the lookup, so OutcomeText can show it when nothing is listed
    // there.
    plan.position = *choice.namePosition;
    const int listed = FindListedSatellite(*list_, plan.position);
    if (listed < 0) {
        plan.outcome = UpdateOutcome::kNoListedAtPosition;
        return plan;
    }
    Match(satellite, listed, plan);
    // A neighbouring band's entry may carry the name's position: one that
    // shares none of our transponders is left for the user to choose.
    const int linear = plan.updated + plan.unchanged + plan.missing;
    // Only linear transponders count here. A satellite with none, or with only circular ones, is
    // still updated. Example: three linear transponders, all missing, gives linear 3 with 0
    // matched, so the plan is refused. The reset clears every count and vector, so Totals and
    // Apply skip this plan; only position and listed are kept for the dialog.
    if (linear > 0 && plan.updated + plan.unchanged == 0) {
        const int position = plan.position;
        plan = SatelliteUpdate{};
        plan.outcome = UpdateOutcome::kNoTransponderInCommon;
        plan.position = position;
        plan.listed = listed;
        return plan;
    }
    plan.outcome = UpdateOutcome::kUpdated;
    return plan;
}

// Ours in two passes in table order, each listed transponder taken once:
// first the one of the same polarization and frequency, then the nearest of
// the same polarization within 2 MHz, the lower frequency on a tie.
void TransponderUpdate::Match(int satellite, int listed, SatelliteUpdate& plan) const {
    plan.listed = listed;
    const std::vector<ListedTransponder>& theirs =
        list_->satellites[static_cast<size_t>(listed)].transponders;
    const std::vector<Key>& keys = sorted_[static_cast<size_t>(listed)];
    const std::vector<int>& ours = ours_[static_cast<size_t>(satellite)];
    // `taken` stops one listed transponder from serving two of ours. match[i] holds the index into
    // `theirs` for ours_[i], or -1.
    std::vector<char> taken(theirs.size(), 0);
    std::vector<int> match(ours.size(), -1);
    const auto byKey = [](const Key& k, uint32_t key) { return k.key < key; };

    for (size_t i = 0; i < ours.size(); ++i) {
        const TransponderRecord& t = db_->transponders[static_cast<size_t>(ours[i])];
        if (Circular(t)) continue;
        const uint32_t key = KeyOf(t.polarization(), t.frequencyMhz);
        // Keys are looked up with lower_bound. If two of ours share a key, the second finds the
        // entry already taken and is left for the nearest pass.
        const auto at = std::lower_bound(keys.begin(), keys.end(), key, byKey);
        if (at != keys.end() && at->key == key && !taken[static_cast<size_t>(at->index)]) {
            taken[static_cast<size_t>(at->index)] = 1;
            match[i] = at->index;
        }
    }
    for (size_t i = 0; i < ours.size(); ++i) {
        const TransponderRecord& t = db_->transponders[static_cast<size_t>(ours[i])];
        if (Circular(t) || match[i] >= 0) continue;
        const int frequency = t.frequencyMhz;
        // Both ends are clamped to 0..0xFFFF so the frequency never borrows from or carries into
        // the polarization bits. The window therefore stays inside one polarization.
        const uint32_t low =
            KeyOf(t.polarization(), static_cast<uint32_t>(std::max(frequency - kNearestMhz, 0)));
        const uint32_t high = KeyOf(
            t.polarization(), static_cast<uint32_t>(std::min(frequency + kNearestMhz, 0xFFFF)));
        int best = -1;
        // Starting at kNearestMhz + 1 accepts only candidates within 2 MHz. Example: at 11778 MHz,
        // free entries at 11776 and 11780 are both 2 away. 11776 comes first and the strict `<`
        // keeps it.
        int bestDistance = kNearestMhz + 1;
        // Ascending frequency, so a tie keeps the lower one.
        for (auto at = std::lower_bound(keys.begin(), keys.end(), low, byKey);
             at != keys.end() && at->key <= high; ++at) {
            if (taken[static_cast<size_t>(at->index)]) continue;
            // The low 16 bits of the key hold the listed frequency.
            const int distance = std::abs(static_cast<int>(at->key & 0xFFFF) - frequency);
            if (distance < bestDistance) {
                best = at->index;
                bestDistance = distance;
            }
        }
        if (best >= 0) {
            taken[static_cast<size_t>(best)] = 1;
            match[i] = best;
        }
    }

    // This last pass turns the matches into counts and lists, in table order.
    for (size_t i = 0; i < ours.size(); ++i) {
        const int index = ours[i];
        const TransponderRecord& t = db_->transponders[static_cast<size_t>(index)];
        if (Circular(t)) {
            ++plan.circular;
            continue;
        }
        if (match[i] < 0) {
            ++plan.missing;
            // With remove missing, these programs go along with the transponder when it is
            // deleted.
            plan.missingPrograms += programsOn_[static_cast<size_t>(index)];
            plan.missingTransponders.push_back(index);
            continue;
        }
        const ListedTransponder& l = theirs[static_cast<size_t>(match[i])];
        // Lists name some transponders twice with two symbol rates: ours keeps
        // its own when either entry has it.
        const bool keepRate = t.symbolRate == l.symbolRate ||
                              std::find(l.otherSymbolRates.begin(), l.otherSymbolRates.end(),
                                        t.symbolRate) != l.otherSymbolRates.end();
        // Example: ours at 27500 matched to an entry of 22000 that also lists 27500 in
        // otherSymbolRates. The rate stays 27500, and at an equal frequency the transponder counts
        // as unchanged.
        const uint16_t rate = keepRate ? t.symbolRate : l.symbolRate;
        // A match from the nearest pass always differs in frequency, so it always counts as
        // updated.
        if (t.frequencyMhz == l.frequencyMhz && t.symbolRate == rate) {
            ++plan.unchanged;
        } else {
            ++plan.updated;
            // Only frequency and rate are recorded. RunEdits takes polarization and satellite from
            // the record itself.
            plan.changes.push_back({index, l.frequencyMhz, rate});
        }
    }
    // Every listed transponder that neither pass took is appended, in the file's order.
    for (size_t i = 0; i < theirs.size(); ++i) {
        if (!taken[i]) plan.appended.push_back(static_cast<int>(i));
    }
    plan.added = static_cast<int>(plan.appended.size());
}

UpdateTotals TransponderUpdate::Totals() const {
    UpdateTotals totals;
    // Only kUpdated plans count. The others have every count at 0, as the reset in Plan leaves
    // them.
    for (const SatelliteUpdate& plan : plans_) {
        if (plan.outcome != UpdateOutcome::kUpdated) continue;
        ++totals.satellitesUpdated;
        totals.updated += plan.updated;
        totals.unchanged += plan.unchanged;
        totals.added += plan.added;
        totals.kept += plan.Kept(removeMissing_);
        totals.missing += plan.missing;
        totals.missingPrograms += plan.missingPrograms;
    }
    if (removeMissing_) {
        totals.removed = totals.missing;
        totals.removedPrograms = totals.missingPrograms;
    }
    // Example: 4000 in use, 5 removed, 8 added gives a final count of 4003.
    totals.finalCount = transponderCount_ - totals.removed + totals.added;
    totals.limit = TransponderLimit(*db_);
    return totals;
}

Status TransponderUpdate::Check() const {
    const UpdateTotals totals = Totals();
    // A final count equal to the limit still passes.
    if (totals.finalCount <= totals.limit) return Status::Ok();
    return Status::Error(
        StatusCode::kOverCapacity,
        TranslateFormat(QT_TRANSLATE_NOOP("sonvik", "%1 %2; %3 holds at most %4"),
                        {std::to_string(totals.finalCount),
                         Translate(QT_TRANSLATE_NOOP("sonvik", "transponders")),
                         Translate(ModelName(db_->activeModel)), std::to_string(totals.limit)}));
}

Status TransponderUpdate::Apply(ChannelDatabase& db) const {
    // The guard compares the database object and its count of transponders in use with those taken
    // when the plan was made.
    if (&db != db_ || InUse(db.transponderCount, db.transponders) != transponderCount_) {
        return Status::Error(
            StatusCode::kRefused,
            Translate(QT_TRANSLATE_NOOP(
                "sonvik", "The update failed: the database changed since it was planned.")));
    }
    // Check runs again here because setRemoveMissing may have changed the counts since the dialog
    // last checked them.
    if (Status status = Check(); !status.ok()) return status;

    std::vector<int> deletions;
    // Each transponder is in just one satellite's list, so the gathered deletions hold no repeats.
    if (removeMissing_) {
        for (const SatelliteUpdate& plan : plans_) {
            if (plan.outcome != UpdateOutcome::kUpdated) continue;
            deletions.insert(deletions.end(), plan.missingTransponders.begin(),
                             plan.missingTransponders.end());
        }
        // Sorting through reverse iterators puts the highest index first.
        std::sort(deletions.rbegin(), deletions.rend());
    }
    // The operations cannot fail on a plan that passed the checks; should one
    // fail all the same, the records are put back as they were.
    const auto before = std::make_unique<DatabaseRecords>(static_cast<const DatabaseRecords&>(db));
    Status status = RunEdits(db, deletions);
    if (!status.ok()) static_cast<DatabaseRecords&>(db) = *before;
    return status;
}

Status TransponderUpdate::RunEdits(ChannelDatabase& db, const std::vector<int>& deletions) const {
    // Every call into the editing operations is here. Updates first, while
    // the indices are those planned; the deletions highest first leave the
    // lower ones where they were.
    for (const SatelliteUpdate& plan : plans_) {
        if (plan.outcome != UpdateOutcome::kUpdated) continue;
        for (const SatelliteUpdate::Change& change : plan.changes) {
            // The record's own polarization and satellite index are passed back unchanged,
            // together with the planned frequency and rate.
            const TransponderRecord& t = db.transponders[static_cast<size_t>(change.transponder)];
            if (Status status = StoreTransponder(
                    db, change.frequencyMhz, change.symbolRate, static_cast<int>(t.polarization()),
                    static_cast<int>(t.satelliteIndex()), change.transponder);
                !status.ok()) {
                return Failed(QT_TRANSLATE_NOOP("sonvik", "a transponder could not be updated"),
                              status);
            }
        }
    }
    // With remove missing off, or with nothing missing, deletions is empty and DeleteTransponders
    // is not called.
    if (!deletions.empty()) {
        if (Status status = DeleteTransponders(db, deletions); !status.ok()) {
            return Failed(QT_TRANSLATE_NOOP("sonvik", "a transponder could not be deleted"),
                          status);
        }
    }
    // Appending comes last, after the deletions, satellite by satellite in table order.
    for (int satellite = 0; satellite < satelliteCount(); ++satellite) {
        const SatelliteUpdate& plan = plans_[static_cast<size_t>(satellite)];
        if (plan.outcome != UpdateOutcome::kUpdated) continue;
        const ListedSatellite& listed = list_->satellites[static_cast<size_t>(plan.listed)];
        for (int index : plan.appended) {
            const ListedTransponder& l = listed.transponders[static_cast<size_t>(index)];
            // -1 is passed where the updates pass the transponder's table index.
            if (Status status = StoreTransponder(db, l.frequencyMhz, l.symbolRate, l.polarization,
                                                 satellite, -1);
                !status.ok()) {
                return Failed(QT_TRANSLATE_NOOP("sonvik", "a transponder could not be added"),
                              status);
            }
        }
    }
    return Status::Ok();
}

std::string ProgramsText(int n) {
    return TranslatePlural(QT_TRANSLATE_N_NOOP("sonvik", "%n programs"), n);
}

std::string TranspondersText(int n) {
    return TranslatePlural(QT_TRANSLATE_N_NOOP("sonvik", "%n transponders"), n);
}

// The skipped count is a bare number that takes no plural form.
std::string ListSummaryText(const TransponderList& list) {
    // Each count with its own noun, so each takes its plural form.
    //: %1 is "3 satellites", %2 "120 transponders", %4 "1 duplicates dropped".
    return TranslateFormat(
        QT_TRANSLATE_NOOP("sonvik", "Read %1, %2 (%3 skipped, %4)"),
        {TranslatePlural(QT_TRANSLATE_N_NOOP("sonvik", "%n satellites"), list.satelliteElements),
         TranspondersText(list.transponders), std::to_string(list.skipped),
         TranslatePlural(QT_TRANSLATE_N_NOOP("sonvik", "%n duplicates dropped"), list.duplicates)});
}

std::string SatelliteUpdateText(const SatelliteUpdate& plan, bool removeMissing) {
    std::string text = TranslateFormat(
        QT_TRANSLATE_NOOP("sonvik", "%1 updated, %2 unchanged, %3 added"),
        {std::to_string(plan.updated), std::to_string(plan.unchanged), std::to_string(plan.added)});
    if (removeMissing) {
        // The plural form follows the program count, and %1 is the number of missing transponders.
        // Example: 2 missing with 5 programs gives ", 2 removed (5 programs)".
        text += TranslatePluralFormat(QT_TRANSLATE_N_NOOP("sonvik", ", %1 removed (%n programs)"),
                                      plan.missingPrograms, {std::to_string(plan.missing)});
    }
    const int kept = plan.Kept(removeMissing);
    // Without remove missing, the kept count always shows, even at 0. With it, the kept count
    // shows only when there are circular transponders.
    if (!removeMissing || kept > 0) {
        text += TranslateFormat(QT_TRANSLATE_NOOP("sonvik", ", %1 kept"), {std::to_string(kept)});
    }
    return text;
}

std::string OutcomeText(const SatelliteUpdate& plan) {
    switch (plan.outcome) {
        case UpdateOutcome::kUpdated:
            return {};
        case UpdateOutcome::kNoPositionInName:
            return Translate(QT_TRANSLATE_NOOP("sonvik", "no position in the name"));
        case UpdateOutcome::kNoListedAtPosition:
            // The position is shown in tenths of a degree, as stored.
            return TranslateFormat(QT_TRANSLATE_NOOP("sonvik", "no <sat> at %1"),
                                   {std::to_string(plan.position)});
        case UpdateOutcome::kNoTransponderInCommon:
            return Translate(
                QT_TRANSLATE_NOOP("sonvik", "no transponder in common; choose by hand"));
        case UpdateOutcome::kLeftOut:
            return Translate(QT_TRANSLATE_NOOP("sonvik", "left out"));
    }
    // Reached only for a value outside the enum.
    return {};
}

}  // namespace sonvik
