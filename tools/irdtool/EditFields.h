// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The fields `irdtool edit --set-satellite` and `--set-program` change, each
// as the page's control holds it: a check box 0 or 1, a drop-down the index of
// one of its items, a number field 0 to 65535, a name its text.
#include <optional>
#include <string>
#include <string_view>

#include "database/EditOps.h"
#include "tools/irdtool/IrdTool.h"

namespace irdtool {

// "name selected lnbType ..." for the help text and messages.
std::string SatelliteFieldNames();
std::string ProgramFieldNames();

// Checks FIELD and VALUE before anything runs; the message says what is wrong.
std::optional<std::string> CheckSatelliteField(std::string_view field, std::string_view value);
std::optional<std::string> CheckProgramField(std::string_view field, std::string_view value);

// The one field as "Update" / "UPDATE" would store it; the name cut to the
// field (the model's satellite name length, 16 bytes for a program) at a
// character boundary. REQUIRES: the field and value passed the check.
sonvik::Status SatelliteField(const sonvik::ChannelDatabase& db, std::string_view field,
                              const std::string& value, const TextOptions& text,
                              sonvik::SatelliteInfo& info);
sonvik::Status ProgramField(std::string_view field, const std::string& value,
                            const TextOptions& text, sonvik::ProgramInfo& info);

}  // namespace irdtool
