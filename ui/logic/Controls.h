// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The thin layer between the page logic and the window platform: only the
// control operations the pages and entry dialogs use. Texts are UTF-8 display
// strings; the logic converts names through a TextCodec.
//
// Programmatic changes (Clear, ShowRows, SelectRow, SetCurrentIndex, ...) never
// call back into the logic; the logic runs its own handlers where it needs them.
#include <string>
#include <vector>

namespace sonvik {

class IControl {
public:
    virtual ~IControl() = default;
    virtual void SetFocus() = 0;
};

// The cells of a list, asked for row by row as the list shows them: a list of
// thousands of rows formats only the rows in view. Row and column are the
// list's own; column 0 is the row's text (the name in a list of names).
class IRowSource {
public:
    virtual ~IRowSource() = default;
    virtual std::string Cell(int row, int column) const = 0;
};

// A list in report view (several columns) or list view (one column, or a
// table of columns while the list shows details). Several rows may be
// selected; the current row is the one the keyboard is on.
class IListView : public IControl {
public:
    virtual void Clear() = 0;
    // Replaces every row: `count` rows whose cells `source` gives when asked.
    // REQUIRES: `source` outlives the rows (until the next Clear or ShowRows).
    virtual void ShowRows(const IRowSource& source, int count) = 0;
    // The source's cells of rows `first` to `last` changed.
    virtual void RowsChanged(int first, int last) = 0;
    virtual int RowCount() const = 0;
    // The selected row when exactly one row is selected, otherwise -1.
    virtual int SelectedRow() const = 0;
    // Every selected row, ascending (list order).
    virtual std::vector<int> SelectedRows() const = 0;
    // The current row while it is selected; otherwise the one selected row; else -1.
    virtual int CurrentRow() const = 0;
    // Selects `row` alone, makes it current and scrolls it into view.
    virtual void SelectRow(int row) = 0;
    // Selects `rows` alone (none clears the selection) and makes `current`
    // the current row, scrolled into view.
    virtual void SelectRows(const std::vector<int>& rows, int current) = 0;
    // Drop-target highlight of a row; row -1 means every row.
    virtual void SetDropHighlight(int row, bool on) = 0;
};

class IComboBox : public IControl {
public:
    virtual void Clear() = 0;
    virtual void SetItems(const std::vector<std::string>& items) = 0;
    virtual int Count() const = 0;
    // -1 when no item is selected.
    virtual int CurrentIndex() const = 0;
    // An index outside the items clears the selection.
    virtual void SetCurrentIndex(int index) = 0;
};

class IEditField : public IControl {
public:
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

class ICheckBox : public IControl {
public:
    virtual bool IsChecked() const = 0;
    virtual void SetChecked(bool checked) = 0;
};

// A check box with a third, partly checked state ("keep each one's value").
enum class CheckState { kUnchecked, kPartial, kChecked };

class ITriStateBox : public IControl {
public:
    virtual CheckState State() const = 0;
    virtual void SetState(CheckState state) = 0;
};

class ILabel {
public:
    virtual ~ILabel() = default;
    virtual void SetText(const std::string& text) = 0;
};

// Message boxes captioned with the application title, one OK button.
class IMessageService {
public:
    virtual ~IMessageService() = default;
    virtual void ShowMessage(const std::string& text) = 0;
};

// What a page may ask of the main window. (The document's modified flag
// follows its edit history; pages never set it.)
class IPageHost {
public:
    virtual ~IPageHost() = default;
    virtual void SetStatusText(const std::string& text) = 0;
};

class NameDialogLogic;
class TransponderInfoDialogLogic;
class ProgramInfoDialogLogic;
class PositionDialogLogic;
class EditProgramsDialogLogic;

// Runs an entry dialog modally over the dialog's logic object, which holds the
// preset values before and the values taken over after. True for OK.
class IDialogService {
public:
    virtual ~IDialogService() = default;
    virtual bool RunNameDialog(NameDialogLogic& dialog) = 0;
    virtual bool RunTransponderDialog(TransponderInfoDialogLogic& dialog) = 0;
    virtual bool RunProgramDialog(ProgramInfoDialogLogic& dialog) = 0;
    virtual bool RunPositionDialog(PositionDialogLogic& dialog) = 0;
    virtual bool RunEditProgramsDialog(EditProgramsDialogLogic& dialog) = 0;
};

}  // namespace sonvik
