// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "ui/logic/CompareLogic.h"

#include "database/ModelImage.h"
#include "database/Texts.h"
#include "text/NameKeys.h"
#include "ui/logic/PageModel.h"

namespace sonvik {
namespace {

using namespace diff;
using Kind = CompareLogic::Kind;
using What = RecordTarget::What;

// Marked for translation under the "sonvik" context and translated when used. %1, %2 and %3 are
// filled by TranslateFormat.
constexpr char kSatellites[] = QT_TRANSLATE_NOOP("sonvik", "Satellites");
constexpr char kTransponders[] = QT_TRANSLATE_NOOP("sonvik", "Transponders");
constexpr char kPrograms[] = QT_TRANSLATE_NOOP("sonvik", "Programs");
constexpr char kList[] = QT_TRANSLATE_NOOP("sonvik", "List \"%1\"");
constexpr char kListAdded[] = QT_TRANSLATE_NOOP("sonvik", "List \"%1\" (added)");
constexpr char kListRemoved[] = QT_TRANSLATE_NOOP("sonvik", "List \"%1\" (removed)");
constexpr char kProgramAt[] = QT_TRANSLATE_NOOP("sonvik", "\"%1\" (%2, service ID %3)");
constexpr char kNoTransponder[] = QT_TRANSLATE_NOOP("sonvik", "no transponder");
constexpr char kTransponderChanged[] = QT_TRANSLATE_NOOP("sonvik", "Transponder: %1 → %2");
constexpr char kNoDifferences[] = QT_TRANSLATE_NOOP("sonvik", "No differences.");
constexpr char kModels[] = QT_TRANSLATE_NOOP("sonvik", "%1 compared with %2");

// Plural forms: TranslatePlural puts the count in place of %n.
constexpr const char* kProgramsAdded = QT_TRANSLATE_N_NOOP("sonvik", "%n programs added");
constexpr const char* kProgramsRemoved = QT_TRANSLATE_N_NOOP("sonvik", "%n programs removed");
constexpr const char* kProgramsChanged = QT_TRANSLATE_N_NOOP("sonvik", "%n programs changed");
constexpr const char* kEntriesMoved = QT_TRANSLATE_N_NOOP("sonvik", "%n list entries moved");
constexpr const char* kSatellitesAdded = QT_TRANSLATE_N_NOOP("sonvik", "%n satellites added");
constexpr const char* kSatellitesRemoved = QT_TRANSLATE_N_NOOP("sonvik", "%n satellites removed");
constexpr const char* kSatellitesChanged = QT_TRANSLATE_N_NOOP("sonvik", "%n satellites changed");
constexpr const char* kTranspondersAdded = QT_TRANSLATE_N_NOOP("sonvik", "%n transponders added");
constexpr const char* kTranspondersRemoved =
    QT_TRANSLATE_N_NOOP("sonvik", "%n transponders removed");
constexpr const char* kTranspondersChanged =
    QT_TRANSLATE_N_NOOP("sonvik", "%n transponders changed");
constexpr const char* kEntriesAdded = QT_TRANSLATE_N_NOOP("sonvik", "%n list entries added");
constexpr const char* kEntriesRemoved = QT_TRANSLATE_N_NOOP("sonvik", "%n list entries removed");
constexpr const char* kListsAdded = QT_TRANSLATE_N_NOOP("sonvik", "%n lists added");
constexpr const char* kListsRemoved = QT_TRANSLATE_N_NOOP("sonvik", "%n lists removed");

std::string Quoted(std::string text) {
    return '"' + text + '"';
}

// Builds the items of one comparison: the databases, how names read and
// which side is the open document.
class Builder {
public:
    // documentIsA_ fixes which side's indices become navigation targets, since only records in the
    // open document can be reached.
    Builder(const ChannelDatabase& a, const ChannelDatabase& b, const TextCodec& codec,
            CompareLogic::DocumentSide side)
        : a_(a), b_(b), codec_(codec), documentIsA_(side == CompareLogic::DocumentSide::kA) {}

    // The returned function captures this, so it can be used only while the Builder exists, as it
    // is within TableSection.
    Decode Decoder() const {
        return [this](std::span<const uint8_t> bytes) {
            return codec_.ToDisplay(bytes.data(), bytes.size());
        };
    }

    // Builds the satellite name from its stored bytes, followed by the frequency and short
    // polarization, and treats a missing polarization as 0. With neither part it reads "no
    // transponder".
    std::string PlaceOf(const Place& place) const {
        std::string text;
        if (place.satellite) {
            const auto* bytes = reinterpret_cast<const uint8_t*>(place.satellite->data());
            text = codec_.ToDisplay(bytes, place.satellite->size());
        }
        if (place.frequencyMhz) {
            if (!text.empty()) text += ' ';
            text += std::to_string(*place.frequencyMhz) + ' ' +
                    Translate(PolarizationShort(place.polarization.value_or(0)));
        }
        return text.empty() ? Translate(kNoTransponder) : text;
    }

    // How a record is named: a name in quotes, a transponder by its place, a
    // program with its place and service.
    std::string Naming(Table table, const ChannelDatabase& db, int index, bool full) const {
        switch (table) {
            case Table::kSatellites:
                return Quoted(SatelliteName(db, codec_, index));
            case Table::kTransponders:
                return PlaceOf(TransponderPlace(db, index));
            case Table::kPrograms:
                if (!full) return Quoted(ProgramName(db, codec_, index));
                return TranslateFormat(
                    kProgramAt, {ProgramName(db, codec_, index), PlaceOf(ProgramPlace(db, index)),
                                 std::to_string(db.programs[size_t(index)].serviceId)});
            case Table::kGroups:
                break;
        }
        return {};
    }

    // The record `a` of A or `b` of B, whichever is in the open document.
    RecordTarget Target(Table table, int a, int b) const {
        const int index = documentIsA_ ? a : b;
        if (index == kNone) return {};
        const What what = table == Table::kSatellites     ? What::kSatellite
                          : table == Table::kTransponders ? What::kTransponder
                                                          : What::kProgram;
        return {what, index, -1, -1};
    }
    // Entries not on the document's side get no target. The 1-based position becomes a 0-based
    // entry, so position 3 targets entry 2.
    RecordTarget EntryTarget(const ListDiff& list, bool inA, const Entry& entry) const {
        if (inA != documentIsA_) return {};
        return {What::kEntry, entry.program, inA ? list.slotA : list.slotB, entry.position - 1};
    }

    CompareLogic::Item Make(Kind kind, std::string text, RecordTarget target) const {
        CompareLogic::Item item;
        item.kind = kind;
        // Each item text starts with its sign and a space, e.g. "+ " for an added record.
        item.text = std::string(CompareLogic::Sign(kind)) + ' ' + std::move(text);
        item.target = target;
        return item;
    }

    // Added records are named from B and removed ones from A, both in full. Changed records are
    // named briefly from A and get detail lines: first the transponder move, then each field as
    // "name: old → new" with byte values decoded.
    CompareLogic::Section TableSection(const char* title, Table table,
                                       const TableDiff& diff) const {
        CompareLogic::Section section;
        section.title = Translate(title);
        for (int j : diff.added) {
            section.items.push_back(
                Make(Kind::kAdded, Naming(table, b_, j, true), Target(table, kNone, j)));
        }
        for (int i : diff.removed) {
            section.items.push_back(
                Make(Kind::kRemoved, Naming(table, a_, i, true), Target(table, i, kNone)));
        }
        for (const Changed& c : diff.changed) {
            CompareLogic::Item item =
                Make(Kind::kChanged, Naming(table, a_, c.a, false), Target(table, c.a, c.b));
            if (c.transponder) {
                item.details.push_back(TranslateFormat(
                    kTransponderChanged,
                    {PlaceOf(ProgramPlace(a_, c.a)), PlaceOf(ProgramPlace(b_, c.b))}));
            }
            const Decode decode = Decoder();
            for (const FieldChange& f : c.fields) {
                item.details.push_back(std::string(f.name) + ": " + ValueText(f.a, decode) + " → " +
                                       ValueText(f.b, decode));
            }
            section.items.push_back(std::move(item));
        }
        return section;
    }

    // The list's name is decoded for display, and the title marks a list present on only one side.
    // wholeList lets such a section stay visible under ApplyFilter even without item matches.
    CompareLogic::Section ListSection(const ListDiff& list) const {
        CompareLogic::Section section;
        const std::string_view name = ListName(a_, b_, list);
        const std::string shown =
            codec_.ToDisplay(reinterpret_cast<const uint8_t*>(name.data()), name.size());
        const char* title = list.slotA == kNone   ? kListAdded
                            : list.slotB == kNone ? kListRemoved
                                                  : kList;
        section.title = TranslateFormat(title, {shown});
        section.wholeList = title != kList;
        for (const Entry& e : list.added) {
            section.items.push_back(
                Make(Kind::kAdded,
                     std::to_string(e.position) + ' ' + Quoted(ProgramName(b_, codec_, e.program)),
                     EntryTarget(list, false, e)));
        }
        for (const Entry& e : list.removed) {
            section.items.push_back(
                Make(Kind::kRemoved,
                     std::to_string(e.position) + ' ' + Quoted(ProgramName(a_, codec_, e.program)),
                     EntryTarget(list, true, e)));
        }
        // The text always uses A's program and both positions, but the target follows the
        // document. Example: a move from 4 to 7 while the document is B targets entry 6 of slotB.
        for (const Move& m : list.moved) {
            const Entry there = documentIsA_ ? Entry{m.from, m.a} : Entry{m.to, m.b};
            section.items.push_back(Make(Kind::kMoved,
                                         std::to_string(m.from) + " → " + std::to_string(m.to) +
                                             ' ' + Quoted(ProgramName(a_, codec_, m.a)),
                                         EntryTarget(list, documentIsA_, there)));
        }
        return section;
    }

private:
    const ChannelDatabase& a_;
    const ChannelDatabase& b_;
    const TextCodec& codec_;
    bool documentIsA_;
};

// Joins the non-zero counts in a fixed order with ", ", and adds the two model names when the
// models differ. With no parts it reads "No differences.".
std::string Summary(const DatabaseDiff& d) {
    std::vector<std::string> parts;
    const auto add = [&](const char* text, size_t n) {
        if (n > 0) parts.push_back(TranslatePlural(text, static_cast<int>(n)));
    };
    add(kProgramsAdded, d.programs.added.size());
    add(kProgramsRemoved, d.programs.removed.size());
    add(kProgramsChanged, d.programs.changed.size());
    add(kEntriesMoved, d.EntriesMoved());
    add(kSatellitesAdded, d.satellites.added.size());
    add(kSatellitesRemoved, d.satellites.removed.size());
    add(kSatellitesChanged, d.satellites.changed.size());
    add(kTranspondersAdded, d.transponders.added.size());
    add(kTranspondersRemoved, d.transponders.removed.size());
    add(kTranspondersChanged, d.transponders.changed.size());
    add(kEntriesAdded, d.EntriesAdded());
    add(kEntriesRemoved, d.EntriesRemoved());
    size_t listsAdded = 0, listsRemoved = 0;
    for (const ListDiff& list : d.lists) {
        // A list with no A slot counts as added, and one with no B slot as removed.
        listsAdded += list.slotA == kNone;
        listsRemoved += list.slotB == kNone;
    }
    add(kListsAdded, listsAdded);
    add(kListsRemoved, listsRemoved);
    if (d.modelA != d.modelB) {
        parts.push_back(TranslateFormat(
            kModels, {Translate(ModelName(d.modelA)), Translate(ModelName(d.modelB))}));
    }
    if (parts.empty()) return Translate(kNoDifferences);
    std::string text = parts[0];
    for (size_t i = 1; i < parts.size(); ++i) text += ", " + parts[i];
    return text;
}

// An empty part matches any text.
bool Contains(std::u32string_view text, std::u32string_view part) {
    return text.find(part) != std::u32string_view::npos;
}

}  // namespace

CompareLogic::CompareLogic(const TextCodec& codec, DocumentSide documentSide)
    : codec_(codec), documentSide_(documentSide) {}

const char* CompareLogic::Sign(Kind kind) {
    switch (kind) {
        case Kind::kAdded:
            return "+";
        case Kind::kRemoved:
            return "−";
        case Kind::kChanged:
            return "~";
        case Kind::kMoved:
            return "↕";
    }
    return "";
}

// The filter is reapplied after filling, so a filter set earlier also holds for the new results.
void CompareLogic::Compare(const ChannelDatabase& a, const ChannelDatabase& b) {
    diff_ = diff::Compare(a, b);
    Fill(a, b);
    ApplyFilter();
}

// The three table sections are always present, even when empty, while list sections appear only
// for lists that differ. The Builder refers to a and b only during this call, and items keep
// strings and targets.
void CompareLogic::Fill(const ChannelDatabase& a, const ChannelDatabase& b) {
    const Builder builder(a, b, codec_, documentSide_);
    sections_.clear();
    sections_.push_back(builder.TableSection(kSatellites, Table::kSatellites, diff_.satellites));
    sections_.push_back(
        builder.TableSection(kTransponders, Table::kTransponders, diff_.transponders));
    sections_.push_back(builder.TableSection(kPrograms, Table::kPrograms, diff_.programs));
    for (const ListDiff& list : diff_.lists) {
        if (!list.empty()) sections_.push_back(builder.ListSection(list));
    }
    summary_ = Summary(diff_);
}

void CompareLogic::SetFilter(std::string_view text) {
    filter_ = text::FoldedKey(text);
    ApplyFilter();
}

// A filter matching the section title shows all its items. Otherwise each item matches on its text
// plus detail lines, folded the same way as the filter. shown holds the indices of the matching
// items.
void CompareLogic::ApplyFilter() {
    for (Section& section : sections_) {
        section.shown.clear();
        const bool all = filter_.empty() || Contains(text::FoldedKey(section.title), filter_);
        for (size_t i = 0; i < section.items.size(); ++i) {
            Item& item = section.items[i];
            // The folded key is built only when it is first needed and then kept. Fill makes new
            // items, so a new comparison starts with empty keys.
            if (!all && item.key.empty()) {
                std::string text = item.text;
                for (const std::string& detail : item.details) text += '\n' + detail;
                item.key = text::FoldedKey(text);
            }
            if (all || Contains(item.key, filter_)) section.shown.push_back(static_cast<int>(i));
        }
        // Example: a removed list with no items stays visible while the filter is empty or matches
        // its title, and is hidden under any other filter.
        section.visible = !section.shown.empty() || (section.wholeList && all);
    }
}

}  // namespace sonvik
