#include "selection/searchtexts.h"

#include "core/version.h"

#include <QStringList>

namespace selection {

SearchTexts searchTexts(Language language, catalogue::MachineType type, const units::Choice& units) {
    const bool de = language == Language::German;
    const bool vacuum = type == catalogue::MachineType::VacuumPump;
    const auto text = [de](const char* en, const char* german) {
        return QString::fromUtf8(de ? german : en);
    };
    const auto typed = [&](const char* enVp, const char* enC, const char* deVp, const char* deC) {
        return vacuum ? text(enVp, deVp) : text(enC, deC);
    };
    SearchTexts t;
    t.machineType = text("Machine Type", "Auswahl Maschinentyp");
    t.vacuumPump = text("Vacuum Pump", "Vakuumpumpe");
    t.compressor = text("Compressor", "Verdichter");
    t.frequency = text("Frequency", "Frequenz");
    t.search = text("Machine Search", "Maschine suchen");
    t.operatingPoint =
        text("1  Required Performance Data (Operating Point)", "1  Eingabedaten (Betriebspunkt)");
    t.flow = text("1.1  Suction Capacity", "1.1  Ansaugvolumenstrom");
    t.pressure = typed("1.2  Suction Pressure", "1.2  Backpressure", "1.2  Ansaugdruck", "1.2 Gegendruck");
    t.flowUnit = units::shown(units, units::Quantity::Flow, language);
    // The German window names a compressor's backpressure by its caption alone.
    const units::Unit pressureUnit = units[catalogue::pressureQuantity(type)];
    t.pressureUnit = vacuum ? units::absolute(pressureUnit, language)
                     : de   ? units::symbol(pressureUnit, language)
                            : units::gauge(pressureUnit, language);
    t.parameters = text("2  Search Parameters", "2  Suchparameter (bezogen auf Volumenstrom)");
    t.reserve = text("2.1  Max. Capacity Reserve", "2.1  Maximale Reserve/Sicherheit");
    t.undersize = text("2.2  Max. Undersize of Capacity", "2.2  Max. Unterdimensionierung");
    t.startSearch = text("Start Search", "Suche starten");
    t.selectionTable = text("Selection Table", "Auswahltabelle");
    t.information = text("Information about selected Machine", "Informationen zur ausgewählten Maschine");
    t.name = text("Name", "Bezeichnung");
    t.principle = text("Working Principle", "Funktionsprinzip");
    t.flowAtPressure =
        typed("Suction Capacity at specified Pressure", "Suction Capacity at specified Backpressure",
              "Volumenstrom bei gewähltem Ansaugdruck", "Ansaugvolumenstrom bei gewähltem Gegendruck");
    t.capacityReserve = text("Capacity Reserve", "Reserve/Sicherheit Volumenstrom");
    t.limit = typed("Ultimate Vacuum", "Max. Backpressure", "Endvakuum", "Max. Gegendruck");
    t.limitUnit = t.pressureUnit;
    t.pressureReserve = text("Pressure Difference Reserve", "Reserve/Sicherheit Differenzdruck");
    return t;
}

Message noApplicationDataMessage(Language language) {
    return {Message::Icon::Exclamation, QStringLiteral("Info"),
            language == Language::German
                ? QStringLiteral("Es liegen keine Daten aus den  \nApplikationsberechnungen vor!  ")
                : QStringLiteral("No application data available\nat the moment!  ")};
}

Message programInformation(Language language) {
    const bool de = language == Language::German;
    const QStringList lines =
        de ? QStringList{QStringLiteral("Maschinen-Auswahlprogramm Version ") + QString::fromLatin1(kVersion),
                         QStringLiteral("    "),
                         QStringLiteral("Technische Daten gemäß Gesamtkatalog, Stand 05/2006,"),
                         QStringLiteral("aktualisiert 12/2008,"),
                         QStringLiteral("Änderungen vorbehalten."),
                         QString(),
                         QStringLiteral("Ohne Radialgebläse, Chemiepumpen und Druck-Vakuum-Pumpen."),
                         QStringLiteral("Um alle im Programm enthaltenen Maschinen zu sehen, wählen"),
                         QStringLiteral("Sie im Menü 'Ansicht' den Befehl 'Alle Vakuumpumpen' oder"),
                         QStringLiteral("'Alle Verdichter'."),
                         QString(),
                         QStringLiteral("Die Ausgabe der Berechnungsergebnisse erfolgt unverbindlich"),
                         QStringLiteral("und unter Ausschluss jeglicher Gewährleistung."),
                         QStringLiteral("    "),
                         QStringLiteral("            © 2006–2008 Kestrava. Alle Rechte vorbehalten.")}
           : QStringList{
                 QStringLiteral("Machine Selection Program Version ") + QString::fromLatin1(kVersion),
                 QStringLiteral("    "),
                 QStringLiteral("Technical data according to General Catalogue 05/2006,"),
                 QStringLiteral("updated 12/2008,"),
                 QStringLiteral("subject to alteration."),
                 QString(),
                 QStringLiteral("Radial blowers, chemical pumps and combined vacuum-pressure-machines are"),
                 QStringLiteral("not included. To see a complete list of the machines contained in the "
                                "program, "),
                 QStringLiteral("choose 'View' and 'All vacuum pumps' or 'View' and 'All compressors'."),
                 QString(),
                 QStringLiteral(
                     "Calculation results are provided without any obligation and may not be used"),
                 QStringLiteral("for any contractual purpose."),
                 QStringLiteral("    "),
                 QStringLiteral("            © 2006–2008 Kestrava. All rights reserved.")};
    return {Message::Icon::Information,
            de ? QStringLiteral("Programminformation") : QStringLiteral("Program Information"),
            lines.join(QLatin1Char('\n'))};
}

} // namespace selection
