// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "database/ModelImage.h"

#include <algorithm>

#include "database/layouts/Layouts.h"

namespace sonvik {

// Each table is zero-filled and sized at full capacity times its record size. For example, 200
// satellites of 100-byte records give 20,000 bytes. Widening to size_t before the multiplication
// keeps the product from wrapping at 32 bits. Transponders use the same record size for every
// model.
ModelImage::ModelImage(const ModelLayout& layout)
    : capacity(layout.capacity),
      satellites(size_t{layout.maxSatellites()} * layout.satelliteRecordSize()),
      transponders(size_t{layout.maxTransponders()} * kTransponderRecordSize),
      programs(size_t{layout.maxPrograms()} * layout.programRecordSize()),
      groups(size_t{layout.maxGroups()} * layout.groupRecordSize()),
      settings(layout.settingsBlockSize()),
      layout_(layout) {}

namespace {

// Built at compile time from kLayouts in the same order, so kKnownModelCodes lists the codes as
// the layouts table does.
constexpr auto kCodes = [] {
    std::array<ModelCode, kLayouts.size()> codes{};
    for (size_t i = 0; i < kLayouts.size(); ++i) codes[i] = kLayouts[i]->code;
    return codes;
}();

}  // namespace

const std::span<const ModelCode> kKnownModelCodes = kCodes;

bool IsKnownModelCode(ModelCode code) {
    return FindLayout(code) != nullptr;
}

// A linear search; the first layout with the code wins.
const ModelLayout* FindLayout(ModelCode code) {
    for (const ModelLayout* layout : kLayouts) {
        if (layout->code == code) return layout;
    }
    return nullptr;
}

std::unique_ptr<ModelImage> MakeModelImage(ModelCode code) {
    const ModelLayout* layout = FindLayout(code);
    return layout ? std::make_unique<ModelImage>(*layout) : nullptr;
}

// Compares layout addresses, not codes. When the two differ nothing is copied, not even the
// capacity.
void ModelImage::CopyFrom(const ModelImage& other) {
    if (&other.layout_ != &layout_) return;
    capacity = other.capacity;
    satellites = other.satellites;
    transponders = other.transponders;
    programs = other.programs;
    groups = other.groups;
    settings = other.settings;
    trailerWord = other.trailerWord;
}

std::unique_ptr<ModelImage> CopyModelImage(const ModelImage& image) {
    // The copy is built from the layout FindLayout returns for the source's code. CopyFrom fills
    // it only when that is the very layout object of the source. An unknown code gives nullptr.
    std::unique_ptr<ModelImage> copy = MakeModelImage(image.layout().code);
    if (copy) copy->CopyFrom(image);
    return copy;
}

bool CreateModelImage(ChannelDatabase& db, ModelCode code) {
    std::unique_ptr<ModelImage> image = MakeModelImage(code);
    if (!image) return false;
    db.image = std::move(image);
    return true;
}

void ReleaseModelImages(ChannelDatabase& db) {
    db.image.reset();
}

bool SelectModel(ChannelDatabase& db, ModelCode code) {
    // Checked before releasing, so an unknown code leaves the current image and capacity in place.
    if (!IsKnownModelCode(code)) return false;
    ReleaseModelImages(db);
    if (!CreateModelImage(db, code)) return false;
    db.capacity = db.image->capacity;
    return true;
}

const CapacityDescriptor* CapacityOf(ModelCode code) {
    const ModelLayout* layout = FindLayout(code);
    return layout ? &layout->capacity : nullptr;
}

const char* ModelName(ModelCode code) {
    const ModelLayout* layout = FindLayout(code);
    return layout ? layout->name : "unknown model";
}

uint32_t ImageLengthOf(ModelCode code) {
    const ModelLayout* layout = FindLayout(code);
    return layout ? layout->imageLength : 0;
}

int GroupIndexSlotsOf(ModelCode code) {
    const ModelLayout* layout = FindLayout(code);
    // Caps the layout's slots at kMaxGroupEntries, so no caller gets more than the common model
    // holds.
    return layout ? std::min(static_cast<int>(layout->groupIndexSlots()), kMaxGroupEntries)
                  : kMaxGroupEntries;
}

int AudioPidsOf(ModelCode code) {
    const ModelLayout* layout = FindLayout(code);
    return layout ? std::min(static_cast<int>(layout->audioPids()), kAudioPids) : kAudioPids;
}

}  // namespace sonvik
