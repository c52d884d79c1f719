// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "database/Texts.h"

#include <mutex>
#include <unordered_map>

namespace sonvik {
namespace {

// A list of thousands of rows asks for the same few texts ("Hor", "No") once
// per row; each is looked up in the translation files once.
struct TranslatorState {
    std::mutex mutex;
    Translator translator = nullptr;
    std::unordered_map<std::string, std::string> known;
};

TranslatorState& State() {
    static TranslatorState state;
    return state;
}

}  // namespace

void SetTranslator(Translator translator) {
    TranslatorState& state = State();
    const std::lock_guard lock(state.mutex);
    state.translator = translator;
    state.known.clear();
}

std::string Translate(const char* text) {
    TranslatorState& state = State();
    const std::lock_guard lock(state.mutex);
    if (!state.translator) return text;
    auto [it, added] = state.known.try_emplace(text);
    if (added) it->second = state.translator(kTextContext, text, -1);
    return it->second;
}

std::string TranslatePlural(const char* text, int n) {
    TranslatorState& state = State();
    const std::lock_guard lock(state.mutex);
    // A count's texts are few and shown once each: not worth keeping.
    if (state.translator) return state.translator(kTextContext, text, n);
    std::string out = text;
    const std::string count = std::to_string(n);
    for (size_t at = out.find("%n"); at != std::string::npos;
         at = out.find("%n", at + count.size()))
        out.replace(at, 2, count);
    return out;
}

std::string FormatText(std::string pattern, std::initializer_list<std::string> args) {
    const std::string* values = args.begin();
    std::string out;
    out.reserve(pattern.size() + 32);
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<size_t>(next - '1') < args.size()) {
            out += values[static_cast<size_t>(next - '1')];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace sonvik
