#pragma once

// The main window's commands for the program lists: View -> "Details" (kept
// in the settings) and Tools -> "Find Duplicates...".
namespace sonvik {

class CMainFrame;
class CSonvik2Doc;

namespace ListCommands {

// Whether the TV/Radio and favourite lists show as tables; off when never set.
bool DetailsShown();
// Flips "Details", stores it and shows the open pages' lists accordingly.
void ToggleDetails(CMainFrame& frame);

// Lists the sets of duplicate programs; the ticked ones are deleted as one
// step, and the pages show the database afterwards.
void FindDuplicates(CSonvik2Doc& doc, CMainFrame& frame);

}  // namespace ListCommands
}  // namespace sonvik
