// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// "Edit Programs...": CAS, LOCK and Age Limit of several programs in one
// dialog. Each control starts at the value the programs share, or at "keep"
// where they differ; OK stores only what the user changed, into every program.
#include <string>
#include <vector>

#include "database/ChannelDatabase.h"
#include "database/EditOps.h"
#include "database/Texts.h"
#include "ui/logic/Controls.h"

namespace sonvik {

// The first item of the dialog's "Age Limit": each program keeps its own.
inline constexpr char kKeepItem[] = QT_TRANSLATE_NOOP("sonvik", "(keep)");

class EditProgramsDialogLogic {
public:
    struct Controls {
        ITriStateBox* cas = nullptr;  // checked: scrambled (2); clear: 1
        ITriStateBox* lock = nullptr;
        IComboBox* ageLimit = nullptr;  // "(keep)", then "0" to "20"
    };

    // REQUIRES: every program is in use.
    EditProgramsDialogLogic(const ChannelDatabase& db, std::vector<int> programs);

    void Show(const Controls& controls) const;
    void TakeOver(const Controls& controls);
    // The fields the user changed from where the dialog started, partly
    // checked and "(keep)" never among them.
    ProgramInfo Changes() const;

    const std::vector<int>& programs() const { return programs_; }

    // The controls' values: where they started until TakeOver.
    CheckState cas = CheckState::kPartial;
    CheckState lock = CheckState::kPartial;
    int ageItem = 0;  // 0 "(keep)", else the age limit + 1

private:
    std::vector<int> programs_;
    CheckState casStart_ = CheckState::kPartial;
    CheckState lockStart_ = CheckState::kPartial;
    int ageItemStart_ = 0;
};

// "(keep)", "0" to "20".
std::vector<std::string> AgeLimitKeepItems();

}  // namespace sonvik
