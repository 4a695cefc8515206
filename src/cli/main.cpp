#include "cli/cli.h"

#include <QGuiApplication>

#include <cstring>
#include <memory>

int main(int argc, char* argv[]) {
    // A datasheet is painted, which needs fonts and so a GUI application; it is painted into a
    // file, so it needs no display: the offscreen platform serves on any machine.
    const bool paints =
        std::any_of(argv + 1, argv + argc, [](const char* a) { return !std::strcmp(a, "datasheet"); });
    std::unique_ptr<QCoreApplication> app;
    if (paints) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QTextStream out(stdout);
    QTextStream err(stderr);
    return runCli(QCoreApplication::arguments(), out, err, QLocale::system());
}
