// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Fakes of the control interfaces and a small database builder for the page
// logic tests. No Qt.
#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "database/ChannelDatabase.h"
#include "database/Document.h"
#include "text/TextCodec.h"
#include "ui/logic/ChannelPageLogic.h"
#include "ui/logic/Controls.h"
#include "ui/logic/EditProgramsDialogLogic.h"
#include "ui/logic/EntryDialogLogic.h"
#include "ui/logic/SatellitePageLogic.h"

namespace sonvik::testing {

// Records which control got the focus last.
struct FocusTracker {
    // Id of the control whose SetFocus ran last; empty until one does.
    std::string focused;
};

// All controls of one rig share one tracker and write their id into it on focus.
class FakeControl {
public:
    FakeControl(FocusTracker& focus, std::string id) : focus_(focus), id_(std::move(id)) {}
    void Focus() { focus_.focused = id_; }

private:
    // A reference, so the tracker must outlive the control. PageRig declares focus before every
    // control for this reason.
    FocusTracker& focus_;
    std::string id_;
};

// Pulls every cell of every row from the source at once, so tests read the
// rows as a user would see them all.
class FakeList : public IListView, public FakeControl {
public:
    using Row = std::vector<std::string>;

    // Columns sets how many cells each row pulls from the source; the default is one.
    FakeList(FocusTracker& focus, std::string id, int columnCount = 1)
        : FakeControl(focus, std::move(id)), columns(columnCount) {}
    void SetFocus() override { Focus(); }
    // Drops the source along with the rows. A later RowsChanged then reads nothing, since RowCount
    // is 0.
    void Clear() override {
        rows.clear();
        selection.clear();
        current = -1;
        highlighted.clear();
        source = nullptr;
    }
    // Keeps a pointer to the source, so the source must stay alive while rows are refreshed.
    // Resets the selection, counts the fill, and reads every cell at once. A count of 0 reads
    // nothing.
    void ShowRows(const IRowSource& newSource, int count) override {
        source = &newSource;
        rows.assign(static_cast<size_t>(count), Row{});
        selection.clear();
        current = -1;
        highlighted.clear();
        ++fills;
        if (count > 0) RowsChanged(0, count - 1);
    }
    // Re-reads whole rows from the source, clipped at the row count. With 4 rows, first 2 and last
    // 10 refreshes rows 2 and 3.
    void RowsChanged(int first, int last) override {
        for (int r = first; r <= last && r < RowCount(); ++r) {
            Row& row = rows[static_cast<size_t>(r)];
            row.clear();
            for (int c = 0; c < columns; ++c) row.push_back(source->Cell(r, c));
        }
    }
    int RowCount() const override { return static_cast<int>(rows.size()); }
    // -1 unless exactly one row is selected.
    int SelectedRow() const override { return selection.size() == 1 ? *selection.begin() : -1; }
    std::vector<int> SelectedRows() const override { return {selection.begin(), selection.end()}; }
    // The focus row counts only while it is in the selection. With selection {1,3} and current 5,
    // this falls back to SelectedRow, which gives -1.
    int CurrentRow() const override { return selection.count(current) ? current : SelectedRow(); }
    void SelectRow(int row) override { SelectRows({row}, row); }
    // Replaces the whole selection. Focus is stored as given, without checking it against the
    // chosen rows.
    void SelectRows(const std::vector<int>& chosen, int focus) override {
        selection = {chosen.begin(), chosen.end()};
        current = focus;
    }
    void SetDropHighlight(int row, bool on) override {
        // Row -1 stands for every row.
        if (row == -1) {
            for (int r = 0; r < RowCount(); ++r) SetDropHighlight(r, on);
            return;
        }
        if (on)
            highlighted.insert(row);
        else
            highlighted.erase(row);
    }

    // First cell of each row, as a single-column view would show it.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const Row& r : rows) out.push_back(r[0]);
        return out;
    }

    int columns;
    std::vector<Row> rows;
    std::set<int> selection;
    int current = -1;
    std::set<int> highlighted;
    const IRowSource* source = nullptr;
    int fills = 0;  // ShowRows calls
};

class FakeCombo : public IComboBox, public FakeControl {
public:
    using FakeControl::FakeControl;
    // For combos whose item list is fixed at construction; SetItems and Clear still replace it.
    FakeCombo(FocusTracker& focus, std::string id, std::vector<std::string> fixed)
        : FakeControl(focus, std::move(id)), items(std::move(fixed)) {}
    void SetFocus() override { Focus(); }
    void Clear() override {
        items.clear();
        current = -1;
    }
    void SetItems(const std::vector<std::string>& newItems) override {
        items = newItems;
        current = -1;
    }
    int Count() const override { return static_cast<int>(items.size()); }
    int CurrentIndex() const override { return current; }
    void SetCurrentIndex(int index) override {
        // Out-of-range indices become -1; index 5 with 3 items clears the choice.
        current = index >= 0 && index < Count() ? index : -1;
    }

    std::vector<std::string> items;
    int current = -1;
};

class FakeEdit : public IEditField, public FakeControl {
public:
    using FakeControl::FakeControl;
    void SetFocus() override { Focus(); }
    std::string Text() const override { return text; }
    void SetText(const std::string& t) override { text = t; }
    std::string text;
};

class FakeCheck : public ICheckBox, public FakeControl {
public:
    using FakeControl::FakeControl;
    void SetFocus() override { Focus(); }
    bool IsChecked() const override { return checked; }
    void SetChecked(bool c) override { checked = c; }
    bool checked = false;
};

class FakeTriState : public ITriStateBox, public FakeControl {
public:
    using FakeControl::FakeControl;
    void SetFocus() override { Focus(); }
    CheckState State() const override { return state; }
    void SetState(CheckState s) override { state = s; }
    CheckState state = CheckState::kUnchecked;
};

// Takes no focus, so it is not a FakeControl.
class FakeLabel : public ILabel {
public:
    void SetText(const std::string& t) override { text = t; }
    std::string text;
};

class FakeMessages : public IMessageService {
public:
    // Kept in order, so tests can check which messages appeared and in what sequence.
    void ShowMessage(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

class FakeHost : public IPageHost {
public:
    void SetStatusText(const std::string& text) override { status = text; }
    std::string status;
};

// Answers the entry dialogs from scripts queued by the test; an empty queue cancels.
class FakeDialogs : public IDialogService {
public:
    // Each dialog kind has its own queue, and all of them go through Run.
    bool RunNameDialog(NameDialogLogic& dialog) override { return Run(names, dialog); }
    bool RunTransponderDialog(TransponderInfoDialogLogic& dialog) override {
        return Run(transponders, dialog);
    }
    bool RunProgramDialog(ProgramInfoDialogLogic& dialog) override { return Run(programs, dialog); }
    bool RunPositionDialog(PositionDialogLogic& dialog) override { return Run(positions, dialog); }
    bool RunEditProgramsDialog(EditProgramsDialogLogic& dialog) override {
        return Run(editPrograms, dialog);
    }

    std::deque<std::function<bool(NameDialogLogic&)>> names;
    std::deque<std::function<bool(TransponderInfoDialogLogic&)>> transponders;
    std::deque<std::function<bool(ProgramInfoDialogLogic&)>> programs;
    std::deque<std::function<bool(PositionDialogLogic&)>> positions;
    std::deque<std::function<bool(EditProgramsDialogLogic&)>> editPrograms;
    std::vector<std::string> presetNames;  // what each name dialog was opened with

private:
    // Records a name dialog's preset before anything else, so even cancelled ones are listed. An
    // empty queue returns false, a cancel. Otherwise it pops the oldest script and returns its
    // answer. Each script runs once, first in first out, and may rewrite the dialog's fields
    // before accepting.
    template <typename Queue, typename Dialog>
    bool Run(Queue& queue, Dialog& dialog) {
        if constexpr (std::is_same_v<Dialog, NameDialogLogic>) presetNames.push_back(dialog.name);
        if (queue.empty()) return false;
        auto script = std::move(queue.front());
        queue.pop_front();
        return script(dialog);
    }
};

// ASCII passes through; a few CP949 double-byte characters map both ways, so
// degree signs and character-boundary cuts can be checked.
class FakeCodec : public TextCodec {
public:
    // Decodes only the bytes FieldText counts. A byte the code page calls a lead byte, when
    // another byte follows, takes both bytes. That pair shows its table text, or "?" if it is not
    // in the table. A lead byte in the last position is passed through alone.
    std::string ToDisplay(const uint8_t* bytes, size_t length) const override {
        std::string out;
        const size_t n = FieldText(bytes, length).size();
        for (size_t i = 0; i < n; ++i) {
            if (page_.IsLeadByte(bytes[i]) && i + 1 < n) {
                auto it = kPairs().find({bytes[i], bytes[i + 1]});
                out += it != kPairs().end() ? it->second : "?";
                ++i;
            } else {
                out += static_cast<char>(bytes[i]);
            }
        }
        return out;
    }
    // At each position it tries every table entry's UTF-8 text, in map order. The first match
    // emits that entry's two bytes. Text matching no entry passes through one byte at a time.
    std::vector<uint8_t> FromDisplay(std::string_view text) const override {
        std::vector<uint8_t> out;
        size_t i = 0;
        while (i < text.size()) {
            bool matched = false;
            for (const auto& [pair, utf8] : kPairs()) {
                if (text.substr(i, utf8.size()) == utf8) {
                    out.push_back(pair.first);
                    out.push_back(pair.second);
                    i += utf8.size();
                    matched = true;
                    break;
                }
            }
            if (!matched) out.push_back(static_cast<uint8_t>(text[i++]));
        }
        return out;
    }
    const CodePage& codePage() const override { return page_; }

private:
    // A function-local static, built on first use, so no static-initialisation order matters.
    static const std::map<std::pair<uint8_t, uint8_t>, std::string>& kPairs() {
        static const std::map<std::pair<uint8_t, uint8_t>, std::string> pairs = {
            {{0xA1, 0xC6}, "\xC2\xB0"},      // degree sign
            {{0xB0, 0xA1}, "\xEA\xB0\x80"},  // U+AC00
            {{0xB3, 0xAA}, "\xEB\x82\x98"},  // U+B098
            {{0xBA, 0xCE}, "\xEB\xB6\x80"},  // U+BD80, which begins with 0xBA
        };
        return pairs;
    }
    // Lead-byte decisions in ToDisplay come from this default-constructed code page.
    CodePage page_;
};

// Same text FakeCodec shows for the A1 C6 pair, so tests can compare displayed strings against it.
inline constexpr char kDegree[] = "\xC2\xB0";
inline constexpr char kGa[] = "\xEA\xB0\x80";  // two code-page bytes

// A document's database built in the test, a model selected. Pages made
// over the document afterwards start a fresh history.
// Every change goes through the document's Apply, as the editor's own do;
// changes made inside Change() are one step.
class DbBuilder {
public:
    // Owned_ is declared before doc and db, so it is built first. Doc and db can then point into
    // it during initialisation.
    explicit DbBuilder(ModelCode model = kModel5)
        : owned_(std::make_unique<DocumentCore>()), doc(owned_.get()), db(&doc->database()) {
        Init(model);
    }
    // Fills the database of a document owned elsewhere.
    DbBuilder(DocumentCore& target, ModelCode model) : doc(&target), db(&target.database()) {
        Init(model);
    }

    // Runs `change` on the database; gives back what it returns.
    template <typename Edit>
    decltype(auto) Change(Edit&& change) {
        // A Change made inside another, such as Program calling Append, writes straight into the
        // database already being edited. The whole outer change stays one Apply step.
        if (editing_ != nullptr) return change(*editing_);
        return doc->Apply("Set up", [&](ChannelDatabase& d) {
            editing_ = &d;
            // Clears editing_ when the lambda exits, by return or by exception. A later top-level
            // Change then opens a new Apply instead of using a pointer from a finished edit.
            struct Done {
                ChannelDatabase*& editing;
                ~Done() { editing = nullptr; }
            } done{editing_};
            return change(d);
        });
    }

    void Init(ModelCode model) {
        Change([&](ChannelDatabase& d) {
            // Marks the database loaded and sets the chosen model, the capacities and a satellite
            // name length of 16.
            d.databaseLoaded = 1;
            d.activeModel = model;
            d.capacity.maxSatellites = kMaxSatellites;
            d.capacity.maxGroups = kMaxGroups;
            d.capacity.maxPrograms = kMaxPrograms;
            d.capacity.maxTransponders = kMaxTransponders;
            d.capacity.satelliteNameLength = 16;
        });
    }

    int Satellite(const std::vector<uint8_t>& name) {
        return Change([&](ChannelDatabase& d) {
            // Writes into the next free record. The name is cut to the record's field size, and
            // LNB frequencies default to 10600 high and 9750 low.
            SatelliteRecord& s = d.satellites[static_cast<size_t>(d.satelliteCount)];
            std::memcpy(s.name, name.data(), std::min(name.size(), sizeof s.name));
            s.lnbFreqHigh = 10600;
            s.lnbFreqLow = 9750;
            const int index = d.satelliteCount++;
            return index;
        });
    }
    int Satellite(const std::string& name) {
        return Satellite(std::vector<uint8_t>(name.begin(), name.end()));
    }
    int Transponder(int satellite, int frequency, int symbolRate = 27500, int polarization = 0) {
        return Change([&](ChannelDatabase& d) {
            // Satellite index, polarization, frequency and symbol rate are all narrowed to the
            // record's field widths; frequency and rate become 16-bit.
            TransponderRecord& t = d.transponders[static_cast<size_t>(d.transponderCount)];
            t.setSatelliteIndex(static_cast<uint32_t>(satellite));
            t.setPolarization(static_cast<uint32_t>(polarization));
            t.frequencyMhz = static_cast<uint16_t>(frequency);
            t.symbolRate = static_cast<uint16_t>(symbolRate);
            const int index = d.transponderCount++;
            return index;
        });
    }
    // Adds the program to the TV list (slot 0) or the Radio list (slot 1).
    int Program(const std::string& name, int transponder, int listSlot = kTvListSlot) {
        return Change([&](ChannelDatabase& d) {
            ProgramRecord& p = d.programs[static_cast<size_t>(d.programCount)];
            std::memcpy(p.name, name.data(), std::min(name.size(), sizeof p.name));
            p.setTransponderIndex(static_cast<uint32_t>(transponder));
            // Any slot other than the TV slot gives a radio service type. A negative slot, for
            // example, makes a radio program listed only in the All slot.
            p.setServiceType(listSlot == kTvListSlot ? kServiceTv : kServiceRadio);
            p.setCas(1);
            const int index = d.programCount++;
            // Append runs nested here, so the program and its list entries form one step.
            if (listSlot >= 0) Append(listSlot, index);
            Append(kAllProgramsSlot, index);
            return index;
        });
    }
    // Slots 0 to 2 always exist; further groups by name.
    int Group(const std::string& name, std::vector<int> entries = {}) {
        return Change([&](ChannelDatabase& d) {
            FavoriteGroup& g = d.groups[static_cast<size_t>(d.groupCount)];
            std::memcpy(g.name, name.data(), std::min(name.size(), sizeof g.name));
            for (int e : entries) g.programIndices[g.count++] = static_cast<uint16_t>(e);
            const int slot = d.groupCount++;
            return slot;
        });
    }
    void Append(int slot, int program) {
        Change([&](ChannelDatabase& d) {
            FavoriteGroup& g = d.groups[static_cast<size_t>(slot)];
            // Adds the program index at the end of the group in that slot.
            g.programIndices[g.count++] = static_cast<uint16_t>(program);
        });
    }
    // Must run before any Program call, since Program appends to these slots.
    void StandardLists() {
        Group("TV");
        Group("Radio");
        Group("All");
    }

private:
    std::unique_ptr<DocumentCore> owned_;
    ChannelDatabase* editing_ = nullptr;  // inside Change

public:
    DocumentCore* doc = nullptr;
    // A read-only view of the database, for assertions.
    const ChannelDatabase* db = nullptr;
};

// Both pages over fakes, wired as the sheet wires them. The database as
// built so far is where the document's history starts.
struct PageRig {
    // Doc is the first member, so Fresh resets the history before any page exists. The pages are
    // the last members, so every fake and service they receive is already constructed. Moving them
    // earlier would hand them unbuilt objects.
    explicit PageRig(DocumentCore& document)
        : doc(Fresh(document)),
          satellitePage(document,
                        {&satList, &tpList, &satName, &lnbType, &diseqc, &tone, &power, &high, &low,
                         &motor, &selected},
                        Services()),
          channelPage(
              document,
              {&channelCombo, &channelList, &favoriteCombo, &favoriteList, &satelliteLabel,
               &progName, &type, &cas, &lock, &age, &video, &pcr, &ttext, &audio, &sid, &pmt},
              Services()) {
        // The page callbacks are wired after both pages exist, because each lambda captures this
        // and reaches channelPage.
        satellitePage.refreshGroupPage = [this] { channelPage.Refresh(); };
        satellitePage.programsRenumbered = [this] { channelPage.InvalidateShownProgram(); };
    }
    static DocumentCore& Fresh(DocumentCore& document) {
        document.ResetHistory();
        return document;
    }
    // Pointers to this rig's members, valid while the rig lives.
    PageServices Services() { return {&host, &messages, &dialogs, &codec}; }
    // The document's modified flag: the history is away from its saved state.
    bool modified() const { return doc.history().IsModified(); }
    // Edits recorded: one for each action that changed the database.
    size_t steps() const { return doc.history().StepCount(); }

    DocumentCore& doc;
    FocusTracker focus;
    FakeHost host;
    FakeMessages messages;
    FakeDialogs dialogs;
    FakeCodec codec;

    // The transponder list reads three cells per row; the satellite list reads one.
    FakeList satList{focus, "1003"}, tpList{focus, "1004", 3};
    FakeEdit satName{focus, "Name"}, high{focus, "LNB Freq. High"}, low{focus, "LNB Freq. Low"};
    FakeCombo lnbType{focus, "LNB Type", LnbTypeItems()};
    FakeCombo diseqc{focus, "Diseqc Port", DiseqcPortItems()};
    FakeCombo power{focus, "0/12 V", LnbPowerItems()};
    FakeCheck tone{focus, "22 kHz"}, motor{focus, "Motor"}, selected{focus, "Selected"};

    FakeCombo channelCombo{focus, "1053"}, favoriteCombo{focus, "1018"};
    // Both channel lists read as many columns as the channel page defines.
    FakeList channelList{focus, "1016", ChannelPageLogic::kColumnCount},
        favoriteList{focus, "1017", ChannelPageLogic::kColumnCount};
    FakeLabel satelliteLabel;
    FakeEdit progName{focus, "Program Name"}, video{focus, "Video PID"}, pcr{focus, "PCR PID"},
        ttext{focus, "TText PID"}, audio{focus, "Audio PID"}, sid{focus, "Service ID"},
        pmt{focus, "PMT"};
    FakeCombo type{focus, "Type", ServiceTypeItems()}, age{focus, "Age Limit", AgeLimitItems()};
    FakeCheck cas{focus, "CAS"}, lock{focus, "LOCK"};

    SatellitePageLogic satellitePage;
    ChannelPageLogic channelPage;
};

// The raw bytes of a fixed field, up to FieldText's length and not decoded. A field written by
// Satellite("S0") gives "S0".
inline std::string NameOf(const uint8_t* field, size_t length) {
    return std::string(reinterpret_cast<const char*>(field), FieldText(field, length).size());
}

}  // namespace sonvik::testing
