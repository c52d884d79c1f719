// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The orbital position a satellite's name gives ("Astra 19.2°E" is 192,
// "Thor 0.8°W" is -8, in tenths of a degree, east positive): how our
// satellites find their entry in a published transponder list.
#include <optional>
#include <string_view>
#include <vector>

#include "database/ChannelDatabase.h"
#include "database/CodePage.h"

namespace sonvik {

// The first position in `utf8`: 1 to 3 digits with an optional one-digit
// decimal part, optionally a degree sign and one blank, then E or W (either
// case); not inside a word or a longer number.
std::optional<int> PositionFromName(std::string_view utf8);

// PositionFromName of each satellite's name, decoded with the code page (a
// byte it cannot decode reads as U+FFFD), by satellite index.
std::vector<std::optional<int>> NamePositions(const ChannelDatabase& db, const CodePage& codePage);

}  // namespace sonvik
