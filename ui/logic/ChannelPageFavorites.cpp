// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include <algorithm>

#include "database/EditOps.h"
#include "ui/logic/ChannelPageLogic.h"
#include "ui/logic/EntryDialogLogic.h"
#include "ui/logic/PageModel.h"

namespace sonvik {

// True only for a favourite slot, at or past firstFavoriteGroup, that is below the number of
// groups in use. With the first favourite slot at 3 and 5 groups in use, only slots 3 and 4
// qualify.
bool ChannelPageLogic::FavoriteGroupExists() const {
    return curGroup >= firstFavoriteGroup && curGroup < InUse(db_.groupCount, db_.groups);
}

void ChannelPageLogic::CopyToFavoriteGroup() {
    std::vector<int> programs;
    // Rows map to program indices through channelRows, which follows the filter. Rows outside it
    // are skipped.
    for (int row : c_.channelList->SelectedRows()) {
        if (row >= 0 && row < static_cast<int>(channelRows.size())) {
            programs.push_back(channelRows[static_cast<size_t>(row)]);
        }
    }
    if (programs.empty()) {
        s_.messages->ShowMessage(Translate(kSelectLeftMessage));
        return;
    }
    // Checked after the empty-selection message, so an empty selection is reported even when no
    // favourite group exists.
    if (!FavoriteGroupExists()) return;
    const int slot = curGroup;
    const Status status = doc_.Apply(kStepCopyToGroup, [&](ChannelDatabase& db) {
        return CopyProgramsToGroup(db, slot, programs);
    });
    // The list is refilled only when the step reports a change, and a failure text is shown
    // separately. FillFavoriteList takes the place among favourites, so slot 4 with
    // firstFavoriteGroup 3 is item 1.
    if (status.changed()) FillFavoriteList(curGroup - firstFavoriteGroup);
    if (!status.ok()) s_.host->SetStatusText(status.message());
}

void ChannelPageLogic::PromptAddGroup() {
    NameDialogLogic dialog(*s_.codec);
    if (!s_.dialogs->RunNameDialog(dialog)) return;
    // The entered name is cut to kGroupNameLength in the current code page before it is stored.
    const std::vector<uint8_t> name =
        CutToField(s_.codec->codePage(), dialog.NameBytes(), kGroupNameLength);
    const Status added =
        doc_.Apply(kStepAddGroup, [&](ChannelDatabase& db) { return AddGroup(db, name); });
    if (!added.ok()) {
        s_.host->SetStatusText(added.message());
        return;
    }
    Refresh();
}

void ChannelPageLogic::DeleteCurrentGroup() {
    // The TV, Radio, All-programs and data-service lists are never deleted here.
    if (curGroup < firstFavoriteGroup) return;
    const int slot = curGroup;
    doc_.Apply(kStepDeleteGroup, [&](ChannelDatabase& db) { return DeleteGroup(db, slot); });
    // The combo is refilled first, so it lists only the groups left after the delete.
    FillFavoriteCombo();
    // The selection moves back one group but never below the first favourite slot. Deleting slot 5
    // selects 4, and deleting slot 3 stays on 3.
    curGroup = std::max(curGroup - 1, firstFavoriteGroup);
    FillFavoriteList(curGroup - firstFavoriteGroup);
    c_.favoriteCombo->SetCurrentIndex(curGroup - firstFavoriteGroup);
}

void ChannelPageLogic::PromptRenameGroup() {
    if (!FavoriteGroupExists()) {
        s_.host->SetStatusText(Translate(kStatusNoGroupToRename));
        return;
    }
    NameDialogLogic dialog(*s_.codec);
    dialog.name = GroupName(db_, *s_.codec, curGroup);
    if (!s_.dialogs->RunNameDialog(dialog)) return;
    const int slot = curGroup;
    const std::vector<uint8_t> name =
        EditedName(*s_.codec, db_.groups[static_cast<size_t>(slot)].name, kGroupNameLength,
                   dialog.name, kGroupNameLength);
    const Status renamed = doc_.Apply(
        kStepRenameGroup, [&](ChannelDatabase& db) { return RenameGroup(db, slot, name); });
    if (!renamed.ok()) {
        s_.messages->ShowMessage(renamed.message());
        return;
    }
    FillFavoriteCombo();
    // The current index is set again after the refill, so the renamed group stays selected.
    c_.favoriteCombo->SetCurrentIndex(curGroup - firstFavoriteGroup);
}

}  // namespace sonvik
