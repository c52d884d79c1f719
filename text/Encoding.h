// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Receiver text in a named encoding to and from UTF-8, and the code page
// (lead bytes) of a name. Built on the C library's iconv; no Qt.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/CodePage.h"
#include "database/Status.h"

namespace sonvik::text {

// Decodes `bytes` in `encoding` to UTF-8. Invalid or incomplete sequences
// become U+FFFD; "latin1" maps each byte to one code point, so nothing is lost.
// Fails only for an encoding the converter does not know.
Status DecodeToUtf8(std::span<const uint8_t> bytes, std::string_view encoding, std::string& utf8);

class Converter;

// DecodeToUtf8 for many texts of one encoding: the converter is opened once.
class Decoder {
public:
    explicit Decoder(std::string_view encoding);
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // False for an encoding the converter does not know; Decode then fails.
    bool ok() const;
    Status Decode(std::span<const uint8_t> bytes, std::string& utf8);

private:
    std::string encoding_;
    bool latin1_;
    std::unique_ptr<Converter> converter_;
};

// Fails for an encoding the converter does not know.
Status CheckEncoding(std::string_view encoding);

// EncodeFromUtf8 for many texts of one encoding: the converter is opened once.
class Encoder {
public:
    explicit Encoder(std::string_view encoding);
    ~Encoder();
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // False for an encoding the converter does not know; Encode then fails.
    bool ok() const;
    Status Encode(std::string_view utf8, std::vector<uint8_t>& bytes);

private:
    std::string encoding_;
    std::unique_ptr<Converter> converter_;
};

// Encodes UTF-8 text into `encoding`. Fails for an unknown encoding, for text
// that is not UTF-8 and for a character the encoding cannot hold.
Status EncodeFromUtf8(std::string_view utf8, std::string_view encoding,
                      std::vector<uint8_t>& bytes);

// The code page of `name`: the built-in ones first, any other encoding the
// converter knows by probing which bytes start an incomplete character.
Status CodePageByName(std::string_view name, CodePage& codePage);

// Length of the longest prefix of `text` up to `fieldLength` bytes that ends
// at a character boundary of `codePage`: a name cut to a field never keeps
// half a double-byte character.
size_t FieldPrefix(std::span<const uint8_t> text, size_t fieldLength, const CodePage& codePage);

}  // namespace sonvik::text
