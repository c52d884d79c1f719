// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The main window's commands for the program lists: View -> "Details" (kept
// in the settings) and Tools -> "Find Duplicates...".
namespace sonvik {

class MainWindow;
class Document;

namespace ListCommands {

// Whether the TV/Radio and favourite lists show as tables; off when never set.
bool DetailsShown();
// Flips "Details", stores it and shows the open pages' lists accordingly.
void ToggleDetails(MainWindow& frame);

// Lists the sets of duplicate programs; the ticked ones are deleted as one
// step, and the pages show the database afterwards.
void FindDuplicates(Document& doc, MainWindow& frame);

}  // namespace ListCommands
}  // namespace sonvik
