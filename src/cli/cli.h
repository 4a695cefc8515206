#pragma once

#include <QLocale>
#include <QStringList>
#include <QTextStream>

// quarvik-cli: the selection engine without a window, for sizing many duties in a script.
// Returns the process exit status: 0 on success (a search that finds nothing included), 2 on
// bad arguments or an unknown curve.
int runCli(const QStringList& arguments, QTextStream& out, QTextStream& err, const QLocale& locale);
