// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// irdtool rebuild: open a file and save it again, as the editor does.
#include "tools/irdtool/IrdTool.h"

namespace irdtool {
namespace {

// Opens IN and saves it again as OUT. After exactly two positionals are parsed, the code page and
// encoding options are resolved, and a bad name is a usage error. LoadAndBuildImage then loads IN
// and builds the file image in one call. WriteOutputFile writes that image to OUT, so a load or
// build failure returns before OUT is written.
int RunRebuild(const Command& self, std::span<const std::string> argv) {
    Args args;
    if (std::optional<int> stop =
            ParseArgs(self, argv, {{kCodePageOption, kEncodingOption}}, 2, 2, args)) {
        return *stop;
    }
    TextOptions text;
    if (sonvik::Status status = ResolveTextOptions(args, text); !status.ok()) {
        return UsageError(self, status.message());
    }
    std::vector<uint8_t> image;
    if (sonvik::Status status = LoadAndBuildImage(args.positional[0], text, image); !status.ok()) {
        return Fail(status.message());
    }
    if (sonvik::Status status = WriteOutputFile(args.positional[1], image); !status.ok()) {
        return Fail(status.message());
    }
    return kExitOk;
}

}  // namespace

extern const Command kRebuildCommand = {
    "rebuild", "[--codepage NAME] [--encoding NAME] IN OUT",
    "Opens IN as the editor's Open does and saves it to OUT as its Save does (OUT may be IN).",
    RunRebuild};

}  // namespace irdtool
