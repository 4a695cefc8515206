// Start-up to the first shown main window, as a whole process: the program's main window, or with
// --empty an empty QMainWindow measured the same way. Time both processes from outside.
#include "app/application.h"

#include <QApplication>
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
        window->show();
    } else {
        program = std::make_unique<Application>();
    }
    // Ends once the event loop has handled what showing the window posted.
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
