// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "text/Encoding.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>

#include "database/Texts.h"

namespace sonvik::text {

// One iconv conversion descriptor, closed when it goes out of scope.
class Converter {
public:
    // The names are copied into std::string for NUL-terminated c_str(); a pair iconv cannot
    // convert leaves cd_ at (iconv_t)-1, which ok() detects.
    Converter(std::string_view to, std::string_view from)
        : cd_(iconv_open(std::string(to).c_str(), std::string(from).c_str())) {}
    ~Converter() {
        // Only a descriptor that really opened is closed; a failed one is the -1 value and must
        // not reach iconv_close.
        if (ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    // Null input and output buffers return the descriptor to its initial shift state, so each
    // conversion starts fresh.
    void Reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

    // Converts as much of the input as it can into `out`; returns iconv's
    // result and leaves errno set as iconv left it.
    size_t Step(const char*& in, size_t& inLeft, std::string& out) {
        // Output goes through a 256-byte buffer; when it fills, iconv fails with E2BIG and the
        // caller simply calls Step again from where `in` now points.
        std::array<char, 256> buffer;
        char* target = buffer.data();
        size_t targetLeft = buffer.size();
        char* source = const_cast<char*>(in);  // iconv's signature is not const-correct
        errno = 0;
        const size_t result =
            iconv(cd_, in ? &source : nullptr, in ? &inLeft : nullptr, &target, &targetLeft);
        // errno is saved around the append, because growing `out` may change errno before the
        // caller reads it.
        const int saved = errno;
        if (in) in = source;
        out.append(buffer.data(), static_cast<size_t>(target - buffer.data()));
        errno = saved;
        return result;
    }

private:
    iconv_t cd_;
};

namespace {

// Appended once for each byte that cannot be decoded.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8
constexpr size_t kIconvFailed = static_cast<size_t>(-1);

std::string Upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

bool IsLatin1(std::string_view encoding) {
    const std::string key = Upper(encoding);
    return key == "LATIN1" || key == "ISO-8859-1" || key == "ISO8859-1" || key == "ISO_8859-1" ||
           key == "L1";
}

// Only code points below 0x800 are handled, which covers every Latin-1 byte: 0xE9 becomes 0xC3
// 0xA9 and 0x41 stays 0x41.
void AppendCodePoint(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

Status UnknownEncoding(std::string_view encoding) {
    return Status::Error(StatusCode::kInvalidArgument,
                         TranslateFormat(QT_TRANSLATE_NOOP("sonvik", "Unknown encoding \"%1\"."),
                                         {std::string(encoding)}));
}

}  // namespace

Status CheckEncoding(std::string_view encoding) {
    // Latin-1 is decoded by AppendCodePoint, so it is accepted without asking iconv.
    if (IsLatin1(encoding)) return Status::Ok();
    Converter cd("UTF-8", encoding);
    return cd.ok() ? Status::Ok() : UnknownEncoding(encoding);
}

Decoder::Decoder(std::string_view encoding)
    : encoding_(encoding),
      latin1_(IsLatin1(encoding)),
      converter_(latin1_ ? nullptr : std::make_unique<Converter>("UTF-8", encoding)) {}

Decoder::~Decoder() = default;

bool Decoder::ok() const {
    return latin1_ || converter_->ok();
}

Status Decoder::Decode(std::span<const uint8_t> bytes, std::string& utf8) {
    utf8.clear();
    if (latin1_) {
        for (uint8_t b : bytes) AppendCodePoint(utf8, b);
        return Status::Ok();
    }
    if (!converter_->ok()) return UnknownEncoding(encoding_);

    Converter& cd = *converter_;
    cd.Reset();
    const char* in = reinterpret_cast<const char*>(bytes.data());
    size_t inLeft = bytes.size();
    while (inLeft > 0) {
        // A result other than failure means all input was converted, and E2BIG only means the
        // buffer was full; either way the loop goes on.
        if (cd.Step(in, inLeft, utf8) != kIconvFailed || errno == E2BIG) continue;
        // An invalid or cut-off sequence: one replacement for its first byte,
        // then go on with the next byte.
        utf8 += kReplacement;
        ++in;
        --inLeft;
        // The reset drops any partial state, so the next byte starts a new character; for example,
        // a lone lead byte at the very end fails with EINVAL and becomes a single U+FFFD.
        cd.Reset();
    }
    const char* none = nullptr;
    size_t zero = 0;
    // Null input flushes the bytes that return the converter to its initial shift state.
    cd.Step(none, zero, utf8);  // the end of any shift state
    return Status::Ok();
}

Status DecodeToUtf8(std::span<const uint8_t> bytes, std::string_view encoding, std::string& utf8) {
    return Decoder(encoding).Decode(bytes, utf8);
}

Encoder::Encoder(std::string_view encoding)
    : encoding_(encoding), converter_(std::make_unique<Converter>(encoding, "UTF-8")) {}

Encoder::~Encoder() = default;

bool Encoder::ok() const {
    return converter_->ok();
}

// Unlike Decode, the first unconvertible character fails the whole text; `bytes` is cleared first
// and only filled on success, so it stays empty on error.
Status Encoder::Encode(std::string_view utf8, std::vector<uint8_t>& bytes) {
    bytes.clear();
    Converter& cd = *converter_;
    if (!cd.ok()) return UnknownEncoding(encoding_);
    cd.Reset();
    const std::string_view encoding = encoding_;

    std::string out;
    const char* in = utf8.data();
    size_t inLeft = utf8.size();
    while (inLeft > 0) {
        if (cd.Step(in, inLeft, out) != kIconvFailed || errno == E2BIG) continue;
        return Status::Error(
            StatusCode::kInvalidArgument,
            TranslateFormat(QT_TRANSLATE_NOOP("sonvik", "The text \"%1\" cannot be written in %2."),
                            {std::string(utf8), std::string(encoding)}));
    }
    const char* none = nullptr;
    size_t zero = 0;
    cd.Step(none, zero, out);
    // Only reached once every byte has been converted and the shift state flushed.
    bytes.assign(out.begin(), out.end());
    return Status::Ok();
}

Status EncodeFromUtf8(std::string_view utf8, std::string_view encoding,
                      std::vector<uint8_t>& bytes) {
    return Encoder(encoding).Encode(utf8, bytes);
}

namespace {

// How a message quotes a name: as the lists show it, decoded from the code page.
std::string ReadName(std::string_view codePage, std::span<const uint8_t> bytes) {
    std::string utf8;
    if (DecodeToUtf8(bytes, codePage, utf8).ok()) return utf8;
    // A code page iconv cannot decode falls back to CodePage's default reader on the raw bytes.
    return CodePage().Read(bytes);  // a name the converter does not know: the bytes
}

}  // namespace

Status CodePageByName(std::string_view name, CodePage& codePage) {
    // A code page CodePage already knows by name needs no iconv probing; only the reader is set.
    if (std::optional<CodePage> named = CodePage::Named(name)) {
        codePage = *named;
        codePage.setReader(ReadName);
        return Status::Ok();
    }
    Converter cd("UTF-8", name);
    if (!cd.ok()) {
        return Status::Error(
            StatusCode::kInvalidArgument,
            TranslateFormat(QT_TRANSLATE_NOOP("sonvik", "Unknown code page \"%1\"."),
                            {std::string(name)}));
    }
    // A byte that on its own is an incomplete character starts a multibyte one.
    std::array<bool, 256> lead{};
    std::string scratch;
    for (size_t b = 0; b < lead.size(); ++b) {
        const char byte = static_cast<char>(b);
        const char* in = &byte;
        size_t inLeft = 1;
        cd.Reset();
        // Each of the 256 byte values is converted alone after a reset; EINVAL (an incomplete
        // sequence) marks a lead byte, while success or EILSEQ does not.
        lead[b] = cd.Step(in, inLeft, scratch) == kIconvFailed && errno == EINVAL;
    }
    // The name is upper-cased here but not on the named path above.
    codePage = CodePage::WithLeadBytes(Upper(name), lead);
    codePage.setReader(ReadName);
    return Status::Ok();
}

size_t FieldPrefix(std::span<const uint8_t> text, size_t fieldLength, const CodePage& codePage) {
    // The cut point comes from the code page's own whole-character rule, using the lead-byte table
    // for code pages built above.
    return codePage.WholeCharacterPrefix(text.data(), text.size(), fieldLength);
}

}  // namespace sonvik::text
