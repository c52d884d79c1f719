// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Arbitrary bytes as an ".ird" file. Whatever loads must build, reload and
// build again to the same bytes, with every checksum right.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "database/ByteOrder.h"
#include "database/Conversion.h"
#include "database/Document.h"
#include "database/ModelImage.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "load fuzzer: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sonvik::DocumentCore doc;
    std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
    if (!doc.LoadDataFile(file).ok()) return 0;

    std::vector<uint8_t> first;
    if (!doc.BuildFileImage(first).ok()) Fail("a loaded database does not build");
    const sonvik::ModelCode model = doc.database().activeModel;
    if (first.size() != sonvik::ImageLengthOf(model)) Fail("wrong image length");
    // The body length stored in the header must equal the image length minus the 64-byte header: a
    // 65600-byte image must carry 65536 there.
    if (sonvik::GetLE32(first.data() + sonvik::kHeaderBodyLengthAt) != first.size() - 64)
        Fail("header body length differs from the body");
    for (const sonvik::ChecksumCheck& check : sonvik::VerifyChecksums(first)) {
        if (!check.ok()) Fail("a checksum of a built image is wrong");
    }

    // Reloading the built bytes replaces what the file loaded, so the second build starts only
    // from the first build's own output.
    if (!doc.LoadImage(first).ok()) Fail("a built image does not load");
    std::vector<uint8_t> second;
    if (!doc.BuildFileImage(second).ok()) Fail("a reloaded database does not build");
    // Input that does not load returns early and is not a failure. What loads must build identical
    // bytes twice, so a field lost or changed on either pass shows up here.
    if (first != second) Fail("building twice gives different bytes");
    return 0;
}
