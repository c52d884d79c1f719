// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "database/ChannelDatabase.h"

#include "database/ModelImage.h"

namespace sonvik {

// Defaulted here rather than in the header, because only here does ModelImage.h make ModelImage
// complete, which the unique_ptr member needs to be destroyed.
ChannelDatabase::ChannelDatabase() = default;
ChannelDatabase::~ChannelDatabase() = default;

std::unique_ptr<ChannelDatabase> MakeChannelDatabase() {
    return std::make_unique<ChannelDatabase>();
}

}  // namespace sonvik
