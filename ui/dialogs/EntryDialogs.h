/*
 * Declares Qt dialogs for a name, transponder info, program info and a list position, each over
 * its logic object, plus a dialog service that runs them. Each dialog keeps references to its
 * logic and to the message service. It owns its generated form through ui_ and owns field adapters
 * for its widgets. QtDialogService holds the parent and the message service, and each of its Run
 * methods shows one dialog over the logic it is given.
 */
#pragma once

// The three entry dialogs as Qt dialogs over their logic objects. OK takes
// the fields over through the logic and closes only when every field passes.
#include <QDialog>
#include <memory>

#include "ui/dialogs/EntryDlgLogic.h"

namespace Ui {
class CNameDlg;
class CTransponderInfoDlg;
class CProgramInfoDlg;
class CPositionDlg;
}  // namespace Ui

namespace sonvik {

// These are only declared here. The unique_ptr members need the full types wherever the dialogs'
// out-of-line destructors are defined.
class QtEditField;
class QtComboBox;
class QtCheckBox;

class CNameDlg : public QDialog {
    Q_OBJECT
public:
    CNameDlg(CNameDlgLogic& logic, IMessageService& messages, QWidget* parent = nullptr);
    // Declared here so the destructor is defined where Ui::CNameDlg and QtEditField are complete
    // types, which std::unique_ptr needs to delete them.
    ~CNameDlg() override;
    void accept() override;

private:
    CNameDlgLogic& logic_;
    IMessageService& messages_;
    std::unique_ptr<Ui::CNameDlg> ui_;
    std::unique_ptr<QtEditField> name_;
};

class CTransponderInfoDlg : public QDialog {
    Q_OBJECT
public:
    CTransponderInfoDlg(CTransponderInfoDlgLogic& logic, IMessageService& messages,
                        QWidget* parent = nullptr);
    ~CTransponderInfoDlg() override;
    void accept() override;

private:
    CTransponderInfoDlgLogic& logic_;
    IMessageService& messages_;
    std::unique_ptr<Ui::CTransponderInfoDlg> ui_;
    std::unique_ptr<QtEditField> satellite_, frequency_, symbolRate_;
    std::unique_ptr<QtComboBox> polarization_;
    CTransponderInfoDlgLogic::Controls controls_;
};

class CProgramInfoDlg : public QDialog {
    Q_OBJECT
public:
    CProgramInfoDlg(CProgramInfoDlgLogic& logic, IMessageService& messages,
                    QWidget* parent = nullptr);
    ~CProgramInfoDlg() override;
    void accept() override;

private:
    CProgramInfoDlgLogic& logic_;
    IMessageService& messages_;
    std::unique_ptr<Ui::CProgramInfoDlg> ui_;
    // Kept in vectors, so how many adapters of each kind exist is settled when the dialog is
    // built, not by fixed members.
    std::vector<std::unique_ptr<QtEditField>> edits_;
    std::vector<std::unique_ptr<QtComboBox>> combos_;
    std::vector<std::unique_ptr<QtCheckBox>> checks_;
    CProgramInfoDlgLogic::Controls controls_;
};

// "Move To Position...": a place from 1 to the list's count.
class CPositionDlg : public QDialog {
    Q_OBJECT
public:
    CPositionDlg(CPositionDlgLogic& logic, IMessageService& messages, QWidget* parent = nullptr);
    ~CPositionDlg() override;
    void accept() override;

private:
    CPositionDlgLogic& logic_;
    IMessageService& messages_;
    std::unique_ptr<Ui::CPositionDlg> ui_;
    std::unique_ptr<QtEditField> position_;
};

// Runs the entry dialogs modally over the given parent.
class QtDialogService : public IDialogService {
public:
    // The parent is held by pointer and the message service by reference only, so both must
    // outlive the service.
    QtDialogService(QWidget* parent, IMessageService& messages)
        : parent_(parent), messages_(messages) {}
    // Each Run method reports the dialog's outcome as a bool. Callers such as the channel page
    // return early on false and read the logic's fields on true.
    bool RunNameDialog(CNameDlgLogic& dialog) override;
    bool RunTransponderDialog(CTransponderInfoDlgLogic& dialog) override;
    bool RunProgramDialog(CProgramInfoDlgLogic& dialog) override;
    bool RunPositionDialog(CPositionDlgLogic& dialog) override;

private:
    QWidget* parent_;
    IMessageService& messages_;
};

}  // namespace sonvik
