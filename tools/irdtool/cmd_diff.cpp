// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// irdtool diff: what differs between two databases, as a report for a
// terminal or as JSON for a script.
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "database/Diff.h"
#include "database/EditSupport.h"
#include "tools/irdtool/IrdTool.h"

namespace irdtool {
namespace {

using Json = nlohmann::ordered_json;  // keys in the order they are written
using sonvik::ChannelDatabase;
using namespace sonvik::diff;
using sonvik::Table;

// A difference exits with the same value as a failure; the help text promises 1 for it.
constexpr int kExitDifferent = kExitFailed;

// The databases compared and how their names read.
struct Sides {
    // References only: a Sides is valid just while both databases and the text options live, as
    // the locals of RunDiff do.
    const ChannelDatabase& a;
    const ChannelDatabase& b;
    const TextOptions& text;

    // Every name in the report and the JSON goes through here, so all of them are decoded with the
    // same --codepage and --encoding.
    std::string Decode(std::span<const uint8_t> bytes) const {
        return FieldToUtf8(bytes.data(), bytes.size(), text);
    }
    std::string Decode(std::string_view bytes) const {
        // Names that reach the report as a string_view are reinterpreted as raw bytes, not
        // re-encoded.
        return Decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    }
    sonvik::diff::Decode Decoder() const {
        // The lambda captures `this`, so the Decode it returns must not outlive this Sides.
        return [this](std::span<const uint8_t> bytes) { return Decode(bytes); };
    }
};

// ---- JSON ------------------------------------------------------------------

Json ValueJson(const Value& value, const Sides& sides) {
    // A Value's form decides its JSON shape: a number, decoded text, an array of numbers, a hex
    // string, or an array of hex codes.
    switch (value.form) {
        case Value::Form::kNumber:
            return value.number;
        case Value::Form::kText:
            return sides.Decode(value.bytes);
        case Value::Form::kNumbers:
            return value.numbers;
        case Value::Form::kHex:
            return HexText(value.bytes);
        case Value::Form::kCodes: {
            Json codes = Json::array();
            const size_t size = value.itemSize;
            // Splits the bytes into itemSize-byte codes; for 7 bytes of size 3 that gives two
            // codes and drops the last byte, and itemSize 0 gives an empty array rather than a
            // loop that never ends.
            for (size_t at = 0; size > 0 && at + size <= value.bytes.size(); at += size) {
                codes.push_back(HexText(std::span(value.bytes).subspan(at, size)));
            }
            return codes;
        }
    }
    // Reached only for a form outside the enumeration; that value shows as null.
    return nullptr;
}

// Satellite, frequency and polarization, each null where not in use.
void PutPlace(Json& item, const Place& place, const Sides& sides) {
    // Each key is written even when its part is unset, so every record carries the same three
    // keys.
    item["satellite"] = place.satellite ? Json(sides.Decode(*place.satellite)) : Json(nullptr);
    item["frequencyMhz"] = place.frequencyMhz ? Json(*place.frequencyMhz) : Json(nullptr);
    item["polarization"] = place.polarization ? Json(*place.polarization) : Json(nullptr);
}

// Reuses PutPlace's null rules, then takes the three keys in a fixed order as [satellite,
// frequencyMhz, polarization].
Json PlaceTriple(const Place& place, const Sides& sides) {
    Json item = Json::object();
    PutPlace(item, place, sides);
    return Json::array({item["satellite"], item["frequencyMhz"], item["polarization"]});
}

// An added or removed record with the fields that identify it.
Json Identity(Table table, const ChannelDatabase& db, const char* side, int index,
              const Sides& sides) {
    // The key is the side the index belongs to: "b" for an added record, "a" for a removed one.
    Json item = {{side, index}};
    switch (table) {
        case Table::kSatellites:
            item["name"] = sides.Decode(sonvik::match::SatelliteName(db, index));
            break;
        case Table::kTransponders:
            PutPlace(item, TransponderPlace(db, index), sides);
            break;
        case Table::kPrograms:
            item["name"] = sides.Decode(sonvik::match::ProgramName(db, index));
            PutPlace(item, ProgramPlace(db, index), sides);
            // `index` must be a valid program of `db`, since the service ID is read straight from
            // the table.
            item["serviceId"] = db.programs[size_t(index)].serviceId;
            break;
        // Groups carry only their index.
        case Table::kGroups:
            break;
    }
    return item;
}

// Added records are named from database B and removed ones from A; a changed record keeps both
// indices.
Json TableJson(Table table, const TableDiff& diff, const Sides& sides) {
    Json added = Json::array(), removed = Json::array(), changed = Json::array();
    for (int j : diff.added) added.push_back(Identity(table, sides.b, "b", j, sides));
    for (int i : diff.removed) removed.push_back(Identity(table, sides.a, "a", i, sides));
    for (const Changed& c : diff.changed) {
        Json fields = Json::object();
        // A transponder change is written as the two sides' places, A first, beside the field
        // changes.
        if (c.transponder) {
            fields["transponder"] = Json::array({PlaceTriple(ProgramPlace(sides.a, c.a), sides),
                                                 PlaceTriple(ProgramPlace(sides.b, c.b), sides)});
        }
        for (const FieldChange& f : c.fields) {
            // Each changed field maps to [value in A, value in B].
            fields[std::string(f.name)] =
                Json::array({ValueJson(f.a, sides), ValueJson(f.b, sides)});
        }
        changed.push_back({{"a", c.a}, {"b", c.b}, {"fields", std::move(fields)}});
    }
    return {{"added", std::move(added)},
            {"removed", std::move(removed)},
            {"changed", std::move(changed)}};
}

Json Slot(int slot) {
    // kNone marks a list that one of the two databases lacks.
    return slot == kNone ? Json(nullptr) : Json(slot);
}

Json ListJson(const ListDiff& list, const Sides& sides) {
    Json added = Json::array(), removed = Json::array(), moved = Json::array();
    for (const Entry& e : list.added) added.push_back({{"position", e.position}, {"b", e.program}});
    for (const Entry& e : list.removed) {
        removed.push_back({{"position", e.position}, {"a", e.program}});
    }
    for (const Move& m : list.moved) {
        moved.push_back({{"a", m.a}, {"b", m.b}, {"from", m.from}, {"to", m.to}});
    }
    // "slot" pairs A's slot with B's, and the list's name comes from ListName over both databases.
    return {{"slot", Json::array({Slot(list.slotA), Slot(list.slotB)})},
            {"name", sides.Decode(ListName(sides.a, sides.b, list))},
            {"added", std::move(added)},
            {"removed", std::move(removed)},
            {"moved", std::move(moved)}};
}

Json DiffJson(const DatabaseDiff& diff, const Sides& sides) {
    Json lists = Json::array();
    for (const ListDiff& list : diff.lists) lists.push_back(ListJson(list, sides));
    // The keys stay in this order in the output, because ordered_json keeps insertion order.
    return {{"equal", diff.equal()},
            {"modelCode", Json::array({diff.modelA, diff.modelB})},
            {"satellites", TableJson(Table::kSatellites, diff.satellites, sides)},
            {"transponders", TableJson(Table::kTransponders, diff.transponders, sides)},
            {"programs", TableJson(Table::kPrograms, diff.programs, sides)},
            {"lists", std::move(lists)}};
}

// ---- the report --------------------------------------------------------------

// "12 programs added, 3 removed": the first count names the things, each
// count left out when it is zero.
void SummaryGroup(std::vector<std::string>& groups, const char* singular, const char* plural,
                  std::initializer_list<std::pair<size_t, const char*>> counts) {
    std::string text;
    for (const auto& [count, what] : counts) {
        if (count == 0) continue;
        // Only the first non-zero count carries the noun, in the singular when it is 1. For {12
        // added, 0 removed, 3 changed} this gives "12 programs added, 3 changed".
        text += text.empty() ? std::to_string(count) + ' ' + (count == 1 ? singular : plural)
                             : ", " + std::to_string(count);
        text += ' ';
        text += what;
    }
    // A group whose counts are all zero adds nothing.
    if (!text.empty()) groups.push_back(std::move(text));
}

std::string Summary(const DatabaseDiff& diff) {
    std::vector<std::string> groups;
    const TableDiff& p = diff.programs;
    // The program group also counts entries moved within the lists, which have no group of their
    // own.
    SummaryGroup(groups, "program", "programs",
                 {{p.added.size(), "added"},
                  {p.removed.size(), "removed"},
                  {p.changed.size(), "changed"},
                  {diff.EntriesMoved(), "moved"}});
    SummaryGroup(groups, "satellite", "satellites",
                 {{diff.satellites.added.size(), "added"},
                  {diff.satellites.removed.size(), "removed"},
                  {diff.satellites.changed.size(), "changed"}});
    SummaryGroup(groups, "transponder", "transponders",
                 {{diff.transponders.added.size(), "added"},
                  {diff.transponders.removed.size(), "removed"},
                  {diff.transponders.changed.size(), "changed"}});
    SummaryGroup(groups, "list entry", "list entries",
                 {{diff.EntriesAdded(), "added"}, {diff.EntriesRemoved(), "removed"}});
    size_t listsAdded = 0, listsRemoved = 0;
    for (const ListDiff& list : diff.lists) {
        // A list that only B has (no slot in A) counts as added; one that only A has counts as
        // removed. Each bool adds 0 or 1.
        listsAdded += list.slotA == kNone;
        listsRemoved += list.slotB == kNone;
    }
    SummaryGroup(groups, "list", "lists", {{listsAdded, "added"}, {listsRemoved, "removed"}});
    if (diff.modelA != diff.modelB) {
        std::ostringstream model;
        // Hex without padding, for example "model 0x209 → 0x8209".
        model << "model 0x" << std::hex << diff.modelA << " → 0x" << diff.modelB;
        groups.push_back(model.str());
    }
    // Groups are joined by "; "; with none at all, the summary says so.
    if (groups.empty()) return "no differences";
    std::string text = groups[0];
    for (size_t i = 1; i < groups.size(); ++i) text += "; " + groups[i];
    return text;
}

// Groups get no noun, because ReportTable is only called for the other three tables.
const char* Noun(Table table) {
    switch (table) {
        case Table::kSatellites:
            return "satellite";
        case Table::kTransponders:
            return "transponder";
        case Table::kPrograms:
            return "program";
        case Table::kGroups:
            break;
    }
    return "";
}

// How a record is named on its line: a name in quotes, a transponder by its place.
std::string Naming(Table table, const ChannelDatabase& db, int index, const Sides& sides) {
    switch (table) {
        case Table::kSatellites:
            return '"' + sides.Decode(sonvik::match::SatelliteName(db, index)) + '"';
        case Table::kTransponders:
            return PlaceText(TransponderPlace(db, index), sides.Decoder());
        case Table::kPrograms:
            return '"' + sides.Decode(sonvik::match::ProgramName(db, index)) + '"';
        case Table::kGroups:
            break;
    }
    return {};
}

// What follows an added or removed program's name: where it is and its service.
std::string ProgramDetails(const ChannelDatabase& db, int program, const Sides& sides) {
    // Appends " (place, service N)"; a program with an empty place shows "no transponder" instead.
    std::string place = PlaceText(ProgramPlace(db, program), sides.Decoder());
    if (place.empty()) place = "no transponder";
    return " (" + place + ", service " + std::to_string(db.programs[size_t(program)].serviceId) +
           ')';
}

// The same fallback as ProgramDetails, for the two sides of a transponder change.
std::string PlaceOrNone(const Place& place, const Sides& sides) {
    const std::string text = PlaceText(place, sides.Decoder());
    return text.empty() ? "no transponder" : text;
}

// Writes one line per added (+, named from B) and removed (-, named from A) record, then one line
// per change of each changed record (~, named from A): a line for a transponder change and a line
// for each field.
void ReportTable(std::ostream& out, Table table, const TableDiff& diff, const Sides& sides) {
    const char* noun = Noun(table);
    for (int j : diff.added) {
        out << "+ " << noun << ' ' << Naming(table, sides.b, j, sides);
        if (table == Table::kPrograms) out << ProgramDetails(sides.b, j, sides);
        out << '\n';
    }
    for (int i : diff.removed) {
        out << "- " << noun << ' ' << Naming(table, sides.a, i, sides);
        if (table == Table::kPrograms) out << ProgramDetails(sides.a, i, sides);
        out << '\n';
    }
    for (const Changed& c : diff.changed) {
        const std::string name = Naming(table, sides.a, c.a, sides);
        if (c.transponder) {
            out << "~ " << noun << ' ' << name << ": transponder "
                << PlaceOrNone(ProgramPlace(sides.a, c.a), sides) << " → "
                << PlaceOrNone(ProgramPlace(sides.b, c.b), sides) << '\n';
        }
        for (const FieldChange& f : c.fields) {
            out << "~ " << noun << ' ' << name << ": " << f.name << ' '
                << ValueText(f.a, sides.Decoder()) << " → " << ValueText(f.b, sides.Decoder())
                << '\n';
        }
    }
}

// Each list is named from both databases; a list that one side lacks first gets a "+ list" or "-
// list" line.
void ReportList(std::ostream& out, const ListDiff& list, const Sides& sides) {
    const std::string name = sides.Decode(ListName(sides.a, sides.b, list));
    if (list.slotA == kNone) out << "+ list \"" << name << "\"\n";
    if (list.slotB == kNone) out << "- list \"" << name << "\"\n";
    // Added entries name their program from B; removed and moved entries name it from A.
    const auto program = [&](const ChannelDatabase& db, int p) {
        return '"' + sides.Decode(sonvik::match::ProgramName(db, p)) + '"';
    };
    for (const Entry& e : list.added) {
        out << "+ " << name << ' ' << e.position << ' ' << program(sides.b, e.program) << '\n';
    }
    for (const Entry& e : list.removed) {
        out << "- " << name << ' ' << e.position << ' ' << program(sides.a, e.program) << '\n';
    }
    for (const Move& m : list.moved) {
        // A move shows its position in A, then its position in B.
        out << "↕ " << name << ' ' << m.from << " → " << m.to << ' ' << program(sides.a, m.a)
            << '\n';
    }
}

// The summary line comes first, then satellites, transponders, programs and lists, always in this
// order.
void Report(std::ostream& out, const DatabaseDiff& diff, const Sides& sides) {
    out << Summary(diff) << '\n';
    ReportTable(out, Table::kSatellites, diff.satellites, sides);
    ReportTable(out, Table::kTransponders, diff.transponders, sides);
    ReportTable(out, Table::kPrograms, diff.programs, sides);
    for (const ListDiff& list : diff.lists) ReportList(out, list, sides);
}

// Takes exactly two files, A and B, and --json as a flag with no value.
int RunDiff(const Command& self, std::span<const std::string> argv) {
    Args args;
    if (std::optional<int> stop =
            ParseArgs(self, argv, {{kCodePageOption, kEncodingOption}, {"--json"}}, 2, 2, args)) {
        return *stop;
    }
    // Standard input can be read only once, so it can stand for one side at most.
    if (args.positional[0] == kStandardStream && args.positional[1] == kStandardStream) {
        return UsageError(self, "A and B cannot both be standard input");
    }
    TextOptions text;
    // Resolved before loading, so that both documents use the same code page.
    if (sonvik::Status status = ResolveTextOptions(args, text); !status.ok()) {
        return UsageError(self, status.message());
    }
    // Both files are read before either refusal is told, so one run names every file refused.
    sonvik::DocumentCore documents[2];
    bool refused = false;
    for (size_t i = 0; i < 2; ++i) {
        documents[i].setCodePage(text.codePage);
        if (sonvik::Status status = LoadFile(args.positional[i], documents[i]); !status.ok()) {
            // Fail's return value is dropped here; `refused` is what sets the exit status, after
            // both files have been tried.
            Fail(status.message());
            refused = true;
        }
    }
    if (refused) return kExitRefused;

    const Sides sides{documents[0].database(), documents[1].database(), text};
    // A is the base: "added" means in B but not in A.
    const DatabaseDiff diff = Compare(sides.a, sides.b);
    if (args.Has("--json")) {
        // Decoded text is valid UTF-8 already; replacing keeps the dump from ever throwing.
        std::cout << DiffJson(diff, sides).dump(2, ' ', false, Json::error_handler_t::replace)
                  << '\n';
    } else {
        Report(std::cout, diff, sides);
    }
    // Flushed before the status is returned, so the whole report is out before the process ends.
    std::cout.flush();
    // Equal databases exit 0; any difference exits kExitDifferent.
    return diff.equal() ? kExitOk : kExitDifferent;
}

}  // namespace

// The command's name, usage line, help text and runner.
extern const Command kDiffCommand = {
    "diff", "[--codepage NAME] [--encoding NAME] [--json] A B",
    "Compares database B with A: the satellites, transponders and programs added, removed and "
    "changed, and the list entries added, removed and moved; exit status 0 when they are equal, "
    "1 when they differ.",
    RunDiff};

}  // namespace irdtool
