#include <algorithm>

#include "database/EditOps.h"
#include "ui/logic/EntryDialogLogic.h"
#include "ui/logic/ChannelPageLogic.h"
#include "ui/logic/PageModel.h"

namespace sonvik {

bool ChannelPageLogic::FavoriteGroupExists() const {
    return curGroup >= firstFavoriteGroup && curGroup < GroupCount(db_);
}

void ChannelPageLogic::CopyToFavoriteGroup() {
    std::vector<int> programs;
    for (int row : c_.channelList->SelectedRows()) {
        if (row >= 0 && row < static_cast<int>(channelRows.size())) {
            programs.push_back(channelRows[static_cast<size_t>(row)]);
        }
    }
    if (programs.empty()) {
        s_.messages->ShowMessage(Translate(kSelectLeftMessage));
        return;
    }
    if (!FavoriteGroupExists()) return;
    const int slot = curGroup;
    bool appended = false;
    bool full = false;
    doc_.Apply(kStepCopyToGroup, [&](ChannelDatabase& db) {
        for (int program : programs) {
            const AppendResult result = CopyToGroup(db, slot, program);
            appended = appended || result == AppendResult::kAppended;
            full = full || result == AppendResult::kGroupFull;
        }
    });
    if (appended) FillFavoriteList(curGroup - firstFavoriteGroup);
    if (full) {
        s_.host->SetStatusText(
            TranslateFormat(kStatusGroupFull, {std::to_string(GroupEntryLimit(db_))}));
    }
}

void ChannelPageLogic::PromptAddGroup() {
    NameDialogLogic dialog(*s_.codec);
    if (!s_.dialogs->RunNameDialog(dialog)) return;
    const std::vector<uint8_t> name =
        CutToField(s_.codec->codePage(), dialog.NameBytes(), kGroupNameLength);
    if (!doc_.Apply(kStepAddGroup, [&](ChannelDatabase& db) { return AddGroup(db, name); })) {
        return;
    }
    Refresh();
}

void ChannelPageLogic::DeleteCurrentGroup() {
    // The TV, Radio, All-programs and data-service lists are never deleted here.
    if (curGroup < firstFavoriteGroup) return;
    const int slot = curGroup;
    doc_.Apply(kStepDeleteGroup, [&](ChannelDatabase& db) { return DeleteGroup(db, slot); });
    FillFavoriteCombo();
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
    const RenameResult result = doc_.Apply(
        kStepRenameGroup, [&](ChannelDatabase& db) { return RenameGroup(db, slot, name); });
    if (result == RenameResult::kNameExists) {
        s_.messages->ShowMessage(Translate(kNameExistsMessage));
        return;
    }
    FillFavoriteCombo();
    c_.favoriteCombo->SetCurrentIndex(curGroup - firstFavoriteGroup);
}

}  // namespace sonvik
