// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "ui/logic/EditProgramsDialogLogic.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "database/fields/FieldControls.h"
#include "database/fields/ProgramFields.h"
#include "ui/logic/EntryDialogLogic.h"

namespace sonvik {
namespace {

// The program fields the dialog shows, as the program page's controls show them.
constexpr const auto& kCas = fields::FieldNamed<fields::kProgramFields>("cas");
constexpr const auto& kLock = fields::FieldNamed<fields::kProgramFields>("lock");
constexpr const auto& kAgeLimit = fields::FieldNamed<fields::kProgramFields>("ageLimit");

// Checked when the field's check box shows checked for every program, clear
// when for none.
CheckState Shared(const ChannelDatabase& db, const std::vector<int>& programs,
                  const fields::ProgramField& field) {
    size_t count = 0;
    for (int p : programs) {
        if (fields::ShownValue(field, db.programs[static_cast<size_t>(p)]) != 0) ++count;
    }
    if (count == 0) return CheckState::kUnchecked;
    return count == programs.size() ? CheckState::kChecked : CheckState::kPartial;
}

// A box set to another state than it started in, and not to "keep".
std::optional<bool> Changed(CheckState now, CheckState start) {
    if (now == start || now == CheckState::kPartial) return std::nullopt;
    return now == CheckState::kChecked;
}

}  // namespace

std::vector<std::string> AgeLimitKeepItems() {
    std::vector<std::string> items{Translate(kKeepItem)};
    for (const std::string& item : AgeLimitItems()) items.push_back(item);
    return items;
}

EditProgramsDialogLogic::EditProgramsDialogLogic(const ChannelDatabase& db,
                                                 std::vector<int> programs)
    : programs_(std::move(programs)) {
    if (!programs_.empty()) {
        // The page shows "CAS" checked for the scrambled value 2 only.
        casStart_ = Shared(db, programs_, kCas);
        lockStart_ = Shared(db, programs_, kLock);
        const int64_t age =
            fields::ShownValue(kAgeLimit, db.programs[static_cast<size_t>(programs_.front())]);
        const bool shared = std::all_of(programs_.begin(), programs_.end(), [&](int p) {
            return fields::ShownValue(kAgeLimit, db.programs[static_cast<size_t>(p)]) == age;
        });
        // An age the drop-down has no item for (a receiver's 25) starts at "keep".
        ageItemStart_ = shared && age < kAgeLimit.control.items ? static_cast<int>(age) + 1 : 0;
    }
    cas = casStart_;
    lock = lockStart_;
    ageItem = ageItemStart_;
}

void EditProgramsDialogLogic::Show(const Controls& controls) const {
    controls.cas->SetState(cas);
    controls.lock->SetState(lock);
    controls.ageLimit->SetCurrentIndex(ageItem);
}

void EditProgramsDialogLogic::TakeOver(const Controls& controls) {
    cas = controls.cas->State();
    lock = controls.lock->State();
    ageItem = std::max(controls.ageLimit->CurrentIndex(), 0);
}

ProgramInfo EditProgramsDialogLogic::Changes() const {
    ProgramInfo info;
    if (const std::optional<bool> checked = Changed(cas, casStart_)) {
        info.Set(kCas.name, *checked ? 1 : 0);
    }
    if (const std::optional<bool> checked = Changed(lock, lockStart_)) {
        info.Set(kLock.name, *checked ? 1 : 0);
    }
    if (ageItem != ageItemStart_ && ageItem > 0) info.Set(kAgeLimit.name, ageItem - 1);
    return info;
}

}  // namespace sonvik
