// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Converting the loaded database to another receiver model, in place, so that
// the next save writes that model's image.
#include <memory>
#include <string>
#include <string_view>

#include "database/ChannelDatabase.h"
#include "database/CodePage.h"
#include "database/ModelCode.h"
#include "database/ModelImage.h"
#include "database/Status.h"

namespace sonvik {

// "5", "0x300005" (any case) or "521": one of the seven codes. Anything else
// is refused with a message that lists the known codes.
Status ParseModelCode(std::string_view text, ModelCode& code);

// "0x300005" for 0x300005, "5" for 5: how the known codes are written.
std::string ModelCodeText(ModelCode code);

// One line of a refusal for a count a model cannot hold: "4012 programs;
// model 5 holds at most 3900". `what` is the table's name as marked for
// translation.
std::string CountMisfit(uint32_t count, const char* what, ModelCode model, uint32_t limit);

// Cuts the satellite's name to `length` bytes at a character boundary of
// `codePage`, as the model of that name length stores it; a shorter name stays.
void CutSatelliteName(SatelliteRecord& satellite, size_t length, const CodePage& codePage);

// Satellites in use whose name is longer than the target's
// satelliteNameLength, so that ConvertToModel cuts them (0 for an unknown code).
int SatelliteNamesToCut(const ChannelDatabase& db, ModelCode target);

// Makes the loaded database one of model `target`:
// - Refuses without any change when it does not fit (a count above the
//   target's capacity, a group longer than its index slots); the message
//   names every misfit with its limit.
// - To another model: cuts satellite names the target cannot hold at a
//   character boundary of `codePage`, sets the kept header's modelCode,
//   bodyLength and headerSum, and selects the target with a fresh image, so
//   every byte its layout does not write is zero. The previous image goes to
//   `*previousImage` when it is given (RestoreModelImage undoes the switch).
// - To the same model: only the header is mended (bodyLength, headerSum); the
//   image stays, so a save writes what rebuilding the file writes, and
//   `*previousImage` is left empty.
// Everything else the editor must restore to undo a conversion is byte
// content of the database: the header and the cut satellite names.
Status ConvertToModel(ChannelDatabase& db, ModelCode target, const CodePage& codePage,
                      std::unique_ptr<ModelImage>* previousImage);

// Puts back an image that ConvertToModel handed out: its model becomes the
// active one again with its capacities. REQUIRES: `image` is not null.
void RestoreModelImage(ChannelDatabase& db, std::unique_ptr<ModelImage> image);

}  // namespace sonvik
