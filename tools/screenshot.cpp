// Makes pictures of the real program's windows as PNG files: the main window with an operating
// point searched and the first machine's curve shown (the README's picture), or a calculator window
// as it opens.
//
//   QT_QPA_PLATFORM=offscreen quarvik-screenshot docs/main-window.png [flow pressure]
//   QT_QPA_PLATFORM=offscreen quarvik-screenshot calc14.png --calculator calc14 [--german]

#include "app/application.h"
#include "calc/calculators.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments();
    const bool german = args.removeAll(QStringLiteral("--german")) > 0;
    QLocale::setDefault(german ? QLocale(QLocale::German, QLocale::Germany)
                               : QLocale(QLocale::English, QLocale::UnitedStates));
    Application program;
    QWidget* shown = program.mainWindow();
    if (args.size() == 4 && args[2] == QLatin1String("--calculator")) {
        const calc::CalculatorDescription* calculator = calc::find(args[3]);
        if (!calculator) {
            std::fprintf(stderr, "quarvik-screenshot: no calculator %s\n", qPrintable(args[3]));
            return 2;
        }
        shown = program.calculators().open(*calculator, german ? Language::German : Language::English);
    } else if (args.size() == 2 || args.size() == 4) {
        shown->findChild<QLineEdit*>(QStringLiteral("vol_ein"))
            ->setText(args.size() == 4 ? args[2] : QStringLiteral("250"));
        shown->findChild<QLineEdit*>(QStringLiteral("druck_ein"))
            ->setText(args.size() == 4 ? args[3] : QStringLiteral("100"));
        shown->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    } else {
        std::fprintf(stderr,
                     "usage: quarvik-screenshot FILE.png [flow pressure | --calculator ID] [--german]\n");
        return 2;
    }
    shown->show();
    QApplication::processEvents();
    if (!shown->grab().save(args[1])) {
        std::fprintf(stderr, "quarvik-screenshot: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
