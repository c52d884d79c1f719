// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The control interfaces over Qt widgets. Changes made through them never
// emit the widgets' change signals, so the logic alone decides which handlers
// run after its own changes.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include "ui/logic/Controls.h"

namespace sonvik {

QString ToQString(const std::string& text);
std::string FromQString(const QString& text);

// A list in report view: one QTreeWidget row per list row, without children,
// its cells taken from the source at once (a few hundred rows at most).
class QtReportList : public IListView {
public:
    explicit QtReportList(QTreeWidget* widget) : w_(widget) {}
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
    QTreeWidget* w_;
    const IRowSource* source_ = nullptr;
};

class QtComboBox : public IComboBox {
public:
    explicit QtComboBox(QComboBox* widget) : w_(widget) {}
    void SetFocus() override;
    void Clear() override;
    void SetItems(const std::vector<std::string>& items) override;
    int Count() const override;
    int CurrentIndex() const override;
    void SetCurrentIndex(int index) override;

private:
    QComboBox* w_;
};

class QtEditField : public IEditField {
public:
    explicit QtEditField(QLineEdit* widget) : w_(widget) {}
    void SetFocus() override;
    std::string Text() const override;
    void SetText(const std::string& text) override;

private:
    QLineEdit* w_;
};

class QtCheckBox : public ICheckBox {
public:
    explicit QtCheckBox(QCheckBox* widget) : w_(widget) {}
    void SetFocus() override;
    bool IsChecked() const override;
    void SetChecked(bool checked) override;

private:
    QCheckBox* w_;
};

// A QCheckBox made tristate: partly checked is the third state.
class QtTriStateBox : public ITriStateBox {
public:
    explicit QtTriStateBox(QCheckBox* widget);
    void SetFocus() override;
    CheckState State() const override;
    void SetState(CheckState state) override;

private:
    QCheckBox* w_;
};

class QtLabel : public ILabel {
public:
    explicit QtLabel(QLabel* widget) : w_(widget) {}
    void SetText(const std::string& text) override;

private:
    QLabel* w_;
};

// Message boxes with one OK button, captioned "Sonvik2".
class QtMessageService : public IMessageService {
public:
    explicit QtMessageService(QWidget* parent) : parent_(parent) {}
    void ShowMessage(const std::string& text) override;

private:
    QWidget* parent_;
};

// The role that marks a row as drop target.
inline constexpr int kDropTargetRole = Qt::UserRole + 1;

}  // namespace sonvik
