// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "ui/qt/TransponderUpdateDialog.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLayout>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>

#include "ui/qt/QtControls.h"
#include "ui/qt/TextWidths.h"
#include "ui_TransponderUpdateDialog.h"

namespace sonvik {

using Logic = TransponderUpdateDialogLogic;

// The rows as the logic gives them; the entry column takes an item index of
// its drop-down and re-plans that row alone.
class TransponderUpdateModel : public QAbstractTableModel {
public:
    // The model keeps only a reference to the logic and caches nothing, so every query reads the
    // logic's current rows, cells and choices.
    TransponderUpdateModel(Logic& logic, QObject* parent)
        : QAbstractTableModel(parent), logic_(logic) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        // A flat table: only the invisible root has children, so a valid parent gets no rows and
        // no columns.
        return parent.isValid() ? 0 : logic_.RowCount();
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : Logic::kColumnCount;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        // Every cell shows the logic's text; the entry and note cells also give that same text as
        // a tooltip.
        if (role == Qt::DisplayRole ||
            (role == Qt::ToolTipRole &&
             (index.column() == Logic::kEntry || index.column() == Logic::kNote))) {
            return ToQString(logic_.Cell(index.row(), index.column()));
        }
        // The editor reads the chosen item's index here, not its text, so the drop-down opens on
        // the current choice.
        if (role == Qt::EditRole && index.column() == Logic::kEntry) {
            return logic_.ChosenItem(index.row());
        }
        // The columns from kUpdated through kRemoved are counts and sit right-aligned; the range
        // test needs those constants to be contiguous and in that order.
        if (role == Qt::TextAlignmentRole && index.column() >= Logic::kUpdated &&
            index.column() <= Logic::kRemoved) {
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        }
        return {};
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        // Only an edit of the entry column is accepted; anything else returns false and the logic
        // is left untouched.
        if (!index.isValid() || index.column() != Logic::kEntry || role != Qt::EditRole) {
            return false;
        }
        // Choose re-plans the row from the item index, which can change its counts and note, so
        // the whole row is announced; that signal also reaches UpdateTotals through the
        // constructor's connection.
        logic_.Choose(index.row(), value.toInt());
        emit dataChanged(this->index(index.row(), 0),
                         this->index(index.row(), Logic::kColumnCount - 1));
        return true;
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags flags = QAbstractTableModel::flags(index);
        // Only the entry column is editable, which is what lets the view open EntryDelegate's
        // combo there.
        if (index.column() == Logic::kEntry) flags |= Qt::ItemIsEditable;
        return flags;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        // Row headers get no text; column titles come from the logic by section index.
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        return ToQString(Logic::ColumnTitle(section));
    }
    // Every cell but the satellite's name follows the "remove missing" choice.
    void AllChanged() {
        // Guarded because with no rows the last index would be -1; otherwise one signal covers
        // every cell, so the view repaints once and UpdateTotals runs once.
        if (logic_.RowCount() > 0) {
            emit dataChanged(index(0, 0), index(logic_.RowCount() - 1, Logic::kColumnCount - 1));
        }
    }

private:
    Logic& logic_;
};

namespace {

// The entry cell looks like a drop-down on every row; a real one opens when
// the cell is edited.
class EntryDelegate : public QStyledItemDelegate {
public:
    EntryDelegate(Logic& logic, QObject* parent) : QStyledItemDelegate(parent), logic_(logic) {}

    // The next editor opens its list at once (a click on the cell).
    bool popupOnOpen = false;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // Draws the item's own background (selection, hover) first, then a combo-box frame and
        // label carrying the cell's text, so each row looks like a closed drop-down without a
        // widget per row.
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        QStyle* style = item.widget ? item.widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, item.widget);
        QStyleOptionComboBox box;
        box.rect = option.rect.adjusted(1, 1, -1, -1);
        // State_Enabled is forced, so the box is drawn as enabled whatever state the view passes
        // in.
        box.state = option.state | QStyle::State_Enabled;
        box.currentText = item.text;
        box.palette = option.palette;
        box.fontMetrics = option.fontMetrics;
        box.direction = option.direction;
        style->drawComplexControl(QStyle::CC_ComboBox, &box, painter, item.widget);
        style->drawControl(QStyle::CE_ComboBoxLabel, &box, painter, item.widget);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        auto* combo = new QComboBox(parent);
        // The items come in the logic's order for this row; an item's position is the value
        // setData later hands to Choose.
        for (const std::string& item : logic_.EntryItems(index.row())) {
            combo->addItem(ToQString(item));
        }
        combo->setAccessibleName(
            QCoreApplication::translate("sonvik::TransponderUpdateDialog", "List entry for %1")
                .arg(ToQString(logic_.Cell(index.row(), Logic::kSatellite))));
        combo->setMaxVisibleItems(20);
        // createEditor is const, but the lambda must emit the delegate's signals and the flag must
        // be cleared, hence the cast.
        auto* self = const_cast<EntryDelegate*>(this);
        // activated fires on any pick by the user, even of the current item, so one choice commits
        // the index and closes the editor without Enter or a focus change.
        connect(combo, &QComboBox::activated, self, [self, combo] {
            emit self->commitData(combo);
            emit self->closeEditor(combo);
        });
        // The flag is consumed here, so only this editor pops up; showPopup waits for the event
        // loop because the editor is not yet placed and shown when createEditor returns.
        if (popupOnOpen) {
            self->popupOnOpen = false;
            QTimer::singleShot(0, combo, &QComboBox::showPopup);
        }
        return combo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // EditRole gives ChosenItem, an index into the same list the combo was filled with.
        static_cast<QComboBox*>(editor)->setCurrentIndex(index.data(Qt::EditRole).toInt());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        // The combo's index goes back through the model's setData, and from there to
        // Logic::Choose.
        model->setData(index, static_cast<QComboBox*>(editor)->currentIndex(), Qt::EditRole);
    }

private:
    Logic& logic_;
};

}  // namespace

TransponderUpdateDialog::TransponderUpdateDialog(Logic& logic, QWidget* parent)
    : QDialog(parent),
      logic_(logic),
      ui_(std::make_unique<Ui::TransponderUpdateDialog>()),
      model_(new TransponderUpdateModel(logic, this)) {
    // setupUi must run before any ui_ widget is touched below.
    ui_->setupUi(this);
    ui_->listLabel->setText(ToQString(logic_.ListSummary()));
    QTableView* table = ui_->satelliteTable;
    table->setModel(model_);
    // Parented to the table, so it lives as long as the view that uses it.
    auto* delegate = new EntryDelegate(logic_, table);
    table->setItemDelegateForColumn(Logic::kEntry, delegate);
    // AnyKeyPressed lets typing on a focused entry cell open its editor too.
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                           QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // One click on an entry opens its drop-down, as on a form.
    connect(table, &QAbstractItemView::clicked, this, [table, delegate](const QModelIndex& index) {
        // edit() calls createEditor synchronously, so the flag is set only around that call;
        // clearing it afterwards also covers an edit() that creates no editor, so a later keyboard
        // edit does not pop up.
        if (index.column() != Logic::kEntry) return;
        delegate->popupOnOpen = true;
        table->edit(index);
        delegate->popupOnOpen = false;
    });
    // Every model change, from a row's choice or from the check box, recomputes the labels and the
    // OK button.
    connect(model_, &QAbstractItemModel::dataChanged, this, &TransponderUpdateDialog::UpdateTotals);
    ui_->removeMissingCheck->setChecked(logic_.removeMissing());
    connect(ui_->removeMissingCheck, &QCheckBox::toggled, this, [this](bool on) {
        // The logic is updated before AllChanged, so the repaint and UpdateTotals already read the
        // new choice.
        logic_.SetRemoveMissing(on);
        model_->AllChanged();
    });
    // The refusal text is drawn in dark red; UpdateTotals decides whether it is visible.
    QPalette warning = ui_->refusalLabel->palette();
    warning.setColor(QPalette::WindowText, Qt::darkRed);
    ui_->refusalLabel->setPalette(warning);
    // Sized before the first show, so the resize below sets the dialog's opening width.
    SizeColumns();
    UpdateTotals();
}

// Defined here, where Ui::TransponderUpdateDialog is complete, as the unique_ptr's deleter
// requires.
TransponderUpdateDialog::~TransponderUpdateDialog() = default;

QTableView* TransponderUpdateDialog::table() const {
    return ui_->satelliteTable;
}
QCheckBox* TransponderUpdateDialog::removeMissingBox() const {
    return ui_->removeMissingCheck;
}
QLabel* TransponderUpdateDialog::removeNoteLabel() const {
    return ui_->removeNoteLabel;
}
QLabel* TransponderUpdateDialog::totalsLabel() const {
    return ui_->totalsLabel;
}
QLabel* TransponderUpdateDialog::refusalLabel() const {
    return ui_->refusalLabel;
}
QPushButton* TransponderUpdateDialog::okButton() const {
    return ui_->buttonBox->button(QDialogButtonBox::Ok);
}

void TransponderUpdateDialog::UpdateTotals() {
    ui_->removeNoteLabel->setText(ToQString(logic_.RemoveNote()));
    ui_->totalsLabel->setText(ToQString(logic_.TotalsText()));
    const QString refusal = ToQString(logic_.Refusal());
    ui_->refusalLabel->setText(refusal);
    // The refusal label shows only while the logic gives a reason; OK follows CanApply on every
    // change.
    ui_->refusalLabel->setVisible(!refusal.isEmpty());
    okButton()->setEnabled(logic_.CanApply());
}

void TransponderUpdateDialog::SizeColumns() {
    // Sized by the texts without shaping each cell of hundreds of rows.
    QTableView* table = ui_->satelliteTable;
    // One TextWidths per sizing: its per-character cache holds only for the table's font.
    TextWidths widths(table->font());
    // The focus-frame margin on both sides plus 12 pixels; with a margin of 2 the pad is 16.
    const int pad =
        2 * table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 12;
    int needed = 0;
    for (int c = 0; c < Logic::kColumnCount; ++c) {
        // The title is always among the texts, so Widest never returns 0 here and no column is
        // narrower than its header.
        QStringList texts{ToQString(Logic::ColumnTitle(c))};
        if (c == Logic::kEntry) {
            // The entry column is measured by the drop-down items of row 0.
            for (const std::string& item : logic_.EntryItems(0)) texts << ToQString(item);
        } else if (c == Logic::kRemoved) {
            // What the column shows once "remove" is ticked, whatever is chosen then.
            texts << ToQString(Logic::RemovedText(999, 9999));
        } else {
            // The other columns measure every row's current cell text.
            for (int r = 0; r < logic_.RowCount(); ++r) texts << ToQString(logic_.Cell(r, c));
        }
        // The drop-down's arrow beside the entry's text.
        const int extra =
            c == Logic::kEntry ? table->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16 : 0;
        // For example, a widest text of 80 with a pad of 16 gives a section of 96, plus the arrow
        // allowance on the entry column.
        const int width = widths.Widest(texts) + pad + extra;
        needed += width;
        // The notes take what is left.
        if (c < Logic::kNote) table->horizontalHeader()->resizeSection(c, width);
    }
    // Wide enough for every column and the longest note, as far as the screen allows.
    needed += table->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * table->frameWidth() +
              layout()->contentsMargins().left() + layout()->contentsMargins().right();
    // Without a screen the room equals the need, so the min below picks needed.
    const int room = screen() ? screen()->availableGeometry().width() : needed;
    // The dialog only grows, never shrinks below its designed width, and keeps its height; needing
    // 1400 on a screen 1280 wide gives 1280.
    if (needed > width()) resize(std::min(needed, room), height());
}

}  // namespace sonvik
