// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The "Satellite/Transponder" page without its widgets: which rows show which
// satellite and transponder, the satellite settings exchanged with the
// "Sat. Info" controls, and the satellite and transponder commands.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "database/Document.h"
#include "database/fields/SatelliteFields.h"
#include "ui/logic/ListRows.h"
#include "ui/logic/PageServices.h"
#include "ui/logic/RecordForm.h"

namespace sonvik {

class SatellitePageLogic {
public:
    struct Controls {
        IListView* satelliteList = nullptr;    // one column "Sat Name"
        IListView* transponderList = nullptr;  // "Freq ", "Symbol", "Polar"
        IEditField* name = nullptr;
        IComboBox* lnbType = nullptr;
        IComboBox* diseqcPort = nullptr;
        ICheckBox* tone22k = nullptr;
        IComboBox* lnbPower = nullptr;
        IEditField* lnbFreqHigh = nullptr;
        IEditField* lnbFreqLow = nullptr;
        ICheckBox* motor = nullptr;
        ICheckBox* selected = nullptr;
    };

    SatellitePageLogic(DocumentCore& document, const Controls& controls,
                       const PageServices& services);

    // Rebuilds the lists while a database is loaded.
    void Refresh();
    // Rebuilds them after the database changed under the page (an undo or a
    // redo), keeping the satellite and the selected transponder row where
    // they still exist.
    void Reload();
    void RebuildSatelliteList();
    // 0, or -1 when the satellite has no transponders.
    int FillTransponderList(int satellite);
    void ShowSatellite(int satellite);
    // "Update".
    void ApplySatelliteInfo();
    void PromptAddSatellite();
    void DeleteCurrentSatellite();
    // False when an edit finds no single selected row.
    bool PromptTransponder(bool add);
    // Row -1: the selected row.
    void DeleteSelectedTransponder(int row = -1);

    // Shows `satellite` with its transponders and settings, its row selected;
    // SelectTransponder then selects a transponder's row too. False when the
    // record is not in use or a find field hides its row.
    bool SelectSatellite(int satellite);
    bool SelectTransponder(int transponder);

    // The satellite list's item changed (a user's or the page's own selection).
    void OnSatelliteItemChanged();

    // Find as you type: satellites by name, transponders by frequency. The
    // selection stays on the rows still shown.
    void SetSatelliteFilter(const std::string& text);
    void SetTransponderFilter(const std::string& text);

    // Set by the host: the other page's Refresh, and the notice that program
    // indices have moved under it.
    std::function<void()> refreshGroupPage;
    std::function<void()> programsRenumbered;

    int curSatellite = 0;
    int curTransponderRow = 0;
    // Shown row -> satellite and transponder index (under the filters).
    std::vector<int>& satelliteRows;
    std::vector<int>& transponderRows;

private:
    std::string TransponderCell(int transponder, int column) const;

    ListRows satellites_;
    ListRows transponders_;
    // The Sat. Info controls and the editable copy of the shown satellite's settings.
    RecordForm<fields::kSatelliteFields> satInfo_;

    // Edits go through the document, so they can be undone; the page reads
    // the records and never writes them.
    DocumentCore& doc_;
    const ChannelDatabase& db_;
    Controls c_;
    PageServices s_;
};

// Texts of the page's fixed drop-down lists.
std::vector<std::string> LnbTypeItems();
std::vector<std::string> DiseqcPortItems();
std::vector<std::string> LnbPowerItems();

}  // namespace sonvik
