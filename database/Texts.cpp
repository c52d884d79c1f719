#include "database/Texts.h"

#include <atomic>
#include <vector>

namespace sonvik {
namespace {
std::atomic<Translator> g_translator{nullptr};
}  // namespace

void SetTranslator(Translator translator) {
    g_translator.store(translator);
}

std::string Translate(const char* text) {
    const Translator translator = g_translator.load();
    return translator ? translator(kTextContext, text) : std::string(text);
}

std::string FormatText(std::string pattern, std::initializer_list<std::string> args) {
    const std::vector<std::string> values(args);
    std::string out;
    out.reserve(pattern.size() + 32);
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<size_t>(next - '1') < values.size()) {
            out += values[static_cast<size_t>(next - '1')];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace sonvik
