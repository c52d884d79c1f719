// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Taking over the values of a form's controls in a fixed order. The first
// rejected field shows its message and gets the focus; it and every field
// after it keep their previous values, the fields before it are taken over.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "database/Texts.h"
#include "ui/logic/Controls.h"

namespace sonvik {

inline constexpr char kPositiveIntegerMessage[] =
    QT_TRANSLATE_NOOP("sonvik", "Please enter a positive integer.");

// "Please enter an integer between %1 and %2."
std::string IntegerBetweenMessage(uint32_t low, uint32_t high);
// "Please enter no more than %n characters.", the plural form for `count`
std::string NoMoreThanMessage(int count);

// Optional blanks or tabs, decimal digits, optional blanks or tabs. Values
// beyond 32 bits saturate, so they still fail any 16-bit range check.
std::optional<uint64_t> ParseUnsignedField(std::string_view text);

class FieldExchange {
public:
    explicit FieldExchange(IMessageService& messages) : messages_(messages) {}

    bool ok() const { return ok_; }

    void Check(const ICheckBox& box, bool& value);
    void Combo(const IComboBox& box, int& value);
    void Text(const IEditField& field, std::string& value);
    // A text whose code-page form is longer than `maxBytes` is rejected.
    void Text(IEditField& field, size_t byteLength, size_t maxBytes, std::string& value);
    // An unsigned number from 0 to 65535.
    void Unsigned16(IEditField& field, uint16_t& value);

    // Rejects from outside the standard checks (a caller's own rule).
    void Reject(IControl& control, const std::string& message);

private:
    IMessageService& messages_;
    bool ok_ = true;
};

}  // namespace sonvik
