#include <algorithm>

#include "database/EditOps.h"
#include "ui/dialogs/EntryDlgLogic.h"
#include "ui/pages/Page2Logic.h"
#include "ui/pages/PageModel.h"

namespace sonvik {

bool Page2Logic::FavoriteGroupExists() const {
    return curGroup >= firstFavoriteGroup && curGroup < GroupCount(db_);
}

int Page2Logic::AppendToGroup(int slot, int program) {
    if (slot < 0 || slot >= kMaxGroups) return kGroupFull;
    FavoriteGroup& group = db_.groups[static_cast<size_t>(slot)];
    // The active model's group record bounds what may ever be written out.
    if (group.count >= GroupEntryLimit(db_)) return kGroupFull;
    const uint16_t* entries = group.programIndices;
    if (std::find(entries, entries + group.count, program) != entries + group.count) {
        return kAlreadyPresent;
    }
    group.programIndices[group.count] = static_cast<uint16_t>(program);
    ++group.count;
    return kAppended;
}

void Page2Logic::CopyToFavoriteGroup() {
    const int row = c_.channelList->SelectedRow();
    if (row < 0 || row >= static_cast<int>(channelRows.size())) {
        s_.messages->ShowMessage(kSelectLeftMessage);
        return;
    }
    if (!FavoriteGroupExists()) return;
    const int program = channelRows[static_cast<size_t>(row)];
    if (program < 0 || program >= ProgramCount(db_)) return;
    switch (AppendToGroup(curGroup, program)) {
        case kAppended:
            FillFavoriteList(curGroup - firstFavoriteGroup);
            s_.host->MarkModified();
            break;
        case kGroupFull:
            s_.host->SetStatusText(
                FormatText(kStatusGroupFull, {std::to_string(GroupEntryLimit(db_))}));
            break;
        default:
            break;
    }
}

void Page2Logic::PromptAddGroup() {
    CNameDlgLogic dialog(*s_.codec);
    if (!s_.dialogs->RunNameDialog(dialog)) return;
    const std::vector<uint8_t> name =
        CutToField(s_.codec->codePage(), dialog.NameBytes(), kGroupNameLength);
    if (!AddGroup(db_, name)) return;
    Refresh();
    s_.host->MarkModified();
}

void Page2Logic::DeleteCurrentGroup() {
    // The TV, Radio, All-programs and data-service lists are never deleted here.
    if (curGroup < firstFavoriteGroup) return;
    const int before = GroupCount(db_);
    DeleteGroup(db_, curGroup);
    FillFavoriteCombo();
    curGroup = std::max(curGroup - 1, firstFavoriteGroup);
    FillFavoriteList(curGroup - firstFavoriteGroup);
    c_.favoriteCombo->SetCurrentIndex(curGroup - firstFavoriteGroup);
    if (GroupCount(db_) != before) s_.host->MarkModified();
}

void Page2Logic::PromptRenameGroup() {
    if (!FavoriteGroupExists()) {
        s_.host->SetStatusText(kStatusNoGroupToRename);
        return;
    }
    CNameDlgLogic dialog(*s_.codec);
    dialog.name = GroupName(db_, *s_.codec, curGroup);
    if (!s_.dialogs->RunNameDialog(dialog)) return;
    const std::vector<uint8_t> name =
        EditedName(*s_.codec, db_.groups[static_cast<size_t>(curGroup)].name, kGroupNameLength,
                   dialog.name, kGroupNameLength);
    const int count = GroupCount(db_);
    for (int slot = 0; slot < count; ++slot) {
        if (slot != curGroup &&
            FieldEquals(db_.groups[static_cast<size_t>(slot)].name, kGroupNameLength, name)) {
            s_.messages->ShowMessage(kNameExistsMessage);
            return;
        }
    }
    StoreField(db_.groups[static_cast<size_t>(curGroup)].name, kGroupNameLength, name);
    FillFavoriteCombo();
    c_.favoriteCombo->SetCurrentIndex(curGroup - firstFavoriteGroup);
    s_.host->MarkModified();
}

void Page2Logic::BeginDrag(int row) {
    dragRow = row;
    dragging = true;
    dropRow = -1;
}

bool Page2Logic::TrackDrag(bool overFavoriteList, int rowUnderPointer) {
    if (!dragging) return overFavoriteList;
    if (!overFavoriteList) {
        if (dropRow != -1) {
            c_.favoriteList->SetDropHighlight(dropRow, false);
            dropRow = -1;
        }
        return false;
    }
    c_.favoriteList->SetDropHighlight(dropRow, false);
    dropRow = rowUnderPointer >= 0 && rowUnderPointer < c_.favoriteList->RowCount()
                  ? rowUnderPointer
                  : -1;
    c_.favoriteList->SetDropHighlight(dropRow, true);
    return true;
}

void Page2Logic::Drop(bool overFavoriteList) {
    if (!dragging) return;
    dragging = false;
    if (dragEnded) dragEnded();
    if (overFavoriteList) {
        MoveFavoriteEntry();
    } else {
        c_.favoriteList->SetDropHighlight(dropRow, false);
    }
}

void Page2Logic::CancelDrag() {
    if (!dragging) return;
    dragging = false;
    c_.favoriteList->SetDropHighlight(dropRow, false);
    dropRow = -1;
    if (dragEnded) dragEnded();
}

void Page2Logic::MoveFavoriteEntry() {
    c_.favoriteList->SetDropHighlight(dropRow, false);
    if (c_.favoriteList->SelectedRow() < 0) return;
    const int rows = static_cast<int>(favoriteRows.size());
    // The list, the row map and the group must still describe the same entries.
    if (!FavoriteGroupExists() || dragRow < 0 || dragRow >= rows || dropRow >= rows) return;
    FavoriteGroup& group = db_.groups[static_cast<size_t>(curGroup)];
    if (EntryCount(group) != rows || c_.favoriteList->RowCount() != rows) return;

    const std::string text = c_.favoriteList->RowText(dragRow);
    const int moved = favoriteRows[static_cast<size_t>(dragRow)];
    c_.favoriteList->RemoveRow(dragRow);

    int target = dropRow == -1 ? rows - 1 : dropRow;
    if (dragRow < target) {
        for (int i = dragRow; i < target; ++i) {
            favoriteRows[static_cast<size_t>(i)] = favoriteRows[static_cast<size_t>(i + 1)];
            group.programIndices[i] = group.programIndices[i + 1];
        }
        if (dropRow != -1) --target;
    } else {
        for (int i = dragRow - 1; i >= target; --i) {
            favoriteRows[static_cast<size_t>(i + 1)] = favoriteRows[static_cast<size_t>(i)];
            group.programIndices[i + 1] = group.programIndices[i];
        }
    }
    favoriteRows[static_cast<size_t>(target)] = moved;
    group.programIndices[target] = static_cast<uint16_t>(moved);

    c_.favoriteList->InsertRow(target, {text});
    c_.favoriteList->SelectRow(target);
    OnFavoriteItemChanged();
    if (target != dragRow) s_.host->MarkModified();
}

void Page2Logic::MoveSelectedFavorite(int delta) {
    const int row = c_.favoriteList->SelectedRow();
    const int rows = static_cast<int>(favoriteRows.size());
    if (row < 0 || row >= rows || (delta < 0 && row == 0) || (delta > 0 && row == rows - 1)) return;
    dragRow = row;
    // Up: before the row above. Down: before the row after the next, or to the end.
    dropRow = delta < 0 ? row - 1 : (row + 2 < rows ? row + 2 : -1);
    MoveFavoriteEntry();
    dropRow = -1;
}

}  // namespace sonvik
