// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Puts the two editing pages into every new property sheet.
namespace sonvik {

void InstallEditingPages();

}  // namespace sonvik
