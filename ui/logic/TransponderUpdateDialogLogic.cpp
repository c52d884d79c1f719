// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "ui/logic/TransponderUpdateDialogLogic.h"

#include <algorithm>
#include <cstdlib>

#include "import/NamePositions.h"
#include "ui/logic/PageModel.h"

namespace sonvik {
namespace {

// Only marked for translation here. Translate is applied where the text is used.
constexpr char kNone[] = QT_TRANSLATE_NOOP("sonvik", "(none)");

// The titles follow the Column enum order. The static_assert stops the build if the two counts
// drift apart.
constexpr const char* kColumnTitles[] = {
    QT_TRANSLATE_NOOP("sonvik", "Satellite"), QT_TRANSLATE_NOOP("sonvik", "List entry"),
    QT_TRANSLATE_NOOP("sonvik", "Updated"),   QT_TRANSLATE_NOOP("sonvik", "Unchanged"),
    QT_TRANSLATE_NOOP("sonvik", "Added"),     QT_TRANSLATE_NOOP("sonvik", "Kept"),
    QT_TRANSLATE_NOOP("sonvik", "Removed"),   QT_TRANSLATE_NOOP("sonvik", "Note"),
};
static_assert(std::size(kColumnTitles) == TransponderUpdateDialogLogic::kColumnCount);

// Row s of the dialog is satellite s, one row for each satellite in use.
std::vector<std::string> Names(const ChannelDatabase& db, const TextCodec& codec) {
    std::vector<std::string> names;
    for (int s = 0; s < InUse(db.satelliteCount, db.satellites); ++s)
        names.push_back(SatelliteName(db, codec, s));
    return names;
}

// A name without a readable position gives an empty optional. Such a row gets no near list and
// starts from whatever ByName makes of an empty position.
std::vector<std::optional<int>> Positions(const std::vector<std::string>& names) {
    std::vector<std::optional<int>> positions;
    for (const std::string& name : names) positions.push_back(PositionFromName(name));
    return positions;
}

std::vector<SatelliteChoice> ByName(const std::vector<std::optional<int>>& positions) {
    std::vector<SatelliteChoice> choices;
    for (const std::optional<int>& position : positions) {
        choices.push_back(SatelliteChoice::ByName(position));
    }
    return choices;
}

// Indices into list.satellites ordered by position. stable_sort keeps the list's order among equal
// positions: positions [192, 130, 192] give [1, 0, 2].
std::vector<int> ByPosition(const TransponderList& list) {
    std::vector<int> order(list.satellites.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return list.satellites[static_cast<size_t>(a)].position <
               list.satellites[static_cast<size_t>(b)].position;
    });
    return order;
}

std::string Number(int n) {
    return std::to_string(n);
}

}  // namespace

// The initializers depend on earlier members: positions_ reads names_, and byPosition_ and update_
// read list_. They run in declaration order, which matches this order.
TransponderUpdateDialogLogic::TransponderUpdateDialogLogic(const ChannelDatabase& db,
                                                           const TextCodec& codec,
                                                           TransponderList list)
    : list_(std::move(list)),
      names_(Names(db, codec)),
      positions_(Positions(names_)),
      byPosition_(ByPosition(list_)),
      update_(db, list_, ByName(positions_), false) {
    // A listed satellite is near when it lies within kNearTenths of the row's position. For a row
    // at 192, entries at 190, 192 and 195 all qualify, since 195 - 192 = 3 still passes the <=
    // test. They are collected in byPosition_ order.
    near_.resize(names_.size());
    for (size_t row = 0; row < names_.size(); ++row) {
        if (!positions_[row]) continue;
        for (int listed : byPosition_) {
            const int position = list_.satellites[static_cast<size_t>(listed)].position;
            if (std::abs(position - *positions_[row]) <= kNearTenths) near_[row].push_back(listed);
        }
    }
}

// An out-of-range column gives an empty title.
std::string TransponderUpdateDialogLogic::ColumnTitle(int column) {
    return column >= 0 && column < kColumnCount ? Translate(kColumnTitles[column]) : std::string();
}

// %n picks the plural form from programs, while %1 is the plain transponder count.
std::string TransponderUpdateDialogLogic::RemovedText(int transponders, int programs) {
    return TranslatePluralFormat(QT_TRANSLATE_N_NOOP("sonvik", "%1 (%n programs)"), programs,
                                 {Number(transponders)});
}

// This is the inverse of EntryItems' order. Item 0 is "(none)", items 1 to near.size() come from
// near, and later items count through byPosition_ skipping near ones. With near [3,5] and
// byPosition_ [1,3,4,5,2], item 3 gives 1, item 5 gives 2, and item 6 gives -1. The row is not
// range-checked here; Choose checks it.
int TransponderUpdateDialogLogic::ListedAt(int row, int item) const {
    if (item <= 0) return -1;
    const std::vector<int>& near = near_[static_cast<size_t>(row)];
    if (static_cast<size_t>(item) <= near.size()) return near[static_cast<size_t>(item - 1)];
    int left = item - 1 - static_cast<int>(near.size());
    for (int listed : byPosition_) {
        if (std::find(near.begin(), near.end(), listed) != near.end()) continue;
        if (left-- == 0) return listed;
    }
    return -1;
}

// The order here must stay in step with ListedAt and ChosenItem, or a choice would pick a
// different entry than the one shown. An invalid row still gets "(none)".
std::vector<std::string> TransponderUpdateDialogLogic::EntryItems(int row) const {
    std::vector<std::string> items{Translate(kNone)};
    if (row < 0 || row >= RowCount()) return items;
    const std::vector<int>& near = near_[static_cast<size_t>(row)];
    for (int listed : near) items.push_back(list_.satellites[static_cast<size_t>(listed)].name);
    for (int listed : byPosition_) {
        if (std::find(near.begin(), near.end(), listed) != near.end()) continue;
        items.push_back(list_.satellites[static_cast<size_t>(listed)].name);
    }
    return items;
}

// Only an updated plan shows an entry. The item number is counted in the same order as EntryItems,
// and an entry not found there shows as 0.
int TransponderUpdateDialogLogic::ChosenItem(int row) const {
    if (row < 0 || row >= RowCount()) return 0;
    const SatelliteUpdate& plan = update_.plan(row);
    if (plan.outcome != UpdateOutcome::kUpdated) return 0;
    const std::vector<int>& near = near_[static_cast<size_t>(row)];
    const auto inNear = std::find(near.begin(), near.end(), plan.listed);
    if (inNear != near.end()) return 1 + static_cast<int>(inNear - near.begin());
    int item = 1 + static_cast<int>(near.size());
    for (int listed : byPosition_) {
        if (std::find(near.begin(), near.end(), listed) != near.end()) continue;
        if (listed == plan.listed) return item;
        ++item;
    }
    return 0;
}

void TransponderUpdateDialogLogic::Choose(int row, int item) {
    if (row < 0 || row >= RowCount()) return;
    const int listed = ListedAt(row, item);
    // Item 0, or one past the end, leaves the satellite out. Any other item is a choice by hand.
    update_.Choose(row, listed < 0 ? SatelliteChoice::LeftOut() : SatelliteChoice::ByHand(listed));
}

// The satellite name shows whatever the plan is. A row that is not updated shows only its note,
// and its entry cell shows "(none)".
std::string TransponderUpdateDialogLogic::Cell(int row, int column) const {
    if (row < 0 || row >= RowCount()) return {};
    if (column == kSatellite) return names_[static_cast<size_t>(row)];
    const SatelliteUpdate& plan = update_.plan(row);
    if (column == kEntry) {
        const int listed = plan.outcome == UpdateOutcome::kUpdated ? plan.listed : -1;
        return listed < 0 ? Translate(kNone) : list_.satellites[static_cast<size_t>(listed)].name;
    }
    if (plan.outcome != UpdateOutcome::kUpdated) return column == kNote ? OutcomeText(plan) : "";
    const bool removing = update_.removeMissing();
    switch (column) {
        case kUpdated:
            return Number(plan.updated);
        case kUnchanged:
            return Number(plan.unchanged);
        case kAdded:
            return Number(plan.added);
        case kKept:
            return Number(plan.Kept(removing));
        case kRemoved:
            // Missing transponders count as removed only while removal is switched on. Otherwise
            // the cell shows 0.
            if (!removing || plan.missing == 0) return Number(0);
            return RemovedText(plan.missing, plan.missingPrograms);
        default:
            return {};
    }
}

std::string TransponderUpdateDialogLogic::ListSummary() const {
    return ListSummaryText(list_);
}

// The totals' missing counts are used whether or not removal is on, so the note shows what ticking
// the box would remove.
std::string TransponderUpdateDialogLogic::RemoveNote() const {
    const UpdateTotals totals = update_.Totals();
    //: %1 is "12 transponders".
    return TranslatePluralFormat(QT_TRANSLATE_N_NOOP("sonvik", "(%1 with %n programs)"),
                                 totals.missingPrograms, {TranspondersText(totals.missing)});
}

std::string TransponderUpdateDialogLogic::TotalsText() const {
    const UpdateTotals t = update_.Totals();
    //: %2 is "12 transponders".
    const std::string done = TranslatePluralFormat(
        QT_TRANSLATE_N_NOOP("sonvik",
                            "%1 of %n satellites updated: %2 updated, %3 unchanged, %4 added, %5 "
                            "kept, %6 removed."),
        RowCount(),
        {Number(t.satellitesUpdated), TranspondersText(t.updated), Number(t.unchanged),
         Number(t.added), Number(t.kept), Number(t.removed)});
    const std::string after = TranslatePluralFormat(
        QT_TRANSLATE_N_NOOP("sonvik", "Afterwards %n transponders (this model holds at most %1)."),
        t.finalCount, {Number(t.limit)});
    return done + " " + after;
}

std::string TransponderUpdateDialogLogic::Refusal() const {
    const Status status = update_.Check();
    return status.ok() ? std::string() : status.message();
}

// Unchanged transponders alone do not enable OK. Something must be updated, added or removed, and
// the check must pass.
bool TransponderUpdateDialogLogic::CanApply() const {
    const UpdateTotals t = update_.Totals();
    return update_.Check().ok() && t.updated + t.added + t.removed > 0;
}

Status TransponderUpdateDialogLogic::Apply(DocumentCore& document) {
    // The totals are captured before the step runs, and Report reads them afterwards.
    applied_ = update_.Totals();
    return document.Apply(kStepUpdateTransponders,
                          [&](ChannelDatabase& db) { return update_.Apply(db); });
}

std::string TransponderUpdateDialogLogic::Report() const {
    // Short enough for the status bar of a narrow window.
    //: %1 is "4 transponders", %4 "9 programs".
    return TranslatePluralFormat(
        QT_TRANSLATE_N_NOOP("sonvik",
                            "%n satellites updated: %1 updated, %2 added, %3 removed (%4)."),
        applied_.satellitesUpdated,
        {TranspondersText(applied_.updated), Number(applied_.added), Number(applied_.removed),
         ProgramsText(applied_.removedPrograms)});
}

}  // namespace sonvik
