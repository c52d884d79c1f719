// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "ui/logic/FieldExchange.h"
#include "database/Texts.h"

#include <limits>

namespace sonvik {
namespace {

// Only space and tab count as blanks around a number.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

std::string IntegerBetweenMessage(uint32_t low, uint32_t high) {
    return TranslateFormat(
        QT_TRANSLATE_NOOP("sonvik", "Please enter an integer between %1 and %2."),
        {std::to_string(low), std::to_string(high)});
}

// The plural form is chosen by count, which also fills %n.
std::string NoMoreThanMessage(int count) {
    return TranslatePlural(
        QT_TRANSLATE_N_NOOP("sonvik", "Please enter no more than %n characters."), count);
}

// Accepts optional blanks, at least one digit and optional blanks, nothing else: "  42 " gives 42,
// while "", "-1", "+3" and "4 2" give nullopt.
std::optional<uint64_t> ParseUnsignedField(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    const size_t digitsBegin = i;
    uint64_t value = 0;
    // Once value reaches max/10 it stays there, so long digit strings never overflow; below it,
    // value * 10 + 9 still fits in 64 bits, and the saturated value is far above any 16-bit range
    // check.
    constexpr uint64_t kSaturated = std::numeric_limits<uint64_t>::max() / 10;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        value =
            value >= kSaturated ? kSaturated : value * 10 + static_cast<uint64_t>(text[i] - '0');
        ++i;
    }
    if (i == digitsBegin) return std::nullopt;
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i != text.size()) return std::nullopt;
    return value;
}

// Each taker does nothing after a rejection, so the control values after the first refused field
// are not read.
void FieldExchange::Check(const ICheckBox& box, bool& value) {
    if (ok_) value = box.IsChecked();
}

void FieldExchange::Combo(const IComboBox& box, int& value) {
    if (ok_) value = box.CurrentIndex();
}

void FieldExchange::Text(const IEditField& field, std::string& value) {
    if (ok_) value = field.Text();
}

// The caller measures byteLength in its own encoding; only the limit check uses it, and the
// field's text is stored unchanged.
void FieldExchange::Text(IEditField& field, size_t byteLength, size_t maxBytes,
                         std::string& value) {
    if (!ok_) return;
    if (byteLength > maxBytes) {
        Reject(field, NoMoreThanMessage(static_cast<int>(maxBytes)));
        return;
    }
    value = field.Text();
}

// Text that is not a number gets the positive-integer message; a number above 65535, e.g. 70000,
// gets "between 0 and 65535".
void FieldExchange::Unsigned16(IEditField& field, uint16_t& value) {
    if (!ok_) return;
    const std::optional<uint64_t> number = ParseUnsignedField(field.Text());
    if (!number) {
        Reject(field, Translate(kPositiveIntegerMessage));
        return;
    }
    if (*number > 0xFFFF) {
        Reject(field, IntegerBetweenMessage(0, 0xFFFF));
        return;
    }
    value = static_cast<uint16_t>(*number);
}

// Only the first rejection shows a message and moves the focus, so one take-over shows at most one
// message, focusing the first bad field.
void FieldExchange::Reject(IControl& control, const std::string& message) {
    if (!ok_) return;
    ok_ = false;
    messages_.ShowMessage(message);
    control.SetFocus();
}

}  // namespace sonvik
