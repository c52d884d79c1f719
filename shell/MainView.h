// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The form view that fills the main window: a black-framed placeholder that
// hosts the property sheet once a database has been loaded. The form's size
// is the one a new window gets; a larger window gives the sheet, and so the
// pages' lists, the extra room, and a smaller one takes it from them down to
// what the pages need.
#include <QWidget>
#include <memory>

namespace Ui {
class MainView;
}

namespace sonvik {

class Sheet;
class Document;

class MainView : public QWidget {
    Q_OBJECT
public:
    MainView(Document& doc, QWidget* parent);
    ~MainView() override;

    QWidget* placeholder() const;
    Sheet* sheet() const { return sheet_; }
    // The form's size: 443 x 414 dialog units in the current font.
    QSize FormSize() const;
    QSize minimumSizeHint() const override;

    // Discards the sheet and creates a new one with both pages inside the
    // placeholder, "Satellite/Transponder" in front.
    void RebuildSheet();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPoint DialogUnits(int x, int y) const;
    // The placeholder keeps the form's margins; the sheet fills it.
    void LayOut();

    Document& doc_;
    std::unique_ptr<Ui::MainView> ui_;
    Sheet* sheet_ = nullptr;
};

}  // namespace sonvik
