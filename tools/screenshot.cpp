// Makes the README's picture of the main window: the real program, an operating point searched
// and the first machine's curve shown, saved as a PNG file.
//
//   QT_QPA_PLATFORM=offscreen quarvik-screenshot docs/main-window.png [flow pressure]

#include "app/application.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QStringList args = QApplication::arguments();
    if (args.size() != 2 && args.size() != 4) {
        std::fprintf(stderr, "usage: quarvik-screenshot FILE.png [flow pressure]\n");
        return 2;
    }
    Application program;
    QWidget* main = program.mainWindow();
    main->findChild<QLineEdit*>(QStringLiteral("vol_ein"))
        ->setText(args.size() == 4 ? args[2] : QStringLiteral("250"));
    main->findChild<QLineEdit*>(QStringLiteral("druck_ein"))
        ->setText(args.size() == 4 ? args[3] : QStringLiteral("100"));
    main->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    main->show();
    QApplication::processEvents();
    if (!main->grab().save(args[1])) {
        std::fprintf(stderr, "quarvik-screenshot: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
