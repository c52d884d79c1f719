// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Helpers shared by the core's tests: a document loaded from an image made in
// code, a built image, and a dump of everything a refused load must not touch.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "database/Document.h"
#include "database/ModelImage.h"
#include "tests/database/ImageMaker.h"

namespace sonvik::testing {

inline std::unique_ptr<DocumentCore> LoadedDocument(const std::vector<uint8_t>& image) {
    auto doc = std::make_unique<DocumentCore>();
    const Status status = doc->LoadImage(image);
    EXPECT_TRUE(status.ok()) << status.message();
    return doc;
}

// Changes the loaded database the one way a database changes, as a step of
// the document's history; the tests set fields no editing operation writes.
// Gives back what `change` returns.
template <typename Change>
decltype(auto) Edit(DocumentCore& doc, Change&& change) {
    return doc.Apply("Test change", std::forward<Change>(change));
}

inline std::vector<uint8_t> Built(DocumentCore& doc) {
    std::vector<uint8_t> image;
    const Status status = doc.BuildFileImage(image);
    EXPECT_TRUE(status.ok()) << status.message();
    return image;
}

template <typename T>
void AppendBytes(std::vector<uint8_t>& out, const T& value) {
    const auto* p = reinterpret_cast<const uint8_t*>(&value);
    out.insert(out.end(), p, p + sizeof value);
}

// The database and its model image as bytes, the image's identity included.
inline std::vector<uint8_t> Dump(const ChannelDatabase& db) {
    std::vector<uint8_t> out;
    AppendBytes(out, db.databaseLoaded);
    AppendBytes(out, db.activeModel);
    AppendBytes(out, db.capacity);
    AppendBytes(out, db.satelliteCount);
    AppendBytes(out, db.transponderCount);
    AppendBytes(out, db.programCount);
    AppendBytes(out, db.groupCount);
    AppendBytes(out, db.header);
    AppendBytes(out, db.satellites);
    AppendBytes(out, db.transponders);
    AppendBytes(out, db.programs);
    AppendBytes(out, db.groups);
    AppendBytes(out, db.settings);
    AppendBytes(out, db.image.get());
    if (db.image) {
        const ModelImage& mi = *db.image;
        AppendBytes(out, mi.capacity);
        for (const auto* table :
             {&mi.satellites, &mi.transponders, &mi.programs, &mi.groups, &mi.settings}) {
            out.insert(out.end(), table->begin(), table->end());
        }
        AppendBytes(out, mi.trailerWord);
    }
    return out;
}

inline std::string AsFile(const std::vector<uint8_t>& bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

inline std::vector<uint8_t> FromFile(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

inline void PrintTo(const ReferenceLayout& layout, std::ostream* os) {
    *os << layout.label;
}

// gtest parameter names for the seven models.
struct LayoutName {
    std::string operator()(const ::testing::TestParamInfo<ReferenceLayout>& info) const {
        return info.param.label;
    }
};

}  // namespace sonvik::testing
