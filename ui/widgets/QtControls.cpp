/*
 * Adapts Qt item views and simple widgets to the control interfaces, with UTF-8 std::string on one
 * side and QString on the other. Most calls that change a widget hold a signal blocker for the
 * call's length. For item views the blocker covers both the view and its selection model. Row
 * numbers go straight to Qt, so a row with no item gives a null item and the call does nothing or
 * returns an empty value. The report list puts each cell in its own column. The name list keeps
 * only a row's first cell.
 */
#include "ui/widgets/QtControls.h"

#include <QMessageBox>
#include <QSignalBlocker>

namespace sonvik {
namespace {

// Blocks the signals of a view and of its selection model together.
struct ViewSignalBlocker {
    // The selection model is taken once, at construction. Clearing and setting the selection emit
    // from that model, not from the view, so blocking the view alone would still let those signals
    // through.
    explicit ViewSignalBlocker(QAbstractItemView* view)
        : view_(view), model_(view->selectionModel()) {}
    QSignalBlocker view_;
    QSignalBlocker model_;
};

// Each cell becomes one column's text, in the same order.
QStringList Cells(const IListView::Row& cells) {
    QStringList out;
    for (const std::string& c : cells) out << ToQString(c);
    return out;
}

// Records the flag under kDropTargetRole and paints the item with the palette's highlight colours.
// Turning it off sets default brushes, so the style's own colours come back.
void MarkDropTarget(QListWidgetItem* item, bool on, const QPalette& palette) {
    item->setData(kDropTargetRole, on);
    item->setBackground(on ? palette.brush(QPalette::Highlight) : QBrush());
    item->setForeground(on ? palette.brush(QPalette::HighlightedText) : QBrush());
}

}  // namespace

// The length is passed explicitly, so embedded NUL bytes are kept.
QString ToQString(const std::string& text) {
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
    ViewSignalBlocker block(w_);
    w_->clear();
}

void QtReportList::SetRows(const std::vector<Row>& rows) {
    ViewSignalBlocker block(w_);
    w_->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(rows.size()));
    for (const Row& row : rows) items << new QTreeWidgetItem(Cells(row));
    w_->addTopLevelItems(items);
}

void QtReportList::InsertRow(int row, const Row& cells) {
    ViewSignalBlocker block(w_);
    w_->insertTopLevelItem(row, new QTreeWidgetItem(Cells(cells)));
}

void QtReportList::RemoveRow(int row) {
    ViewSignalBlocker block(w_);
    // takeTopLevelItem hands ownership back, so the item must be deleted here. A missing row gives
    // null, and deleting null does nothing.
    delete w_->takeTopLevelItem(row);
}

void QtReportList::SetRowText(int row, const std::string& text) {
    // Only column 0 changes, and no signals are blocked here.
    if (QTreeWidgetItem* item = w_->topLevelItem(row)) item->setText(0, ToQString(text));
}

std::string QtReportList::RowText(int row) const {
    const QTreeWidgetItem* item = w_->topLevelItem(row);
    return item ? FromQString(item->text(0)) : std::string();
}

int QtReportList::RowCount() const {
    return w_->topLevelItemCount();
}

int QtReportList::SelectedRow() const {
    const QList<QTreeWidgetItem*> selected = w_->selectedItems();
    // Gives -1 unless exactly one item is selected. Two selected rows also give -1.
    return selected.size() == 1 ? w_->indexOfTopLevelItem(selected.front()) : -1;
}

void QtReportList::SelectRow(int row) {
    ViewSignalBlocker block(w_);
    QTreeWidgetItem* item = w_->topLevelItem(row);
    // The selection is cleared before the row is checked, so an out-of-range row leaves nothing
    // selected.
    w_->clearSelection();
    if (item == nullptr) return;
    w_->setCurrentItem(item);
    item->setSelected(true);
    w_->scrollToItem(item);
}

// Report lists show no drop highlight, so these calls do nothing.
void QtReportList::SetDropHighlight(int, bool) {}

// --- QtNameList

void QtNameList::SetFocus() {
    w_->setFocus(Qt::OtherFocusReason);
}

void QtNameList::Clear() {
    ViewSignalBlocker block(w_);
    w_->clear();
}

void QtNameList::SetRows(const std::vector<Row>& rows) {
    ViewSignalBlocker block(w_);
    w_->clear();
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(rows.size()));
    // An empty row still adds an empty item, which keeps row numbers in step with the caller's
    // rows.
    for (const Row& row : rows) texts << (row.empty() ? QString() : ToQString(row.front()));
    w_->addItems(texts);
}

void QtNameList::InsertRow(int row, const Row& cells) {
    ViewSignalBlocker block(w_);
    w_->insertItem(row, cells.empty() ? QString() : ToQString(cells.front()));
}

void QtNameList::RemoveRow(int row) {
    ViewSignalBlocker block(w_);
    delete w_->takeItem(row);
}

void QtNameList::SetRowText(int row, const std::string& text) {
    if (QListWidgetItem* item = w_->item(row)) item->setText(ToQString(text));
}

std::string QtNameList::RowText(int row) const {
    const QListWidgetItem* item = w_->item(row);
    return item ? FromQString(item->text()) : std::string();
}

int QtNameList::RowCount() const {
    return w_->count();
}

int QtNameList::SelectedRow() const {
    const QList<QListWidgetItem*> selected = w_->selectedItems();
    return selected.size() == 1 ? w_->row(selected.front()) : -1;
}

void QtNameList::SelectRow(int row) {
    ViewSignalBlocker block(w_);
    QListWidgetItem* item = w_->item(row);
    w_->clearSelection();
    if (item == nullptr) return;
    w_->setCurrentItem(item);
    item->setSelected(true);
    w_->scrollToItem(item);
}

void QtNameList::SetDropHighlight(int row, bool on) {
    // Row -1 means every row in the list.
    if (row == -1) {
        for (int r = 0; r < w_->count(); ++r) MarkDropTarget(w_->item(r), on, w_->palette());
    } else if (QListWidgetItem* item = w_->item(row)) {
        MarkDropTarget(item, on, w_->palette());
    }
}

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
    // Filling an empty combo box makes item 0 current, so the current item is reset to none.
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
    // Any index out of range, for example 5 in a three-item box, becomes -1 (no item).
    w_->setCurrentIndex(index >= 0 && index < w_->count() ? index : -1);
}

void QtEditField::SetFocus() {
    w_->setFocus(Qt::OtherFocusReason);
    // Selecting all the text lets typing replace the old value.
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

void QtLabel::SetText(const std::string& text) {
    w_->setText(ToQString(text));
}

void QtMessageService::ShowMessage(const std::string& text) {
    // Uses a warning icon; the box returns only after it has been dismissed.
    QMessageBox::warning(parent_, QStringLiteral("Sonvik2"), ToQString(text), QMessageBox::Ok);
}

}  // namespace sonvik
