#pragma once

// Reading a PDF back as text with poppler's pdftotext, as a reader copies it out of the file.

#include <QProcess>
#include <QString>

// The text of a PDF file, pages separated by form feeds, each line as pdftotext lays it out; empty
// where it cannot be read.
inline QString pdfText(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}
