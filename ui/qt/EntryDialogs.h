// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The three entry dialogs as Qt dialogs over their logic objects. OK takes
// the fields over through the logic and closes only when every field passes.
#include <QDialog>
#include <memory>

#include "ui/logic/EntryDialogLogic.h"

namespace Ui {
class NameDialog;
class TransponderInfoDialog;
class ProgramInfoDialog;
class PositionDialog;
}  // namespace Ui

namespace sonvik {

// Only forward-declared here, so the unique_ptr members below need the destructors defined in the
// .cpp, where QtControls.h makes these types complete.
class QtEditField;
class QtComboBox;
class QtCheckBox;

class NameDialog : public QDialog {
    Q_OBJECT
public:
    NameDialog(NameDialogLogic& logic, IMessageService& messages, QWidget* parent = nullptr);
    // Defaulted in the .cpp for the incomplete adaptor type held by name_.
    ~NameDialog() override;
    // Closes only when the logic accepts the field.
    void accept() override;

private:
    NameDialogLogic& logic_;
    IMessageService& messages_;
    // Owns the generated form; its widgets belong to the dialog itself.
    std::unique_ptr<Ui::NameDialog> ui_;
    std::unique_ptr<QtEditField> name_;
};

class TransponderInfoDialog : public QDialog {
    Q_OBJECT
public:
    TransponderInfoDialog(TransponderInfoDialogLogic& logic, IMessageService& messages,
                        QWidget* parent = nullptr);
    ~TransponderInfoDialog() override;
    void accept() override;

private:
    TransponderInfoDialogLogic& logic_;
    IMessageService& messages_;
    std::unique_ptr<Ui::TransponderInfoDialog> ui_;
    // These own the adaptors that controls_ points into.
    std::unique_ptr<QtEditField> satellite_, frequency_, symbolRate_;
    std::unique_ptr<QtComboBox> polarization_;
    // Raw pointers into the adaptors above; filled once in the constructor and used by Show and
    // TakeOver.
    TransponderInfoDialogLogic::Controls controls_;
};

class ProgramInfoDialog : public QDialog {
    Q_OBJECT
public:
    ProgramInfoDialog(ProgramInfoDialogLogic& logic, IMessageService& messages,
                    QWidget* parent = nullptr);
    ~ProgramInfoDialog() override;
    void accept() override;

private:
    ProgramInfoDialogLogic& logic_;
    IMessageService& messages_;
    std::unique_ptr<Ui::ProgramInfoDialog> ui_;
    // Vectors keep this dialog's many adaptors owned without one member each; controls_ points
    // into them.
    std::vector<std::unique_ptr<QtEditField>> edits_;
    std::vector<std::unique_ptr<QtComboBox>> combos_;
    std::vector<std::unique_ptr<QtCheckBox>> checks_;
    // Its members are set one by one through the constructor's helper lambdas.
    ProgramInfoDialogLogic::Controls controls_;
};

// "Move To Position...": a place from 1 to the list's count.
class PositionDialog : public QDialog {
    Q_OBJECT
public:
    // The logic supplies the count used in the range label.
    PositionDialog(PositionDialogLogic& logic, IMessageService& messages, QWidget* parent = nullptr);
    ~PositionDialog() override;
    void accept() override;

private:
    PositionDialogLogic& logic_;
    IMessageService& messages_;
    std::unique_ptr<Ui::PositionDialog> ui_;
    // Gets focus once the logic has shown the current place.
    std::unique_ptr<QtEditField> position_;
};

// Runs the entry dialogs modally over the given parent.
class QtDialogService : public IDialogService {
public:
    // Every dialog is parented to parent_. The message service is held by reference, so it must
    // outlive this service.
    QtDialogService(QWidget* parent, IMessageService& messages)
        : parent_(parent), messages_(messages) {}
    bool RunNameDialog(NameDialogLogic& dialog) override;
    bool RunTransponderDialog(TransponderInfoDialogLogic& dialog) override;
    bool RunProgramDialog(ProgramInfoDialogLogic& dialog) override;
    bool RunPositionDialog(PositionDialogLogic& dialog) override;
    bool RunEditProgramsDialog(EditProgramsDialogLogic& dialog) override;

private:
    QWidget* parent_;
    IMessageService& messages_;
};

}  // namespace sonvik
