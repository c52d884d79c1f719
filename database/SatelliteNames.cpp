// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "database/SatelliteNames.h"

#include "database/Texts.h"
#include "database/layouts/ModelLayout.h"

namespace sonvik {
namespace {

// Cuts the name to its text through FieldText. An empty span is returned as it is, so its data
// pointer is never passed on.
std::span<const uint8_t> TextOf(std::span<const uint8_t> name) {
    if (name.empty()) return name;  // an empty span may carry no pointer at all
    return FieldText(name.data(), name.size());
}

}  // namespace

// Models without a layout report false.
bool HasDegreeByte(ModelCode model) {
    const ModelLayout* layout = FindLayout(model);
    return layout != nullptr && layout->degreeSign();
}

// Steps through the name one character at a time. A lead byte with a byte after it counts as width
// 2, so a trail byte equal to kReceiverDegree is never matched. For example, if 0xB0 is a lead
// byte, then 0xB0 0xBA is one character and returns npos. A lead byte in the last position counts
// as width 1.
size_t DegreeByteCharacter(std::span<const uint8_t> name, const CodePage& codePage,
                           size_t* length) {
    const std::span<const uint8_t> text = TextOf(name);
    for (size_t i = 0; i < text.size();) {
        // A lead byte takes the next one along, as the layouts' name scan does.
        const size_t width = codePage.IsLeadByte(text[i]) && i + 1 < text.size() ? 2 : 1;
        if (text[i] == kReceiverDegree) {
            if (length) *length = width;
            return i;
        }
        i += width;
    }
    return std::string::npos;
}

Status CheckSatelliteName(ModelCode model, std::span<const uint8_t> name,
                          const CodePage& codePage) {
    // Models without the degree byte accept every name.
    if (!HasDegreeByte(model)) return Status::Ok();
    size_t length = 0;
    const size_t at = DegreeByteCharacter(name, codePage, &length);
    if (at == std::string::npos) return Status::Ok();
    // FindLayout is non-null here because HasDegreeByte returned true. The message shows the whole
    // name and the offending character, both read through the code page.
    return Status::Error(
        StatusCode::kRefused,
        TranslateFormat(QT_TRANSLATE_NOOP("sonvik",
                                          "The satellite name \"%1\" cannot be stored: %2 reads "
                                          "its character \"%3\", which begins with the byte "
                                          "0xBA, as the degree sign."),
                        {codePage.Read(TextOf(name)), Translate(FindLayout(model)->name),
                         codePage.Read(name.subspan(at, length))}));
}

// Runs the same test as CheckSatelliteName and returns an empty string when the name fits or the
// model has no degree byte.
std::string SatelliteNameMisfit(ModelCode model, int satellite, std::span<const uint8_t> name,
                                const CodePage& codePage) {
    if (!HasDegreeByte(model)) return {};
    size_t length = 0;
    const size_t at = DegreeByteCharacter(name, codePage, &length);
    if (at == std::string::npos) return {};
    return TranslateFormat(
        QT_TRANSLATE_NOOP("sonvik",
                          "satellite %1, \"%2\": %3 reads its character \"%4\", which begins with "
                          "the byte 0xBA, as the degree sign"),
        {std::to_string(satellite), codePage.Read(TextOf(name)), Translate(FindLayout(model)->name),
         codePage.Read(name.subspan(at, length))});
}

}  // namespace sonvik
