#include <algorithm>

#include "database/EditOps.h"
#include "ui/dialogs/EntryDlgLogic.h"
#include "ui/pages/FieldExchange.h"
#include "ui/pages/Page2Logic.h"
#include "ui/pages/PageModel.h"

namespace sonvik {
namespace {

// Slot 3 holds the data-service list when its name begins with these bytes.
constexpr uint8_t kDataPrefix[4] = {'D', 'a', 't', 'a'};
// "Age Limit" with no selection writes all five bits.
constexpr uint32_t kNoAgeLimit = 31;

bool AppendEntry(FavoriteGroup& group, int program) {
    if (group.count >= kMaxGroupEntries) return false;
    group.programIndices[group.count] = static_cast<uint16_t>(program);
    ++group.count;
    return true;
}

}  // namespace

int ProgramListSlot(int serviceType, uint16_t videoPid) {
    const bool tv = serviceType == kServiceTv || (serviceType == kServiceUnknown && videoPid != 0);
    return tv ? kTvListSlot : kRadioListSlot;
}

Page2Logic::Page2Logic(ChannelDatabase& db, const Controls& controls, const PageServices& services)
    : db_(db), c_(controls), s_(services) {
    channelRows.reserve(kMaxGroupEntries);
    favoriteRows.reserve(kMaxGroupEntries);
    // The controls start with the initial values: "UPDATE" then finds numbers.
    ShowInfo();
}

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
    if (db_.databaseLoaded == 0) return;
    c_.favoriteCombo->Clear();
    c_.channelCombo->Clear();
    if (db_.activeModel == 0) return;

    c_.channelCombo->SetItems(
        {GroupName(db_, *s_.codec, kTvListSlot), GroupName(db_, *s_.codec, kRadioListSlot)});
    c_.channelCombo->SetCurrentIndex(0);
    if (std::equal(std::begin(kDataPrefix), std::end(kDataPrefix),
                   db_.groups[kDataListSlot].name)) {
        firstFavoriteGroup = kDataListSlot + 1;
    }
    FillFavoriteCombo();
    c_.favoriteCombo->SetCurrentIndex(0);
    curGroup = firstFavoriteGroup;
    FillChannelList(0);
    FillFavoriteList(0);
}

void Page2Logic::FillFavoriteCombo() {
    std::vector<std::string> names;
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
    shownProgram = program;
    ShowInfo();
}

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

    const std::vector<int>& rows = activeList == 1 ? favoriteRows : channelRows;
    const int row = activeList == 1 ? curFavoriteRow : curChannelRow;
    const int program =
        row >= 0 && row < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(row)] : -1;
    // Never write the "Info." group into a program other than the one it shows.
    if (program < 0 || program != shownProgram || program >= ProgramCount(db_)) {
        s_.host->SetStatusText(kStatusStaleProgram);
        return;
    }

    ProgramRecord& p = db_.programs[static_cast<size_t>(program)];
    const ProgramRecord before = p;
    p.setCas(info.cas ? 2 : 1);
    p.setLock(info.lock ? 1 : 0);
    const std::vector<uint8_t> name =
        EditedName(*s_.codec, p.name, kProgramNameLength, info.name, kProgramNameLength);
    const bool nameChanged = !FieldEquals(p.name, kProgramNameLength, name);
    StoreField(p.name, kProgramNameLength, name);
    p.setAgeLimit(info.ageLimit < 0 ? kNoAgeLimit : static_cast<uint32_t>(info.ageLimit));
    p.videoPid = info.videoPid;
    p.setAudioPid(info.audioPid);
    p.pcrPid = info.pcrPid;
    p.serviceId = info.serviceId;
    p.teletextPid = info.teletextPid;
    p.pmtPid = info.pmtPid;

    const std::string text = Bracketed(ProgramName(db_, *s_.codec, program));
    auto first = std::find(channelRows.begin(), channelRows.end(), program);
    if (first != channelRows.end()) {
        c_.channelList->SetRowText(static_cast<int>(first - channelRows.begin()), text);
    }
    first = std::find(favoriteRows.begin(), favoriteRows.end(), program);
    if (first != favoriteRows.end()) {
        c_.favoriteList->SetRowText(static_cast<int>(first - favoriteRows.begin()), text);
    }
    if (nameChanged || before.serviceWord != p.serviceWord || before.videoPid != p.videoPid ||
        before.audioPids[0] != p.audioPids[0] || before.pcrPid != p.pcrPid ||
        before.serviceId != p.serviceId || before.teletextPid != p.teletextPid ||
        before.pmtPid != p.pmtPid) {
        s_.host->MarkModified();
    }
}

std::string Page2Logic::ListFullText(int slot) const {
    const int entryLimit = GroupEntryLimit(db_);
    if (db_.groups[static_cast<size_t>(slot)].count < entryLimit) return {};
    const std::string listName = slot == kTvListSlot      ? "TV"
                                 : slot == kRadioListSlot ? "Radio"
                                                          : "All-programs";
    return FormatText(kStatusProgramListFull, {listName, std::to_string(entryLimit)});
}

void Page2Logic::PromptAddProgram() {
    // Refusals that hold whatever the dialog would be filled with come before
    // it opens, so nothing typed is thrown away.
    const int limit = ProgramLimit(db_);
    if (ProgramCount(db_) >= limit) {
        s_.host->SetStatusText(FormatText(kStatusProgramTableFull, {std::to_string(limit)}));
        return;
    }
    std::string full = ListFullText(kAllProgramsSlot);
    if (full.empty() && !ListFullText(kRadioListSlot).empty()) full = ListFullText(kTvListSlot);
    if (!full.empty()) {
        s_.host->SetStatusText(full);
        return;
    }
    CProgramInfoDlgLogic dialog(db_, *s_.codec);
    // Only one of the TV and Radio lists is full: the type chosen decides, and
    // the dialog stays open with what was typed.
    dialog.listFull = [this](int serviceType, uint16_t videoPid) {
        return ListFullText(ProgramListSlot(serviceType, videoPid));
    };
    if (!s_.dialogs->RunProgramDialog(dialog)) return;
    const int transponder = dialog.chosenTransponder;
    if (transponder < 0 || transponder >= TransponderCount(db_)) return;
    const int listSlot = ProgramListSlot(dialog.serviceType, dialog.videoPid);
    for (int slot : {listSlot, kAllProgramsSlot}) {
        if (std::string text = ListFullText(slot); !text.empty()) {
            s_.host->SetStatusText(text);
            return;
        }
    }

    const int n = ProgramCount(db_);
    ProgramRecord& p = db_.programs[static_cast<size_t>(n)];
    p.setLock(dialog.lock ? 1 : 0);
    StoreField(
        p.name, kProgramNameLength,
        CutToField(s_.codec->codePage(), s_.codec->FromDisplay(dialog.name), kProgramNameLength));
    p.setTransponderIndex(static_cast<uint32_t>(transponder));
    p.setAgeLimit(dialog.ageLimit < 0 ? kNoAgeLimit : static_cast<uint32_t>(dialog.ageLimit));
    p.setAudioPid(dialog.audioPid);
    p.setCas(dialog.cas ? 2 : 1);
    p.pcrPid = dialog.pcrPid;
    p.setServiceType(static_cast<uint32_t>(std::max(dialog.serviceType, 0)));
    p.teletextPid = dialog.teletextPid;
    p.videoPid = dialog.videoPid;
    p.pmtPid = dialog.pmtPid;
    p.serviceId = dialog.serviceId;
    p.setProgExtra1(0);
    p.setAudioPidCount(1);
    p.setProgExtra2(0);
    p.auxPid = kNullPid;

    db_.programCount = n + 1;
    db_.settings.programCount = static_cast<uint16_t>(n + 1);
    AppendEntry(db_.groups[static_cast<size_t>(listSlot)], n);
    AppendEntry(db_.groups[kAllProgramsSlot], n);

    const int satellite =
        static_cast<int>(db_.transponders[static_cast<size_t>(transponder)].satelliteIndex());
    if (satellite < SatelliteCount(db_)) db_.satellites[static_cast<size_t>(satellite)].setInUse(1);

    Refresh();
    s_.host->MarkModified();
}

void Page2Logic::DeleteSelectedProgram() {
    if (activeList == 1) {
        const int row = c_.favoriteList->SelectedRow();
        if (row < 0 || row >= static_cast<int>(favoriteRows.size())) return;
        curFavoriteRow = row;
        if (curGroup >= firstFavoriteGroup && curGroup < GroupCount(db_)) {
            FavoriteGroup& group = db_.groups[static_cast<size_t>(curGroup)];
            const uint16_t before = group.count;
            RemoveProgramFromGroup(db_, curGroup, favoriteRows[static_cast<size_t>(row)], false);
            if (group.count != before) s_.host->MarkModified();
        }
    } else {
        const int row = c_.channelList->SelectedRow();
        if (row < 0 || row >= static_cast<int>(channelRows.size())) return;
        curChannelRow = row;
        const int before = ProgramCount(db_);
        DeleteProgram(db_, channelRows[static_cast<size_t>(row)]);
        if (ProgramCount(db_) != before) {
            InvalidateShownProgram();
            s_.host->MarkModified();
        }
        FillChannelList(c_.channelCombo->CurrentIndex());
    }
    FillFavoriteList(c_.favoriteCombo->CurrentIndex());
}

void Page2Logic::OnChannelComboChanged() {
    FillChannelList(c_.channelCombo->CurrentIndex());
}

void Page2Logic::OnFavoriteComboChanged() {
    const int item = c_.favoriteCombo->CurrentIndex();
    curGroup = item + firstFavoriteGroup;
    FillFavoriteList(item);
}

void Page2Logic::OnChannelItemChanged() {
    const int row = c_.channelList->SelectedRow();
    if (row < 0 || row >= static_cast<int>(channelRows.size())) return;
    activeList = 0;
    curChannelRow = row;
    ShowProgram(channelRows[static_cast<size_t>(row)]);
}

void Page2Logic::ActivateList(int list) {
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
