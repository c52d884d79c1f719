/*
 * Fills the TV/Radio list and the shown favourite group from the database, keeping channelRows and
 * favoriteRows as the row-to-program maps of those two lists, and shows the selected program in
 * the "Info." controls. Selection handlers set activeList and the remembered row; ShowProgram
 * copies a record into info and sets shownProgram, and ApplyProgramInfo writes info back only to
 * that same program. Edits go through doc_.Apply, after which the page refills or patches its
 * lists.
 */
#include <algorithm>

#include "database/EditOps.h"
#include "ui/dialogs/EntryDlgLogic.h"
#include "ui/pages/FieldExchange.h"
#include "ui/pages/Page2Logic.h"
#include "ui/pages/PageModel.h"

namespace sonvik {
Page2Logic::Page2Logic(DocumentCore& document, const Controls& controls,
                       const PageServices& services)
    : doc_(document), db_(document.database()), c_(controls), s_(services) {
    channelRows.reserve(kMaxGroupEntries);
    favoriteRows.reserve(kMaxGroupEntries);
    // The controls start with the initial values: "UPDATE" then finds numbers.
    ShowInfo();
}

// Replaces map with the group's first EntryCount program indices, so row i of the returned rows
// shows program map[i].
std::vector<IListView::Row> Page2Logic::ProgramRows(const FavoriteGroup& group,
                                                    std::vector<int>& map) const {
    const int count = EntryCount(group);
    std::vector<IListView::Row> rows;
    rows.reserve(static_cast<size_t>(count));
    map.assign(group.programIndices, group.programIndices + count);
    for (int program : map) rows.push_back({Bracketed(ProgramName(db_, *s_.codec, program))});
    return rows;
}

void Page2Logic::Refresh() {
    // Without a loaded database the combos keep their contents; with one but activeModel 0 they
    // are left empty and nothing is filled.
    if (db_.databaseLoaded == 0) return;
    c_.favoriteCombo->Clear();
    c_.channelCombo->Clear();
    if (db_.activeModel == 0) return;

    // The combo index doubles as the list slot: FillChannelList and Reload compare it with
    // kTvListSlot and kRadioListSlot.
    c_.channelCombo->SetItems(
        {GroupName(db_, *s_.codec, kTvListSlot), GroupName(db_, *s_.codec, kRadioListSlot)});
    c_.channelCombo->SetCurrentIndex(0);
    // Once slot 3 was found to be the data-service list it stays so for the page.
    firstFavoriteGroup = std::max(firstFavoriteGroup, FirstFavoriteSlot(db_));
    FillFavoriteCombo();
    c_.favoriteCombo->SetCurrentIndex(0);
    // Refresh always returns to the TV list and the first favourite group; Reload restores the
    // previous choices afterwards.
    curGroup = firstFavoriteGroup;
    FillChannelList(0);
    FillFavoriteList(0);
}

void Page2Logic::Reload() {
    if (db_.databaseLoaded == 0) return;
    const int list = c_.channelCombo->CurrentIndex();
    const int channelRow = c_.channelList->SelectedRow();
    const int favoriteRow = c_.favoriteList->SelectedRow();
    const int active = activeList;
    const int group = curGroup;
    Refresh();
    if (list == kRadioListSlot && c_.channelCombo->Count() > kRadioListSlot) {
        c_.channelCombo->SetCurrentIndex(kRadioListSlot);
        FillChannelList(kRadioListSlot);
    }
    const int groups = GroupCount(db_);
    if (groups > firstFavoriteGroup) {
        // The saved group is clamped into the favourite slots that still exist: with
        // firstFavoriteGroup 3 and 5 groups, a saved slot 6 becomes 4.
        curGroup = std::clamp(group, firstFavoriteGroup, groups - 1);
        c_.favoriteCombo->SetCurrentIndex(curGroup - firstFavoriteGroup);
        FillFavoriteList(curGroup - firstFavoriteGroup);
    }
    // Rows are re-selected only if they still fall inside the refilled maps.
    if (channelRow >= 0 && channelRow < static_cast<int>(channelRows.size())) {
        c_.channelList->SelectRow(channelRow);
    }
    if (favoriteRow >= 0 && favoriteRow < static_cast<int>(favoriteRows.size())) {
        c_.favoriteList->SelectRow(favoriteRow);
    }
    // The "Info." group shows the active list's row again, or nothing
    // "UPDATE" could write: program indices may have moved.
    InvalidateShownProgram();
    // ActivateList re-shows the program at the active list's selected row, so shownProgram is set
    // again only for a row that still exists.
    ActivateList(active);
}

void Page2Logic::FillFavoriteCombo() {
    std::vector<std::string> names;
    // Combo index i names slot firstFavoriteGroup + i, the mapping used by FillFavoriteList and
    // OnFavoriteComboChanged.
    for (int slot = firstFavoriteGroup; slot < GroupCount(db_); ++slot) {
        names.push_back(GroupName(db_, *s_.codec, slot));
    }
    c_.favoriteCombo->SetItems(names);
}

void Page2Logic::FillChannelList(int list) {
    c_.channelList->Clear();
    channelRows.clear();
    if (list != kTvListSlot && list != kRadioListSlot) return;
    const FavoriteGroup& group = db_.groups[static_cast<size_t>(list)];
    if (EntryCount(group) == 0) return;
    c_.channelList->SetRows(ProgramRows(group, channelRows));

    const int count = static_cast<int>(channelRows.size());
    // The remembered row is clamped to the new length, e.g. row 7 of a 5-row list becomes 4; a row
    // of 0 is not selected here, and the "Info." group is then left as it was.
    curChannelRow = std::clamp(curChannelRow, 0, count - 1);
    if (curChannelRow != 0) {
        c_.channelList->SelectRow(curChannelRow);
        OnChannelItemChanged();
    }
}

void Page2Logic::FillFavoriteList(int item) {
    // The rows a drag started on are about to go.
    CancelDrag();
    c_.favoriteList->Clear();
    favoriteRows.clear();
    // item is a favourite-combo index; a negative one or one past the last group leaves the list
    // and its map empty, and curGroup is not changed here.
    const int slot = item + firstFavoriteGroup;
    if (item < 0 || slot >= GroupCount(db_)) return;
    const FavoriteGroup& group = db_.groups[static_cast<size_t>(slot)];
    if (EntryCount(group) == 0) return;
    c_.favoriteList->SetRows(ProgramRows(group, favoriteRows));

    const int count = static_cast<int>(favoriteRows.size());
    curFavoriteRow = std::clamp(curFavoriteRow, 0, count - 1);
    if (curFavoriteRow != 0) {
        c_.favoriteList->SelectRow(curFavoriteRow);
        OnFavoriteItemChanged();
    }
}

void Page2Logic::ShowProgram(int program) {
    if (program < 0 || program >= ProgramCount(db_)) {
        // A reference past the table: show nothing rather than another record.
        info = Info{};
        shownProgram = -1;
        ShowInfo();
        return;
    }
    const ProgramRecord& p = db_.programs[static_cast<size_t>(program)];
    info.satellite = SatelliteName(db_, *s_.codec, SatelliteOfProgram(db_, program));
    info.cas = p.cas() == 2;
    info.lock = p.lock() != 0;
    info.name = ProgramName(db_, *s_.codec, program);
    info.serviceType = static_cast<int>(p.serviceType());
    info.ageLimit = static_cast<int>(p.ageLimit());
    info.videoPid = p.videoPid;
    info.audioPid = p.audioPid();
    info.pcrPid = p.pcrPid;
    info.serviceId = p.serviceId;
    info.teletextPid = p.teletextPid;
    info.pmtPid = p.pmtPid;
    // Only here is a real program recorded in shownProgram; ApplyProgramInfo writes only while it
    // matches the active row.
    shownProgram = program;
    ShowInfo();
}

// The constructor calls this with a default Info, so both combos get index -1 and the PID fields
// show 0.
void Page2Logic::ShowInfo() {
    c_.satellite->SetText(info.satellite);
    c_.cas->SetChecked(info.cas);
    c_.lock->SetChecked(info.lock);
    c_.name->SetText(info.name);
    c_.serviceType->SetCurrentIndex(info.serviceType);
    c_.ageLimit->SetCurrentIndex(info.ageLimit);
    c_.videoPid->SetText(std::to_string(info.videoPid));
    c_.audioPid->SetText(std::to_string(info.audioPid));
    c_.pcrPid->SetText(std::to_string(info.pcrPid));
    c_.serviceId->SetText(std::to_string(info.serviceId));
    c_.teletextPid->SetText(std::to_string(info.teletextPid));
    c_.pmtPid->SetText(std::to_string(info.pmtPid));
}

void Page2Logic::ApplyProgramInfo() {
    FieldExchange exchange(*s_.messages);
    exchange.Text(*c_.name, info.name);
    exchange.Unsigned16(*c_.videoPid, info.videoPid);
    exchange.Combo(*c_.serviceType, info.serviceType);
    exchange.Unsigned16(*c_.audioPid, info.audioPid);
    exchange.Unsigned16(*c_.pcrPid, info.pcrPid);
    exchange.Unsigned16(*c_.pmtPid, info.pmtPid);
    exchange.Unsigned16(*c_.serviceId, info.serviceId);
    exchange.Combo(*c_.ageLimit, info.ageLimit);
    exchange.Check(*c_.lock, info.lock);
    exchange.Check(*c_.cas, info.cas);
    exchange.Unsigned16(*c_.teletextPid, info.teletextPid);

    // The target is the program at the active list's remembered row, looked up through that list's
    // map.
    const std::vector<int>& rows = activeList == 1 ? favoriteRows : channelRows;
    const int row = activeList == 1 ? curFavoriteRow : curChannelRow;
    const int program =
        row >= 0 && row < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(row)] : -1;
    // Never write the "Info." group into a program other than the one it shows.
    if (program < 0 || program != shownProgram || program >= ProgramCount(db_)) {
        // After InvalidateShownProgram, shownProgram is -1, so this refusal holds until a row is
        // selected again.
        s_.host->SetStatusText(kStatusStaleProgram);
        return;
    }

    const ProgramRecord& p = db_.programs[static_cast<size_t>(program)];
    ProgramInfo values;
    values.cas = info.cas;
    values.lock = info.lock;
    values.name = EditedName(*s_.codec, p.name, kProgramNameLength, info.name, kProgramNameLength);
    values.ageLimit = info.ageLimit;
    values.videoPid = info.videoPid;
    values.audioPid = info.audioPid;
    values.pcrPid = info.pcrPid;
    values.serviceId = info.serviceId;
    values.teletextPid = info.teletextPid;
    values.pmtPid = info.pmtPid;
    doc_.Apply(kStepUpdateProgram,
               [&](ChannelDatabase& db) { return sonvik::ApplyProgramInfo(db, program, values); });

    const std::string text = Bracketed(ProgramName(db_, *s_.codec, program));
    // The lists are patched, not refilled, so selections stay; only the first row showing the
    // program in each list gets the new text.
    auto first = std::find(channelRows.begin(), channelRows.end(), program);
    if (first != channelRows.end()) {
        c_.channelList->SetRowText(static_cast<int>(first - channelRows.begin()), text);
    }
    first = std::find(favoriteRows.begin(), favoriteRows.end(), program);
    if (first != favoriteRows.end()) {
        c_.favoriteList->SetRowText(static_cast<int>(first - favoriteRows.begin()), text);
    }
}

// kTransponderNotInUse, kBadServiceType and any value not listed all fall through to
// kNoTransponderMessage.
std::string Page2Logic::AddProgramRefusal(AddProgramResult result, int fullSlot) const {
    switch (result) {
        case AddProgramResult::kAdded:
            return {};
        case AddProgramResult::kTableFull:
            return FormatText(kStatusProgramTableFull, {std::to_string(ProgramLimit(db_))});
        case AddProgramResult::kNoLists:
            return kStatusNoProgramLists;
        case AddProgramResult::kListFull: {
            // Any full slot other than TV or Radio is reported as the All-programs list.
            const std::string listName = fullSlot == kTvListSlot      ? "TV"
                                         : fullSlot == kRadioListSlot ? "Radio"
                                                                      : "All-programs";
            return FormatText(kStatusProgramListFull,
                              {listName, std::to_string(GroupEntryLimit(db_))});
        }
        case AddProgramResult::kTransponderNotInUse:
        case AddProgramResult::kBadServiceType:
            break;
    }
    return kNoTransponderMessage;
}

void Page2Logic::PromptAddProgram() {
    // Refusals that hold whatever the dialog would be filled with come before
    // it opens, so nothing typed is thrown away.
    int fullSlot = -1;
    const AddProgramResult check = CheckAddProgram(db_, -1, &fullSlot);
    if (check != AddProgramResult::kAdded) {
        s_.host->SetStatusText(AddProgramRefusal(check, fullSlot));
        return;
    }
    CProgramInfoDlgLogic dialog(db_, *s_.codec);
    // Only one of the TV and Radio lists is full: the type chosen decides, and
    // the dialog stays open with what was typed.
    dialog.listFull = [this](int serviceType, uint16_t videoPid) {
        int slot = -1;
        const AddProgramResult result =
            CheckAddProgram(db_, ProgramListSlot(serviceType, videoPid), &slot);
        return AddProgramRefusal(result, slot);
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
    // AddProgram can still refuse, since the checks above ran before the dialog; fullSlot is
    // reused for the message.
    const AddProgramResult result = doc_.Apply(
        kStepAddProgram, [&](ChannelDatabase& db) { return AddProgram(db, program, &fullSlot); });
    if (result != AddProgramResult::kAdded) {
        s_.host->SetStatusText(AddProgramRefusal(result, fullSlot));
        return;
    }
    Refresh();
}

void Page2Logic::DeleteSelectedProgram() {
    if (activeList == kFavoriteList) {
        const int row = c_.favoriteList->SelectedRow();
        if (row < 0 || row >= static_cast<int>(favoriteRows.size())) return;
        // The row is remembered so the refill re-selects the same position, clamped: deleting row
        // 4 of 5 leaves row 3 selected.
        curFavoriteRow = row;
        if (curGroup >= firstFavoriteGroup && curGroup < GroupCount(db_)) {
            const int slot = curGroup;
            const int program = favoriteRows[static_cast<size_t>(row)];
            doc_.Apply(kStepRemoveFromGroup, [&](ChannelDatabase& db) {
                return RemoveProgramFromGroup(db, slot, program, false);
            });
        }
    } else {
        const int row = c_.channelList->SelectedRow();
        if (row < 0 || row >= static_cast<int>(channelRows.size())) return;
        curChannelRow = row;
        const int program = channelRows[static_cast<size_t>(row)];
        if (doc_.Apply(kStepDeleteProgram,
                       [&](ChannelDatabase& db) { return DeleteProgram(db, program); })) {
            // Only a successful delete clears shownProgram, as program indices may have moved.
            InvalidateShownProgram();
        }
        FillChannelList(c_.channelCombo->CurrentIndex());
    }
    // Both branches refill the favourite list, which also cancels any drag in progress.
    FillFavoriteList(c_.favoriteCombo->CurrentIndex());
}

void Page2Logic::OnChannelComboChanged() {
    FillChannelList(c_.channelCombo->CurrentIndex());
}

void Page2Logic::OnFavoriteComboChanged() {
    const int item = c_.favoriteCombo->CurrentIndex();
    // curGroup is set before the refill because the group commands read it.
    curGroup = item + firstFavoriteGroup;
    FillFavoriteList(item);
}

void Page2Logic::OnChannelItemChanged() {
    const int row = c_.channelList->SelectedRow();
    if (row < 0 || row >= static_cast<int>(channelRows.size())) return;
    // Selecting a row makes its list the one "UPDATE" and Delete act on.
    activeList = 0;
    curChannelRow = row;
    ShowProgram(channelRows[static_cast<size_t>(row)]);
}

void Page2Logic::ActivateList(int list) {
    // Any value other than kFavoriteList selects the channel list.
    activeList = list == kFavoriteList ? kFavoriteList : kChannelList;
    if (activeList == kFavoriteList) {
        OnFavoriteItemChanged();
    } else {
        OnChannelItemChanged();
    }
}

void Page2Logic::OnFavoriteItemChanged() {
    const int row = c_.favoriteList->SelectedRow();
    if (row < 0 || row >= static_cast<int>(favoriteRows.size())) return;
    activeList = 1;
    curFavoriteRow = row;
    ShowProgram(favoriteRows[static_cast<size_t>(row)]);
}

}  // namespace sonvik
