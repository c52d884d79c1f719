// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// irdtool duplicates: the sets of duplicate programs, as the editor's
// Tools -> Find Duplicates lists them.
#include <iostream>
#include <nlohmann/json.hpp>

#include "database/EditOps.h"
#include "tools/irdtool/IrdTool.h"

namespace irdtool {
namespace {

int RunDuplicates(const Command& self, std::span<const std::string> argv) {
    Args args;
    if (std::optional<int> stop = ParseArgs(self, argv, {{}}, 1, 1, args)) return *stop;
    sonvik::DocumentCore document;
    if (sonvik::Status status = LoadFile(args.positional[0], document); !status.ok()) {
        return Fail(status.message());
    }
    nlohmann::ordered_json out;
    out["sets"] = sonvik::FindDuplicates(document.database());
    std::cout << out.dump() << '\n';
    return kExitOk;
}

}  // namespace

extern const Command kDuplicatesCommand = {
    "duplicates", "FILE",
    "Prints the sets of duplicate programs of FILE as JSON, {\"sets\": [[lowest, ...], ...]}: "
    "programs sharing satellite, frequency, polarization and service ID, or name and transponder.",
    RunDuplicates};

}  // namespace irdtool
