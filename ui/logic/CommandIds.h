// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The command ids of the main window's menu, toolbar, accelerators and the
// pages' popup menus. Every QAction that runs one carries it as the dynamic
// property "commandId", so tests and the pages can find it.
namespace sonvik::cmd {

inline constexpr const char* kProperty = "commandId";
// Controls of the view's form carry their id under this property.
inline constexpr const char* kControlProperty = "controlId";

// Files and the application.
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kFilePrintSetup = 57606;
inline constexpr int kFilePrint = 57607;
inline constexpr int kFilePrintPreview = 57609;
inline constexpr int kFileMru1 = 57616;  // to kFileMru1 + 3
inline constexpr int kAppAbout = 57664;
// Help -> "Sonvik2 Help" (F1): the user's guide.
inline constexpr int kHelpGuide = 57670;
inline constexpr int kAppExit = 57665;

// The edit history.
inline constexpr int kEditUndo = 57643;
inline constexpr int kEditRedo = 57644;

// Bars: the toolbar (its movable band is the toolbar itself) and the status bar.
inline constexpr int kViewToolbar = 59392;
inline constexpr int kViewStatusBar = 59393;

// Transfers and the port.
inline constexpr int kPortSetting = 32782;
inline constexpr int kSendToStb = 32783;
inline constexpr int kReceiveFromStb = 32784;

// The pages' popup menus.
inline constexpr int kAddTransponder = 32772;
inline constexpr int kDeleteTransponder = 32773;
inline constexpr int kEditTransponder = 32774;
inline constexpr int kDeleteSatellite = 32777;
inline constexpr int kAddSatellite = 32778;
inline constexpr int kAddProgram = 32785;
inline constexpr int kDeleteProgram = 32786;

// Tools -> "Settings...", and the exchange with other models and programs
// in the "File" menu.
inline constexpr int kPlatformSettings = 32800;
inline constexpr int kConvertToModel = 32801;
inline constexpr int kApplyOrderFrom = 32802;
inline constexpr int kFileExport = 32803;

// Ordering the TV/Radio list and the favourite list (their popup menu).
inline constexpr int kMoveUp = 32820;
inline constexpr int kMoveDown = 32821;
inline constexpr int kMoveToTop = 32822;
inline constexpr int kMoveToBottom = 32823;
inline constexpr int kMoveToPosition = 32824;
inline constexpr int kSortByName = 32825;
inline constexpr int kSortBySatellite = 32826;
inline constexpr int kSortByServiceId = 32827;

// Ctrl+F: the find field of the current page's list.
inline constexpr int kFind = 32828;
// View -> "Details": the program lists as tables.
inline constexpr int kViewDetails = 32829;
// Tools -> "Find Duplicates...".
inline constexpr int kFindDuplicates = 32830;
// Tools -> "Update Transponders...".
inline constexpr int kUpdateTransponders = 32831;
// File -> "Compare With..." and Edit -> "Changes Since Saved": the Compare window.
inline constexpr int kCompareWith = 32860;
inline constexpr int kChangesSinceSaved = 32861;
// File -> "Import From...".
inline constexpr int kImportFrom = 32850;

// Edit -> "Edit Programs..." (also the lists' popup, and Enter on several rows).
inline constexpr int kEditPrograms = 32840;
// Edit -> "Replace in Names..." (Ctrl+H).
inline constexpr int kReplaceInNames = 32841;
// File -> "Import CSV...".
inline constexpr int kImportCsv = 32842;

// The static control of the view's form that hosts the sheet.
inline constexpr int kPlaceholder = 1001;

}  // namespace sonvik::cmd
