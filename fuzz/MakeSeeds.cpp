// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Writes one valid image per model into the folder given, as the fuzzer's
// seed corpus: a few records of random content in every table.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "tests/database/ImageMaker.h"

// Takes exactly one argument, the corpus folder. It exits with 2 on wrong usage, 1 when an image
// cannot be written, and 0 after an image has been written for every reference layout.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    using namespace sonvik::testing;
    // Each layout gets its own seed, counting up from 1, so the seeds differ between layouts but
    // not between runs.
    uint32_t seed = 1;
    for (const ReferenceLayout& layout : ReferenceLayouts()) {
        // The last count is capped at the layout's maxGroups, so a model holding fewer than five
        // groups gets its maximum.
        const Counts counts{3, 7, 9, std::min<uint32_t>(5, layout.maxGroups)};
        std::vector<uint8_t> image = MakeImage(layout, counts, seed++);
        if (layout.degreeSignRule) {
            // Names that exercise the degree-sign rule and double-byte characters.
            const char* names[] = {
                "13.0\xBA"
                "E",
                "ABCD\xBA"
                "EFGHIJKLMNOPQRSTU",
                "ABCDEFGHIJKLMNOPQRST\xBA"};
            // Each of the first three satellite names is zeroed over its full nameLength before
            // the new bytes go in, so no random byte is left after a shorter name.
            for (uint32_t i = 0; i < 3; ++i) {
                uint8_t* name = image.data() + SatelliteTableAt(layout) + i * layout.satelliteSize +
                                layout.nameAt;
                std::memset(name, 0, layout.nameLength);
                std::memcpy(name, names[i], std::strlen(names[i]));
            }
            // The names changed after MakeImage stored its checksums, so they are stored again.
            // One block checksum covers the settings and all maxSatellites records when the
            // satellites follow the settings; otherwise the satellite table gets its own checksums
            // over the records in use.
            if (SatellitesFollowSettings(layout)) {
                StoreBlockChecksum(
                    image.data(), layout.settingsAt,
                    layout.settingsSize + layout.maxSatellites * layout.satelliteSize);
            } else {
                StoreTableChecksums(image.data(), layout.satellitesAt, layout.satelliteSize,
                                    layout.maxSatellites, counts.satellites);
            }
        }
        // The file is named after the layout's label. Binary mode writes the bytes unchanged, and
        // an existing file of that name is truncated.
        const std::string path = std::string(argv[1]) + "/" + layout.label + ".ird";
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(image.data()),
                  static_cast<std::streamsize>(image.size()));
        // Checked after the write, so a folder that cannot be opened and a write that fails are
        // reported alike.
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
