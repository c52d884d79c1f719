// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "ui/logic/ReplaceNamesDialogLogic.h"

#include <vector>

namespace sonvik {

ReplaceNamesDialogLogic::ReplaceNamesDialogLogic(DocumentCore& document, const CodePage& codePage)
    : doc_(document), codePage_(codePage) {
    // Names are read only once here; ReplaceAll reloads them after a step changes the database.
    loaded_ = replacer_.Load(doc_.database(), codePage_);
}

// Until the first OnChanged, the count shown comes from `count_`, which is still 0.
void ReplaceNamesDialogLogic::Show(const Controls& controls) const {
    controls.find->SetText(request.find);
    controls.replace->SetText(request.replace);
    controls.programs->SetChecked(request.programs);
    controls.satellites->SetChecked(request.satellites);
    controls.groups->SetChecked(request.groups);
    controls.matchCase->SetChecked(request.matchCase);
    controls.count->SetText(CountText());
}

// All controls are read on every change, so `request` always mirrors the whole dialog before the
// count is recomputed.
void ReplaceNamesDialogLogic::OnChanged(const Controls& controls) {
    request.find = controls.find->Text();
    request.replace = controls.replace->Text();
    request.programs = controls.programs->IsChecked();
    request.satellites = controls.satellites->IsChecked();
    request.groups = controls.groups->IsChecked();
    request.matchCase = controls.matchCase->IsChecked();
    count_ = replacer_.CountChanges(request);
    controls.count->SetText(CountText());
}

std::string ReplaceNamesDialogLogic::CountText() const {
    // An empty Find shows a prompt instead of a count, matching CanReplace.
    if (request.find.empty())
        return Translate(QT_TRANSLATE_NOOP("sonvik", "Enter the text to find."));
    return TranslatePlural(QT_TRANSLATE_N_NOOP("sonvik", "%n names will change"), count_);
}

Status ReplaceNamesDialogLogic::ReplaceAll() {
    std::vector<NameChange> changes;
    // A plan that fails returns before Apply is called, so the history records no step.
    if (Status planned = replacer_.Plan(request, changes); !planned.ok()) return planned;
    const Status stored = doc_.Apply(kStepReplaceInNames, [&](ChannelDatabase& db) {
        return StoreNames(db, changes, codePage_);
    });
    // The names read at the start are those of the database before the step.
    if (stored.changed()) loaded_ = replacer_.Load(doc_.database(), codePage_);
    return stored;
}

}  // namespace sonvik
