// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The Compare window: a summary line, a find field and a tree of what
// differs between two databases, each item coloured and signed by its kind.
// Not modal: it stays open beside the main window, and whoever compares
// again (the document changed) calls Compare, which keeps the find field.
// An activated item (double-click, Enter) that stands for a record of the
// open document is handed on through targetActivated.
#include <QAbstractItemModel>
#include <QWidget>
#include <memory>
#include <vector>

#include "ui/logic/CompareLogic.h"

class QLineEdit;
class QTreeView;
namespace Ui {
class CompareWindow;
}

namespace sonvik {

// The logic's sections, items and details as a tree, asked for the rows in sight.
class CompareTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit CompareTreeModel(const CompareLogic& logic, QObject* parent = nullptr);

    // The logic compared again or filtered: every row may have changed.
    void Reset();
    // The target of an item or of a detail's item; none for a section.
    RecordTarget TargetOf(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    // Where a row is: its section (among the visible ones), its item among
    // the section's shown ones (-1 for the section row) and its detail (-1
    // for an item row).
    struct Place {
        int section = -1;
        int item = -1;
        int detail = -1;
    };
    Place PlaceOf(const QModelIndex& index) const;
    const CompareLogic::Item* ItemAt(const Place& place) const;

    const CompareLogic& logic_;
    std::vector<int> sections_;  // visible section -> the logic's section
};

class CompareWindow : public QWidget {
    Q_OBJECT
public:
    // `codec` reads the names of both databases.
    CompareWindow(std::unique_ptr<const TextCodec> codec, CompareLogic::DocumentSide documentSide,
                  QWidget* parent = nullptr);
    ~CompareWindow() override;

    // Compares A with B and shows the result; branches stay open.
    void Compare(const ChannelDatabase& a, const ChannelDatabase& b);

    const CompareLogic& logic() const { return logic_; }
    QTreeView* tree() const;
    QLineEdit* filterField() const;
    QString summary() const;

signals:
    void targetActivated(const sonvik::RecordTarget& target);

private:
    void Show();

    std::unique_ptr<const TextCodec> codec_;
    CompareLogic logic_;
    std::unique_ptr<Ui::CompareWindow> ui_;
    CompareTreeModel* model_ = nullptr;
};

}  // namespace sonvik
