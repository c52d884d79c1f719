// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// irdtool info: what a file holds, against what its model can hold.
#include <cstdio>
#include <iostream>

#include "database/Conversion.h"
#include "database/ModelImage.h"
#include "tools/irdtool/IrdTool.h"

namespace irdtool {
namespace {

// Prints a summary of one database file. RunInfo opens FILE through OpenFileArgument while also
// keeping its raw image. It prints the file name, model code and name, and the model's image
// length. Next, PrintCount shows each count against the model's capacity; its 13-wide left-aligned
// label keeps the columns aligned, so "programs" prints as "programs      812 of 4000". Last comes
// one line telling whether every section checksum computed from the raw image matches.
void PrintCount(const char* what, long count, uint32_t capacity) {
    std::printf("%-13s %ld of %u\n", what, count, capacity);
}

int RunInfo(const Command& self, std::span<const std::string> argv) {
    Args args;
    if (std::optional<int> stop =
            ParseArgs(self, argv, {{kCodePageOption, kEncodingOption}}, 1, 1, args)) {
        return *stop;
    }
    TextOptions text;
    sonvik::DocumentCore document;
    std::vector<uint8_t> image;
    // Passing &image also returns the raw file bytes, which VerifyChecksums needs because the
    // checksums are checked on the image, not on the loaded database.
    if (std::optional<int> stop = OpenFileArgument(self, args, text, document, &image)) {
        return *stop;
    }
    const std::string& path = args.positional[0];

    const sonvik::ChannelDatabase& db = document.database();
    std::printf("%-13s %s\n", "file", InputName(path).c_str());
    std::printf("%-13s 0x%X (%s)\n", "model code", db.activeModel,
                sonvik::ModelName(db.activeModel));
    std::printf("%-13s %u bytes\n", "image length", sonvik::ImageLengthOf(db.activeModel));
    PrintCount("satellites", db.satelliteCount, db.capacity.maxSatellites);
    PrintCount("transponders", db.transponderCount, db.capacity.maxTransponders);
    PrintCount("programs", db.programCount, db.capacity.maxPrograms);
    PrintCount("groups", db.groupCount, db.capacity.maxGroups);

    const std::vector<sonvik::ChecksumCheck> checks = sonvik::VerifyChecksums(image);
    size_t bad = 0;
    // Only the number of mismatches is kept. The command exits with kExitOk even when some differ,
    // and the listing points to verify for the details.
    for (const sonvik::ChecksumCheck& check : checks) bad += check.ok() ? 0u : 1u;
    if (bad == 0) {
        std::printf("%-13s all %zu match\n", "checksums", checks.size());
    } else {
        std::printf("%-13s %zu of %zu do not match (irdtool verify lists them)\n", "checksums", bad,
                    checks.size());
    }
    return kExitOk;
}

}  // namespace

extern const Command kInfoCommand = {
    "info", "[--codepage NAME] [--encoding NAME] FILE",
    "Shows the model of FILE, its counts against the model's capacities and whether every "
    "checksum matches.",
    RunInfo};

}  // namespace irdtool
