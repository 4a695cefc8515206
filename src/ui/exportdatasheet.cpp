#include "ui/exportdatasheet.h"

#include "paint/datasheetpdf.h"
#include "ui/filechooser.h"
#include "ui/messages.h"
#include "ui/printing.h"

#include <QDir>
#include <QStandardPaths>

namespace ui {

QString exportDatasheetCaption(Language language) {
    return language == Language::German ? QStringLiteral("Datenblatt e&xportieren…")
                                        : QStringLiteral("E&xport Datasheet…");
}

void exportDatasheets(QWidget* window, Language language, const std::vector<calc::Datasheet>& sheets) {
    const bool german = language == Language::German;
    const QString title =
        german ? QStringLiteral("Datenblatt exportieren") : QStringLiteral("Export Datasheet");
    if (sheets.empty()) {
        showMessage(window, {Message::Icon::Exclamation, title,
                             german ? QStringLiteral("Bitte zuerst eine Maschine wählen.")
                                    : QStringLiteral("Please choose a machine first.")});
        return;
    }
    const QString named = sheets.size() == 1
                              ? sheets.front().title
                              : (german ? QStringLiteral("Datenblätter") : QStringLiteral("Datasheets"));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path =
        chooseFile(window, FileChoice::Save, title, folder + "/" + pdfFileName(named, QDate::currentDate()),
                   QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty()) return;
    QString error;
    if (!paint::writeDatasheets(sheets, path, &error))
        showMessage(window, {Message::Icon::Exclamation, title,
                             (german ? QStringLiteral("Die Datei konnte nicht geschrieben werden:\n")
                                     : QStringLiteral("The file could not be written:\n")) +
                                 QDir::toNativeSeparators(path) + QStringLiteral("\n") + error});
}

} // namespace ui
