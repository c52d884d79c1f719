// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "database/ModelImage.h"

#include <algorithm>

#include "database/layouts/ModelLayout.h"

namespace sonvik {

ModelImage::ModelImage(const ModelLayout& layout)
    : capacity(layout.capacity),
      satellites(layout.capacity.maxSatellites * static_cast<size_t>(layout.satellite.size)),
      transponders(layout.capacity.maxTransponders * size_t{kTransponderRecordSize}),
      programs(layout.capacity.maxPrograms * static_cast<size_t>(layout.program.size)),
      groups(layout.capacity.maxGroups * static_cast<size_t>(layout.groupRecordSize())),
      settings(static_cast<size_t>(layout.settings.size)),
      layout_(layout) {}

ModelImage::~ModelImage() = default;

ModelImage5::ModelImage5() : ModelImage(kLayout5) {}
ModelImage300005::ModelImage300005() : ModelImage(kLayout300005) {}
ModelImage400005::ModelImage400005() : ModelImage(kLayout400005) {}
ModelImage600005::ModelImage600005() : ModelImage(kLayout600005) {}
ModelImage600009::ModelImage600009() : ModelImage(kLayout600009) {}
ModelImage209::ModelImage209() : ModelImage(kLayout209) {}
ModelImage8209::ModelImage8209() : ModelImage(kLayout8209) {}

const ModelLayout* FindLayout(ModelCode code) {
    for (const ModelLayout* layout : {&kLayout5, &kLayout300005, &kLayout400005, &kLayout600005,
                                      &kLayout600009, &kLayout209, &kLayout8209}) {
        if (layout->code == code) return layout;
    }
    return nullptr;
}

std::unique_ptr<ModelImage> MakeModelImage(ModelCode code) {
    switch (code) {
        case kModel5:
            return std::make_unique<ModelImage5>();
        case kModel300005:
            return std::make_unique<ModelImage300005>();
        case kModel400005:
            return std::make_unique<ModelImage400005>();
        case kModel600005:
            return std::make_unique<ModelImage600005>();
        case kModel600009:
            return std::make_unique<ModelImage600009>();
        case kModel209:
            return std::make_unique<ModelImage209>();
        case kModel8209:
            return std::make_unique<ModelImage8209>();
        default:
            return nullptr;
    }
}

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
    return layout ? std::min(static_cast<int>(layout->groupIndexSlots), kMaxGroupEntries)
                  : kMaxGroupEntries;
}

int AudioPidsOf(ModelCode code) {
    const ModelLayout* layout = FindLayout(code);
    return layout ? std::min(layout->program.audioPids, kAudioPids) : kAudioPids;
}

}  // namespace sonvik
