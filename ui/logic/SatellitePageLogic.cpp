// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "ui/logic/SatellitePageLogic.h"

#include <algorithm>

#include "database/EditOps.h"
#include "ui/logic/EntryDialogLogic.h"
#include "ui/logic/FieldExchange.h"
#include "ui/logic/PageModel.h"

namespace sonvik {

// Each call builds a new vector with the same fixed texts, in the order the drop-down shows them.
std::vector<std::string> LnbTypeItems() {
    return {"Standard", "Universal"};
}
std::vector<std::string> DiseqcPortItems() {
    return {"Off", "A", "B", "Port 1", "Port 2", "Port 3", "Port 4"};
}
std::vector<std::string> LnbPowerItems() {
    return {"0 V", "12 V"};
}

// satelliteRows and transponderRows are references to the rows vectors inside the two ListRows, so
// callers always read the current filtered row-to-index maps without copying them. The transponder
// ListRows gets a cell callback for columns 1 and 2, while column 0 comes from the frequency texts
// passed to Assign. satInfo_ pairs each satellite field key with the control that edits it.
SatellitePageLogic::SatellitePageLogic(DocumentCore& document, const Controls& controls,
                                       const PageServices& services)
    : satelliteRows(satellites_.rows),
      transponderRows(transponders_.rows),
      satellites_(true),
      transponders_(false, [this](int t, int, int column) { return TransponderCell(t, column); }),
      satInfo_({{"name", controls.name},
                {"selected", controls.selected},
                {"lnbType", controls.lnbType},
                {"lnbFreqHigh", controls.lnbFreqHigh},
                {"lnbFreqLow", controls.lnbFreqLow},
                {"diseqcPort", controls.diseqcPort},
                {"tone22k", controls.tone22k},
                {"lnbPower", controls.lnbPower},
                {"motor", controls.motor}}),
      doc_(document),
      db_(document.database()),
      c_(controls),
      s_(services) {
    // The controls start with the initial values: "Update" then finds numbers.
    satInfo_.Show();
}

// Without a loaded database the lists keep whatever they show.
void SatellitePageLogic::Refresh() {
    if (db_.databaseLoaded != 0) RebuildSatelliteList();
}

// The satellite selection and the transponder row are read before the rebuild, because
// RebuildSatelliteList clears both lists. The satellite row is selected again only if one was
// selected and curSatellite still has a shown row. The transponder row is restored by position, as
// long as it is below the new row count.
void SatellitePageLogic::Reload() {
    if (db_.databaseLoaded == 0) return;
    const bool satelliteSelected = c_.satelliteList->SelectedRow() >= 0;
    const int transponderRow = c_.transponderList->SelectedRow();
    RebuildSatelliteList();
    if (const int row = satellites_.RowOfEntry(curSatellite); satelliteSelected && row >= 0) {
        c_.satelliteList->SelectRow(row);
    }
    if (transponderRow >= 0 && transponderRow < static_cast<int>(transponderRows.size())) {
        c_.transponderList->SelectRow(transponderRow);
    }
}

// Widgets and ListRows are emptied together, so the rows vectors never name rows the widgets no
// longer have. With no satellites in use the method stops there, and curSatellite is left as it
// was.
void SatellitePageLogic::RebuildSatelliteList() {
    c_.satelliteList->Clear();
    c_.transponderList->Clear();
    satellites_.Clear();
    transponders_.Clear();
    const int count = InUse(db_.satelliteCount, db_.satellites);
    if (count == 0) return;

    // Entry i is satellite i; a filter may hide some of them.
    std::vector<int> items;
    std::vector<std::string> names;
    items.reserve(static_cast<size_t>(count));
    names.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        items.push_back(i);
        names.push_back(SatelliteName(db_, *s_.codec, i));
    }
    satellites_.Assign(std::move(items), std::move(names));
    c_.satelliteList->ShowRows(satellites_, satellites_.ShownCount());

    // curSatellite is clamped into range, for example 5 with 3 satellites becomes 2, and -1
    // becomes 0.
    if (curSatellite >= count) curSatellite = count - 1;
    if (curSatellite < 0) curSatellite = 0;
    // Row 0 is never selected here, yet its transponders and settings are shown.
    if (const int row = satellites_.RowOfEntry(curSatellite); curSatellite != 0 && row >= 0) {
        c_.satelliteList->SelectRow(row);
    }
    FillTransponderList(curSatellite);
    ShowSatellite(curSatellite);
}

// An index outside the in-use transponders gives an empty cell. Columns other than 1 (symbol rate)
// and 2 (translated short polarization) give empty text here.
std::string SatellitePageLogic::TransponderCell(int transponder, int column) const {
    if (transponder < 0 || transponder >= InUse(db_.transponderCount, db_.transponders)) return {};
    const TransponderRecord& tp = db_.transponders[static_cast<size_t>(transponder)];
    return column == 1   ? std::to_string(tp.symbolRate)
           : column == 2 ? Translate(PolarizationShort(tp.polarization()))
                         : "";
}

// items holds the database indices of the satellite's transponders, and each one's frequency
// becomes its row text. The list is shown before the empty check, so an empty result still clears
// the old rows and returns -1 with curTransponderRow unchanged.
int SatellitePageLogic::FillTransponderList(int satellite) {
    std::vector<int> items = TranspondersOf(db_, satellite);
    // The "Freq " column is what the filter finds a transponder by.
    std::vector<std::string> frequencies;
    frequencies.reserve(items.size());
    for (int t : items) {
        frequencies.push_back(
            std::to_string(db_.transponders[static_cast<size_t>(t)].frequencyMhz));
    }
    transponders_.Assign(std::move(items), std::move(frequencies));
    c_.transponderList->ShowRows(transponders_, transponders_.ShownCount());
    if (transponders_.EntryCount() == 0) return -1;

    // curTransponderRow is clamped to the rows the filter shows. If the filter hides every row,
    // count is 0, so the row goes to -1 and then back to 0. Row 0 is left unselected, as with the
    // satellite list.
    const int count = transponders_.ShownCount();
    if (curTransponderRow >= count) curTransponderRow = count - 1;
    if (curTransponderRow < 0) curTransponderRow = 0;
    if (curTransponderRow != 0) c_.transponderList->SelectRow(curTransponderRow);
    return 0;
}

// Read copies the record and its decoded name into the form's editable values, and Show pushes
// them to the controls. An index not in use changes nothing.
void SatellitePageLogic::ShowSatellite(int satellite) {
    if (satellite < 0 || satellite >= InUse(db_.satelliteCount, db_.satellites)) return;
    satInfo_.Read(db_.satellites[static_cast<size_t>(satellite)],
                  SatelliteName(db_, *s_.codec, satellite));
    satInfo_.Show();
}

// TakeOver reads the controls into the form's values and reports problems through the messages
// service.
void SatellitePageLogic::ApplySatelliteInfo() {
    FieldExchange exchange(*s_.messages);
    satInfo_.TakeOver(exchange);

    // The values are written whatever the take-over found; a slot not in use is not.
    if (curSatellite < 0 || curSatellite >= InUse(db_.satelliteCount, db_.satellites)) return;
    const SatelliteRecord& sat = db_.satellites[static_cast<size_t>(curSatellite)];
    SatelliteInfo values = satInfo_.Values();
    // The edited name is turned into stored bytes, limited by SatelliteNameLimit. nameChanged is
    // computed before Apply runs, so it compares against the record as it was.
    values.name = EditedName(*s_.codec, sat.name, kSatelliteNameLength, satInfo_.name(),
                             SatelliteNameLimit(db_));
    const bool nameChanged = !FieldEquals(sat.name, kSatelliteNameLength, *values.name);
    // curSatellite is copied into a local so the lambda uses the satellite that was current when
    // Update was pressed.
    const int satellite = curSatellite;
    const Status status = doc_.Apply(kStepUpdateSatellite, [&](ChannelDatabase& db) {
        return sonvik::ApplySatelliteInfo(db, satellite, values, s_.codec->codePage());
    });
    if (!status.ok()) {
        s_.messages->ShowMessage(status.message());
        return;
    }
    // Only a changed name needs a list update, and only that one row is redrawn. FirstRowOf gives
    // -1 when the filter hides the satellite, which skips the redraw.
    if (const int row = satellites_.FirstRowOf(satellite); nameChanged && row >= 0) {
        satellites_.SetName(row, SatelliteName(db_, *s_.codec, satellite));
        c_.satelliteList->RowsChanged(row, row);
    }
}

// A cancelled dialog returns with nothing changed. The entered name is cut to the byte limit
// before it is stored. On success the whole list is rebuilt so the new satellite gets a row.
void SatellitePageLogic::PromptAddSatellite() {
    NameDialogLogic dialog(*s_.codec);
    if (!s_.dialogs->RunNameDialog(dialog)) return;
    const std::vector<uint8_t> name =
        CutToField(s_.codec->codePage(), dialog.NameBytes(), SatelliteNameLimit(db_));
    const Status status = doc_.Apply(kStepAddSatellite, [&](ChannelDatabase& db) {
        return AddSatellite(db, name, s_.codec->codePage());
    });
    if (!status.ok()) {
        // A full table goes to the status bar like the other ones; a name
        // that cannot be stored is answered as the dialog's own checks are.
        if (status.code() == StatusCode::kOverCapacity) {
            s_.host->SetStatusText(status.message());
        } else {
            s_.messages->ShowMessage(status.message());
        }
        return;
    }
    Refresh();
}

// changed() tells whether the step altered the database. The list is refreshed either way.
// Renumbering is reported only after a real deletion, while the group page is refreshed whenever
// that callback is set.
void SatellitePageLogic::DeleteCurrentSatellite() {
    const int satellite = curSatellite;
    const bool deleted =
        doc_.Apply(kStepDeleteSatellite,
                   [&](ChannelDatabase& db) { return DeleteSatellite(db, satellite); })
            .changed();
    Refresh();
    if (deleted && programsRenumbered) programsRenumbered();
    if (refreshGroupPage) refreshGroupPage();
}

// Return values: false when no satellite is in use at curSatellite, when an edit finds no valid
// selected row, or when an add is refused. true once the dialog has opened, even if it was
// cancelled.
bool SatellitePageLogic::PromptTransponder(bool add) {
    if (add) {
        // Refused before the dialog opens, so nobody types values that cannot be stored.
        if (const Status status = CheckAddTransponder(db_, curSatellite); !status.ok()) {
            s_.host->SetStatusText(status.message());
            return false;
        }
    } else if (curSatellite < 0 || curSatellite >= InUse(db_.satelliteCount, db_.satellites)) {
        return false;
    }
    TransponderInfoDialogLogic dialog;
    dialog.satelliteName = SatelliteName(db_, *s_.codec, curSatellite);
    // transponder stays -1 for an add. For an edit it is the database index behind the selected
    // row, and the dialog starts from that record's values.
    int transponder = -1;
    if (!add) {
        const int row = c_.transponderList->SelectedRow();
        if (row < 0 || row >= static_cast<int>(transponderRows.size())) return false;
        curTransponderRow = row;
        transponder = transponderRows[static_cast<size_t>(row)];
        const TransponderRecord& tp = db_.transponders[static_cast<size_t>(transponder)];
        dialog.frequency = tp.frequencyMhz;
        dialog.symbolRate = tp.symbolRate;
        dialog.polarization = static_cast<int>(tp.polarization());
    }
    if (!s_.dialogs->RunTransponderDialog(dialog)) return true;
    const int satellite = curSatellite;
    const Status stored =
        doc_.Apply(add ? kStepAddTransponder : kStepEditTransponder, [&](ChannelDatabase& db) {
            return StoreTransponder(db, dialog.frequency, dialog.symbolRate, dialog.polarization,
                                    satellite, transponder);
        });
    // A failed store goes to the status bar. The list is refilled in both cases.
    if (!stored.ok()) s_.host->SetStatusText(stored.message());
    FillTransponderList(curSatellite);
    return true;
}

// With row -1 the selected row is used. curTransponderRow is set to the deleted row so the refill
// keeps the selection nearby: deleting row 4 of 5 leaves 4 rows, and the clamp moves the row to 3.
void SatellitePageLogic::DeleteSelectedTransponder(int row) {
    if (row == -1) row = c_.transponderList->SelectedRow();
    if (row < 0 || row >= static_cast<int>(transponderRows.size())) return;
    curTransponderRow = row;
    const int transponder = transponderRows[static_cast<size_t>(row)];
    const bool deleted =
        doc_.Apply(kStepDeleteTransponder,
                   [&](ChannelDatabase& db) { return DeleteTransponder(db, transponder); })
            .changed();
    FillTransponderList(curSatellite);
    if (deleted) {
        if (programsRenumbered) programsRenumbered();
        // Its programs left the database: the other page's rows would name
        // other programs now.
        if (refreshGroupPage) refreshGroupPage();
    }
}

// The shown row is mapped through satelliteRows to a satellite index. curTransponderRow is kept,
// unlike in SelectSatellite, and FillTransponderList clamps it to the new list.
void SatellitePageLogic::OnSatelliteItemChanged() {
    const int row = c_.satelliteList->SelectedRow();
    if (row < 0 || row >= static_cast<int>(satelliteRows.size())) return;
    curSatellite = satelliteRows[static_cast<size_t>(row)];
    FillTransponderList(curSatellite);
    ShowSatellite(curSatellite);
}

// The row lookup comes first, but the range check decides the result. On success the transponder
// row starts again at 0.
bool SatellitePageLogic::SelectSatellite(int satellite) {
    const int row = satellites_.RowOfEntry(satellite);
    if (satellite < 0 || satellite >= InUse(db_.satelliteCount, db_.satellites) || row < 0)
        return false;
    curSatellite = satellite;
    curTransponderRow = 0;
    c_.satelliteList->SelectRow(row);
    FillTransponderList(satellite);
    ShowSatellite(satellite);
    return true;
}

bool SatellitePageLogic::SelectTransponder(int transponder) {
    if (transponder < 0 || transponder >= InUse(db_.transponderCount, db_.transponders))
        return false;
    // Selecting the owning satellite refills transponders_, so items below belong to that
    // satellite. If the transponder's row then turns out to be hidden, the satellite stays
    // selected even though false is returned.
    const auto satellite =
        static_cast<int>(db_.transponders[static_cast<size_t>(transponder)].satelliteIndex());
    if (!SelectSatellite(satellite)) return false;
    const std::vector<int>& items = transponders_.items();
    // The transponder's position in items is its entry number, and RowOfEntry turns that into a
    // shown row, or -1 when the filter hides it.
    const auto at = std::find(items.begin(), items.end(), transponder);
    const int row =
        at == items.end() ? -1 : transponders_.RowOfEntry(static_cast<int>(at - items.begin()));
    if (row < 0) return false;
    curTransponderRow = row;
    c_.transponderList->SelectRow(row);
    return true;
}

// curSatellite is not changed by filtering. Its row is selected again only if a row was selected
// before and it is still shown.
void SatellitePageLogic::SetSatelliteFilter(const std::string& text) {
    const bool selected = c_.satelliteList->SelectedRow() >= 0;
    satellites_.SetFilter(text, -1);
    c_.satelliteList->ShowRows(satellites_, satellites_.ShownCount());
    // The shown satellite stays the page's satellite, hidden or not.
    if (const int row = satellites_.RowOfEntry(curSatellite); selected && row >= 0) {
        c_.satelliteList->SelectRow(row);
    }
}

// The selected row is turned into its entry before the filter renumbers the rows, then mapped back
// to its new row. A non-negative result from SetFilter becomes the new curTransponderRow.
void SatellitePageLogic::SetTransponderFilter(const std::string& text) {
    const int selected = transponders_.EntryOf(c_.transponderList->SelectedRow());
    const int row = transponders_.SetFilter(text, curTransponderRow);
    c_.transponderList->ShowRows(transponders_, transponders_.ShownCount());
    if (row >= 0) curTransponderRow = row;
    if (const int shown = transponders_.RowOfEntry(selected); shown >= 0) {
        c_.transponderList->SelectRow(shown);
    }
}

}  // namespace sonvik
