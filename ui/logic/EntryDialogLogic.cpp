// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "ui/logic/EntryDialogLogic.h"

#include <algorithm>

#include "database/Texts.h"
#include "ui/logic/FieldExchange.h"
#include "ui/logic/PageModel.h"

namespace sonvik {

std::vector<std::string> PolarizationItems() {
    return {"Vertical", "Horizontal", "Auto"};
}
std::vector<std::string> ServiceTypeItems() {
    return {"UNKNOWN", "TV", "RADIO"};
}
// Item i is the text of age i, so a combo index is the age limit itself: 21 items, "0" to "20".
std::vector<std::string> AgeLimitItems() {
    std::vector<std::string> items;
    for (int i = 0; i <= 20; ++i) items.push_back(std::to_string(i));
    return items;
}

void NameDialogLogic::Show(const Controls& controls) const {
    controls.name->SetText(name);
}

// The length is counted in the codec's code-page bytes of the converted text, not in UTF-8 bytes
// of the display text, and compared with kMaxNameLength (16).
bool NameDialogLogic::TakeOver(const Controls& controls, IMessageService& messages) {
    FieldExchange exchange(messages);
    const size_t bytes = codec_.FromDisplay(controls.name->Text()).size();
    exchange.Text(*controls.name, bytes, kMaxNameLength, name);
    return exchange.ok();
}

void PositionDialogLogic::Show(const Controls& controls) const {
    controls.position->SetText(std::to_string(position));
}

// With count 0 the allowed range is still 1 to 1, so the message never reads "between 1 and 0";
// with count 5, typing 7 is refused with "between 1 and 5".
bool PositionDialogLogic::TakeOver(const Controls& controls, IMessageService& messages) {
    FieldExchange exchange(messages);
    const std::optional<uint64_t> value = ParseUnsignedField(controls.position->Text());
    if (!value) {
        exchange.Reject(*controls.position, Translate(kPositiveIntegerMessage));
    } else if (*value < 1 || *value > static_cast<uint64_t>(std::max(count, 1))) {
        exchange.Reject(*controls.position,
                        IntegerBetweenMessage(1, static_cast<uint32_t>(std::max(count, 1))));
    } else {
        position = static_cast<int>(*value);
    }
    return exchange.ok();
}

void TransponderInfoDialogLogic::Show(const Controls& controls) const {
    controls.satellite->SetText(satelliteName);
    controls.frequency->SetText(std::to_string(frequency));
    controls.symbolRate->SetText(std::to_string(symbolRate));
    controls.polarization->SetCurrentIndex(polarization);
}

// The exchange stops taking values at its first rejection, so fields after a refused one keep
// their preset values.
bool TransponderInfoDialogLogic::TakeOver(const Controls& controls, IMessageService& messages) {
    FieldExchange exchange(messages);
    exchange.Combo(*controls.polarization, polarization);
    exchange.Text(*controls.satellite, satelliteName);
    exchange.Unsigned16(*controls.frequency, frequency);
    exchange.Unsigned16(*controls.symbolRate, symbolRate);
    return exchange.ok();
}

// Box "Satellite" lists the in-use satellites in index order, so an item index is the satellite
// index.
void ProgramInfoDialogLogic::Initialize(const Controls& controls) {
    std::vector<std::string> satellites;
    const int satelliteCount = InUse(db_.satelliteCount, db_.satellites);
    satellites.reserve(static_cast<size_t>(satelliteCount));
    for (int s = 0; s < satelliteCount; ++s) satellites.push_back(SatelliteName(db_, codec_, s));
    controls.satellite->SetItems(satellites);
    // The owner of the first transponder; with no transponder, the first satellite.
    int first = satelliteCount > 0 ? 0 : -1;
    if (InUse(db_.transponderCount, db_.transponders) > 0) {
        const int owner = static_cast<int>(db_.transponders[0].satelliteIndex());
        if (owner < satelliteCount) first = owner;
    }
    // Must come before FillTransponderBox, which reads this selection; a programmatic
    // SetCurrentIndex does not call OnSatelliteChanged, so the box is filled explicitly.
    controls.satellite->SetCurrentIndex(first);
    FillTransponderBox(controls);

    controls.name->SetText(name);
    controls.serviceType->SetCurrentIndex(serviceType);
    controls.ageLimit->SetCurrentIndex(ageLimit);
    controls.cas->SetChecked(cas);
    controls.lock->SetChecked(lock);
    controls.videoPid->SetText(std::to_string(videoPid));
    controls.audioPid->SetText(std::to_string(audioPid));
    controls.pcrPid->SetText(std::to_string(pcrPid));
    controls.serviceId->SetText(std::to_string(serviceId));
    controls.teletextPid->SetText(std::to_string(teletextPid));
    controls.pmtPid->SetText(std::to_string(pmtPid));
}

void ProgramInfoDialogLogic::OnSatelliteChanged(const Controls& controls) {
    FillTransponderBox(controls);
}

// No selection (-1) or an index outside the listed items leaves chosenTransponder as it was.
void ProgramInfoDialogLogic::OnTransponderChanged(const Controls& controls) {
    const int item = controls.transponder->CurrentIndex();
    if (item >= 0 && item < static_cast<int>(transponderItems_.size())) {
        chosenTransponder = transponderItems_[static_cast<size_t>(item)];
    }
}

// transponderItems_ maps each box item to its transponder index; with no satellite chosen the box
// is emptied.
void ProgramInfoDialogLogic::FillTransponderBox(const Controls& controls) {
    const int satellite = controls.satellite->CurrentIndex();
    transponderItems_ = satellite >= 0 ? TranspondersOf(db_, satellite) : std::vector<int>{};
    std::vector<std::string> items;
    items.reserve(transponderItems_.size());
    for (int t : transponderItems_) {
        const TransponderRecord& tp = db_.transponders[static_cast<size_t>(t)];
        items.push_back(
            TranslateFormat(QT_TRANSLATE_NOOP("sonvik", "Freq : %1 Mhz, Sym : %2, Polor : %3"),
                            {std::to_string(tp.frequencyMhz), std::to_string(tp.symbolRate),
                             Translate(PolarizationShort(tp.polarization()))}));
    }
    controls.transponder->SetItems(items);
    // With no items, index 0 is outside them and clears the selection; chosenTransponder then
    // keeps its earlier value, which may belong to another satellite, so TakeOver checks it
    // against the list.
    controls.transponder->SetCurrentIndex(0);
    if (!transponderItems_.empty()) chosenTransponder = transponderItems_.front();
}

bool ProgramInfoDialogLogic::TakeOver(const Controls& controls, IMessageService& messages) {
    FieldExchange exchange(messages);
    // The chosen transponder must be among the current satellite's items and in use; otherwise the
    // message is shown, focus goes to box "Satellite" and no field is taken over.
    const bool chosenListed = std::find(transponderItems_.begin(), transponderItems_.end(),
                                        chosenTransponder) != transponderItems_.end();
    if (!chosenListed || chosenTransponder >= InUse(db_.transponderCount, db_.transponders)) {
        exchange.Reject(*controls.satellite, Translate(kNoTransponderMessage));
        return false;
    }
    exchange.Check(*controls.cas, cas);
    exchange.Check(*controls.lock, lock);
    exchange.Combo(*controls.ageLimit, ageLimit);
    exchange.Combo(*controls.serviceType, serviceType);
    exchange.Unsigned16(*controls.audioPid, audioPid);
    exchange.Text(*controls.name, name);
    exchange.Unsigned16(*controls.pcrPid, pcrPid);
    exchange.Unsigned16(*controls.pmtPid, pmtPid);
    exchange.Unsigned16(*controls.serviceId, serviceId);
    exchange.Unsigned16(*controls.teletextPid, teletextPid);
    exchange.Unsigned16(*controls.videoPid, videoPid);
    if (!exchange.ok()) return false;
    // listFull is asked only once every field is valid, with the service type and video PID just
    // taken over; those members already hold the new values even when the dialog stays open.
    if (listFull) {
        if (const std::string refusal = listFull(serviceType, videoPid); !refusal.empty()) {
            exchange.Reject(*controls.serviceType, refusal);
            return false;
        }
    }
    return true;
}

}  // namespace sonvik
