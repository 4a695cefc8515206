#include "ui/filechooser.h"

#include <QFileDialog>

namespace ui {

namespace {

FileChooser& installedChooser() {
    static FileChooser installed;
    return installed;
}

} // namespace

QString chooseFile(QWidget* parent, FileChoice choice, const QString& caption, const QString& start,
                   const QString& filter) {
    if (installedChooser()) return installedChooser()(parent, choice, caption, start, filter);
    return choice == FileChoice::Open ? QFileDialog::getOpenFileName(parent, caption, start, filter)
                                      : QFileDialog::getSaveFileName(parent, caption, start, filter);
}

FileChooser setFileChooser(FileChooser chooser) {
    return std::exchange(installedChooser(), std::move(chooser));
}

} // namespace ui
