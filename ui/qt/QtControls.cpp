// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "ui/qt/QtControls.h"

#include <QMessageBox>
#include <QSignalBlocker>
#include <algorithm>

namespace sonvik {
namespace {

// Blocks the signals of a view and of its selection model together.
struct ViewSignalBlocker {
    // The view is blocked first and its selection model second; they unblock in the reverse order
    // when the blocker goes out of scope.
    explicit ViewSignalBlocker(QAbstractItemView* view)
        : view_(view), model_(view->selectionModel()) {}
    QSignalBlocker view_;
    QSignalBlocker model_;
};

// One row's texts from the source, one per column from 0 to columns minus 1.
QStringList Cells(const IRowSource& source, int row, int columns) {
    QStringList out;
    for (int c = 0; c < columns; ++c) out << ToQString(source.Cell(row, c));
    return out;
}

}  // namespace

QString ToQString(const std::string& text) {
    // Passing the size converts the whole string, embedded zero bytes included, with no length
    // scan.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
std::string FromQString(const QString& text) {
    return text.toUtf8().toStdString();
}

// --- QtReportList

void QtReportList::SetFocus() {
    w_->setFocus(Qt::OtherFocusReason);
}

void QtReportList::Clear() {
    // Signals are blocked so that clearing does not fire the page's selection handlers. Resetting
    // source_ turns RowsChanged into a no-op.
    ViewSignalBlocker block(w_);
    w_->clear();
    source_ = nullptr;
}

// Only a pointer to the source is kept, so the caller must keep it alive until the next Clear or
// ShowRows. All count rows are built up front.
void QtReportList::ShowRows(const IRowSource& source, int count) {
    ViewSignalBlocker block(w_);
    w_->clear();
    source_ = &source;
    QList<QTreeWidgetItem*> items;
    items.reserve(count);
    for (int r = 0; r < count; ++r) {
        items << new QTreeWidgetItem(Cells(source, r, w_->columnCount()));
    }
    w_->addTopLevelItems(items);
}

// The range is inclusive and stops at the first missing item. first 5 and last 9 with 7 rows
// updates rows 5 and 6.
void QtReportList::RowsChanged(int first, int last) {
    if (source_ == nullptr) return;
    for (int r = first; r <= last; ++r) {
        QTreeWidgetItem* item = w_->topLevelItem(r);
        if (item == nullptr) break;
        const QStringList cells = Cells(*source_, r, w_->columnCount());
        for (int c = 0; c < cells.size(); ++c) item->setText(c, cells[c]);
    }
}

int QtReportList::RowCount() const {
    return w_->topLevelItemCount();
}

int QtReportList::SelectedRow() const {
    const QList<QTreeWidgetItem*> selected = w_->selectedItems();
    // Exactly one selected item gives its row; none or several give -1.
    return selected.size() == 1 ? w_->indexOfTopLevelItem(selected.front()) : -1;
}

std::vector<int> QtReportList::SelectedRows() const {
    std::vector<int> rows;
    for (QTreeWidgetItem* item : w_->selectedItems()) rows.push_back(w_->indexOfTopLevelItem(item));
    // selectedItems is not in row order, hence the sort; for example, [7, 2, 5] becomes [2, 5, 7].
    std::sort(rows.begin(), rows.end());
    return rows;
}

int QtReportList::CurrentRow() const {
    QTreeWidgetItem* current = w_->currentItem();
    // Prefers the current item while it is selected, and otherwise falls back to a single
    // selection or -1.
    if (current != nullptr && current->isSelected()) return w_->indexOfTopLevelItem(current);
    return SelectedRow();
}

void QtReportList::SelectRow(int row) {
    SelectRows({row}, row);
}

void QtReportList::SelectRows(const std::vector<int>& rows, int current) {
    // The current row is set before the rows are selected. Indexes without an item, such as -1,
    // are skipped.
    ViewSignalBlocker block(w_);
    w_->clearSelection();
    if (QTreeWidgetItem* item = w_->topLevelItem(current)) w_->setCurrentItem(item);
    for (int row : rows) {
        if (QTreeWidgetItem* item = w_->topLevelItem(row)) item->setSelected(true);
    }
    if (QTreeWidgetItem* item = w_->topLevelItem(current)) w_->scrollToItem(item);
    // With the selection model's signals blocked, the view is not told of the change, so the
    // viewport is repainted by hand.
    w_->viewport()->update();
}

void QtReportList::SetDropHighlight(int, bool) {}

// --- simple controls

void QtComboBox::SetFocus() {
    w_->setFocus(Qt::OtherFocusReason);
}
void QtComboBox::Clear() {
    QSignalBlocker block(w_);
    w_->clear();
}
void QtComboBox::SetItems(const std::vector<std::string>& items) {
    QSignalBlocker block(w_);
    w_->clear();
    QStringList texts;
    for (const std::string& item : items) texts << ToQString(item);
    w_->addItems(texts);
    // Leaves no item chosen after loading, until SetCurrentIndex picks one.
    w_->setCurrentIndex(-1);
}
int QtComboBox::Count() const {
    return w_->count();
}
int QtComboBox::CurrentIndex() const {
    return w_->currentIndex();
}
void QtComboBox::SetCurrentIndex(int index) {
    QSignalBlocker block(w_);
    // An out-of-range index clears the choice; 5 with 3 items gives -1.
    w_->setCurrentIndex(index >= 0 && index < w_->count() ? index : -1);
}

void QtEditField::SetFocus() {
    w_->setFocus(Qt::OtherFocusReason);
    // Selecting all makes the next keystroke replace the text.
    w_->selectAll();
}
std::string QtEditField::Text() const {
    return FromQString(w_->text());
}
void QtEditField::SetText(const std::string& text) {
    QSignalBlocker block(w_);
    w_->setText(ToQString(text));
}

void QtCheckBox::SetFocus() {
    w_->setFocus(Qt::OtherFocusReason);
}
bool QtCheckBox::IsChecked() const {
    return w_->isChecked();
}
void QtCheckBox::SetChecked(bool checked) {
    QSignalBlocker block(w_);
    w_->setChecked(checked);
}

QtTriStateBox::QtTriStateBox(QCheckBox* widget) : w_(widget) {
    // Tristate is enabled here so that the partial state can be shown and chosen.
    w_->setTristate(true);
}
void QtTriStateBox::SetFocus() {
    w_->setFocus(Qt::OtherFocusReason);
}
CheckState QtTriStateBox::State() const {
    // Any state other than Checked or PartiallyChecked reads as kUnchecked.
    switch (w_->checkState()) {
        case Qt::Checked:
            return CheckState::kChecked;
        case Qt::PartiallyChecked:
            return CheckState::kPartial;
        default:
            return CheckState::kUnchecked;
    }
}
void QtTriStateBox::SetState(CheckState state) {
    QSignalBlocker block(w_);
    w_->setCheckState(state == CheckState::kChecked   ? Qt::Checked
                      : state == CheckState::kPartial ? Qt::PartiallyChecked
                                                      : Qt::Unchecked);
}

void QtLabel::SetText(const std::string& text) {
    w_->setText(ToQString(text));
}

void QtMessageService::ShowMessage(const std::string& text) {
    // A modal warning with a fixed title and a single OK button, over parent_.
    QMessageBox::warning(parent_, QStringLiteral("Sonvik2"), ToQString(text), QMessageBox::Ok);
}

}  // namespace sonvik
