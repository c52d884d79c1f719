// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "text/NameKeys.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

#include "text/Encoding.h"

namespace sonvik::text {

// Each step of U8_NEXT moves i past one UTF-8 sequence and gives a negative c for an ill-formed
// one, which becomes U+FFFD. Default case folding maps one code point to one, so the key holds
// exactly one element per decoded code point. The reserve is an upper bound, since each code point
// takes at least one byte.
std::u32string FoldedKey(std::string_view utf8) {
    std::u32string key;
    key.reserve(utf8.size());
    const auto* s = reinterpret_cast<const uint8_t*>(utf8.data());
    const auto length = static_cast<int32_t>(utf8.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(s, i, length, c);
        if (c < 0) c = 0xFFFD;
        key.push_back(static_cast<char32_t>(u_foldCase(c, U_FOLD_CASE_DEFAULT)));
    }
    return key;
}

Status ProgramNameKeys(const ChannelDatabase& db, std::string_view encoding,
                       std::vector<std::u32string>& keys) {
    Decoder decoder(encoding);
    // The failure status comes from CheckEncoding, so it names the unknown encoding the same way
    // everywhere.
    if (!decoder.ok()) return CheckEncoding(encoding);
    const int programs = InUse(db.programCount, db.programs);
    // Index p of keys is program p; the keys are reset to empty before any decoding. If a decode
    // fails, the entries after that program stay empty.
    keys.assign(static_cast<size_t>(programs), {});
    std::string utf8;
    for (int p = 0; p < programs; ++p) {
        const ProgramRecord& program = db.programs[static_cast<size_t>(p)];
        if (Status status = decoder.Decode(FieldText(program.name, kProgramNameLength), utf8);
            !status.ok()) {
            return status;
        }
        keys[static_cast<size_t>(p)] = FoldedKey(utf8);
    }
    return Status::Ok();
}

}  // namespace sonvik::text
