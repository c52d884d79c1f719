#pragma once

// Texts the Qt-free code shows to a user, in the user's language. Each text
// is marked with QT_TRANSLATE_NOOP("sonvik", ...) where it is written, so
// Qt's lupdate collects it, and passes through Translate where it is shown.
// The editor installs Qt's translator at start; irdtool stays English and
// installs none, so Translate gives the English text back.
#include <initializer_list>
#include <string>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace sonvik {

// The context of every Qt-free text in the translation files.
inline constexpr char kTextContext[] = "sonvik";

// Gives `text` (UTF-8, English) in the user's language, as UTF-8.
using Translator = std::string (*)(const char* context, const char* text);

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

}  // namespace sonvik
