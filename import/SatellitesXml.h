// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The satellites.xml transponder lists that Linux receivers share: a
// <satellites> root, one <sat name=".." position=".."> per orbital position
// (tenths of a degree, east positive), <transponder frequency=".." (kHz)
// symbol_rate=".." (symbols per second) polarization=".." (0 horizontal,
// 1 vertical, 2 circular left, 3 circular right)> inside. Other elements and
// attributes are ignored.
#include <string_view>

#include "database/Status.h"
#include "database/TransponderList.h"

namespace sonvik {

// Reads a whole file into `list`, converted to our units: MHz and kS/s
// rounded half up, circular left powered as horizontal and circular right as
// vertical. A transponder without usable values is skipped and counted, and
// entries of one satellite equal in frequency and polarization are merged.
// A file that is not well-formed XML, has no <satellites> root or has a
// <sat> without a numeric position is refused with every problem found on
// its line, and `list` is left as it was.
Status ReadSatellitesXml(std::string_view bytes, TransponderList& list);

}  // namespace sonvik
