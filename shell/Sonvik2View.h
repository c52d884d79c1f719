#pragma once

// The form view that fills the main window: a black-framed placeholder that
// hosts the property sheet once a database has been loaded. The form's size
// is the least it takes; a larger window gives the sheet, and so the pages'
// lists, the extra room.
#include <QWidget>
#include <memory>

namespace Ui {
class Sonvik2View;
}

namespace sonvik {

class CSheet;
class CSonvik2Doc;

class CSonvik2View : public QWidget {
    Q_OBJECT
public:
    CSonvik2View(CSonvik2Doc& doc, QWidget* parent);
    ~CSonvik2View() override;

    QWidget* placeholder() const;
    CSheet* sheet() const { return sheet_; }
    // The form's size: 443 x 414 dialog units in the current font.
    QSize FormSize() const;

    // Discards the sheet and creates a new one with both pages inside the
    // placeholder, "Satellite/Transponder" in front.
    void RebuildSheet();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPoint DialogUnits(int x, int y) const;
    // The placeholder keeps the form's margins; the sheet fills it.
    void LayOut();

    CSonvik2Doc& doc_;
    std::unique_ptr<Ui::Sonvik2View> ui_;
    CSheet* sheet_ = nullptr;
};

}  // namespace sonvik
