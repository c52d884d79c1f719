// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// irdtool export: a table of the database as CSV on standard output.
#include <iostream>

#include "export/Csv.h"
#include "tools/irdtool/IrdTool.h"

namespace irdtool {
namespace {

// Writes one table of a database file as CSV on standard output. RunExport accepts exactly one
// FILE plus the table, code page and encoding options. It picks the table, opens FILE through
// OpenFileArgument, and has csv::Export build the whole CSV in the chosen encoding into one
// string. That string is then written in a single call.
constexpr std::string_view kTableOption = "--table";

int RunExport(const Command& self, std::span<const std::string> argv) {
    Args args;
    if (std::optional<int> stop =
            ParseArgs(self, argv, {{kTableOption, kCodePageOption, kEncodingOption}}, 1, 1, args)) {
        return *stop;
    }
    // Programs is the table when --table is absent. A name ParseTable rejects is a usage error,
    // not a run failure.
    sonvik::csv::Table table = sonvik::csv::Table::kPrograms;
    if (args.Has(kTableOption)) {
        if (sonvik::Status status = sonvik::csv::ParseTable(args.Value(kTableOption), table);
            !status.ok()) {
            return UsageError(self, status.message());
        }
    }
    TextOptions text;
    sonvik::DocumentCore document;
    if (std::optional<int> stop = OpenFileArgument(self, args, text, document)) return *stop;
    std::string csv;
    if (sonvik::Status status = sonvik::csv::Export(document.database(), table, text.encoding, csv);
        !status.ok()) {
        return Fail(status.message());
    }
    std::cout.write(csv.data(), static_cast<std::streamsize>(csv.size()));
    std::cout.flush();
    // The flush before this check makes a write error still held in the buffer show in the stream
    // state, so it is reported instead of ending with success.
    if (!std::cout) return Fail("cannot write the CSV to standard output", kExitFailed);
    return kExitOk;
}

}  // namespace

extern const Command kExportCommand = {
    "export",
    "[--table programs|satellites|transponders|groups] [--codepage NAME] [--encoding NAME] FILE",
    "Writes a table of FILE as CSV (UTF-8, CRLF) to standard output: by default the programs "
    "with their satellite, transponder, list positions and favourite groups.",
    RunExport};

}  // namespace irdtool
