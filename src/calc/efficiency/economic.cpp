#include "calc/efficiency/economic.h"

#include "calc/framework/refusal.h"
#include "core/numbers.h"
#include "core/steps.h"

#include <QStringList>

#include <array>
#include <cmath>
#include <optional>

namespace calc {

namespace {

// The fields of the two solutions, solution 1 first.
struct SolutionFields {
    const char* type;
    const char* invest;
    const char* consumption;
    const char* interval;
    const char* price;
    const char* energyCost;
    const char* services;
    const char* serviceCost;
    const char* total;
};
constexpr std::array<SolutionFields, 2> kSolutions{{
    {"type1box", "invest1box", "consumption1box", "sinterval1box", "sprice1box", "ecost1", "snum1", "scost1",
     "tco1"},
    {"type2box", "invest2box", "consumption2box", "sinterval2box", "sprice2box", "ecost2", "snum2", "scost2",
     "tco2"},
}};

// The numbers of one solution, read in single precision.
struct SolutionValues {
    float invest = 0;      // EUR
    float consumption = 0; // kW
    float interval = 0;    // h between services
    float price = 0;       // EUR per service
};

// The monthly arrays the window keeps, month m at index m - 1.
using Monthly = std::array<double, kMaxMonths>;
struct MonthlyArrays {
    std::array<Monthly, 2> energyCost; // EUR, per solution
    std::array<Monthly, 2> serviceCost;
    Monthly discount;
    Monthly saving;       // EUR
    Monthly presentValue; // EUR
};
constexpr std::array<const char*, 7> kArrays{"energy1",  "service1", "energy2",     "service2",
                                             "discount", "saving",   "presentvalue"};

void keep(Form& f, const MonthlyArrays& a) {
    const std::array<const Monthly*, 7> arrays{&a.energyCost[0],  &a.serviceCost[0], &a.energyCost[1],
                                               &a.serviceCost[1], &a.discount,       &a.saving,
                                               &a.presentValue};
    for (std::size_t i = 0; i < arrays.size(); ++i) {
        std::vector<double>& kept = f.keptArray(kArrays[i], kMaxMonths);
        std::copy(arrays[i]->begin(), arrays[i]->end(), kept.begin());
    }
}

// Every month of the seven arrays at 0.
void clear_field(MonthlyArrays& arrays) {
    arrays = {};
}

// A label's number, as the computation reads it back; nullopt when it cannot be read.
std::optional<double> shown(const Form& f, const char* label) {
    return num::read(f.text(label), f.locale());
}

// The value of a label that could be read; a step that needs one that could not fails.
double need(const std::optional<double>& value) {
    if (!value) throw StepFailure();
    return *value;
}

// Whether one of the service hours k * interval, k = 1 ... count, falls into the month (a, b].
// Months with running hours (a < b) run forward, so the first service hour after a month's start
// never moves back: `next` carries it, as k, from one month to the next.
bool serviced(double a, double b, double interval, double count, double& next) {
    if (!(interval > 0) || !(a < b)) return false;
    while (next <= count && next * interval <= a)
        ++next;
    return next <= count && next * interval <= b;
}

// The cash-flow table's columns, each a value cut to whole cents.
QString field(double value, const QLocale& locale) {
    return num::text(checked::finite(std::floor(checked::finite(100 * value)) * 0.01), locale)
        .leftJustified(11);
}

QString header(const Form& f) {
    return f.german() ? QStringLiteral("Periode     Energie(1) Service(1) Energie(2) Service(2) Profit(2)")
                      : QStringLiteral("period      energy(1)  service(1) energy(2)  service(2) saving(2)");
}

const MessageStyle kEconomicStyle{Message::Icon::Information, QStringLiteral("Info")};

// What the payback month shows where the savings never make up for the additional investment.
const Bilingual kNotPaidBack{"nicht innerhalb der Nutzungsdauer", "not within the useful life"};

Message notFoundMessage(const Form& f) {
    const QStringList lines{QStringLiteral("  "),
                            f.german() ? QStringLiteral("Interner Zinssatz nicht gefunden!   ")
                                       : QStringLiteral("Internal rate of return (IRR) not found!   "),
                            QStringLiteral("   "), QString(17, QLatin1Char(' '))};
    return {kEconomicStyle.icon, kEconomicStyle.title, lines.join(QLatin1Char('\n'))};
}

Message programInformation(const Form& f) {
    const QStringList lines =
        f.german()
            ? QStringList{QStringLiteral("KAMBRIO 1.02    "),
                          QStringLiteral("    "),
                          QStringLiteral(
                              "Berechnungsprogramm zur Bewertung der Wirtschaftlichkeit von      "),
                          QStringLiteral("Investitionen im Bereich Vakuumpumpen und Verdichter.    "),
                          QStringLiteral("    "),
                          QStringLiteral(
                              "Der angegebene Zinssatz ist der Nominalzins pro Jahr, die Verzinsung im     "),
                          QStringLiteral("Programm erfolgt monatlich zum Monatsende.    "),
                          QStringLiteral("    "),
                          QStringLiteral(
                              "Die Ausgabe der Berechnungsergebnisse erfolgt unter Ausschluss       "),
                          QStringLiteral("jeglicher Gewährleistung."),
                          QString(),
                          QStringLiteral("© 2006–2008 Kestrava. Alle Rechte vorbehalten.")}
            : QStringList{
                  QStringLiteral("KAMBRIO 1.02    "),
                  QStringLiteral("    "),
                  QStringLiteral(
                      "Calculation program for evaluating the economic efficiency of             "),
                  QStringLiteral(
                      "industrial investments in the field of vacuum pumps and                   "),
                  QStringLiteral("compressors.    "),
                  QStringLiteral("    "),
                  QStringLiteral(
                      "Interest rates indicated are nominal rates per year. Computing            "),
                  QStringLiteral("is carried out with monthly compounding of interest.    "),
                  QStringLiteral("    "),
                  QStringLiteral("Calculation results are provided without any obligation.               "),
                  QString(),
                  QStringLiteral("© 2006–2008 Kestrava. All rights reserved.")};
    return {Message::Icon::Information, QStringLiteral("Program Information"), lines.join(QLatin1Char('\n'))};
}

} // namespace

void clear_input(Form& f) {
    for (const SolutionFields& fields : kSolutions) {
        f.setText(fields.type, QString());
        for (const char* box : {fields.invest, fields.consumption, fields.interval, fields.price})
            f.setText(box, QStringLiteral("0"));
    }
}

bool computeEconomicEfficiency(Form& f, CashFlowTable table) {
    Steps s;

    // The window's variables, read in single precision; beyond its range a text is as unreadable.
    QStringList unreadable;
    const auto readNumber = [&](const char* field, double divisor = 1) {
        try {
            return checked::single(f.number(field) / divisor);
        } catch (const StepFailure&) {
            unreadable.append(field);
            return 0.0f;
        }
    };
    float years = readNumber("yearsbox");
    const float hours = readNumber("hoursbox");        // running hours per year
    const float price = readNumber("epricebox");       // EUR/kWh
    const float rate = readNumber("interestbox", 100); // nominal rate per year, as a fraction
    std::array<SolutionValues, 2> solution;
    for (std::size_t i = 0; i < kSolutions.size(); ++i) {
        const SolutionFields& fields = kSolutions[i];
        solution[i] = {readNumber(fields.invest), readNumber(fields.consumption), readNumber(fields.interval),
                       readNumber(fields.price)};
    }
    // No result follows from a field that cannot be read: the window names them and shows none.
    if (!unreadable.isEmpty()) {
        f.showMessage(refusal(kEconomicStyle, economicEfficiency(), f, kEnterNumber, unreadable));
        for (const QString& result : economicEfficiency().resultLabels())
            f.setText(result, QString());
        f.clearItems("List1");
        return false;
    }
    auto months = static_cast<int>(f.kept("months")); // kept where the life gives no whole number

    if (years > 10) {
        years = 10;
        f.setText("yearsbox", QStringLiteral("10"));
    }
    // A service interval shorter than a month of running, or none at all, means no servicing.
    const auto monthlyHours = static_cast<float>(hours / 12.0);
    for (std::size_t i = 0; i < kSolutions.size(); ++i)
        if (monthlyHours > solution[i].interval) {
            solution[i].interval = 0;
            f.setText(kSolutions[i].interval, QStringLiteral("0"));
        }
    s.run([&] { months = checked::whole(years * 12.0); }); // 10.5 months count as 10, 7.5 as 8
    float runningHours = 0;                                // over the whole life
    s.run([&] { runningHours = checked::single(double{years} * hours); });

    // Static comparison: energy, services and the total costs of ownership over the life.
    for (std::size_t i = 0; i < kSolutions.size(); ++i) {
        const SolutionFields& fields = kSolutions[i];
        const SolutionValues& v = solution[i];
        s.run([&] {
            f.setNumber(fields.energyCost, checked::single(double{v.consumption} * runningHours * price));
        });
        if (v.interval > 0) {
            s.run(
                [&] { f.setNumber(fields.services, std::floor(checked::divide(runningHours, v.interval))); });
            s.run([&] {
                f.setNumber(fields.serviceCost, checked::finite(f.number(fields.services) * v.price));
            });
        } else {
            f.setText(fields.serviceCost, QStringLiteral("0"));
            f.setText(fields.services, QStringLiteral("0"));
        }
        s.run([&] {
            f.setNumber(fields.total, checked::finite(v.invest + f.number(fields.energyCost) +
                                                      f.number(fields.serviceCost)));
        });
    }
    if (solution[1].invest > solution[0].invest)
        s.run(
            [&] { f.setNumber("invest", checked::single(double{solution[1].invest} - solution[0].invest)); });
    else
        f.setText("invest", QStringLiteral("0"));

    // Dynamic comparison: the monthly savings of solution 2, discounted at month end.
    if (table == CashFlowTable::Build) {
        f.clearItems("List1");
        f.addItem("List1", header(f));
        f.addItem("List1", QString(65, QLatin1Char('=')));
    }
    MonthlyArrays arrays;
    clear_field(arrays);
    float presentValue = 0;
    int payback = 0;

    // The labels the months read, the same for every month.
    const std::optional<double> additional = shown(f, "invest");
    std::array<std::optional<double>, 2> energyCost{};
    std::array<std::optional<double>, 2> services{};
    std::array<double, 2> next{1, 1}; // the first service of each solution not yet passed
    for (std::size_t i = 0; i < kSolutions.size(); ++i) {
        energyCost[i] = shown(f, kSolutions[i].energyCost);
        services[i] = shown(f, kSolutions[i].services);
    }
    const QString monthWord = f.german() ? QStringLiteral("Monat ") : QStringLiteral("month ");

    // A useful life of at most 10 years keeps the months within the arrays.
    Q_ASSERT(months <= kMaxMonths);
    std::array<double, 2> energy{};  // EUR per month
    std::array<double, 2> service{}; // EUR per month
    float start = 0;                 // the month's running hours since the start of the life
    float end = 0;
    double discount = 0;
    double value = 0; // present value of the month's saving
    for (int m = 1; m <= months; ++m) {
        const auto at = static_cast<std::size_t>(m - 1);
        s.run([&] { start = checked::single(hours / 12.0 * (m - 1)); });
        s.run([&] { end = checked::single(hours / 12.0 * m); });
        for (std::size_t i = 0; i < kSolutions.size(); ++i) {
            s.run([&] { energy[i] = checked::divide(need(energyCost[i]), months); });
            // Several services in one month cost one price.
            if (s.test(
                    [&] { return serviced(start, end, solution[i].interval, need(services[i]), next[i]); }))
                service[i] = solution[i].price;
            else
                service[i] = 0;
            arrays.energyCost[i][at] = energy[i];
            arrays.serviceCost[i][at] = service[i];
        }
        s.run([&] { discount = checked::power(1 + rate / 12.0, -m); });
        const double saving = (energy[0] + service[0]) - (energy[1] + service[1]);
        s.run([&] { value = checked::finite(saving * discount); });
        s.run([&] { presentValue = checked::single(presentValue + value); });
        if (s.test([&] { return presentValue < need(additional); })) payback = m + 1;
        arrays.discount[at] = discount;
        arrays.saving[at] = saving;
        arrays.presentValue[at] = value;

        if (table == CashFlowTable::Build) {
            s.run([&] {
                const QLocale& locale = f.locale();
                f.addItem("List1", (monthWord + QString::number(m) + QLatin1Char(':')).leftJustified(12) +
                                       field(energy[0], locale) + field(service[0], locale) +
                                       field(energy[1], locale) + field(service[1], locale) +
                                       field(saving, locale));
            });
            if (m % 12 == 0) f.addItem("List1", QString(65, QLatin1Char('-')));
        }
    }

    // Both cut, not rounded, to whole cents.
    s.run([&] { f.setNumber("prvbox", std::floor(100.0 * presentValue) / 100); });
    s.run([&] { f.setNumber("npvbox", std::floor(100 * (presentValue - need(additional))) / 100); });
    // Still short of the additional investment after the last month: not paid back within the life.
    if (s.test([&] { return presentValue < need(additional); }))
        f.setText("roibox", kNotPaidBack.in(f.language()));
    else
        f.setText("roibox", QString::number(payback));

    f.kept("months") = months;
    keep(f, arrays);
    return true;
}

void searchInternalRate(Form& f) {
    Steps s;
    const QString typed = f.text("interestbox");
    const auto notFound = [&] {
        f.showMessage(notFoundMessage(f));
        f.setText("interestbox", typed);
        computeEconomicEfficiency(f);
    };
    f.setText("interestbox", QStringLiteral("0"));
    if (!computeEconomicEfficiency(f)) { // the window has said which inputs it cannot read
        f.setText("interestbox", typed);
        return;
    }
    // No rate exists without an additional investment, nor where it does not pay at 0 %.
    if (s.test([&] { return !(f.number("invest") > 0 && f.number("npvbox") > 0); })) {
        notFound();
        return;
    }

    double step = 1000000; // % per year
    for (int pass = 0; pass < 1000; ++pass) {
        s.run([&] { f.setNumber("interestbox", checked::finite(f.number("interestbox") + step)); });
        computeEconomicEfficiency(f, CashFlowTable::Skip);
        if (s.test([&] { return f.number("npvbox") <= 0; })) {
            s.run([&] { f.setNumber("interestbox", f.number("interestbox") - step); });
            step /= 10;
        }
        if (step <= 0.0001) {
            computeEconomicEfficiency(f);
            // The rate found takes the focus, so that a screen reader says it.
            f.focus(QStringLiteral("interestbox"));
            return;
        }
    }
    notFound();
}

const CalculatorDescription& economicEfficiency() {
    static const CalculatorDescription description = [] {
        const Bilingual eur{"EUR", "EUR"};
        const Bilingual hour{"h", "h"};
        const auto label = [](const char* name, Bilingual text) {
            return Cell{Cell::Kind::Label, name, std::move(text)};
        };
        const auto input = [](const char* name) { return Cell{Cell::Kind::Input, name, {}}; };
        const auto machine = [](const char* name) { return Cell{Cell::Kind::Input, name, {}, 24}; };
        const auto result = [](const char* name) { return Cell{Cell::Kind::Result, name, {}}; };
        // A dynamic result: its long caption above, the prefix, field and unit below.
        const auto dynamic = [&eur](const char* captionName, Bilingual caption, const char* field,
                                    const char* prefixName, const char* prefix, const char* unitName) {
            return Row{.captionName = captionName,
                       .caption = std::move(caption),
                       .field = field,
                       .kind = Row::Kind::Result,
                       .unitName = unitName,
                       .unit = unitName ? eur : Bilingual{},
                       .prefixName = prefixName,
                       .prefix = Bilingual{prefix, prefix},
                       .captionAbove = true};
        };

        CalculatorDescription d;
        d.id = "invest";
        d.title = {"KAMBRIO 1.02", "KAMBRIO 1.02"};
        d.menus = {
            {"File",
             {"&Datei", "&File"},
             {{"New", {"Neu", "New Calculation"}, Button::Role::Reopen},
              {},
              {"Print", {"Drucken", "Print Calculation"}, Button::Role::Print},
              {},
              {"End", {"Ende", "End"}, Button::Role::Close}}},
            {"Calculate",
             {"&Berechnen", "&Calculate"},
             {{"InternalReturnRate",
               {"Interner Zinssatz", "Internal Rate of Return (IRR)"},
               Button::Role::Custom,
               searchInternalRate}}},
            {"Info",
             {"?", "?"},
             {{"ProgramInformation",
               {"Programminformation", "Program Information"},
               Button::Role::Custom,
               [](Form& f) { f.showMessage(programInformation(f)); }}}},
        };

        // The payback month, or that there is none within the life.
        Row payback = dynamic("Label37", {"Amortisation in Monat", "return of investment in month:"},
                              "roibox", nullptr, "", nullptr);
        payback.texts = {kNotPaidBack};
        std::vector<Element> right{
            Heading{"Label27", {"Dynamische Berechnung (Kapitalwertmethode)", "dynamic calculation"}},
            dynamic("Label28", {"Mehrinvestition für Lösung 2:", "additional investment for solution 2:"},
                    "invest", "Label29", "I =", "Label30"),
            dynamic("Label31",
                    {"Kapitalwert der Investition (present value of future cash flows)",
                     "present value of future cash flows (savings) based on discounted cash flow analysis:"},
                    "prvbox", "Label32", "PV =", "Label33"),
            dynamic("Label34", {"Nettobarwert der Investition", "net present value of investment:"}, "npvbox",
                    "Label35", "NPV =", "Label36"),
            payback};

        d.elements = {
            // The general inputs, then the two solutions side by side with their static results; the
            // dynamic results to the right.
            Columns{{
                Section{"solutions",
                        {Row{"Label1",
                             {"Nutzungsdauer", "useful life"},
                             "yearsbox",
                             Row::Kind::Input,
                             "Label2",
                             {"Jahre", "years"}},
                         Row{"Label3",
                             {"Betriebsstunden pro Jahr", "running hours per year"},
                             "hoursbox",
                             Row::Kind::Input,
                             "Label4",
                             hour},
                         Row{"Label5",
                             {"Energiekosten", "energy price"},
                             "epricebox",
                             Row::Kind::Input,
                             "Label6",
                             {"EUR/kWh", "EUR/kWh"}},
                         Row{"Label7",
                             {"Zinssatz", "interest rate"},
                             "interestbox",
                             Row::Kind::Input,
                             "Label8",
                             {"% pro Jahr", "% per year"}},
                         Table{"Table1",
                               {
                                   {Cell{},
                                    label("Label9", {"1. Standard- oder existierende Lösung",
                                                     "1. standard or existing solution"}),
                                    label("Label10",
                                          {"2. Verbesserte oder neue Lösung", "2. improved or new solution"}),
                                    Cell{}},
                                   {label("Label11", {"Maschinenbezeichnung", "machine type"}),
                                    machine("type1box"), machine("type2box"), Cell{}},
                                   {label("Label12", {"Anfangsinvestition", "initial investment"}),
                                    input("invest1box"), input("invest2box"), label("Label13", eur)},
                                   {label("Label14", {"Energieverbrauch", "power consumption"}),
                                    input("consumption1box"), input("consumption2box"),
                                    label("Label15", {"kW", "kW"})},
                                   {label("Label16", {"Serviceintervall", "interval between servicing"}),
                                    input("sinterval1box"), input("sinterval2box"), label("Label17", hour)},
                                   {label("Label18", {"Preis je Service", "price for each service"}),
                                    input("sprice1box"), input("sprice2box"), label("Label19", eur)},
                                   {label("Label20", {"Energiekosten", "energy costs"}), result("ecost1"),
                                    result("ecost2"), label("Label21", eur)},
                                   {label("Label22", {"Anzahl Services", "services required"}),
                                    result("snum1"), result("snum2"), Cell{}},
                                   {label("Label23", {"Servicekosten", "service costs"}), result("scost1"),
                                    result("scost2"), label("Label24", eur)},
                                   {label("Label25", {"Summe Kosten (statische Berechnung)",
                                                      "total costs of ownership (static calculation)"}),
                                    result("tco1"), result("tco2"), label("Label26", eur)},
                               }}}},
                Section{"dynamics", std::move(right)},
            }},
            Paragraph{"Label38", {"Cash-flow-Tabelle", "cash flow table"}},
            Columns{{
                Section{"table",
                        {ListBox{"List1", {"Cash-flow-Tabelle", "cash flow table"}, 14, true, 65, 2}}},
                Section{"calculate", {InlineButton{"Rechnen"}}},
            }},
        };
        d.buttons = {{"Rechnen", {"Berechnen", "Calculate"}, Button::Role::Calculate}};
        d.printComputesFirst = true;
        d.calculate = [](Form& f) { computeEconomicEfficiency(f); };
        d.load = [](Form& f) {
            // 3 years of 2000 h at 0.1 EUR/kWh and 5 % a year, in single precision.
            f.setNumber("yearsbox", 3.0f);
            f.setNumber("hoursbox", 2000.0f);
            f.setNumber("epricebox", 0.1f);
            f.setNumber("interestbox", 5.0f);
            clear_input(f);
        };
        return d;
    }();
    return description;
}

} // namespace calc
