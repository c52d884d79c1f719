#include <QApplication>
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

}  // namespace

int main(int argc, char** argv) {
    if (!HasDisplay(argc, argv)) {
        std::fprintf(stderr,
                     "sonvik2: no display (DISPLAY and WAYLAND_DISPLAY are unset); run it as "
                     "xvfb-run -a %s [file.ird]\n",
                     argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(SONVIK_APP_ID));
    sonvik::InstallEditingPages();
    sonvik::Application app;
    if (!app.InitInstance(QApplication::arguments())) return 1;
    return QApplication::exec();
}
