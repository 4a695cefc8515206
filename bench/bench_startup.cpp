// Start-up to the first shown main window, as a whole process: the program's main window, or with
// --empty a QMainWindow with nothing but one label, measured the same way. The label's text makes
// that window load the font database as every window with text does. Time both processes from
// outside.
#include "app/application.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <cstring>
#include <memory>

int main(int argc, char* argv[]) {
    const bool empty = argc > 1 && std::strcmp(argv[1], "--empty") == 0;
    QApplication app(argc, argv);
    std::unique_ptr<Application> program;
    std::unique_ptr<QMainWindow> window;
    if (empty) {
        window = std::make_unique<QMainWindow>();
        window->setCentralWidget(new QLabel(QStringLiteral("Kestrava Quarvik")));
        window->show();
    } else {
        program = std::make_unique<Application>();
    }
    // Ends once the event loop has handled what showing the window posted.
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
