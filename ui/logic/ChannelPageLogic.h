// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The "Group/Channel" page without its widgets: the TV/Radio list, one
// favourite group, the "Info." fields of the program last selected, the
// program commands, the favourite-group buttons, and the ordering of both
// lists (moves, sorts, the drag) with their find-as-you-type filters.
// Programs and lists in ChannelPagePrograms.cpp, favourite groups in
// ChannelPageFavorites.cpp, filters, moves, sorts and the drag in ChannelPageOrder.cpp.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "database/Document.h"
#include "database/EditOps.h"
#include "database/Texts.h"
#include "database/fields/ProgramFields.h"
#include "ui/logic/ListRows.h"
#include "ui/logic/PageServices.h"
#include "ui/logic/RecordForm.h"

namespace sonvik {

inline constexpr char kSelectLeftMessage[] = QT_TRANSLATE_NOOP("sonvik", "Select Left");

class ChannelPageLogic {
public:
    struct Controls {
        IComboBox* channelCombo = nullptr;  // TV list, Radio list
        IListView* channelList = nullptr;
        IComboBox* favoriteCombo = nullptr;
        IListView* favoriteList = nullptr;
        ILabel* satellite = nullptr;
        IEditField* name = nullptr;
        IComboBox* serviceType = nullptr;  // shown only
        ICheckBox* cas = nullptr;
        ICheckBox* lock = nullptr;
        IComboBox* ageLimit = nullptr;
        IEditField* videoPid = nullptr;
        IEditField* pcrPid = nullptr;
        IEditField* teletextPid = nullptr;
        IEditField* audioPid = nullptr;
        IEditField* serviceId = nullptr;
        IEditField* pmtPid = nullptr;
    };

    // Values of activeList.
    enum ListId { kChannelList = 0, kFavoriteList = 1 };

    // The cells of a program row: its text first, then what "Details" shows.
    enum Column {
        kColumnName,
        kColumnNumber,  // the place in the list, from 1
        kColumnSatellite,
        kColumnFrequency,
        kColumnPolarization,
        kColumnServiceId,
        kColumnCas,
        kColumnCount
    };

    enum class Move { kUp, kDown, kTop, kBottom };

    ChannelPageLogic(DocumentCore& document, const Controls& controls,
                     const PageServices& services);

    // Programs and lists.
    void Refresh();
    // Refills both lists after the database changed under the page (an undo
    // or a redo), keeping the TV/Radio choice, the favourite group, the
    // selected rows and the active list where they still exist.
    void Reload();
    void FillChannelList(int list);
    void FillFavoriteList(int item);
    void ShowProgram(int program);
    // "UPDATE".
    void ApplyProgramInfo();
    void PromptAddProgram();
    // "Delete Program": every selected row of the active list, as one step.
    // On the favourite list it removes the entries from the group.
    void DeleteSelectedProgram();
    // "Edit Programs...": CAS, LOCK and Age Limit of every program selected
    // in the active list, in one dialog and one step.
    void PromptEditPrograms();

    void OnChannelComboChanged();
    void OnFavoriteComboChanged();
    void OnChannelItemChanged();
    void OnFavoriteItemChanged();
    // A popup was asked for over `list`: it becomes the active list and its
    // selected row the current one, even when no selection changed.
    void ActivateList(int list);

    // Shows the list of group `slot` (the TV or Radio list on the left, a
    // favourite group on the right) with its entry `entry` (from 0) selected
    // and its program in the "Info." group. False for a slot neither list
    // shows, an entry past the list or one a find field hides.
    bool SelectEntry(int slot, int entry);
    // Selects the program's first entry in the TV list, else in the Radio
    // list; a program in neither is only shown in the "Info." group.
    bool SelectProgram(int program);

    // Program indices moved under the page (another page deleted records):
    // the "Info." group no longer names a program "UPDATE" may write.
    void InvalidateShownProgram() { shownProgram = -1; }

    // Find as you type: the rows of `list` whose name contains `text`,
    // case-insensitively, stay; the selection stays on the rows still shown.
    void SetFilter(int list, const std::string& text);

    // Ordering the slot `list` shows (ChannelPageOrder.cpp), each as one step: the
    // selected rows move together, in list order, and stay selected. Refused
    // with a status text while a filter hides rows of the list.
    void MoveSelected(int list, Move move);
    // "Move To Position...": asks for the place, from 1.
    void PromptMoveToPosition(int list);
    // Sorts every entry of the slot, stable.
    void SortList(int list, SortBy by);

    // Favourite groups.
    // "- >": every selected row of the TV/Radio list, as one step.
    void CopyToFavoriteGroup();
    void PromptAddGroup();
    void PromptRenameGroup();
    void DeleteCurrentGroup();

    // Drag and drop inside the TV/Radio list or the favourite list. The widget
    // side draws the drag image and holds the pointer capture. False: no drag
    // starts (a filter is on; the status bar says why).
    bool BeginDrag(int row, int list = kFavoriteList);
    // True: the pointer is over the list the drag began in (normal arrow);
    // false: anywhere else (forbidden pointer).
    bool TrackDrag(bool overDragList, int rowUnderPointer);
    void Drop(bool overDragList);
    // Ends a drag without a change (Esc, focus lost, the list refilled).
    void CancelDrag();
    // Set by the widget side: a drag ended; drop its image and pointer.
    std::function<void()> dragEnded;
    // The drop: the dragged row, or every selected row when the drag began on
    // one of them, lands immediately before the row under the pointer.
    void MoveDraggedEntries();
    // The keyboard's way to reorder the favourite list (Ctrl+Up, Ctrl+Down).
    void MoveSelectedFavorite(int delta);

    int firstFavoriteGroup = 3;
    int curGroup = 0;
    int activeList = 0;
    // Shown row -> program index (the rows of the lists, under their filters).
    std::vector<int>& channelRows;
    std::vector<int>& favoriteRows;
    int curChannelRow = 0;
    int curFavoriteRow = 0;
    // The program the "Info." group shows; -1 for none.
    int shownProgram = -1;

    bool dragging = false;
    int dragList = kFavoriteList;
    int dragRow = 0;
    int dropRow = -1;

private:
    void ShowInfo();
    void FillFavoriteCombo();
    bool FavoriteGroupExists() const;
    // Shows the entries of `slot` (-1: none) in `list`, the current row kept.
    void FillList(int list, int slot);
    // The current row of `list` shows its program in the "Info." group.
    void OnItemChanged(int list);
    // Fills `rows` with the entries of `group` and shows them in `view`.
    void ShowGroup(const FavoriteGroup& group, ListRows& rows, IListView& view);
    std::string ProgramCell(int program, int entry, int column) const;
    const std::string& SatelliteText(int satellite) const;

    ListRows& RowsOf(int list) { return list == kFavoriteList ? favorite_ : channel_; }
    IListView& ViewOf(int list) const {
        return list == kFavoriteList ? *c_.favoriteList : *c_.channelList;
    }
    int& CurrentRowOf(int list) { return list == kFavoriteList ? curFavoriteRow : curChannelRow; }
    // The slot a list shows, or -1 when it shows none.
    int SlotOf(int list) const;
    // The selected rows of `list` as entries of its slot, when a move may
    // take them: something selected and no filter on (else the status text).
    std::vector<int> MovableEntries(int list);
    // Runs a reordering of `list`'s slot as one step and keeps the moved
    // entries selected. `selected` are entries of the slot.
    void Reorder(int list, const char* step, const std::vector<int>& selected,
                 const std::function<Status(ChannelDatabase&, int slot)>& edit);

    ListRows channel_;
    ListRows favorite_;
    // The "Info." controls and the editable copy of the shown program's
    // fields; the satellite it is on, as shown.
    RecordForm<fields::kProgramFields> info_;
    std::string infoSatellite_;
    int channelSlot_ = -1;  // the slot the TV/Radio list shows
    // Satellite names as shown, per fill of a list; "" not made yet.
    mutable std::vector<std::string> satelliteNames_;
    mutable std::vector<char> satelliteNameMade_;

    // Edits go through the document, so they can be undone; the page reads
    // the records and never writes them.
    DocumentCore& doc_;
    const ChannelDatabase& db_;
    Controls c_;
    PageServices s_;
};

}  // namespace sonvik
