// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include <algorithm>

#include "database/EditOps.h"
#include "ui/logic/ChannelPageLogic.h"
#include "ui/logic/EditProgramsDialogLogic.h"
#include "ui/logic/EntryDialogLogic.h"
#include "ui/logic/FieldExchange.h"
#include "ui/logic/PageModel.h"

namespace sonvik {
namespace {

// The rows selected before a refill, where they still exist.
void SelectAgain(IListView& view, std::vector<int> rows, int current) {
    // Rows past the refilled view's new row count are dropped, and the old current row is kept
    // only if it still fits; otherwise the first surviving row becomes current. Example: rows {2,
    // 5, 9}, current 8 and 6 rows left give rows {2, 5} with row 2 current.
    const int count = view.RowCount();
    std::erase_if(rows, [count](int row) { return row >= count; });
    if (rows.empty()) return;
    view.SelectRows(rows, current >= 0 && current < count ? current : rows.front());
}

}  // namespace

// Both ListRows models draw every cell through ProgramCell, and info_ pairs each field key of the
// "Info." group with its control so the group can be read, shown and taken over as one.
ChannelPageLogic::ChannelPageLogic(DocumentCore& document, const Controls& controls,
                                   const PageServices& services)
    : channelRows(channel_.rows),
      favoriteRows(favorite_.rows),
      channel_(true, [this](int p, int e, int c) { return ProgramCell(p, e, c); }),
      favorite_(true, [this](int p, int e, int c) { return ProgramCell(p, e, c); }),
      info_({{"cas", controls.cas},
             {"lock", controls.lock},
             {"name", controls.name},
             {"serviceType", controls.serviceType},
             {"ageLimit", controls.ageLimit},
             {"videoPid", controls.videoPid},
             {"pcrPid", controls.pcrPid},
             {"teletextPid", controls.teletextPid},
             {"audioPid", controls.audioPid},
             {"serviceId", controls.serviceId},
             {"pmtPid", controls.pmtPid}}),
      doc_(document),
      db_(document.database()),
      c_(controls),
      s_(services) {
    // The controls start with the initial values: "UPDATE" then finds numbers.
    ShowInfo();
}

// Takes the group's in-use program indices, resolves a display name for each through the codec,
// and hands both to the rows model before the view shows rows.ShownCount() of them.
void ChannelPageLogic::ShowGroup(const FavoriteGroup& group, ListRows& rows, IListView& view) {
    const int count = InUse(group.count, group.programIndices);
    std::vector<int> items(group.programIndices, group.programIndices + count);
    std::vector<std::string> names;
    names.reserve(items.size());
    for (int program : items) names.push_back(ProgramName(db_, *s_.codec, program));
    rows.Assign(std::move(items), std::move(names));
    // Names of satellites may have changed with the records.
    satelliteNames_.clear();
    satelliteNameMade_.clear();
    // The cache is emptied before the view is filled, so cells drawn here rebuild their satellite
    // names through SatelliteText.
    view.ShowRows(rows, rows.ShownCount());
}

// Lazily caches decoded satellite names: the first call after a clear sizes the cache to
// kMaxSatellites and marks every slot unmade, and each name is then built once. An index outside
// the in-use satellites returns a shared empty string.
const std::string& ChannelPageLogic::SatelliteText(int satellite) const {
    static const std::string none;
    if (satellite < 0 || satellite >= InUse(db_.satelliteCount, db_.satellites)) return none;
    const auto at = static_cast<size_t>(satellite);
    // After ShowGroup clears the cache its size is 0, so this branch resets every flag on the next
    // call.
    if (satelliteNames_.size() <= at) {
        satelliteNames_.resize(kMaxSatellites);
        satelliteNameMade_.assign(kMaxSatellites, 0);
    }
    if (!satelliteNameMade_[at]) {
        satelliteNames_[at] = SatelliteName(db_, *s_.codec, satellite);
        satelliteNameMade_[at] = 1;
    }
    return satelliteNames_[at];
}

// The number column is 1-based (entry 0 shows "1") and is filled even for an index past the
// program table. Every other column is empty for such an index. Frequency and polarization stay
// empty when the program's transponder index lies past the in-use transponders.
std::string ChannelPageLogic::ProgramCell(int program, int entry, int column) const {
    if (column == kColumnNumber) return std::to_string(entry + 1);
    if (program < 0 || program >= InUse(db_.programCount, db_.programs)) return {};
    const ProgramRecord& p = db_.programs[static_cast<size_t>(program)];
    const int transponder = static_cast<int>(p.transponderIndex());
    const TransponderRecord* tp = transponder < InUse(db_.transponderCount, db_.transponders)
                                      ? &db_.transponders[static_cast<size_t>(transponder)]
                                      : nullptr;
    switch (column) {
        case kColumnSatellite:
            return SatelliteText(SatelliteOfProgram(db_, program));
        case kColumnFrequency:
            return tp ? std::to_string(tp->frequencyMhz) : std::string();
        case kColumnPolarization:
            return tp ? Translate(PolarizationShort(tp->polarization())) : std::string();
        case kColumnServiceId:
            return std::to_string(p.serviceId);
        case kColumnCas:
            // Only a cas() of exactly 2 reads as yes.
            return Translate(p.cas() == 2 ? kCellYes : kCellNo);
        default:
            return {};
    }
}

// Does nothing until a database is loaded. With no active model both combos are left empty.
// Otherwise it resets the page to the TV list, the first favourite group and item 0 of each list.
void ChannelPageLogic::Refresh() {
    if (db_.databaseLoaded == 0) return;
    c_.favoriteCombo->Clear();
    c_.channelCombo->Clear();
    if (db_.activeModel == 0) return;

    c_.channelCombo->SetItems(
        {GroupName(db_, *s_.codec, kTvListSlot), GroupName(db_, *s_.codec, kRadioListSlot)});
    c_.channelCombo->SetCurrentIndex(0);
    // Once slot 3 was found to be the data-service list it stays so for the page.
    firstFavoriteGroup = std::max(firstFavoriteGroup, FirstFavoriteSlot(db_));
    FillFavoriteCombo();
    c_.favoriteCombo->SetCurrentIndex(0);
    // curGroup must match the combo's index 0 before the favourite list is filled.
    curGroup = firstFavoriteGroup;
    FillChannelList(0);
    FillFavoriteList(0);
}

// Refresh resets the combos and lists, so the combo choice, both selections, the current rows, the
// active list and the group are captured first and put back afterwards.
void ChannelPageLogic::Reload() {
    if (db_.databaseLoaded == 0) return;
    const int list = c_.channelCombo->CurrentIndex();
    const std::vector<int> channelSelection = c_.channelList->SelectedRows();
    const std::vector<int> favoriteSelection = c_.favoriteList->SelectedRows();
    const int channelCurrent = c_.channelList->CurrentRow();
    const int favoriteCurrent = c_.favoriteList->CurrentRow();
    const int active = activeList;
    const int group = curGroup;
    Refresh();
    // Refresh always leaves the TV list chosen, so only a Radio choice needs restoring.
    if (list == kRadioListSlot && c_.channelCombo->Count() > kRadioListSlot) {
        c_.channelCombo->SetCurrentIndex(kRadioListSlot);
        FillChannelList(kRadioListSlot);
    }
    const int groups = InUse(db_.groupCount, db_.groups);
    if (groups > firstFavoriteGroup) {
        // The old group is clamped into the groups that still exist. Example: group 7, 5 groups
        // and firstFavoriteGroup 3 give curGroup 4 and combo index 1.
        curGroup = std::clamp(group, firstFavoriteGroup, groups - 1);
        c_.favoriteCombo->SetCurrentIndex(curGroup - firstFavoriteGroup);
        FillFavoriteList(curGroup - firstFavoriteGroup);
    }
    // Selections are restored only after both lists have been refilled, since filling replaces
    // their rows.
    SelectAgain(*c_.channelList, channelSelection, channelCurrent);
    SelectAgain(*c_.favoriteList, favoriteSelection, favoriteCurrent);
    // The "Info." group shows the active list's row again, or nothing
    // "UPDATE" could write: program indices may have moved.
    InvalidateShownProgram();
    // Re-reads the active list's current row and shows its program again.
    ActivateList(active);
}

// Combo item i stands for group slot firstFavoriteGroup + i, and FillFavoriteList and SelectEntry
// rely on that offset.
void ChannelPageLogic::FillFavoriteCombo() {
    std::vector<std::string> names;
    for (int slot = firstFavoriteGroup; slot < InUse(db_.groupCount, db_.groups); ++slot) {
        names.push_back(GroupName(db_, *s_.codec, slot));
    }
    c_.favoriteCombo->SetItems(names);
}

void ChannelPageLogic::FillChannelList(int list) {
    // Any index other than the TV or Radio slot, such as -1 from an empty combo, clears the list.
    // channelSlot_ keeps the slot for SlotOf.
    channelSlot_ = list == kTvListSlot || list == kRadioListSlot ? list : -1;
    FillList(kChannelList, channelSlot_);
}

void ChannelPageLogic::FillFavoriteList(int item) {
    const int slot = item + firstFavoriteGroup;
    // An item of -1 (no combo selection) or one past the last group clears the list.
    FillList(kFavoriteList, item >= 0 && slot < InUse(db_.groupCount, db_.groups) ? slot : -1);
}

// A negative slot clears both the model and the view. Otherwise the list's remembered current row
// is clamped into the new row count and, if it is not 0, selected and shown in "Info.". Example:
// remembered row 12 with 5 rows selects row 4.
void ChannelPageLogic::FillList(int list, int slot) {
    // The rows a drag started on are about to go.
    if (dragList == list) CancelDrag();
    ListRows& rows = RowsOf(list);
    IListView& view = ViewOf(list);
    if (slot < 0) {
        rows.Clear();
        view.Clear();
        return;
    }
    ShowGroup(db_.groups[static_cast<size_t>(slot)], rows, view);
    const int count = rows.ShownCount();
    // An empty group leaves the remembered row as it was.
    if (count == 0) return;
    int& current = CurrentRowOf(list);
    current = std::clamp(current, 0, count - 1);
    if (current != 0) {
        view.SelectRow(current);
        OnItemChanged(list);
    }
}

int ChannelPageLogic::SlotOf(int list) const {
    // The favourite list has a slot only while a favourite group exists. The channel list uses
    // channelSlot_, which is -1 when neither TV nor Radio is shown.
    if (list == kFavoriteList) return FavoriteGroupExists() ? curGroup : -1;
    return channelSlot_;
}

// Records shownProgram so ApplyProgramInfo can check that the "Info." group still belongs to the
// row it would write.
void ChannelPageLogic::ShowProgram(int program) {
    if (program < 0 || program >= InUse(db_.programCount, db_.programs)) {
        // A reference past the table: show nothing rather than another record.
        info_.Reset();
        infoSatellite_.clear();
        shownProgram = -1;
        ShowInfo();
        return;
    }
    infoSatellite_ = SatelliteName(db_, *s_.codec, SatelliteOfProgram(db_, program));
    info_.Read(db_.programs[static_cast<size_t>(program)], ProgramName(db_, *s_.codec, program));
    shownProgram = program;
    ShowInfo();
}

void ChannelPageLogic::ShowInfo() {
    c_.satellite->SetText(infoSatellite_);
    info_.Show();
}

// The control values are taken over before any check, reporting through the message service. When
// activeList is 1 the favourite rows and row are used, otherwise the channel ones.
void ChannelPageLogic::ApplyProgramInfo() {
    FieldExchange exchange(*s_.messages);
    info_.TakeOver(exchange);

    const std::vector<int>& rows = activeList == 1 ? favoriteRows : channelRows;
    const int row = activeList == 1 ? curFavoriteRow : curChannelRow;
    const int program =
        row >= 0 && row < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(row)] : -1;
    // Never write the "Info." group into a program other than the one it shows.
    if (program < 0 || program != shownProgram ||
        program >= InUse(db_.programCount, db_.programs)) {
        s_.host->SetStatusText(Translate(kStatusStaleProgram));
        return;
    }

    const ProgramRecord& p = db_.programs[static_cast<size_t>(program)];
    ProgramInfo values = info_.Values();
    values.name =
        EditedName(*s_.codec, p.name, kProgramNameLength, info_.name(), kProgramNameLength);
    // The update runs as one named step of the document. On failure only the status text changes
    // and the lists keep their old names.
    const Status status = doc_.Apply(kStepUpdateProgram, [&](ChannelDatabase& db) {
        return sonvik::ApplyProgramInfo(db, program, values);
    });
    if (!status.ok()) {
        s_.host->SetStatusText(status.message());
        return;
    }

    // The first row of each list that shows the program gets the new name.
    const std::string name = ProgramName(db_, *s_.codec, program);
    for (int list : {kChannelList, kFavoriteList}) {
        ListRows& shown = RowsOf(list);
        const int first = shown.FirstRowOf(program);
        if (first < 0) continue;
        shown.SetName(first, name);
        // Only that one row is repainted.
        ViewOf(list).RowsChanged(first, first);
    }
}

// Checks whether any program can be added before the dialog opens. Inside the dialog, listFull
// checks the list slot that the chosen service type and video PID select. After acceptance the
// display name is converted to the code page and cut to kProgramNameLength.
void ChannelPageLogic::PromptAddProgram() {
    // Refusals that hold whatever the dialog would be filled with come before
    // it opens, so nothing typed is thrown away.
    if (const Status check = CheckAddProgram(db_, -1); !check.ok()) {
        s_.host->SetStatusText(check.message());
        return;
    }
    ProgramInfoDialogLogic dialog(db_, *s_.codec);
    // Only one of the TV and Radio lists is full: the type chosen decides, and
    // the dialog stays open with what was typed.
    dialog.listFull = [this](int serviceType, uint16_t videoPid) {
        return CheckAddProgram(db_, ProgramListSlot(serviceType, videoPid)).message();
    };
    if (!s_.dialogs->RunProgramDialog(dialog)) return;

    NewProgram program;
    program.transponder = dialog.chosenTransponder;
    program.name =
        CutToField(s_.codec->codePage(), s_.codec->FromDisplay(dialog.name), kProgramNameLength);
    // A negative service type is stored as 0.
    program.serviceType = std::max(dialog.serviceType, 0);
    program.ageLimit = dialog.ageLimit;
    program.cas = dialog.cas;
    program.lock = dialog.lock;
    program.videoPid = dialog.videoPid;
    program.audioPid = dialog.audioPid;
    program.pcrPid = dialog.pcrPid;
    program.serviceId = dialog.serviceId;
    program.teletextPid = dialog.teletextPid;
    program.pmtPid = dialog.pmtPid;
    const Status added =
        doc_.Apply(kStepAddProgram, [&](ChannelDatabase& db) { return AddProgram(db, program); });
    if (!added.ok()) {
        s_.host->SetStatusText(added.message());
        return;
    }
    // Refresh puts the page back on the TV list and each list's first item.
    Refresh();
}

// Works on the active list's selected rows and skips any outside the model. From the favourite
// list it only removes entries from the current group. From the channel list it deletes the
// programs themselves.
void ChannelPageLogic::DeleteSelectedProgram() {
    const int list = activeList == kFavoriteList ? kFavoriteList : kChannelList;
    const std::vector<int> selected = ViewOf(list).SelectedRows();
    std::vector<int> programs;
    for (int row : selected) {
        if (row >= 0 && row < static_cast<int>(RowsOf(list).rows.size())) {
            programs.push_back(RowsOf(list).rows[static_cast<size_t>(row)]);
        }
    }
    if (programs.empty()) return;
    // The first selected row becomes the current one, and FillList later clamps it. Example:
    // deleting rows 4 and 5 of 6 leaves 4 rows, so row 3 becomes current.
    CurrentRowOf(list) = selected.front();
    if (list == kFavoriteList) {
        if (FavoriteGroupExists()) {
            const int slot = curGroup;
            doc_.Apply(kStepRemoveFromGroup, [&](ChannelDatabase& db) {
                return RemoveProgramsFromGroup(db, slot, programs);
            });
        }
    } else {
        const char* step = programs.size() == 1 ? kStepDeleteProgram : kStepDeletePrograms;
        if (doc_.Apply(step, [&](ChannelDatabase& db) { return DeletePrograms(db, programs); })
                .changed()) {
            // Program indices can shift after a deletion, so the "Info." group must not keep
            // pointing at its old index.
            InvalidateShownProgram();
        }
        FillChannelList(c_.channelCombo->CurrentIndex());
    }
    // The favourite list is refilled after either step so that it reflects the database.
    FillFavoriteList(c_.favoriteCombo->CurrentIndex());
}

// Collects the distinct programs of the selected rows and applies the dialog's changes to all of
// them in one step. After a change, it repaints every row of both lists and re-reads "Info." when
// it shows one of them.
void ChannelPageLogic::PromptEditPrograms() {
    const int list = activeList == kFavoriteList ? kFavoriteList : kChannelList;
    const std::vector<int>& shown = RowsOf(list).rows;
    std::vector<int> programs;
    for (int row : ViewOf(list).SelectedRows()) {
        if (row < 0 || row >= static_cast<int>(shown.size())) continue;
        const int program = shown[static_cast<size_t>(row)];
        // An entry naming no program has nothing to edit.
        if (program < InUse(db_.programCount, db_.programs) &&
            std::find(programs.begin(), programs.end(), program) == programs.end()) {
            programs.push_back(program);
        }
    }
    if (programs.empty()) {
        s_.host->SetStatusText(Translate(kStatusNoProgramSelected));
        return;
    }
    EditProgramsDialogLogic dialog(db_, programs);
    if (!s_.dialogs->RunEditProgramsDialog(dialog)) return;
    const ProgramInfo changes = dialog.Changes();
    const Status status = doc_.Apply(kStepEditPrograms, [&](ChannelDatabase& db) {
        return ApplyProgramsInfo(db, programs, changes);
    });
    if (!status.ok()) {
        s_.host->SetStatusText(status.message());
        return;
    }
    // When nothing was stored, nothing needs repainting.
    if (!status.changed()) return;
    // The "Info." group and the "CAS" cells show what was stored.
    for (int shownList : {kChannelList, kFavoriteList}) {
        const int rows = ViewOf(shownList).RowCount();
        if (rows > 0) ViewOf(shownList).RowsChanged(0, rows - 1);
    }
    if (std::find(programs.begin(), programs.end(), shownProgram) != programs.end()) {
        ShowProgram(shownProgram);
    }
}

void ChannelPageLogic::OnChannelComboChanged() {
    FillChannelList(c_.channelCombo->CurrentIndex());
}

void ChannelPageLogic::OnFavoriteComboChanged() {
    const int item = c_.favoriteCombo->CurrentIndex();
    // curGroup is set before the fill so SlotOf sees the new group. Item -1 gives a slot below the
    // first favourite group, and FillFavoriteList then clears the list.
    curGroup = item + firstFavoriteGroup;
    FillFavoriteList(item);
}

void ChannelPageLogic::OnChannelItemChanged() {
    OnItemChanged(kChannelList);
}

void ChannelPageLogic::OnFavoriteItemChanged() {
    OnItemChanged(kFavoriteList);
}

// Ignores a missing current row or one past the model. Otherwise it makes this list the active one
// and remembers the row for FillList and ApplyProgramInfo.
void ChannelPageLogic::OnItemChanged(int list) {
    const int row = ViewOf(list).CurrentRow();
    const std::vector<int>& shown = RowsOf(list).rows;
    if (row < 0 || row >= static_cast<int>(shown.size())) return;
    activeList = list;
    CurrentRowOf(list) = row;
    ShowProgram(shown[static_cast<size_t>(row)]);
}

// Fails for a slot or entry outside the groups in use. TV and Radio go to the channel list only if
// the combo offers that slot. Slots from firstFavoriteGroup on go to the favourite list. Any slot
// between those also fails.
bool ChannelPageLogic::SelectEntry(int slot, int entry) {
    if (slot < 0 || slot >= InUse(db_.groupCount, db_.groups) || entry < 0 ||
        entry >= InUse(db_.groups[static_cast<size_t>(slot)].count,
                       db_.groups[static_cast<size_t>(slot)].programIndices)) {
        return false;
    }
    int list = kChannelList;
    if (slot == kTvListSlot || slot == kRadioListSlot) {
        if (c_.channelCombo->Count() <= slot) return false;
        c_.channelCombo->SetCurrentIndex(slot);
        FillChannelList(slot);
    } else if (slot >= firstFavoriteGroup) {
        list = kFavoriteList;
        curGroup = slot;
        c_.favoriteCombo->SetCurrentIndex(slot - firstFavoriteGroup);
        FillFavoriteList(slot - firstFavoriteGroup);
    } else {
        return false;
    }
    const int row = RowsOf(list).RowOfEntry(entry);
    // RowOfEntry gives a negative row when the entry has no row in the list.
    if (row < 0) return false;
    ViewOf(list).SelectRow(row);
    OnItemChanged(list);
    return true;
}

// Looks for the program in the TV group, then in the Radio group, and selects its first entry
// there. A program in neither is only shown in "Info.", which still counts as success.
bool ChannelPageLogic::SelectProgram(int program) {
    if (program < 0 || program >= InUse(db_.programCount, db_.programs)) return false;
    for (int slot : {kTvListSlot, kRadioListSlot}) {
        if (slot >= InUse(db_.groupCount, db_.groups)) break;
        const FavoriteGroup& group = db_.groups[static_cast<size_t>(slot)];
        const uint16_t* end = group.programIndices + InUse(group.count, group.programIndices);
        const uint16_t* at = std::find(group.programIndices, end, program);
        // The pointer difference is the entry's position in the group.
        if (at != end) return SelectEntry(slot, static_cast<int>(at - group.programIndices));
    }
    ShowProgram(program);
    return true;
}

void ChannelPageLogic::ActivateList(int list) {
    // Any value other than the favourite list selects the channel list.
    activeList = list == kFavoriteList ? kFavoriteList : kChannelList;
    OnItemChanged(activeList);
}

}  // namespace sonvik
