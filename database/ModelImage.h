// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The in-memory copy of one receiver model's database, and model selection.
#include <cstdint>
#include <memory>
#include <vector>

#include "database/ChannelDatabase.h"
#include "database/ModelCode.h"

namespace sonvik {

struct ModelLayout;

// A receiver image's tables at full capacity, as raw records of the model's
// formats. Bytes the common model does not carry stay here between a load and
// the next build.
class ModelImage {
public:
    // A zeroed image of the layout's model, its descriptor filled in.
    explicit ModelImage(const ModelLayout& layout);
    ModelImage(const ModelImage&) = delete;
    ModelImage& operator=(const ModelImage&) = delete;

    const ModelLayout& layout() const { return layout_; }
    // Takes over every byte of an image of the same model; another model's
    // image changes nothing.
    void CopyFrom(const ModelImage& other);

    CapacityDescriptor capacity;
    std::vector<uint8_t> satellites;    // maxSatellites records
    std::vector<uint8_t> transponders;  // maxTransponders records of 16 bytes
    std::vector<uint8_t> programs;      // maxPrograms records
    std::vector<uint8_t> groups;        // maxGroups records
    std::vector<uint8_t> settings;      // the settings block
    uint32_t trailerWord = 0;

private:
    const ModelLayout& layout_;
};

// For one of the seven codes: a fresh image replaces any other, and its
// descriptor is copied into db.capacity. Any other code: false, nothing changes.
bool SelectModel(ChannelDatabase& db, ModelCode code);
bool CreateModelImage(ChannelDatabase& db, ModelCode code);
// A fresh image of a known model, or nullptr.
std::unique_ptr<ModelImage> MakeModelImage(ModelCode code);
std::unique_ptr<ModelImage> CopyModelImage(const ModelImage& image);
void ReleaseModelImages(ChannelDatabase& db);

// The descriptor of a known model, or nullptr.
const CapacityDescriptor* CapacityOf(ModelCode code);
// "model 0x300005" and the like; "unknown model" for other codes.
const char* ModelName(ModelCode code);
// Bytes BuildImage writes for the model, header included; 0 when unknown.
uint32_t ImageLengthOf(ModelCode code);
// Program indices one group record of the model holds; the common model's
// 3900 for an unknown code.
int GroupIndexSlotsOf(ModelCode code);
// Entries of audioPids and audioLang one program record of the model stores;
// the common model's 20 for an unknown code.
int AudioPidsOf(ModelCode code);

}  // namespace sonvik
