// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// irdtool convert: a file as another receiver model's image.
#include <iostream>

#include "database/ModelConversion.h"
#include "tools/irdtool/IrdTool.h"

namespace irdtool {
namespace {

constexpr std::string_view kModelOption = "--model";

// Takes exactly two positional arguments, IN and OUT, and only --model, --codepage and --encoding
// as options.
int RunConvert(const Command& self, std::span<const std::string> argv) {
    Args args;
    if (std::optional<int> stop =
            ParseArgs(self, argv, {{kModelOption, kCodePageOption, kEncodingOption}}, 2, 2, args)) {
        return *stop;
    }
    // ParseArgs only lists --model as allowed, so its absence has to be refused here.
    if (!args.Has(kModelOption)) return UsageError(self, "--model CODE is required");
    sonvik::ModelCode target = 0;
    // ParseModelCode fills `target` on success; its refusal message goes into the usage error
    // unchanged.
    if (sonvik::Status status = sonvik::ParseModelCode(args.Value(kModelOption), target);
        !status.ok()) {
        return UsageError(self, status.message());
    }
    TextOptions text;
    sonvik::DocumentCore document;
    // A returned value is the exit status to end with; otherwise `text` and `document` are filled
    // for the rest of the run.
    if (std::optional<int> stop = OpenFileArgument(self, args, text, document)) return *stop;
    // Counted on the database as loaded, before ConvertToModel changes it; it is reported only
    // after OUT has been written.
    const int cut = sonvik::SatelliteNamesToCut(document.database(), target);
    // The editor's way: one step of the document's history.
    if (sonvik::Status status = document.ApplyReplacingImage(
            "Convert To Model",
            [&](sonvik::ChannelDatabase& db, std::unique_ptr<sonvik::ModelImage>& replaced) {
                // Converts with the code page that OpenFileArgument resolved; `replaced` is the
                // slot ApplyReplacingImage hands in with the step.
                return sonvik::ConvertToModel(db, target, text.codePage, &replaced);
            });
        !status.ok()) {
        return Fail(status.message());
    }
    std::vector<uint8_t> image;
    if (sonvik::Status status = document.BuildFileImage(image); !status.ok()) {
        return Fail(status.message());
    }
    if (sonvik::Status status = WriteOutputFile(args.positional[1], image); !status.ok()) {
        return Fail(status.message());
    }
    // Singular or plural by count: 1 gives "1 satellite name was cut", 3 gives "3 satellite names
    // were cut", with the target model's name length.
    if (cut > 0) {
        std::cerr << "irdtool: " << cut << " satellite name" << (cut == 1 ? " was" : "s were")
                  << " cut to the " << document.database().capacity.satelliteNameLength
                  << " bytes of " << sonvik::ModelName(target) << '\n';
    }
    return kExitOk;
}

}  // namespace

extern const Command kConvertCommand = {
    "convert", "--model CODE [--codepage NAME] [--encoding NAME] IN OUT",
    "Writes the database of IN to OUT as the image of receiver model CODE (5, 0x209, 0x8209, "
    "0x300005, 0x400005, 0x600005 or 0x600009); refused when it does not fit that model.",
    RunConvert};

}  // namespace irdtool
