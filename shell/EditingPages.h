#pragma once

// Puts the two editing pages into every new property sheet.
namespace sonvik {

void InstallEditingPages();

}  // namespace sonvik
