// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "ui/logic/EditProgramsDialogLogic.h"

#include <algorithm>
#include <utility>

#include "ui/logic/EntryDialogLogic.h"

namespace sonvik {
namespace {

constexpr int kAgeItems = 21;  // "0" to "20"

// Checked when `on` holds for every program, clear when for none.
template <typename On>
CheckState Shared(const ChannelDatabase& db, const std::vector<int>& programs, On on) {
    size_t count = 0;
    for (int p : programs) {
        if (on(db.programs[static_cast<size_t>(p)])) ++count;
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
        casStart_ = Shared(db, programs_, [](const ProgramRecord& p) { return p.cas() == 2; });
        lockStart_ = Shared(db, programs_, [](const ProgramRecord& p) { return p.lock() != 0; });
        const uint32_t age = db.programs[static_cast<size_t>(programs_.front())].ageLimit();
        const bool shared = std::all_of(programs_.begin(), programs_.end(), [&](int p) {
            return db.programs[static_cast<size_t>(p)].ageLimit() == age;
        });
        // An age the drop-down has no item for (a receiver's 25) starts at "keep".
        ageItemStart_ = shared && age < kAgeItems ? static_cast<int>(age) + 1 : 0;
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
    info.cas = Changed(cas, casStart_);
    info.lock = Changed(lock, lockStart_);
    if (ageItem != ageItemStart_ && ageItem > 0) info.ageLimit = ageItem - 1;
    return info;
}

}  // namespace sonvik
