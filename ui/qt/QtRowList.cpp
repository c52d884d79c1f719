// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "ui/qt/QtRowList.h"

#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <algorithm>

#include "ui/qt/QtControls.h"

namespace sonvik {

// --- RowModel

RowModel::RowModel(const QStringList& headers, QObject* parent)
    : QAbstractTableModel(parent), headers_(headers) {}

// Resets the model, so the views drop their rows and selection. A null source means zero rows
// whatever `count` says, and a negative count becomes 0. The drop flags are resized and cleared,
// so every Show removes any drop highlight.
void RowModel::Show(const IRowSource* source, int count) {
    beginResetModel();
    source_ = source;
    count_ = source ? std::max(count, 0) : 0;
    dropTarget_.assign(static_cast<size_t>(count_), 0);
    endResetModel();
}

// Showing all columns means the number of headers, with a floor of 1 so that an empty header list
// still keeps the name column. Only the difference is inserted or removed. For example, with 4
// headers and one column shown, columns 1 to 3 are inserted; switching back removes 1 to 3.
void RowModel::SetAllColumns(bool all) {
    const int wanted = all ? std::max(static_cast<int>(headers_.size()), 1) : 1;
    if (wanted > columns_) {
        beginInsertColumns(QModelIndex(), columns_, wanted - 1);
        columns_ = wanted;
        endInsertColumns();
    } else if (wanted < columns_) {
        beginRemoveColumns(QModelIndex(), wanted, columns_ - 1);
        columns_ = wanted;
        endRemoveColumns();
    }
}

// Clamps the range to rows that exist. For example, (-5, 100) over 10 rows becomes 0..9. With no
// rows, `last` becomes -1 and nothing is emitted. Each changed row is reported across every
// current column.
void RowModel::Changed(int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, count_ - 1);
    if (first > last) return;
    emit dataChanged(index(first, 0), index(last, columnCount() - 1));
}

// Any row index other than -1 that lies outside 0..count-1 is ignored.
void RowModel::SetDropHighlight(int row, bool on) {
    if (row == -1) {
        std::fill(dropTarget_.begin(), dropTarget_.end(), on ? 1 : 0);
        Changed(0, count_ - 1);
    } else if (row >= 0 && row < count_) {
        dropTarget_[static_cast<size_t>(row)] = on ? 1 : 0;
        Changed(row, row);
    }
}

bool RowModel::IsDropTarget(int row) const {
    return row >= 0 && row < count_ && dropTarget_[static_cast<size_t>(row)] != 0;
}

void RowModel::SetDropColors(const QBrush& background, const QBrush& foreground) {
    dropBackground_ = background;
    dropForeground_ = foreground;
}

// Emits only when the size really changes, so repeated UpdateSizes calls with the same widest name
// do not make the list lay out again.
void RowModel::SetNameSize(QSize size) {
    if (size == nameSize_) return;
    nameSize_ = size;
    if (count_ > 0) emit dataChanged(index(0, 0), index(count_ - 1, 0), {Qt::SizeHintRole});
}

int RowModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count_;
}

int RowModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

// Rows past the count, or a model with no source, give an empty value for every role. The source
// is asked for a cell only when a view asks for its display text. Column 0 gets a size hint only
// once SetNameSize has set a valid size, because a default QSize is invalid.
QVariant RowModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count_ || source_ == nullptr) return {};
    switch (role) {
        case Qt::DisplayRole:
            return ToQString(source_->Cell(index.row(), index.column()));
        case Qt::SizeHintRole:
            return index.column() == 0 && nameSize_.isValid() ? QVariant(nameSize_) : QVariant();
        case kDropTargetRole:
            return IsDropTarget(index.row());
        case Qt::BackgroundRole:
            return IsDropTarget(index.row()) ? QVariant(dropBackground_) : QVariant();
        case Qt::ForegroundRole:
            return IsDropTarget(index.row()) ? QVariant(dropForeground_) : QVariant();
        default:
            return {};
    }
}

// Titles only exist for columns the model has now, so in list mode only the name column has one;
// `value` gives an empty string for a section past the header list.
QVariant RowModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return section >= 0 && section < columns_ ? headers_.value(section) : QVariant();
}

// --- QtRowList

QtRowList::QtRowList(QListView* list, QTableView* table, const QStringList& headers,
                     bool numberFirst)
    : list_(list), table_(table), model_(new RowModel(headers, list)), numberFirst_(numberFirst) {
    // The model's parent is the list, so the list owns it and deletes it. The drop colours are the
    // palette's highlight colours, read once here.
    list_->setModel(model_);
    model_->SetDropColors(list_->palette().brush(QPalette::Highlight),
                          list_->palette().brush(QPalette::HighlightedText));
    QItemSelectionModel* selection = list_->selectionModel();
    if (table_ != nullptr) {
        table_->setModel(model_);
        QItemSelectionModel* own = table_->selectionModel();
        // The table takes the list's selection model, so both views share one selection. Replacing
        // a selection model does not delete the old one, so the table's own model is deleted by
        // hand.
        table_->setSelectionModel(selection);
        delete own;
        // Every row as high as a line of text: nothing to measure per row.
        table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // Four pixels above the font height, the same for every row.
        table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
        table_->horizontalHeader()->setSectionsClickable(false);
        table_->horizontalHeader()->setStretchLastSection(false);
        table_->hide();
    }
    // The list is the connection's context, so the handler goes away with the list. `quiet_` holds
    // back this call while the adapter changes the selection itself.
    QObject::connect(selection, &QItemSelectionModel::selectionChanged, list_, [this] {
        if (!quiet_ && selectionChanged) selectionChanged();
    });
}

QAbstractItemView* QtRowList::view() const {
    // The table is used only in details mode, and only if one was given.
    return details_ && table_ != nullptr ? static_cast<QAbstractItemView*>(table_) : list_;
}

void QtRowList::SetDetails(bool on) {
    if (table_ == nullptr || on == details_) return;
    QAbstractItemView* before = view();
    const bool focused = before->hasFocus();
    // The selection and the current row are taken before the columns change, while they still
    // describe the old layout.
    const std::vector<int> selected = SelectedRows();
    const int current = list_->selectionModel()->currentIndex().row();
    details_ = on;
    quiet_ = true;
    model_->SetAllColumns(on);
    QHeaderView* header = table_->horizontalHeader();
    // Moves only the header's visual order, never the model's columns, and only when column 1 is
    // not already shown first.
    if (on && numberFirst_ && header->visualIndex(1) > 0)
        header->moveSection(header->visualIndex(1), 0);
    quiet_ = false;
    // The selection covers whole rows again, whatever columns came or went.
    SelectRows(selected, current);
    UpdateSizes();
    // The focus moves first: a focused view being hidden passes it on as a
    // Tab would, moving its current row and with it the selection.
    view()->show();
    if (focused) view()->setFocus(Qt::OtherFocusReason);
    before->hide();
    // The new view has not scrolled yet, so the current row is brought into sight in it.
    if (current >= 0) view()->scrollTo(model_->index(current, 0));
}

// Each row's raw text is scored by `widths_` and the first row with the largest score wins,
// because the comparison is strict. Only the winning text is converted and measured in pixels.
// This goes through every row, calling the source once per row.
QString QtRowList::WidestText(int column, int* width) const {
    *width = 0;
    const IRowSource* source = model_->source();
    if (source == nullptr) return {};
    // Widths are cached per font, and the cache is rebuilt when the shown view's font differs.
    if (!widths_ || widths_->font() != view()->font()) {
        widths_ = std::make_unique<TextWidths>(view()->font());
    }
    std::string widest;
    int widestSum = 0;
    const int count = model_->rowCount();
    for (int r = 0; r < count; ++r) {
        std::string text = source->Cell(r, column);
        const int sum = widths_->Width(std::string_view(text));
        if (sum > widestSum) {
            widestSum = sum;
            widest = std::move(text);
        }
    }
    const QString winner = ToQString(widest);
    *width = widths_->Widest(std::initializer_list<QString>{winner});
    return winner;
}

void QtRowList::UpdateSizes() {
    if (!details_) {
        // With no rows, the name size from before is kept as it is.
        if (model_->rowCount() == 0) return;
        // The widest name sized as the delegate sizes an item.
        int width = 0;
        QStyleOptionViewItem option;
        option.initFrom(list_);
        option.widget = list_;
        option.font = list_->font();
        option.fontMetrics = list_->fontMetrics();
        option.features = QStyleOptionViewItem::HasDisplay;
        // WidestText also writes a width, but here only the text is used; the style measures the
        // whole item, text included.
        option.text = WidestText(0, &width);
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        model_->SetNameSize(
            list_->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), list_));
        return;
    }
    // In details mode, each column is as wide as the larger of its widest cell plus padding and
    // its header plus padding. For example, a focus frame margin of 1 gives cellPad 2*(1+1)+2 = 6,
    // and a header margin of 4 gives headerPad 2*4+4 = 12.
    const QFontMetrics metrics(table_->font());
    QStyle* style = table_->style();
    const int cellPad =
        2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 1) + 2;
    const int headerPad = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, table_) + 4;
    for (int c = 0; c < model_->columnCount(); ++c) {
        const QString header = model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        int widest = 0;
        WidestText(c, &widest);
        table_->setColumnWidth(
            c, std::max(widest + cellPad, metrics.horizontalAdvance(header) + headerPad));
    }
}

void QtRowList::SetFocus() {
    view()->setFocus(Qt::OtherFocusReason);
}

void QtRowList::Clear() {
    // A model reset clears the selection, and `quiet_` keeps that from reaching
    // `selectionChanged`.
    quiet_ = true;
    model_->Show(nullptr, 0);
    quiet_ = false;
}

void QtRowList::ShowRows(const IRowSource& source, int count) {
    quiet_ = true;
    model_->Show(&source, count);
    // Sizes are computed after the reset, while still quiet, because they depend on the new texts.
    UpdateSizes();
    quiet_ = false;
}

void QtRowList::RowsChanged(int first, int last) {
    model_->Changed(first, last);
    // Changed texts can change the widest text, so the sizes are worked out again.
    UpdateSizes();
}

int QtRowList::RowCount() const {
    return model_->rowCount();
}

// One flag per row. In the table, a row may be covered by several column ranges, and the mask
// counts it once. Reading the mask in order gives the rows ascending.
std::vector<char> QtRowList::SelectedMask() const {
    std::vector<char> mask(static_cast<size_t>(model_->rowCount()), 0);
    for (const QItemSelectionRange& range : list_->selectionModel()->selection()) {
        for (int r = std::max(range.top(), 0); r <= range.bottom() && r < model_->rowCount(); ++r) {
            mask[static_cast<size_t>(r)] = 1;
        }
    }
    return mask;
}

std::vector<int> QtRowList::SelectedRows() const {
    const std::vector<char> mask = SelectedMask();
    std::vector<int> rows;
    for (size_t r = 0; r < mask.size(); ++r) {
        if (mask[r]) rows.push_back(static_cast<int>(r));
    }
    return rows;
}

int QtRowList::SelectedRow() const {
    const std::vector<int> rows = SelectedRows();
    // Exactly one selected row gives that row; no selection or several selected rows give -1.
    return rows.size() == 1 ? rows.front() : -1;
}

int QtRowList::CurrentRow() const {
    const QItemSelectionModel* selection = list_->selectionModel();
    const QModelIndex current = selection->currentIndex();
    // The current index counts only while its row is selected; otherwise the single selected row
    // is used, or -1.
    if (current.isValid() && selection->isSelected(model_->index(current.row(), 0))) {
        return current.row();
    }
    return SelectedRow();
}

void QtRowList::SelectRow(int row) {
    // A row of -1 clamps to the empty range 0..-1, so it clears the selection.
    SelectRows({row}, row);
}

void QtRowList::SelectRows(const std::vector<int>& rows, int current) {
    const int count = model_->rowCount();
    const int last = model_->columnCount() - 1;
    QItemSelection selection;
    // Runs of neighbouring rows as one range each: Ctrl+A of thousands is one.
    for (size_t i = 0; i < rows.size();) {
        size_t j = i;
        while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1) ++j;
        const int top = std::max(rows[i], 0);
        const int bottom = std::min(rows[j], count - 1);
        // Each range spans every current column, so table rows are selected whole. Runs that fall
        // wholly outside the rows are dropped.
        if (top <= bottom) selection.select(model_->index(top, 0), model_->index(bottom, last));
        i = j + 1;
    }
    quiet_ = true;
    QItemSelectionModel* model = list_->selectionModel();
    // Replaces the whole selection, so an empty `rows` clears it.
    model->select(selection, QItemSelectionModel::ClearAndSelect);
    if (current >= 0 && current < count) {
        // NoUpdate moves the current index without touching the selection just made. A `current`
        // out of range leaves the current index where it was.
        model->setCurrentIndex(model_->index(current, 0), QItemSelectionModel::NoUpdate);
        view()->scrollTo(model_->index(current, 0));
    }
    quiet_ = false;
}

void QtRowList::SetDropHighlight(int row, bool on) {
    model_->SetDropHighlight(row, on);
}

}  // namespace sonvik
