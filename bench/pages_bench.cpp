// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Times the editing pages offscreen on a database at full capacity: 400
// satellites, 4000 transponders, 3900 programs, 30 groups of up to 3900
// entries. Prints the median and worst of each operation in milliseconds.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "database/Document.h"
#include "ui/qt/ChannelPage.h"
#include "ui/qt/DuplicatesDialog.h"
#include "ui/qt/QtPageServices.h"
#include "ui/qt/SatellitePage.h"

namespace sonvik {
namespace {

// Zeroes the whole field first, then copies at most `length` bytes, so a shorter name is
// NUL-padded and a name that fills the field has no terminator. For example, "Program 42" takes 10
// of the 16 program-name bytes and the other 6 are zero.
void SetName(uint8_t* field, size_t length, const std::string& name) {
    std::memset(field, 0, length);
    std::memcpy(field, name.data(), std::min(name.size(), length));
}

// Writes the records directly at every table's maximum. The counts are set only at the end, after
// every record they cover has been filled.
void FillFullCapacity(ChannelDatabase& db) {
    db.databaseLoaded = 1;
    db.activeModel = kModel5;
    db.capacity.maxSatellites = kMaxSatellites;
    db.capacity.maxTransponders = kMaxTransponders;
    db.capacity.maxPrograms = kMaxPrograms;
    db.capacity.maxGroups = kMaxGroups;
    db.capacity.satelliteNameLength = 16;
    for (int s = 0; s < kMaxSatellites; ++s) {
        // Every name with a degree sign (0xA1 0xC6 in CP949).
        std::string name = std::to_string(s / 10) + "." + std::to_string(s % 10) +
                           "\xA1\xC6"
                           "E";
        // For s = 123 the name is "12.3", then the two marker bytes, then "E": 7 bytes in a
        // 21-byte field.
        SetName(db.satellites[static_cast<size_t>(s)].name, kSatelliteNameLength, name);
    }
    for (int t = 0; t < kMaxTransponders; ++t) {
        TransponderRecord& tp = db.transponders[static_cast<size_t>(t)];
        // t % 400 gives each satellite 10 transponders. 10700 + t % 2000 spans 10700 to 12699 MHz,
        // so each frequency appears twice.
        tp.setSatelliteIndex(static_cast<uint32_t>(t % kMaxSatellites));
        tp.frequencyMhz = static_cast<uint16_t>(10700 + t % 2000);
        tp.symbolRate = 27500;
    }
    for (int p = 0; p < kMaxPrograms; ++p) {
        ProgramRecord& pr = db.programs[static_cast<size_t>(p)];
        SetName(pr.name, kProgramNameLength, "Program " + std::to_string(p));
        // 3900 programs are fewer than 4000 transponders, so program p sits on transponder p, and
        // transponders 3900 to 3999 carry no program.
        pr.setTransponderIndex(static_cast<uint32_t>(p % kMaxTransponders));
        // Every third program is radio, which gives the 2600 TV and 1300 radio rows that the combo
        // benchmark's label counts.
        pr.setServiceType(p % 3 == 2 ? kServiceRadio : kServiceTv);
    }
    // Slot 0 takes only the TV programs (2600 entries), slot 1 only the radio programs (1300), and
    // every other slot takes all 3900.
    for (int g = 0; g < kMaxGroups; ++g) {
        FavoriteGroup& group = db.groups[static_cast<size_t>(g)];
        SetName(group.name, kGroupNameLength,
                g == 0   ? "TV"
                : g == 1 ? "Radio"
                         : "Group " + std::to_string(g));
        group.count = 0;
        for (int p = 0; p < kMaxPrograms; ++p) {
            const bool radio = p % 3 == 2;
            if ((g == 0 && radio) || (g == 1 && !radio)) continue;
            // Favourite groups hold every program, each in its own order.
            const int entry = g < 3 ? p : (p * 7 + g) % kMaxPrograms;
            group.programIndices[group.count++] = static_cast<uint16_t>(entry);
        }
    }
    db.satelliteCount = kMaxSatellites;
    db.transponderCount = kMaxTransponders;
    db.programCount = kMaxPrograms;
    db.groupCount = kMaxGroups;
}

// Each step gets its run index so it can alternate its input. The pending events are drained
// inside the timed span, so the layout and painting a step queues are counted. Every call here
// passes at least 5 runs.
void Report(const char* what, int runs, const std::function<void(int)>& step) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        step(i);
        QCoreApplication::processEvents();  // the lists lay out and paint
        ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    // With an even run count, ms[size / 2] is the upper middle value: with 20 runs it is the 11th
    // fastest.
    std::printf("%-48s median %7.2f ms   worst %7.2f ms   (%d runs)\n", what, ms[ms.size() / 2],
                ms.back(), runs);
}

}  // namespace
}  // namespace sonvik

int main(int argc, char** argv) {
    using namespace sonvik;
    QApplication app(argc, argv);
    DocumentCore document;
    document.Apply("Fill", [](ChannelDatabase& db) { FillFullCapacity(db); });
    // Called after the fill so the full database is the starting state rather than one edit step
    // in the history.
    document.ResetHistory();
    CallbackPageHost host(nullptr);
    QWidget window;
    QtPageServices services(&window, host, document.codePage());
    SatellitePage satellitePage(document, services.services());
    ChannelPage channelPage(document, services.services());
    satellitePage.SetGroupPage(&channelPage);
    for (QWidget* page :
         {static_cast<QWidget*>(&satellitePage), static_cast<QWidget*>(&channelPage)}) {
        // The pages are given a size and shown so that the list views lay out at real geometry.
        // The processEvents below settles that first layout before any timing starts.
        page->resize(640, 560);
        page->show();
    }
    QCoreApplication::processEvents();

    auto* channelCombo = channelPage.findChild<QComboBox*>("channelCombo");
    auto* favoriteCombo = channelPage.findChild<QComboBox*>("favoriteCombo");
    for (bool details : {false, true}) {
        channelPage.SetDetails(details);
        std::printf("-- Details %s\n", details ? "on" : "off");
        Report("Refresh, both pages filled", 20, [&](int) {
            satellitePage.Refresh();
            channelPage.Refresh();
        });
        Report("TV/Radio combo switched (2600 / 1300 rows)", 20,
               [&](int i) { channelCombo->setCurrentIndex(i % 2 == 0 ? 1 : 0); });
        Report("Favourite group of 3900 entries chosen", 20,
               [&](int i) { favoriteCombo->setCurrentIndex(i % 2 == 0 ? 5 : 6); });

        // Typing "Program 12" into the find field of a 3900-entry group, one
        // keystroke a step, then deleting it again.
        auto* filter = channelPage.findChild<QLineEdit*>("favoriteFilter");
        const QString typed = QStringLiteral("program 12");
        Report("Find field keystroke over 3900 rows", static_cast<int>(typed.size()) * 2,
               [&](int i) {
                   const int n = static_cast<int>(typed.size());
                   // With n = 10 and 20 runs, runs 0 to 9 show prefixes of 1 to 10 characters.
                   // Runs 10 to 19 show 2n - i - 1 characters, from 9 down to 0.
                   filter->setText(typed.left(i < n ? i + 1 : 2 * n - i - 1));
               });
        // Clears the filter so the later steps see the whole group again.
        filter->clear();

        ChannelPageLogic& logic = channelPage.logic();
        QAbstractItemView* favorites = channelPage.listView(ChannelPageLogic::kFavoriteList);
        auto selectRow = [&](int row) {
            favorites->selectionModel()->setCurrentIndex(
                favorites->model()->index(row, 0),
                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        };
        // The sort key alternates so that each run actually reorders the 3900 entries.
        Report("Sort of a 3900-entry group with the refill", 10, [&](int i) {
            logic.SortList(ChannelPageLogic::kFavoriteList,
                           i % 2 == 0 ? SortBy::kName : SortBy::kSatelliteAndFrequency);
        });
        Report("Move of one row in a 3900-entry group", 20, [&](int i) {
            // Even runs move the last row to the top, and odd runs move row 0 (that same program)
            // back to the bottom. This relies on the current group holding kMaxPrograms rows.
            selectRow(i % 2 == 0 ? kMaxPrograms - 1 : 0);
            logic.MoveSelected(
                ChannelPageLogic::kFavoriteList,
                i % 2 == 0 ? ChannelPageLogic::Move::kTop : ChannelPageLogic::Move::kBottom);
        });
    }

    const TextCodec& codec = *services.services().codec;
    Report("Duplicate scan (3900 programs)", 20, [&](int) {
        const DuplicatesDialogLogic scan(document.database(), codec);
        // The bound check also keeps the scan's result in use.
        if (scan.rows.size() > static_cast<size_t>(kMaxPrograms)) std::abort();
    });
    Report("Find Duplicates dialog filled", 5, [&](int) {
        DuplicatesDialogLogic scan(document.database(), codec);
        // The dialog and the scan are both destroyed at the end of each step, so their teardown is
        // timed too.
        const DuplicatesDialog dialog(scan, &window);
    });

    channelCombo->setCurrentIndex(0);
    for (bool details : {false, true}) {
        channelPage.SetDetails(details);
        QAbstractItemView* channels = channelPage.listView(ChannelPageLogic::kChannelList);
        Report(details ? "Program deleted with cascade and refill, Details on"
                       : "Program deleted with cascade and refill, Details off",
               20, [&](int) {
                   // The TV list is the active list.
                   channels->selectionModel()->setCurrentIndex(
                       channels->model()->index(0, 0),
                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                   // Each run removes a program, so later runs work on a shrinking database: up to
                   // 40 fewer over both passes. The count left is printed at the end.
                   channelPage.DeleteSelectedProgram();
               });
    }
    std::printf("programs left: %d\n", document.database().programCount);
    return 0;
}
