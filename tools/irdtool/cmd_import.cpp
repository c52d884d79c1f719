// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// irdtool import: the channels of another database file added to one, as the
// editor's File -> Import From... adds them, then a save as its Save does.
#include <iostream>
#include <string>
#include <vector>

#include "database/Import.h"
#include "database/Matching.h"
#include "tools/irdtool/IrdTool.h"

namespace irdtool {
namespace {

using sonvik::Status;

// Merges the channels of another database file into one and saves the result. RunImport checks OUT
// first, then opens IN through OpenFileArgument and loads OTHER with the same code page. It builds
// an ImportChoice from --no-groups and any --satellite names, and runs ImportFrom inside one
// document Apply step. Only then does it build the file image and write it to OUT.
// ChosenSatellites turns each --satellite name into OTHER's satellite indices by comparing stored
// name bytes, and the import report reaches standard error only after the write succeeds.
constexpr std::string_view kSatelliteOption = "--satellite";
constexpr std::string_view kNoGroupsOption = "--no-groups";
constexpr std::string_view kNameOperand[] = {"NAME"};
// Each use of --satellite carries one NAME operand, which is why ChosenSatellites reads
// operands.front() without a check.
constexpr RepeatedOption kRepeated[] = {{kSatelliteOption, kNameOperand}};

constexpr std::string_view kMoreHelp =
    "Satellites of OTHER are found in IN by name as IN's model stores them, transponders\n"
    "by frequency and polarization on a found satellite, programs by service ID on a\n"
    "found transponder; what is found is left as IN has it, the rest is appended and\n"
    "placed in the TV, Radio and All-programs lists and the favourite groups in OTHER's\n"
    "order. Refused, writing nothing, when the result would not fit IN's model.\n"
    "  --satellite NAME   only the satellites of OTHER of this name (UTF-8, stored in\n"
    "                     --encoding); may be repeated\n"
    "  --no-groups        leave the favourite groups as they are\n"
    "Prints what was imported on standard error.\n";

// The satellites of `other` named on the command line: every one of each name.
Status ChosenSatellites(const Args& args, const TextOptions& text,
                        const sonvik::ChannelDatabase& other, const std::string& otherPath,
                        std::vector<int>& chosen) {
    // Names that match nothing are gathered one per line, so a single error reports all of them
    // instead of stopping at the first.
    std::string unknown;
    for (const OptionUse& use : args.uses) {
        const std::string& name = use.operands.front();
        std::vector<uint8_t> bytes;
        // The name is turned into the field bytes as they would be stored (the --encoding,
        // kSatelliteNameLength), so the comparison below is between raw stored bytes, not decoded
        // text.
        if (Status status = Utf8ToField(name, sonvik::kSatelliteNameLength, text, bytes);
            !status.ok()) {
            return status;
        }
        const std::string_view wanted(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        bool found = false;
        // Bounded by kMaxSatellites as well as satelliteCount, so a count above the array size
        // cannot index past it. Every satellite of the name is chosen, not only the first.
        for (int s = 0; s < other.satelliteCount && s < sonvik::kMaxSatellites; ++s) {
            if (sonvik::match::SatelliteName(other, s) != wanted) continue;
            chosen.push_back(s);
            found = true;
        }
        if (!found) {
            if (!unknown.empty()) unknown += '\n';
            unknown += InputName(otherPath) + " holds no satellite named \"" + name + "\"";
        }
    }
    if (unknown.empty()) return Status::Ok();
    return Status::Error(sonvik::StatusCode::kInvalidArgument, unknown);
}

int RunImport(const Command& self, std::span<const std::string> argv) {
    Args args;
    // Exactly three positionals: IN, OTHER and OUT, in that order.
    if (std::optional<int> stop =
            ParseArgs(self, argv,
                      {{kCodePageOption, kEncodingOption}, {kNoGroupsOption}, kRepeated, kMoreHelp},
                      3, 3, args)) {
        return *stop;
    }
    TextOptions text;
    sonvik::DocumentCore document;
    // Fills text from the options and loads IN into document; text is reused below for OTHER and
    // for the import itself.
    if (std::optional<int> stop = OpenFileArgument(self, args, text, document)) return *stop;
    const std::string& otherPath = args.positional[1];
    const std::string& out = args.positional[2];
    // OUT is checked before OTHER is loaded, so a bad output path fails before any work is done.
    if (Status status = CheckOutputFile(out); !status.ok()) return Fail(status.message());
    sonvik::DocumentCore other;
    // OTHER is read with IN's code page, so the names of both files are decoded alike.
    other.setCodePage(text.codePage);
    if (Status status = LoadFile(otherPath, other); !status.ok()) return Fail(status.message());

    sonvik::ImportChoice choice;
    choice.groups = !args.Has(kNoGroupsOption);
    // Without --satellite, choice.satellites stays unset. With it, emplace makes an empty vector
    // that ChosenSatellites fills, and an unknown name stops the run before anything is changed.
    if (!args.uses.empty()) {
        choice.satellites.emplace();
        if (Status status =
                ChosenSatellites(args, text, other.database(), otherPath, *choice.satellites);
            !status.ok()) {
            return Fail(status.message());
        }
    }
    // The editor's way: one step of the document's history.
    sonvik::ImportReport report;
    // Apply runs the import on the document's database as one history step. A failing status from
    // ImportFrom comes back here, and nothing is built or written then.
    if (Status status = document.Apply(sonvik::kStepImport,
                                       [&](sonvik::ChannelDatabase& db) {
                                           return sonvik::ImportFrom(db, other.database(), choice,
                                                                     text.codePage, &report);
                                       });
        !status.ok()) {
        return Fail(status.message());
    }
    std::vector<uint8_t> image;
    // The image is built from the document after the import, as the editor's Save builds it.
    if (Status status = document.BuildFileImage(image); !status.ok()) {
        return Fail(status.message());
    }
    if (Status status = WriteOutputFile(out, image); !status.ok()) return Fail(status.message());
    // The report is printed only once OUT has been written, so it never describes a result that
    // was not saved.
    std::cerr << sonvik::ImportReportText(report) << '\n';
    return kExitOk;
}

}  // namespace

extern const Command kImportCommand = {
    "import",
    "[--codepage NAME] [--encoding NAME] [--satellite NAME]... [--no-groups] IN OTHER OUT",
    "Writes IN with the satellites, transponders, programs and favourite groups of database "
    "file OTHER (any model) that IN lacks to OUT (which may be IN), as the editor's Import "
    "From does.",
    RunImport};

}  // namespace irdtool
