#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// The one seam through which the program asks for a file's name. The program shows the file
// dialogs; tests install a chooser that answers without a dialog.
namespace ui {

enum class FileChoice { Open, Save };
using FileChooser = std::function<QString(QWidget* parent, FileChoice choice, const QString& caption,
                                          const QString& start, const QString& filter)>;

// The file chosen, or "" where the user cancelled.
QString chooseFile(QWidget* parent, FileChoice choice, const QString& caption, const QString& start,
                   const QString& filter);
// Installs a chooser (an empty one restores the dialogs) and returns the one it replaces.
FileChooser setFileChooser(FileChooser chooser);

} // namespace ui
