// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The keys names sort by: decoded from the receiver's code page and case
// folded code point by code point (Unicode simple case folding), compared as
// code points with no locale's collation, so a Korean name sorts as text and
// not as its bytes.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/ChannelDatabase.h"
#include "database/Status.h"

namespace sonvik::text {

// One key per program in use, by program index. Fails only for an encoding
// the converter does not know.
Status ProgramNameKeys(const ChannelDatabase& db, std::string_view encoding,
                       std::vector<std::u32string>& keys);

// The key of UTF-8 text (U+FFFD for a broken sequence).
std::u32string FoldedKey(std::string_view utf8);

}  // namespace sonvik::text
