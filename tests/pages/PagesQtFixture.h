// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The Qt pages offscreen over a small model-5 database: the fixture and the
// helpers the Qt page tests share.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>
#include <memory>
#include <ostream>

#include "tests/pages/PageFakes.h"
#include "text/CodePageTextCodec.h"
#include "ui/qt/ChannelPage.h"
#include "ui/qt/SatellitePage.h"

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
// Prints a string list as quoted items, so failed comparisons show the texts.
inline void PrintTo(const QStringList& texts, std::ostream* os) {
    *os << '{';
    for (const QString& text : texts) *os << '"' << text.toStdString() << "\" ";
    *os << '}';
}

namespace sonvik::testing {

// The application object lives in main(), for every test of the binary.
inline void App() {
    // Fails the test when main() has not created the application.
    ASSERT_NE(QApplication::instance(), nullptr);
}

template <typename T>
inline T* Child(QWidget& parent, const char* name) {
    // A missing child records a non-fatal failure and comes back as nullptr, so callers must check
    // before use.
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

inline QPoint RowCenter(QAbstractItemView* view, int row) {
    // Viewport coordinates, which is what the mouse events sent to the viewport need.
    return view->visualRect(view->model()->index(row, 0)).center();
}

inline int Rows(const QAbstractItemView* view) {
    return view->model()->rowCount();
}
inline QString Text(const QAbstractItemView* view, int row) {
    return view->model()->index(row, 0).data().toString();
}
inline QStringList Texts(const QAbstractItemView* view) {
    QStringList texts;
    for (int r = 0; r < Rows(view); ++r) texts << Text(view, r);
    return texts;
}
inline bool IsSelected(const QAbstractItemView* view, int row) {
    return view->selectionModel()->isSelected(view->model()->index(row, 0));
}
inline bool IsDropTarget(const QAbstractItemView* view, int row) {
    // Reads the model's data at Qt::UserRole + 1 as a bool.
    return view->model()->index(row, 0).data(Qt::UserRole + 1).toBool();
}

// A right-click on a row as the platform delivers it: the button, then the
// request for a popup.
inline void RightClick(QAbstractItemView* view, int row) {
    // Presses and releases the right button, then sends the context-menu request with both local
    // and global positions, in the same order the platform delivers them.
    const QPoint at = RowCenter(view, row);
    QTest::mousePress(view->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, at);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &request);
}

class PagesQtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { App(); }

    void SetUp() override {
        // The builder fills doc, which this fixture owns. The first satellite's name holds the A1
        // C6 byte pair between ASCII bytes. Transponders 0 and 2 belong to it, the last with
        // polarization 1. All five programs are on transponder 0.
        DbBuilder b(doc, kModel5);
        b.StandardLists();
        const int s0 = b.Satellite(std::vector<uint8_t>{'1', '3', '.', '0', 0xA1, 0xC6, 'E'});
        const int s1 = b.Satellite("Astra");
        b.Transponder(s0, 11000);
        b.Transponder(s1, 12000);
        b.Transponder(s0, 11500, 27500, 1);
        for (const char* name : {"A", "B", "C", "D", "E"}) b.Program(name, 0);
        b.Group("Fav", {0, 1, 2, 3, 4});
        // Reset after building, so the pages start with the document unmodified.
        doc.ResetHistory();

        services = {&host, &messages, &dialogs, &codec};
        satellitePage = std::make_unique<SatellitePage>(doc, services);
        channelPage = std::make_unique<ChannelPage>(doc, services);
        // Links the two pages so changes on the satellite page can reach the channel page.
        satellitePage->SetGroupPage(channelPage.get());
        for (QWidget* page : {static_cast<QWidget*>(satellitePage.get()),
                              static_cast<QWidget*>(channelPage.get())}) {
            // Each page is sized, shown and exposed before the first Refresh. An ASSERT failure
            // here ends SetUp.
            page->resize(640, 560);
            page->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(page));
        }
        satellitePage->Refresh();
        channelPage->Refresh();
    }

    // Declared before the pages, so members are destroyed in reverse order. The pages go first,
    // before the document and services they hold.
    DocumentCore doc;
    FakeHost host;
    FakeMessages messages;
    FakeDialogs dialogs;
    CodePageTextCodec codec;
    PageServices services;
    std::unique_ptr<SatellitePage> satellitePage;
    std::unique_ptr<ChannelPage> channelPage;
};

}  // namespace sonvik::testing
