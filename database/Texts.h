// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Texts the Qt-free code shows to a user, in the user's language. Each text
// is marked with QT_TRANSLATE_NOOP("sonvik", ...) where it is written, so
// Qt's lupdate collects it, and passes through Translate where it is shown.
// The editor installs Qt's translator at start; irdtool stays English and
// installs none, so Translate gives the English text back. A text that states
// a count is marked with QT_TRANSLATE_N_NOOP, written with %n for the count,
// and shown through TranslatePlural, which picks the language's form for it.
#include <initializer_list>
#include <string>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif

namespace sonvik {

// The context of every Qt-free text in the translation files.
inline constexpr char kTextContext[] = "sonvik";

// Gives `text` (UTF-8, English) in the user's language, as UTF-8. For a
// text with a count, n >= 0 is the count: it picks the plural form and
// replaces %n. n < 0 for every other text.
using Translator = std::string (*)(const char* context, const char* text, int n);

// Installed once at start, before any thread that shows texts runs.
void SetTranslator(Translator translator);

// `text` in the user's language; `text` itself when no translator is set or
// it knows no translation.
std::string Translate(const char* text);

// Replaces %1, %2, ... in `pattern` by `args` in order.
std::string FormatText(std::string pattern, std::initializer_list<std::string> args);

// The translated `pattern` with its %1, %2, ... replaced.
inline std::string TranslateFormat(const char* pattern, std::initializer_list<std::string> args) {
    return FormatText(Translate(pattern), args);
}

// `text`, written with %n for the count n, in the user's language and in the
// form for n, %n replaced by n. Without a translator, `text` as written.
// REQUIRES: n >= 0.
std::string TranslatePlural(const char* text, int n);

// The plural form of `pattern` for n with its %n, then %1, %2, ... replaced.
inline std::string TranslatePluralFormat(const char* pattern, int n,
                                         std::initializer_list<std::string> args) {
    return FormatText(TranslatePlural(pattern, n), args);
}

}  // namespace sonvik
