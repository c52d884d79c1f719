// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// A list of thousands of rows over the page logic: a model that asks the
// logic's row source only for the cells in view, shown by a QListView (names
// arranged in columns, the list's usual look) or by a QTableView of every
// column ("Details"). Both views share the model and the selection, so
// switching keeps the selected rows. The model has the name column only
// while the list view shows it: assistive technology takes every column of
// a view's model for an item, and the list shows one per row.
#include <QAbstractTableModel>
#include <QBrush>
#include <QListView>
#include <QTableView>
#include <functional>
#include <memory>
#include <vector>

#include "ui/logic/Controls.h"
#include "ui/qt/TextWidths.h"

namespace sonvik {

class RowModel : public QAbstractTableModel {
    Q_OBJECT
public:
    RowModel(const QStringList& headers, QObject* parent);

    void Show(const IRowSource* source, int count);
    // Every column of the headers, or the first (the name) alone.
    void SetAllColumns(bool all);
    void Changed(int first, int last);
    const IRowSource* source() const { return source_; }

    // Row -1: every row.
    void SetDropHighlight(int row, bool on);
    bool IsDropTarget(int row) const;
    void SetDropColors(const QBrush& background, const QBrush& foreground);
    // The size every cell of column 0 asks for: a list view of uniform items
    // sizes every column of names by it.
    void SetNameSize(QSize size);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const IRowSource* source_ = nullptr;
    int count_ = 0;
    QStringList headers_;
    int columns_ = 1;
    std::vector<char> dropTarget_;
    QBrush dropBackground_, dropForeground_;
    QSize nameSize_;
};

class QtRowList : public IListView {
public:
    // `headers` name the columns the source gives; the table shows column 1
    // first when `numberFirst` (a "No." column).
    QtRowList(QListView* list, QTableView* table, const QStringList& headers, bool numberFirst);

    // Shows the rows as a table of every column, or as names in columns.
    void SetDetails(bool on);
    bool details() const { return details_; }
    // The view that shows the rows now.
    QAbstractItemView* view() const;
    RowModel* model() const { return model_; }
    // Runs when the user changed the selection; never for the adapter's own changes.
    std::function<void()> selectionChanged;
    // The widths follow the font and the texts shown.
    void UpdateSizes();

    void SetFocus() override;
    void Clear() override;
    void ShowRows(const IRowSource& source, int count) override;
    void RowsChanged(int first, int last) override;
    int RowCount() const override;
    int SelectedRow() const override;
    std::vector<int> SelectedRows() const override;
    int CurrentRow() const override;
    void SelectRow(int row) override;
    void SelectRows(const std::vector<int>& rows, int current) override;
    void SetDropHighlight(int row, bool on) override;

private:
    std::vector<char> SelectedMask() const;
    // The widest text of `column` over every row, and its width in pixels.
    QString WidestText(int column, int* width) const;

    QListView* list_;
    QTableView* table_;
    RowModel* model_;
    // In the font of the view that shows the rows.
    mutable std::unique_ptr<TextWidths> widths_;
    bool numberFirst_;
    bool details_ = false;
    bool quiet_ = false;
};

}  // namespace sonvik
