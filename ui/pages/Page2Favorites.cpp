/*
 * Edits the favourite groups from slot firstFavoriteGroup on and reorders the entries of the group
 * shown, each change going through doc_.Apply under its own step name. The widget drives a drag
 * through BeginDrag, then TrackDrag on each move, then Drop or CancelDrag; dragging, dragRow and
 * dropRow carry the state between those calls, and dragEnded lets the widget remove its feedback.
 * MoveFavoriteEntry does the move for both a drop and MoveSelectedFavorite, then patches
 * favoriteRows and the list in place instead of refilling them.
 */
#include <algorithm>

#include "database/EditOps.h"
#include "ui/dialogs/EntryDlgLogic.h"
#include "ui/pages/Page2Logic.h"
#include "ui/pages/PageModel.h"

namespace sonvik {

// True only while curGroup is an existing slot at or after the first favourite slot.
bool Page2Logic::FavoriteGroupExists() const {
    return curGroup >= firstFavoriteGroup && curGroup < GroupCount(db_);
}

void Page2Logic::CopyToFavoriteGroup() {
    const int row = c_.channelList->SelectedRow();
    if (row < 0 || row >= static_cast<int>(channelRows.size())) {
        s_.messages->ShowMessage(kSelectLeftMessage);
        return;
    }
    if (!FavoriteGroupExists()) return;
    const int program = channelRows[static_cast<size_t>(row)];
    const int slot = curGroup;
    // Only an append refills the favourite list; a full group gives a status text with the entry
    // limit, and any other result leaves the screen as it was.
    switch (doc_.Apply(kStepCopyToGroup,
                       [&](ChannelDatabase& db) { return CopyToGroup(db, slot, program); })) {
        case AppendResult::kAppended:
            FillFavoriteList(curGroup - firstFavoriteGroup);
            break;
        case AppendResult::kGroupFull:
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
    if (!doc_.Apply(kStepAddGroup, [&](ChannelDatabase& db) { return AddGroup(db, name); })) {
        return;
    }
    Refresh();
}

void Page2Logic::DeleteCurrentGroup() {
    // The TV, Radio, All-programs and data-service lists are never deleted here.
    if (curGroup < firstFavoriteGroup) return;
    const int slot = curGroup;
    doc_.Apply(kStepDeleteGroup, [&](ChannelDatabase& db) { return DeleteGroup(db, slot); });
    FillFavoriteCombo();
    // The group before the deleted one becomes current, but never below the first favourite slot:
    // with firstFavoriteGroup 3, deleting slot 5 shows slot 4, and deleting slot 3 stays on slot
    // 3.
    curGroup = std::max(curGroup - 1, firstFavoriteGroup);
    FillFavoriteList(curGroup - firstFavoriteGroup);
    c_.favoriteCombo->SetCurrentIndex(curGroup - firstFavoriteGroup);
}

void Page2Logic::PromptRenameGroup() {
    if (!FavoriteGroupExists()) {
        s_.host->SetStatusText(kStatusNoGroupToRename);
        return;
    }
    CNameDlgLogic dialog(*s_.codec);
    dialog.name = GroupName(db_, *s_.codec, curGroup);
    if (!s_.dialogs->RunNameDialog(dialog)) return;
    const int slot = curGroup;
    const std::vector<uint8_t> name =
        EditedName(*s_.codec, db_.groups[static_cast<size_t>(slot)].name, kGroupNameLength,
                   dialog.name, kGroupNameLength);
    const RenameResult result = doc_.Apply(
        kStepRenameGroup, [&](ChannelDatabase& db) { return RenameGroup(db, slot, name); });
    // A duplicate name skips the combo refill; any other result refills it and re-selects the
    // current group.
    if (result == RenameResult::kNameExists) {
        s_.messages->ShowMessage(kNameExistsMessage);
        return;
    }
    FillFavoriteCombo();
    c_.favoriteCombo->SetCurrentIndex(curGroup - firstFavoriteGroup);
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
    // The old highlight is cleared first, so at most one row is lit; over the list but below its
    // last row, dropRow stays -1, which MoveFavoriteEntry treats as the end.
    c_.favoriteList->SetDropHighlight(dropRow, false);
    dropRow = rowUnderPointer >= 0 && rowUnderPointer < c_.favoriteList->RowCount()
                  ? rowUnderPointer
                  : -1;
    c_.favoriteList->SetDropHighlight(dropRow, true);
    return true;
}

void Page2Logic::Drop(bool overFavoriteList) {
    if (!dragging) return;
    // Drop and CancelDrag both clear dragging before calling dragEnded and return early when no
    // drag is on, so dragEnded runs once per drag.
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
    if (EntryCount(db_.groups[static_cast<size_t>(curGroup)]) != rows ||
        c_.favoriteList->RowCount() != rows) {
        return;
    }

    // Dropped where no row is under the pointer: to the end.
    const int from = dragRow;
    const int to = dropRow == -1 ? rows : dropRow;
    const int slot = curGroup;
    doc_.Apply(kStepMoveEntry,
               [&](ChannelDatabase& db) { return MoveGroupEntry(db, slot, from, to); });
    // to is an insertion point in the old order, and removing from shifts later rows up by one.
    // With 5 rows: from 1, to 4 lands at 3; from 3, to 1 lands at 1; from 2 with dropRow -1 (to 5)
    // lands at 4.
    const int target = from < to ? to - 1 : to;
    // The list and favoriteRows get the same erase and insert, so they stay in step with the group
    // and the moved row stays selected; OnFavoriteItemChanged then shows its program.
    const std::string text = c_.favoriteList->RowText(from);
    const int moved = favoriteRows[static_cast<size_t>(from)];
    favoriteRows.erase(favoriteRows.begin() + from);
    favoriteRows.insert(favoriteRows.begin() + target, moved);
    c_.favoriteList->RemoveRow(from);
    c_.favoriteList->InsertRow(target, {text});
    c_.favoriteList->SelectRow(target);
    OnFavoriteItemChanged();
}

void Page2Logic::MoveSelectedFavorite(int delta) {
    const int row = c_.favoriteList->SelectedRow();
    const int rows = static_cast<int>(favoriteRows.size());
    if (row < 0 || row >= rows || (delta < 0 && row == 0) || (delta > 0 && row == rows - 1)) return;
    dragRow = row;
    // Up: before the row above. Down: before the row after the next, or to the end.
    dropRow = delta < 0 ? row - 1 : (row + 2 < rows ? row + 2 : -1);
    // With 5 rows, row 1 down gives dropRow 3 and lands at 2; row 3 down gives -1, the end, and
    // lands at 4.
    MoveFavoriteEntry();
    dropRow = -1;
}

}  // namespace sonvik
