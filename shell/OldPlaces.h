// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Earlier versions kept the settings and the recovery copies in folders named
// after the settings key, "Local AppWizard-Generated Applications", under the
// user's config and data folders. The first start that finds them there and
// nothing at today's places moves them over, without a word.
#include <QString>

namespace sonvik {

struct OldPlaces {
    QString settingsFile;    // .../Local AppWizard-Generated Applications/Sonvik2.conf
    QString recoveryFolder;  // .../Local AppWizard-Generated Applications/Sonvik2/recovery
};
// Where earlier versions kept them, under today's XDG_CONFIG_HOME and XDG_DATA_HOME.
OldPlaces FindOldPlaces();

// Moves the settings file when today's does not exist, and the recovery
// copies when today's folder holds none; a copy whose editor still runs stays
// where it is. Folders left empty go. REQUIRES: SetApplicationNames() was called.
void MoveFromOldPlaces();

}  // namespace sonvik
