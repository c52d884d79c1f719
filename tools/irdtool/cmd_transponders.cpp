// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// irdtool transponders: the transponders of a file's satellites brought up to
// date from a published satellites.xml, as the editor's Tools -> Update
// Transponders does, then a save as the editor's Save does.
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "database/TransponderUpdate.h"
#include "import/NamePositions.h"
#include "import/SatellitesXml.h"
#include "tools/irdtool/IrdTool.h"

namespace irdtool {
namespace {

using sonvik::SatelliteChoice;
using sonvik::Status;

// Brings the transponders of a file's satellites up to date from a satellites.xml list and saves
// the result. RunTransponders turns the --map uses into Mapping records, opens IN, and reads and
// parses the XML. Each satellite gets a SatelliteChoice from the position its name gives, unless a
// --map names it. All choices feed one TransponderUpdate, whose per-satellite plans are reported
// on standard error, updated ones first. Check must pass before anything is applied, and --dry-run
// stops right after it. Otherwise Apply runs as one document step, and the built image is written
// to OUT.
constexpr std::string_view kMapOption = "--map";
constexpr std::string_view kRemoveMissingOption = "--remove-missing";
constexpr std::string_view kDryRunOption = "--dry-run";
constexpr std::string_view kMapOperands[] = {"NAME=POSITION"};
// Each use of --map carries one NAME=POSITION operand, which ParseMappings reads as operands[0].
constexpr RepeatedOption kRepeated[] = {{kMapOption, kMapOperands}};

constexpr char kMoreHelp[] =
    "Each satellite of IN takes the <sat> of satellites.xml whose position (tenths of a\n"
    "degree, east positive) its name gives (\"Astra 19.2°E\" is 192), unless the two share\n"
    "no transponder. Its transponders are matched by polarization and frequency, else to\n"
    "the nearest within 2 MHz; a matched one takes the list's frequency and symbol rate,\n"
    "the list's others are appended. Ours the list does not have are kept.\n"
    "  --codepage NAME           the code page of IN's names (default CP949)\n"
    "  --map NAME=POSITION       the satellites of IN named NAME (UTF-8) take the <sat>\n"
    "                            at POSITION as satellites.xml writes it, or none: they\n"
    "                            are left out; may be given again for other names\n"
    "  --remove-missing          deletes ours the list does not have, with their programs\n"
    "  --dry-run                 prints the report and writes nothing (exit 2 when the\n"
    "                            update would be refused)\n"
    "The report goes to standard error. Refused, and nothing written, when the result\n"
    "holds more transponders than IN's model does.\n";

// One --map as given.
struct Mapping {
    std::string text;  // as written, for messages
    std::string name;
    std::optional<int> position;  // nothing: "none"
};

// Accepts an optional leading '-' and one to six digits, so "192" and "-50" pass while "", "-",
// "19.2" and "+5" do not. The six-digit cap keeps the later std::stoi within int range.
bool IsNumeric(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    return !text.empty() && text.size() <= 6 &&
           text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Returns the exit code to stop with at the first malformed --map, or nothing when all parse.
// mappings keeps the order in which they were given.
std::optional<int> ParseMappings(const Command& self, const Args& args,
                                 std::vector<Mapping>& mappings) {
    for (const OptionUse& use : args.uses) {
        const std::string& word = use.operands[0];
        // The split is at the last '=', so "A=B=192" maps the name "A=B" to 192.
        const size_t at = word.rfind('=');
        if (at == std::string::npos) {
            return UsageError(self, "--map " + word + ": NAME=POSITION expected");
        }
        Mapping mapping{word, word.substr(0, at), std::nullopt};
        const std::string position = word.substr(at + 1);
        // "none" leaves position empty, and that becomes a LeftOut choice below.
        if (position != "none") {
            if (!IsNumeric(position)) {
                return UsageError(self, "--map " + word +
                                            ": POSITION is a position in tenths of a degree, "
                                            "as satellites.xml writes it, or none");
            }
            // IsNumeric has already ruled out text that would make std::stoi throw or overflow.
            mapping.position = std::stoi(position);
        }
        mappings.push_back(std::move(mapping));
    }
    return std::nullopt;
}

// Reads a whole file, or standard input for "-", into bytes. A named file is opened in binary mode
// so its bytes reach the XML parser unchanged.
Status ReadTextFile(const std::string& path, std::string& bytes) {
    std::ifstream file;
    std::istream* in = &std::cin;
    if (path != kStandardStream) {
        file.open(path, std::ios::binary);
        if (!file) {
            return Status::Error(sonvik::StatusCode::kIoError,
                                 path + ": cannot open (" + std::strerror(errno) + ")");
        }
        in = &file;
    }
    std::ostringstream out;
    out << in->rdbuf();
    // Only bad(), a failed read, is an error; an empty input gives empty bytes.
    if (in->bad()) {
        return Status::Error(sonvik::StatusCode::kIoError, InputName(path) + ": cannot read");
    }
    bytes = std::move(out).str();
    return Status::Ok();
}

int RunTransponders(const Command& self, std::span<const std::string> argv) {
    Args args;
    if (std::optional<int> stop = ParseArgs(
            self, argv,
            {{kCodePageOption}, {kRemoveMissingOption, kDryRunOption}, kRepeated, kMoreHelp}, 3, 3,
            args)) {
        return *stop;
    }
    std::vector<Mapping> mappings;
    if (std::optional<int> stop = ParseMappings(self, args, mappings)) return *stop;
    const std::string& xmlPath = args.positional[1];
    const std::string& outPath = args.positional[2];
    // Both cannot come from standard input, since the first reader would take all of it.
    if (args.positional[0] == kStandardStream && xmlPath == kStandardStream) {
        return UsageError(self, "IN and satellites.xml cannot both be standard input");
    }
    const bool dryRun = args.Has(kDryRunOption);
    // A dry run writes nothing, so OUT is only checked when the result will be written.
    if (!dryRun) {
        if (Status status = CheckOutputFile(outPath); !status.ok()) return Fail(status.message());
    }

    TextOptions text;
    sonvik::DocumentCore document;
    if (std::optional<int> stop = OpenFileArgument(self, args, text, document)) return *stop;
    std::string xml;
    if (Status status = ReadTextFile(xmlPath, xml); !status.ok()) return Fail(status.message());
    sonvik::TransponderList list;
    if (Status status = sonvik::ReadSatellitesXml(xml, list); !status.ok()) {
        // Each line of the parser's message is printed with the XML file's name, and an unreadable
        // list is a refusal.
        std::istringstream problems(status.message());
        for (std::string line; std::getline(problems, line);) {
            std::cerr << "irdtool: " << InputName(xmlPath) << ": " << line << '\n';
        }
        return kExitRefused;
    }

    const sonvik::ChannelDatabase& db = document.database();
    // Holds one entry per satellite: the position its name gives, or nothing. Its size sets how
    // many satellites get names, choices and mapped flags.
    const std::vector<std::optional<int>> positions = sonvik::NamePositions(db, text.codePage);
    std::vector<std::string> names;
    std::vector<SatelliteChoice> choices;
    // Marks the satellites a --map touched, so a LeftOut outcome can be reported as caused by
    // --map rather than by the update.
    std::vector<bool> mapped(positions.size(), false);
    for (size_t s = 0; s < positions.size(); ++s) {
        names.push_back(FieldToUtf8(db.satellites[s].name, sonvik::kSatelliteNameLength, text));
        choices.push_back(SatelliteChoice::ByName(positions[s]));
    }
    std::vector<std::string> refusals;
    // --map uses apply in order, so a later one for the same name replaces an earlier one. A
    // position missing from the list, or a name matching no satellite, becomes a refusal; all
    // refusals are gathered before anything stops.
    for (const Mapping& mapping : mappings) {
        SatelliteChoice choice = SatelliteChoice::LeftOut();
        if (mapping.position) {
            // FindListedSatellite gives the index of the <sat> at that position in list, or a
            // negative value when there is none.
            const int listed = sonvik::FindListedSatellite(list, *mapping.position);
            if (listed < 0) {
                refusals.push_back("--map " + mapping.text + ": " + InputName(xmlPath) +
                                   " has no <sat> at " + std::to_string(*mapping.position));
                continue;
            }
            choice = SatelliteChoice::ByHand(listed);
        }
        bool found = false;
        for (size_t s = 0; s < names.size(); ++s) {
            // Names are compared after decoding with the code page, so NAME matches as UTF-8, and
            // every satellite of that name takes the choice.
            if (names[s] != mapping.name) continue;
            found = true;
            choices[s] = choice;
            mapped[s] = true;
        }
        if (!found) {
            refusals.push_back("--map " + mapping.text + ": " + InputName(args.positional[0]) +
                               " has no satellite named \"" + mapping.name + "\"");
        }
    }
    if (!refusals.empty()) {
        // Fail is called only for its message; its return is dropped so that every refusal gets
        // printed.
        for (const std::string& refusal : refusals) Fail(refusal);
        return kExitRefused;
    }

    // Built from the read-only database, so this only plans the update; the document changes only
    // in Apply below.
    const sonvik::TransponderUpdate update(db, list, choices, args.Has(kRemoveMissingOption));
    std::cerr << sonvik::ListSummaryText(list) << '\n';
    // Satellites that were updated come first, each with the <sat> it took and what changed. The
    // second loop then lists the rest with the reason they were not updated.
    for (int s = 0; s < update.satelliteCount(); ++s) {
        const sonvik::SatelliteUpdate& plan = update.plan(s);
        if (plan.outcome != sonvik::UpdateOutcome::kUpdated) continue;
        std::cerr << names[static_cast<size_t>(s)] << " \u2190 "
                  << list.satellites[static_cast<size_t>(plan.listed)].name << ": "
                  << sonvik::SatelliteUpdateText(plan, update.removeMissing()) << '\n';
    }
    for (int s = 0; s < update.satelliteCount(); ++s) {
        const sonvik::SatelliteUpdate& plan = update.plan(s);
        if (plan.outcome == sonvik::UpdateOutcome::kUpdated) continue;
        const bool byMap =
            plan.outcome == sonvik::UpdateOutcome::kLeftOut && mapped[static_cast<size_t>(s)];
        std::cerr << names[static_cast<size_t>(s)] << ": "
                  << (byMap ? std::string("left out by --map") : sonvik::OutcomeText(plan)) << '\n';
    }
    // Check refuses a plan whose result would hold more transponders than IN's model does. A dry
    // run reaches its success exit only past this check.
    if (Status status = update.Check(); !status.ok()) return Fail(status.message());
    if (dryRun) return kExitOk;

    // The update is applied as one step of the document's history, named as the editor's menu
    // item.
    if (Status status = document.Apply("Update Transponders",
                                       [&](sonvik::ChannelDatabase& d) { return update.Apply(d); });
        !status.ok()) {
        return Fail(status.message());
    }
    std::vector<uint8_t> image;
    if (Status status = document.BuildFileImage(image); !status.ok()) return Fail(status.message());
    if (Status status = WriteOutputFile(outPath, image); !status.ok())
        return Fail(status.message());
    return kExitOk;
}

}  // namespace

extern const Command kTranspondersCommand = {
    "transponders",
    "[--codepage NAME] [--map NAME=POSITION]... [--remove-missing] [--dry-run] IN satellites.xml "
    "OUT",
    "Brings the transponders of IN's satellites up to date from a satellites.xml transponder "
    "list and writes the result to OUT (which may be IN); the report goes to standard error.",
    RunTransponders};

}  // namespace irdtool
