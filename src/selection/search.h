#pragma once

#include "catalogue/catalogue.h"
#include "core/language.h"

#include <QLocale>
#include <QString>
#include <QStringList>

namespace selection {

// The texts of the four search inputs.
// The window's fields vol_ein, druck_ein, volzus_ein and vol_undim.
struct SearchInputs {
    QString flow;      // required volume flow V, m3/h or the flow unit chosen
    QString pressure;  // required pressure p, mbar or the pressure unit chosen (absolute for a vacuum
                       // pump, gauge for a compressor)
    QString reserve;   // maximum capacity reserve R, %
    QString undersize; // maximum undersize of capacity U, %
    bool operator==(const SearchInputs&) const = default;
};

// Start Search's first step: empty or single-blank texts become "0"; an unreadable or
// non-positive volume flow or reserve becomes "0"; a vacuum pump's pressure outside 0 < p <= 1000
// mbar becomes 1000 mbar (in the unit chosen), a compressor's below 0 "0". The undersize is left as
// typed.
SearchInputs normalise(SearchInputs inputs, catalogue::MachineType type, const QLocale& locale,
                       const units::Choice& units = {});

// The test of one machine (the procedure pruefen): evaluates it and tells whether its rounded
// volume flow lies inside the band [(1 - U/100) V, V (1 + R/100)], both bounds included; with V = 0
// every machine passes. A fault anywhere leaves the machine out.
bool fits(catalogue::MachineType type, int frequency, QStringView machine, const SearchInputs& inputs,
          const QLocale& locale, const units::Choice& units = {});

// The inputs as numbers: the volume flow V in m3/h, the pressure p in mbar, the tolerances R and U
// in %; none where a text cannot be read, which fails every test that needs it. A vacuum pump's
// pressure that reads as the text of 1000 mbar in its unit is 1000 mbar exactly.
struct Operands {
    std::optional<double> V, p, R, U;
};
Operands operands(const SearchInputs& inputs, catalogue::MachineType type, const QLocale& locale,
                  const units::Choice& units = {});
// The machines of the type that pass the test at the operands, in catalogue order.
QStringList fitting(catalogue::MachineType type, int frequency, const Operands& x, const QLocale& locale);

struct SearchResult {
    SearchInputs inputs;  // after normalisation, as the text boxes then show them
    QStringList machines; // designations that passed, in catalogue order
};

// The whole search on the typed inputs: normalises them and walks the catalogue list of the type,
// testing each machine at the frequency. Inputs typed in other units than m3/h and mbar are
// converted into them as they are read, and the search runs on those.
SearchResult search(catalogue::MachineType type, int frequency, const SearchInputs& typed,
                    const QLocale& locale, const units::Choice& units = {});

// The message shown when no machine passed.
QString notFoundMessage(Language language);

} // namespace selection
