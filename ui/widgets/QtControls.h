#pragma once

// The control interfaces over Qt widgets. Changes made through them never
// emit the widgets' change signals, so the logic alone decides which handlers
// run after its own changes.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

#include "ui/widgets/Widgets.h"

namespace sonvik {

QString ToQString(const std::string& text);
std::string FromQString(const QString& text);

// A list in report view: one QTreeWidget row per list row, without children.
class QtReportList : public IListView {
public:
    explicit QtReportList(QTreeWidget* widget) : w_(widget) {}
    void SetFocus() override;
    void Clear() override;
    void SetRows(const std::vector<Row>& rows) override;
    void InsertRow(int row, const Row& cells) override;
    void RemoveRow(int row) override;
    void SetRowText(int row, const std::string& text) override;
    std::string RowText(int row) const override;
    int RowCount() const override;
    int SelectedRow() const override;
    void SelectRow(int row) override;
    void SetDropHighlight(int row, bool on) override;

private:
    QTreeWidget* w_;
};

// A list in list view (names only).
class QtNameList : public IListView {
public:
    explicit QtNameList(QListWidget* widget) : w_(widget) {}
    void SetFocus() override;
    void Clear() override;
    void SetRows(const std::vector<Row>& rows) override;
    void InsertRow(int row, const Row& cells) override;
    void RemoveRow(int row) override;
    void SetRowText(int row, const std::string& text) override;
    std::string RowText(int row) const override;
    int RowCount() const override;
    int SelectedRow() const override;
    void SelectRow(int row) override;
    void SetDropHighlight(int row, bool on) override;

private:
    QListWidget* w_;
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
