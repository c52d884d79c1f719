#include "database/ChannelDatabase.h"

#include "database/ModelImage.h"

namespace sonvik {

ChannelDatabase::ChannelDatabase() = default;
ChannelDatabase::~ChannelDatabase() = default;

std::unique_ptr<ChannelDatabase> MakeChannelDatabase() {
    return std::make_unique<ChannelDatabase>();
}

}  // namespace sonvik
