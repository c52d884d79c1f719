#include "ui/widgets/IconvTextCodec.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace sonvik {
namespace {

// Converts `in` from one encoding to another; an input sequence the target
// cannot hold (or a broken one) becomes `replacement` and the rest goes on.
size_t Utf8Width(unsigned char lead);

std::string Convert(const char* to, const char* from, std::string_view in, bool utf8Source) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
    std::string out;
    out.reserve(in.size() * 2);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buffer[256];
    while (srcLeft > 0) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        const size_t result = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, static_cast<size_t>(dst - buffer));
        if (result == static_cast<size_t>(-1) && errno != E2BIG) {
            // EILSEQ or EINVAL: skip one character of the source and mark it.
            const size_t unit = utf8Source ? Utf8Width(static_cast<unsigned char>(*src)) : 1;
            const size_t skip = std::min(srcLeft, unit);
            src += skip;
            srcLeft -= skip;
            out.push_back('?');
        }
    }
    iconv_close(cd);
    return out;
}

// Width of the UTF-8 sequence that starts with `lead`.
size_t Utf8Width(unsigned char lead) {
    return lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

}  // namespace

IconvTextCodec::IconvTextCodec(CodePage codePage) : codePage_(std::move(codePage)) {}

std::string IconvTextCodec::ToDisplay(const uint8_t* bytes, size_t length) const {
    const std::string_view text(reinterpret_cast<const char*>(bytes),
                                FieldTextLength(bytes, length));
    if (text.empty()) return {};
    return Convert("UTF-8", codePage_.name().c_str(), text, false);
}

std::vector<uint8_t> IconvTextCodec::FromDisplay(std::string_view text) const {
    if (text.empty()) return {};
    const std::string out = Convert(codePage_.name().c_str(), "UTF-8", text, true);
    return std::vector<uint8_t>(out.begin(), out.end());
}

}  // namespace sonvik
