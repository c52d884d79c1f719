// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "shell/EditingPages.h"
#include "shell/Application.h"

namespace {

// Without a display Qt would abort with a long plugin message; say what to do.
bool HasDisplay(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))
        return true;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "-platform") return true;
    }
    return false;
}

void DescribeArguments(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Edits the channel database of digital satellite receivers."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("An .ird file to open at start-up."),
                                 QStringLiteral("[file]"));
}

// Help and the version are answered before any window, so without a display.
void AnswerHelpOrVersion(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    DescribeArguments(parser);
    // A first look only: Qt's own options, such as -platform, are not known yet.
    parser.parse(arguments);
    const bool help = parser.isSet(QStringLiteral("help"));
    const bool helpAll = parser.isSet(QStringLiteral("help-all"));
    if (!help && !helpAll && !parser.isSet(QStringLiteral("version"))) return;
    // Qt's window options are known to QApplication alone: with a display it
    // lists them (main's parser.process), without one the rest is listed.
    if (helpAll && HasDisplay(argc, argv)) return;
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(SONVIK_VERSION));
    if (help || helpAll) parser.process(application);  // prints the help and ends
    parser.showVersion();
}

}  // namespace

int main(int argc, char** argv) {
    AnswerHelpOrVersion(argc, argv);
    if (!HasDisplay(argc, argv)) {
        std::fprintf(stderr,
                     "sonvik2: no display (DISPLAY and WAYLAND_DISPLAY are unset); run it as "
                     "xvfb-run -a %s [file.ird]\n",
                     argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(SONVIK_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(SONVIK_APP_ID));
    // QApplication has taken its own options (-platform, -style ...) out of
    // the arguments; what is left is ours, and a mistake ends the program.
    QCommandLineParser parser;
    DescribeArguments(parser);
    parser.process(application);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fprintf(stderr, "sonvik2: one file at a time; %s is one too many\n",
                     qPrintable(files[1]));
        return 2;
    }
    sonvik::InstallEditingPages();
    sonvik::Application app;
    if (!app.InitInstance(QStringList{QApplication::arguments().constFirst()} + files)) return 1;
    return QApplication::exec();
}
