// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// "Replace in Names...": Find, Replace with, which names (programs,
// satellites, favourite groups), "Match case", the count of names that will
// change as the user types, and "Replace All" as one step of the history.
#include <string>

#include "database/Document.h"
#include "database/Texts.h"
#include "text/NameReplace.h"
#include "ui/logic/Controls.h"

namespace sonvik {

inline constexpr char kStepReplaceInNames[] = QT_TRANSLATE_NOOP("sonvik", "Replace in Names");

class ReplaceNamesDialogLogic {
public:
    struct Controls {
        IEditField* find = nullptr;
        IEditField* replace = nullptr;
        ICheckBox* programs = nullptr;
        ICheckBox* satellites = nullptr;
        ICheckBox* groups = nullptr;
        ICheckBox* matchCase = nullptr;
        ILabel* count = nullptr;
    };

    // Reads the names of the document's database once, in `codePage`.
    ReplaceNamesDialogLogic(DocumentCore& document, const CodePage& codePage);

    // Why the names cannot be read (a code page without a converter); ok otherwise.
    const Status& loaded() const { return loaded_; }

    // Every kind of name, "Match case" on, Find empty.
    void Show(const Controls& controls) const;
    // A control changed: takes the controls over and shows the count.
    void OnChanged(const Controls& controls);
    // "Replace All" is offered while Find is not empty.
    bool CanReplace() const { return !request.find.empty(); }
    // Replaces as one step named "Replace in Names"; a refusal changes nothing
    // and says which names could not take the replacement.
    Status ReplaceAll();

    // Names the request changes, as the count shows it.
    int count() const { return count_; }
    std::string CountText() const;

    text::ReplaceRequest request;

private:
    DocumentCore& doc_;
    CodePage codePage_;
    text::NameReplacer replacer_;
    Status loaded_;
    int count_ = 0;
};

}  // namespace sonvik
