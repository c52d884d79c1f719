// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The logic of the three entry dialogs: preset values, what the controls
// show, and the checked take-over on OK. A dialog never changes the database;
// its caller reads the values back after OK.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "database/ChannelDatabase.h"
#include "database/Texts.h"
#include "text/TextCodec.h"
#include "ui/logic/Controls.h"

namespace sonvik {

inline constexpr char kNoTransponderMessage[] =
    QT_TRANSLATE_NOOP("sonvik",
                      "The chosen satellite has no transponder. Choose a satellite that has one, "
                      "or add a transponder first.");

class NameDialogLogic {
public:
    static constexpr int kMaxNameLength = 16;  // code-page bytes

    struct Controls {
        IEditField* name = nullptr;
    };

    explicit NameDialogLogic(const TextCodec& codec) : codec_(codec) {}

    void Show(const Controls& controls) const;
    // False: a message was shown and the focus moved to the rejected field.
    bool TakeOver(const Controls& controls, IMessageService& messages);

    std::vector<uint8_t> NameBytes() const { return codec_.FromDisplay(name); }

    std::string name;

private:
    const TextCodec& codec_;
};

class TransponderInfoDialogLogic {
public:
    struct Controls {
        IEditField* satellite = nullptr;  // read-only
        IEditField* frequency = nullptr;
        IEditField* symbolRate = nullptr;
        IComboBox* polarization = nullptr;  // "Vertical", "Horizontal", "Auto"
    };

    void Show(const Controls& controls) const;
    bool TakeOver(const Controls& controls, IMessageService& messages);

    std::string satelliteName;
    uint16_t frequency = 0;
    uint16_t symbolRate = 0;
    int polarization = 0;  // -1 when nothing is selected
};

class ProgramInfoDialogLogic {
public:
    struct Controls {
        IComboBox* satellite = nullptr;
        IComboBox* transponder = nullptr;
        IEditField* name = nullptr;
        IComboBox* serviceType = nullptr;  // "UNKNOWN", "TV", "RADIO"
        IComboBox* ageLimit = nullptr;     // "0" to "20"
        ICheckBox* cas = nullptr;
        ICheckBox* lock = nullptr;
        IEditField* videoPid = nullptr;
        IEditField* audioPid = nullptr;
        IEditField* pcrPid = nullptr;
        IEditField* serviceId = nullptr;
        IEditField* teletextPid = nullptr;
        IEditField* pmtPid = nullptr;
    };

    ProgramInfoDialogLogic(const ChannelDatabase& db, const TextCodec& codec)
        : db_(db), codec_(codec) {}

    // Fills both selection boxes and shows the values.
    void Initialize(const Controls& controls);
    void OnSatelliteChanged(const Controls& controls);
    void OnTransponderChanged(const Controls& controls);
    // Refuses while box "Transponder" is empty: a new program must name a
    // transponder in use.
    bool TakeOver(const Controls& controls, IMessageService& messages);

    // Box "Transponder" item -> transponder index.
    const std::vector<int>& transponderItems() const { return transponderItems_; }

    // Set by the caller: the refusal of a program of this type and video PID
    // (its list is full), or empty. OK then keeps the dialog open.
    std::function<std::string(int serviceType, uint16_t videoPid)> listFull;

    int chosenTransponder = 0;
    std::string name;
    int serviceType = 0;
    int ageLimit = 0;
    bool cas = false;
    bool lock = false;
    uint16_t videoPid = 0;
    uint16_t audioPid = 0;
    uint16_t pcrPid = 0;
    uint16_t serviceId = 0;
    uint16_t teletextPid = 0;
    uint16_t pmtPid = 0;

private:
    void FillTransponderBox(const Controls& controls);

    const ChannelDatabase& db_;
    const TextCodec& codec_;
    std::vector<int> transponderItems_;
};

// "Move To Position...": the place, from 1, that the chosen entries of a list
// of `count` entries move to.
class PositionDialogLogic {
public:
    struct Controls {
        IEditField* position = nullptr;
    };

    explicit PositionDialogLogic(int entryCount) : count(entryCount) {}

    void Show(const Controls& controls) const;
    // Refuses anything but a number from 1 to `count`.
    bool TakeOver(const Controls& controls, IMessageService& messages);

    int count;
    int position = 1;
};

// Item texts of the fixed drop-down lists.
std::vector<std::string> PolarizationItems();
std::vector<std::string> ServiceTypeItems();
std::vector<std::string> AgeLimitItems();

}  // namespace sonvik
