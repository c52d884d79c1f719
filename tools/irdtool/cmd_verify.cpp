// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// irdtool verify: every stored checksum of a file against the one computed.
#include <cstdio>

#include "database/Conversion.h"
#include "tools/irdtool/IrdTool.h"

namespace irdtool {
namespace {

int RunVerify(const Command& self, std::span<const std::string> argv) {
    Args args;
    if (std::optional<int> stop = ParseArgs(self, argv, {{}}, 1, 1, args)) return *stop;
    const std::string& path = args.positional[0];
    std::vector<uint8_t> image;
    if (sonvik::Status status = ReadImageFile(path, image); !status.ok()) {
        return Fail(status.message());
    }
    // The checksums are only where the layout puts them once the file is one
    // the editor would open.
    if (sonvik::Status status = sonvik::CheckImage(image); !status.ok()) {
        return Fail(InputName(path) + ": " + status.message());
    }
    bool allMatch = true;
    for (const sonvik::ChecksumCheck& check : sonvik::VerifyChecksums(image)) {
        std::printf("0x%06X %-24s %-13s stored 0x%08X computed 0x%08X %s\n", check.offset,
                    check.section, check.kind, check.stored, check.computed,
                    check.ok() ? "ok" : "BAD");
        allMatch = allMatch && check.ok();
    }
    return allMatch ? kExitOk : kExitFailed;
}

}  // namespace

extern const Command kVerifyCommand = {
    "verify", "FILE",
    "Lists every checksum of FILE with its image offset, stored and computed value; exits 1 when "
    "one does not match.",
    RunVerify};

}  // namespace irdtool
