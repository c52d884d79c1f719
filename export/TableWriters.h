// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The writers behind csv::Export, one per table; private to the export library.
#include <algorithm>
#include <string>

#include "database/ChannelDatabase.h"
#include "text/Encoding.h"

namespace sonvik::csv {

// A text field up to its first NUL, decoded.
std::string Decoded(text::Decoder& decoder, const uint8_t* field, size_t length);

void WritePrograms(const ChannelDatabase& db, text::Decoder& decoder, std::string& csv);
void WriteSatellites(const ChannelDatabase& db, text::Decoder& decoder, std::string& csv);
void WriteTransponders(const ChannelDatabase& db, text::Decoder& decoder, std::string& csv);
void WriteGroups(const ChannelDatabase& db, text::Decoder& decoder, std::string& csv);

}  // namespace sonvik::csv
