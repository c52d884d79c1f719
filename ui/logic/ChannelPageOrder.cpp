// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// ChannelPageLogic: the find-as-you-type filters, and putting the TV/Radio list and
// the favourite list in order: moves, sorts and the drag.
#include <algorithm>

#include "database/EditOps.h"
#include "text/NameKeys.h"
#include "ui/logic/ChannelPageLogic.h"
#include "ui/logic/EntryDialogLogic.h"
#include "ui/logic/PageModel.h"

namespace sonvik {
namespace {

// Selects the rows shown of `entries`, with the row of `current` focused, or
// the first of them when that one is hidden.
void SelectEntries(const ListRows& rows, IListView& view, const std::vector<int>& entries,
                   int current) {
    // Entries map back to shown rows. A hidden current entry gives a negative focus, which falls
    // to the first shown selected row.
    const std::vector<int> shown = rows.RowsOf(entries);
    int focus = rows.RowOfEntry(current);
    if (focus < 0 && !shown.empty()) focus = shown.front();
    view.SelectRows(shown, focus);
}

// Picks the singular or plural undo step name from the number of entries moved.
const char* MoveStep(size_t moved) {
    return moved == 1 ? kStepMoveEntry : kStepMoveEntries;
}

}  // namespace

void ChannelPageLogic::SetFilter(int list, const std::string& text) {
    // A drag on this list is cancelled, because the row numbers it holds are about to change.
    if (dragList == list) CancelDrag();
    ListRows& rows = RowsOf(list);
    IListView& view = ViewOf(list);
    // The selection and the current row are taken as entries before the filter renumbers the rows,
    // then mapped back to the new rows after ShowRows.
    const std::vector<int> selected = rows.EntriesOf(view.SelectedRows());
    const int current = rows.EntryOf(view.CurrentRow());
    int& currentRow = CurrentRowOf(list);
    currentRow = rows.SetFilter(text, currentRow);
    view.ShowRows(rows, rows.ShownCount());
    SelectEntries(rows, view, selected, current);
}

std::vector<int> ChannelPageLogic::MovableEntries(int list) {
    const int slot = SlotOf(list);
    const std::vector<int> selected = ViewOf(list).SelectedRows();
    // No slot or no selection gives an empty result with no status text.
    if (slot < 0 || selected.empty()) return {};
    const ListRows& rows = RowsOf(list);
    // Positions among hidden rows would be guesses.
    if (rows.filtered()) {
        s_.host->SetStatusText(Translate(kStatusMoveFiltered));
        return {};
    }
    // The list, its rows and the group must still describe the same entries.
    const FavoriteGroup& group = db_.groups[static_cast<size_t>(slot)];
    // If the group's entries in use differ from the rows' entry count, or the view's rows from the
    // shown count, the list is stale and nothing moves.
    if (InUse(group.count, group.programIndices) != rows.EntryCount() ||
        ViewOf(list).RowCount() != rows.ShownCount()) {
        return {};
    }
    return rows.EntriesOf(selected);
}

void ChannelPageLogic::MoveSelected(int list, Move move) {
    const std::vector<int> entries = MovableEntries(list);
    if (entries.empty()) return;
    // Read before the edit. For kBottom the entries go to place count, past the last entry.
    const int count = RowsOf(list).EntryCount();
    Reorder(list, MoveStep(entries.size()), entries, [&](ChannelDatabase& db, int slot) {
        switch (move) {
            case Move::kUp:
                return MoveEntriesBy(db, slot, entries, -1);
            case Move::kDown:
                return MoveEntriesBy(db, slot, entries, 1);
            case Move::kTop:
                return MoveEntriesTo(db, slot, entries, 0);
            case Move::kBottom:
                return MoveEntriesTo(db, slot, entries, count);
        }
        // Reached only for a Move value outside the four cases, and the step then reports no
        // change.
        return Status::Unchanged();
    });
}

void ChannelPageLogic::MoveSelectedFavorite(int delta) {
    // Only the sign matters: -3 moves up one place, like -1, and 0 does nothing.
    if (delta != 0) MoveSelected(kFavoriteList, delta < 0 ? Move::kUp : Move::kDown);
}

void ChannelPageLogic::PromptMoveToPosition(int list) {
    const std::vector<int> entries = MovableEntries(list);
    if (entries.empty()) return;
    // The dialog's range is the entry count, and it opens at the first selected entry's place
    // counted from 1, so entry 0 shows as 1.
    PositionDialogLogic dialog(RowsOf(list).EntryCount());
    dialog.position = entries.front() + 1;
    if (!s_.dialogs->RunPositionDialog(dialog)) return;
    // Back to counting from 0: place 5 becomes entry 4.
    const int position = dialog.position - 1;
    Reorder(list, MoveStep(entries.size()), entries, [&](ChannelDatabase& db, int slot) {
        return MoveEntriesTo(db, slot, entries, position);
    });
}

void ChannelPageLogic::SortList(int list, SortBy by) {
    if (SlotOf(list) < 0) return;
    std::vector<std::u32string> keys;
    // keys stays empty for every sort order other than by name.
    if (by == SortBy::kName &&
        !text::ProgramNameKeys(db_, s_.codec->codePage().name(), keys).ok()) {
        // A code page the converter does not know: names sort as the lists show them.
        keys.clear();
        for (int p = 0; p < InUse(db_.programCount, db_.programs); ++p) {
            keys.push_back(text::FoldedKey(ProgramName(db_, *s_.codec, p)));
        }
    }
    // The selection is passed to Reorder, which follows the selected entries to their sorted
    // places.
    const std::vector<int> selected = RowsOf(list).EntriesOf(ViewOf(list).SelectedRows());
    Reorder(list, kStepSortList, selected,
            [&](ChannelDatabase& db, int slot) { return SortGroup(db, slot, by, keys); });
}

void ChannelPageLogic::Reorder(int list, const char* step, const std::vector<int>& selected,
                               const std::function<Status(ChannelDatabase&, int slot)>& edit) {
    const int slot = SlotOf(list);
    if (slot < 0) return;
    ListRows& rows = RowsOf(list);
    IListView& view = ViewOf(list);
    // Taken before the edit, while row numbers still match the old order.
    const int current = rows.EntryOf(view.CurrentRow());
    // An unchanged or failed step returns here and leaves the view as it was.
    if (!doc_.Apply(step, [&](ChannelDatabase& db) { return edit(db, slot); }).changed()) return;

    const FavoriteGroup& group = db_.groups[static_cast<size_t>(slot)];
    // Gets the group's order after the edit and returns each old entry's new place. An empty
    // result means the rows no longer match, so the list is refilled.
    const std::vector<int> place = rows.Reorder(
        {group.programIndices, group.programIndices + InUse(group.count, group.programIndices)});
    if (place.empty()) {
        // Not the entries the rows held: show the group as it is now.
        if (list == kFavoriteList) {
            FillFavoriteList(curGroup - firstFavoriteGroup);
        } else {
            FillChannelList(channelSlot_);
        }
        return;
    }
    view.ShowRows(rows, rows.ShownCount());
    // Maps an old entry to its new one. Anything out of range, including -1 for no current row,
    // gives -1.
    auto moved = [&](int entry) {
        return entry >= 0 && entry < static_cast<int>(place.size())
                   ? place[static_cast<size_t>(entry)]
                   : -1;
    };
    std::vector<int> entries;
    for (int entry : selected) entries.push_back(moved(entry));
    SelectEntries(rows, view, entries, moved(current));
    // Runs last, so the Info group follows the current entry to its new place.
    OnItemChanged(list);
}

// ---- the drag

bool ChannelPageLogic::BeginDrag(int row, int list) {
    // Any value other than kChannelList is taken as the favourite list.
    dragList = list == kChannelList ? kChannelList : kFavoriteList;
    // A drag is refused under a filter, the same rule as for moves, and dragging stays false.
    if (RowsOf(dragList).filtered()) {
        s_.host->SetStatusText(Translate(kStatusMoveFiltered));
        return false;
    }
    dragRow = row;
    dragging = true;
    dropRow = -1;
    return true;
}

bool ChannelPageLogic::TrackDrag(bool overDragList, int rowUnderPointer) {
    // With no drag in progress, only where the pointer is decides the cursor.
    if (!dragging) return overDragList;
    IListView& view = ViewOf(dragList);
    if (!overDragList) {
        if (dropRow != -1) {
            view.SetDropHighlight(dropRow, false);
            dropRow = -1;
        }
        return false;
    }
    // The old highlight is cleared before the new one. A row outside the view becomes -1, which is
    // taken as the end of the list.
    view.SetDropHighlight(dropRow, false);
    dropRow = rowUnderPointer >= 0 && rowUnderPointer < view.RowCount() ? rowUnderPointer : -1;
    view.SetDropHighlight(dropRow, true);
    return true;
}

void ChannelPageLogic::Drop(bool overDragList) {
    if (!dragging) return;
    // Cleared, and dragEnded run, before the move, so the widget side drops its image and pointer
    // even when the move is refused.
    dragging = false;
    if (dragEnded) dragEnded();
    if (overDragList) {
        MoveDraggedEntries();
    } else {
        ViewOf(dragList).SetDropHighlight(dropRow, false);
    }
}

void ChannelPageLogic::CancelDrag() {
    if (!dragging) return;
    dragging = false;
    ViewOf(dragList).SetDropHighlight(dropRow, false);
    dropRow = -1;
    if (dragEnded) dragEnded();
}

void ChannelPageLogic::MoveDraggedEntries() {
    ViewOf(dragList).SetDropHighlight(dropRow, false);
    const std::vector<int> selected = MovableEntries(dragList);
    const int rows = RowsOf(dragList).ShownCount();
    if (selected.empty() || dragRow < 0 || dragRow >= rows || dropRow >= rows) return;
    // The dragged row takes the rows selected with it along. (No filter is
    // on here, so rows and entries are the same numbers.)
    const bool withSelection = std::binary_search(selected.begin(), selected.end(), dragRow);
    const std::vector<int> moved = withSelection ? selected : std::vector<int>{dragRow};
    // Dropped where no row is under the pointer: to the end.
    const int target = dropRow == -1 ? rows : dropRow;
    // Dropping onto one of the moved rows does nothing.
    if (std::binary_search(moved.begin(), moved.end(), target)) return;
    const auto before = std::lower_bound(moved.begin(), moved.end(), target) - moved.begin();
    // Moved rows in front of the target close up once they are taken out. Moving rows 1 and 2 onto
    // row 5 counts two before it, so they go to place 3, just before the row that was 5.
    const int position = target - static_cast<int>(before);
    Reorder(dragList, MoveStep(moved.size()), moved, [&](ChannelDatabase& db, int slot) {
        return MoveEntriesTo(db, slot, moved, position);
    });
}

}  // namespace sonvik
