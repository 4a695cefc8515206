/*
 * Tests what the plots hold and how they draw. On the main window, search() fills the volume flow
 * and pressure fields and clicks Command1, and choose() selects a list entry; the plotted PlotData
 * is then compared with catalogue curve records. Axis ranges and tick labels come from makeScale,
 * pump-down data from calc::pumpDownCurve and from the evacuation windows. Image copies,
 * accessible descriptions, extreme values, label placement and the smallest window size are
 * covered too. init builds a fresh Application under the English locale with a message handler
 * that drops every message, and cleanup destroys it, so each test starts from the opening state.
 */
#include "app/application.h"
#include "calc/applications/evacuation.h"
#include "calc/applications/pumpdown.h"
#include "calctest.h"
#include "catalogue/curves.h"
#include "core/plotscale.h"
#include "ui/messages.h"
#include "ui/plotwidget.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <limits>

// The curve plot of the main window follows the list and every clearing of the information area
// and draws the curve as the evaluation reads it; the evacuation windows draw the pump-down curve
// of what they computed, or say why there is none. Every plot copies itself as an image and reads
// out in words.
class tst_Plots : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void curveFollowsTheList();
    void requiredPointOnlyWithAFlow();
    void curveSpeaksTheLanguageAndType();
    void pressureAxisSpansTheCurve_data();
    void pressureAxisSpansTheCurve();
    void curveDrawnAsInterpolated_data();
    void curveDrawnAsInterpolated();
    void tickLabels_data();
    void tickLabels();
    void pumpDownCurve_data();
    void pumpDownCurve();
    void pumpDownFollowsTheWindow();
    void suctionCapacityClearedClearsTheCurve();
    void copiedAsImage();
    void plotInWords();
    void extremeValuesAreDrawn_data();
    void extremeValuesAreDrawn();
    void extremePressuresInTheWindows();
    void labelsCoverNoCurve();
    void axisTitleFitsAtTheSmallestSize();

private:
    // Created anew in init and destroyed in cleanup for every test function.
    std::unique_ptr<Application> m_app;
    // Finds the main window's plot by its object name "plot".
    PlotWidget* mainPlot() const { return m_app->mainWindow()->findChild<PlotWidget*>("plot"); }
    // Returns a copy of the data at the time of the call, so tests call it again after every
    // change rather than keeping an old copy.
    PlotData plotted() const { return mainPlot()->data(); }
    // Sets both search fields and clicks Command1. curveFollowsTheList relies on the plot then
    // showing the first entry of the resulting list.
    void search(const QString& flow, const QString& pressure) {
        QWidget* main = m_app->mainWindow();
        main->findChild<QLineEdit*>("vol_ein")->setText(flow);
        main->findChild<QLineEdit*>("druck_ein")->setText(pressure);
        main->findChild<QPushButton*>("Command1")->click();
    }
    // Shows a machine of the list.
    void choose(const QString& machine) {
        // The machine must match an item's text exactly and name only one item of the list.
        auto* list = m_app->mainWindow()->findChild<QListWidget*>("List1");
        const QList<QListWidgetItem*> found = list->findItems(machine, Qt::MatchExactly);
        QVERIFY2(found.size() == 1, qPrintable(machine));
        list->setCurrentItem(found.first());
    }
};

namespace {

// Looks up the 50 Hz curve of a vacuum pump by machine name. A missing curve aborts the whole test
// run with qFatal, since a reference must be returned.
const catalogue::CurveRecord& record(const QString& name) {
    const catalogue::CurveRecord* found = catalogue::findCurve(kVacuumPump, 50, name);
    if (!found) qFatal("no curve %s", qPrintable(name));
    return *found;
}

// Builds the plotted form of a catalogue curve: pressure p[i] as x and volume flow v[i] as y, for
// the first r.points entries.
std::vector<QPointF> curveOf(const QString& name) {
    const catalogue::CurveRecord& r = record(name);
    std::vector<QPointF> points;
    for (int i = 0; i < r.points; ++i)
        points.emplace_back(r.p[i], r.v[i]);
    return points;
}

// Returns the first mark with the symbol, or nullptr if there is none. The pointer points into
// plot.marks, so the PlotData must outlive it.
const PlotMark* markOf(const PlotData& plot, PlotMark::Symbol symbol) {
    for (const PlotMark& mark : plot.marks)
        if (mark.symbol == symbol) return &mark;
    return nullptr;
}

// Distance of a point from a polyline.
double distance(QPointF point, const std::vector<QPointF>& line) {
    // Starts at infinity, which is also the result for a line with fewer than two points.
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const QPointF a = line[i];
        const QPointF d = line[i + 1] - a;
        const double length2 = QPointF::dotProduct(d, d);
        // Projects the point onto the segment and clamps to its ends; a segment of zero length
        // uses its start. For the point (1, 1) and the segment (0, 0) to (2, 0): t = 2 / 4 = 0.5,
        // the foot is (1, 0), and the distance is 1.
        const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(point - a, d) / length2, 0.0, 1.0) : 0;
        const QPointF off = point - (a + t * d);
        nearest = std::min(nearest, std::hypot(off.x(), off.y()));
    }
    return nearest;
}

} // namespace

// Sets the English locale before the Application exists, so it opens with English number forms.
void tst_Plots::init() {
    QLocale::setDefault(english);
    ui::setMessageHandler([](QWidget*, const Message&) {});
    m_app = std::make_unique<Application>();
}

// The Application is destroyed while the silent message handler is still installed; only then is
// the handler cleared.
void tst_Plots::cleanup() {
    m_app.reset();
    ui::setMessageHandler({});
}

// Nothing is plotted until a machine is selected; after the search, the first list entry L 11 is
// plotted with its catalogue points.
void tst_Plots::curveFollowsTheList() {
    QVERIFY(!plotted().hasCurve()); // nothing selected at start
    QCOMPARE(plotted().empty, QStringLiteral("No machine selected"));
    search("250", "100");
    auto* list = m_app->mainWindow()->findChild<QListWidget*>("List1");
    QCOMPARE(list->item(0)->text(), QStringLiteral("L 11"));
    const PlotData shown = plotted();
    QCOMPARE(shown.title, QStringLiteral("Characteristic Curve L 11, 50 Hz"));
    QCOMPARE(shown.curves.size(), std::size_t(1));
    QCOMPARE(shown.curves[0].points, curveOf("L 11"));
    QVERIFY(shown.curves[0].markPoints);
    // The required point, the machine's own point as the information area shows it, and the band
    // the search accepts (5 % below to 50 % above the required volume flow) as a bar at p.
    const PlotMark* required = markOf(shown, PlotMark::Symbol::Cross);
    QVERIFY(required);
    // The required point, at pressure 100 mbar and flow 250 m³/h.
    QCOMPARE(required->at, QPointF(100, 250));
    const PlotMark* machine = markOf(shown, PlotMark::Symbol::Dot);
    QVERIFY(machine);
    QCOMPARE(machine->at, QPointF(100, 318));
    QCOMPARE(machine->label, shownIn(m_app->mainWindow(), "v") + " m³/h");
    // The accepted band for 250 m³/h runs from 250 · 0.95 = 237.5 to 250 · 1.5 = 375, at a
    // pressure of 100.
    QCOMPARE(shown.bar, (std::optional<PlotBar>(PlotBar{100, 237.5, 375, "accepted range"})));
    // Selecting another row redraws the plot with that machine's curve.
    list->setCurrentRow(1);
    QCOMPARE(plotted().curves[0].points, curveOf(list->item(1)->text()));
    // Any change that clears the information area clears the plot.
    QTest::keyClick(m_app->mainWindow()->findChild<QLineEdit*>("vol_undim"), Qt::Key_0);
    QVERIFY(!plotted().hasCurve());
    QVERIFY(plotted().marks.empty());
}

// All Vacuum Pumps searches with a volume flow of 0: nothing is required, so no point and no band;
// the machine's own point stays.
void tst_Plots::requiredPointOnlyWithAFlow() {
    // The machine's dot sits at 1000 mbar with the flow of the curve's first point.
    m_app->mainWindow()->findChild<QAction*>("AlleVakuumpumpen")->trigger();
    const PlotData shown = plotted();
    QVERIFY(shown.hasCurve());
    QVERIFY(!markOf(shown, PlotMark::Symbol::Cross));
    QVERIFY(!shown.bar);
    const PlotMark* machine = markOf(shown, PlotMark::Symbol::Dot);
    QVERIFY(machine);
    QCOMPARE(machine->at, QPointF(1000, curveOf(m_app->mainWindow()->search().machine).front().y()));
}

// Option6 switches to German and Option5 back to English. Option4 gives 60 Hz curves once searched
// again. Option2 gives a backpressure axis and no curve.
void tst_Plots::curveSpeaksTheLanguageAndType() {
    QWidget* main = m_app->mainWindow();
    search("250", "100");
    main->findChild<QRadioButton*>("Option6")->click();
    QCOMPARE(plotted().curves[0].points, curveOf("L 11")); // the language keeps the machine shown
    QCOMPARE(plotted().title, QStringLiteral("Kennlinie L 11, 50 Hz"));
    QCOMPARE(plotted().x.title, QStringLiteral("Ansaugdruck  mbar (abs.)"));
    QCOMPARE(plotted().y.title, QStringLiteral("Ansaugvolumenstrom  m³/h"));
    QCOMPARE(plotted().bar->name, QStringLiteral("zulässiger Bereich"));
    main->findChild<QRadioButton*>("Option4")->click();
    search("250", "100");
    QCOMPARE(plotted().title, "Kennlinie " + m_app->mainWindow()->search().machine + ", 60 Hz");
    main->findChild<QRadioButton*>("Option2")->click();
    QVERIFY(!plotted().hasCurve());
    QCOMPARE(plotted().x.title, QStringLiteral("Gegendruck  mbar"));
    main->findChild<QRadioButton*>("Option5")->click();
    QCOMPARE(plotted().x.title, QStringLiteral("Backpressure  mbar (g)"));
}

// Decades marks a logarithmic pressure axis. Lowest and highest are the scale's ends after
// rounding outwards to its ticks, for example 515 to 500 on a linear axis, or 33 to 20 on decades.
void tst_Plots::pressureAxisSpansTheCurve_data() {
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<bool>("decades");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::newRow("side-channel blower, 515 to 1000 mbar") << "G 32"
                                                           << "350"
                                                           << "800" << false << 500.0 << 1000.0;
    QTest::newRow("liquid ring pump, 33 to 1000 mbar") << "L 11"
                                                       << "250"
                                                       << "100" << true << 20.0 << 1000.0;
    QTest::newRow("rotary vane pump, 0.5 to 1000 mbar") << "V 19"
                                                        << "17"
                                                        << "5" << true << 0.5 << 1000.0;
}

// Builds the scale as the widget would, from the plotted x values, the plot's x axis and the
// current default locale.
void tst_Plots::pressureAxisSpansTheCurve() {
    QFETCH(QString, machine);
    QFETCH(QString, flow);
    QFETCH(QString, pressure);
    QFETCH(bool, decades);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    search(flow, pressure);
    choose(machine);
    QCOMPARE(plotted().x.logarithmic, decades);
    const PlotScale scale = makeScale(plotted().xValues(), plotted().x, QLocale());
    QCOMPARE(scale.lo, lowest);
    QCOMPARE(scale.hi, highest);
}

void tst_Plots::curveDrawnAsInterpolated_data() {
    QTest::addColumn<QString>("machine");
    QTest::addColumn<bool>("bent"); // straight lines between the points would be off by a pixel
    QTest::newRow("V 26, 0.1 to 1000 mbar") << "V 26" << true;
    QTest::newRow("V 19, 0.5 to 1000 mbar") << "V 19" << true;
    QTest::newRow("L 11, 33 to 1000 mbar") << "L 11" << true;
    QTest::newRow("G 32, linear axis") << "G 32" << false;
}

// On a plot 600 by 400 pixels, every pressure of the curve, evaluated by linear interpolation
// between its points, lies within a tenth of a pixel of the drawn line.
void tst_Plots::curveDrawnAsInterpolated() {
    QFETCH(QString, machine);
    QFETCH(bool, bent);
    // The All Vacuum Pumps action fills the list, so any catalogue machine can be chosen.
    m_app->mainWindow()->findChild<QAction*>("AlleVakuumpumpen")->trigger();
    choose(machine);
    const PlotData plot = plotted();
    const PlotScale x = makeScale(plot.xValues(), plot.x, QLocale());
    const PlotScale y = makeScale(plot.yValues(), plot.y, QLocale());
    // Maps a data point onto a 600 by 400 pixel area, with y flipped so that larger flows lie
    // higher. Values the scale does not place give nullopt.
    const auto place = [&](QPointF p) -> std::optional<QPointF> {
        if (!x.places(p.x()) || !y.places(p.y())) return std::nullopt;
        return QPointF(600 * x.share(p.x()), 400 - 400 * y.share(p.y()));
    };
    // Traces the curve with a tolerance of 0.1 pixel; the curve must come out as one unbroken
    // polyline.
    const std::vector<std::vector<QPointF>> drawn = tracePolylines(plot.curves[0].points, place, 0.1);
    QCOMPARE(drawn.size(), std::size_t(1));
    // For comparison, the catalogue points joined by straight lines in pixel space.
    std::vector<QPointF> straight;
    for (const QPointF& point : plot.curves[0].points)
        straight.push_back(*place(point));
    const catalogue::CurveRecord& r = record(machine);
    double worst = 0;
    double worstStraight = 0;
    // Samples every segment at 401 evenly spaced pressures and interpolates the flow linearly in
    // data space. On a logarithmic x axis these samples lie on a bent line in pixels.
    for (int i = 0; i + 1 < r.points; ++i)
        for (int k = 0; k <= 400; ++k) {
            const double p = r.p[i] + (r.p[i + 1] - r.p[i]) * k / 400;
            const double v = r.v[i] + (p - r.p[i]) * (r.v[i + 1] - r.v[i]) / (r.p[i + 1] - r.p[i]);
            worst = std::max(worst, distance(*place(QPointF(p, v)), drawn.front()));
            worstStraight = std::max(worstStraight, distance(*place(QPointF(p, v)), straight));
        }
    QVERIFY2(worst <= 0.1 + 1e-9, qPrintable(QString::number(worst)));
    // Straight joins miss by more than a pixel exactly on the rows marked bent, so a log axis
    // needs the traced line and a linear one does not.
    QCOMPARE(worstStraight > 1, bent);
}

void tst_Plots::tickLabels_data() {
    QTest::addColumn<std::vector<double>>("values");
    QTest::addColumn<bool>("decades");
    QTest::addColumn<bool>("fromZero");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<std::vector<double>>("someMinorTicks");
    // Flows from 0 up to 1800 end at 2000 in steps of 500, with minor ticks every 100.
    QTest::newRow("flows from 0") << std::vector<double>{340, 1800} << false << true << english
                                  << QStringList{"0", "500", "1000", "1500", "2000"}
                                  << std::vector<double>{100, 1900};
    QTest::newRow("pressures 515 to 1000")
        << std::vector<double>{515, 1000} << false << false << english
        << QStringList{"500", "600", "700", "800", "900", "1000"} << std::vector<double>{520, 980};
    QTest::newRow("halves, German") << std::vector<double>{0.3, 2.2} << false << true << german
                                    << QStringList{"0,0", "0,5", "1,0", "1,5", "2,0", "2,5"}
                                    << std::vector<double>{0.1, 2.4};
    QTest::newRow("negative and positive")
        << std::vector<double>{-3, 7} << false << false << english
        << QStringList{"-4", "-2", "0", "2", "4", "6", "8"} << std::vector<double>{-3.5, 7.5};
    // Values may come in either order; 0.24 rounds out to 0.2, which is labelled as the start of
    // the axis.
    QTest::newRow("four decades, the start labelled")
        << std::vector<double>{1000, 0.24} << true << false << english
        << QStringList{"0.2", "1", "10", "100", "1000"} << std::vector<double>{0.3, 0.5, 2, 9, 500};
    QTest::newRow("two decades: 1, 2 and 5 labelled")
        << std::vector<double>{33, 1000} << true << false << english
        << QStringList{"20", "50", "100", "200", "500", "1000"} << std::vector<double>{30, 90, 300, 900};
    QTest::newRow("50 to 1000 mbar: every whole multiple a minor tick")
        << std::vector<double>{50, 1000} << true << false << english
        << QStringList{"50", "100", "200", "500", "1000"}
        << std::vector<double>{60, 70, 80, 90, 300, 400, 900};
    QTest::newRow("from 2 mbar, labelled")
        << std::vector<double>{2, 1000} << true << false << english << QStringList{"2", "10", "100", "1000"}
        << std::vector<double>{3, 5, 20, 50, 200, 500};
    QTest::newRow("tenths of a millibar, German")
        << std::vector<double>{0.1, 1000} << true << false << german
        << QStringList{"0,1", "1", "10", "100", "1000"} << std::vector<double>{0.2, 0.5, 0.7, 200};
    // Once the range reaches below 1E-4, every label, including 1000, takes the exponent form.
    QTest::newRow("below 1E-4: every label in the exponent form")
        << std::vector<double>{1e-6, 1000} << true << false << english
        << QStringList{"1E-06", "1E-05", "1E-04", "1E-03", "1E-02",
                       "1E-01", "1E+00", "1E+01", "1E+02", "1E+03"}
        << std::vector<double>{2e-6, 5e2};
}

// Every label of an axis in one form; minor ticks between them, of 1, 2 and 5 on a linear axis and
// every whole multiple of a decade on a logarithmic one, which labels its start.
void tst_Plots::tickLabels() {
    QFETCH(std::vector<double>, values);
    QFETCH(bool, decades);
    QFETCH(bool, fromZero);
    QFETCH(QLocale, locale);
    QFETCH(QStringList, labels);
    QFETCH(std::vector<double>, someMinorTicks);
    // The axis has an empty title and is built from the row's logarithmic and from-zero flags,
    // with the row's locale.
    const PlotScale scale = makeScale(values, PlotAxis{{}, decades, fromZero}, locale);
    QCOMPARE(scale.labels, labels);
    // Each expected minor tick must be matched within a relative 1e-9, which allows for rounding
    // in steps such as 0.1.
    for (const double tick : someMinorTicks)
        QVERIFY2(std::any_of(scale.minorTicks.begin(), scale.minorTicks.end(),
                             [&](double m) { return std::fabs(m - tick) <= 1e-9 * std::fabs(tick); }),
                 qPrintable(QString::number(tick)));
}

// A PumpDown holds what was solved, the volume in litres, the starting and end pressures in mbar,
// the suction capacity in m³/h and the time in s. The first row: 1000 l = 1 m³, and 1000 ·
// exp(−50/3600 · 60 / 1) = 434.598 mbar.
void tst_Plots::pumpDownCurve_data() {
    using Solved = calc::PumpDown::Solved;
    QTest::addColumn<calc::PumpDown>("evacuation");
    // A null QString means a curve is expected.
    QTest::addColumn<QString>("empty"); // the text instead of a curve; empty: a curve
    QTest::addColumn<bool>("decades");
    QTest::addColumn<QString>("timeAxis");
    QTest::addColumn<QString>("label");
    QTest::newRow("1000 l, 50 m³/h, 60 s")
        << calc::PumpDown{Solved::EndPressure, 1000.0, 1000.0, 50.0, 60.0, 434.598} << QString() << false
        << "time  s"
        << "t = 60 s";
    // 124.34 s is 2.0723 min, shown as 2.07 with three significant digits.
    QTest::newRow("124.34 s: three significant digits, as the axes")
        << calc::PumpDown{Solved::EndPressure, 1000.0, 1000.0, 50.0, 124.34, 177.83} << QString() << false
        << "time  min"
        << "t = 2.07 min";
    // Falling from 1000 to about 0.24 mbar is more than a factor of 10, so the pressure axis uses
    // decades.
    QTest::newRow("600 s: decades, in minutes")
        << calc::PumpDown{Solved::EndPressure, 1000.0, 1000.0, 50.0, 600.0, 0.2403695} << QString() << true
        << "time  min"
        << "t = 10 min";
    // One m³/h for 10 h from 1 m³ gives 1000 · exp(−10) = 0.0454 mbar.
    QTest::newRow("10 h, in hours") << calc::PumpDown{Solved::Time, 1000.0, 1000.0, 1.0, 36000.0, 0.0453999}
                                    << QString() << true << "time  h"
                                    << "t = 10 h";
    // A capacity of 3600 · ln 9 m³/h for 1 s on 1 m³ divides the pressure by exactly 9, giving
    // 111.111; that is less than a factor of 10, so the axis stays linear.
    QTest::newRow("falls by less than a factor of 10: linear")
        << calc::PumpDown{Solved::Capacity, 1000.0, 1000.0, 3600 * std::log(9.0), 1.0, 111.111} << QString()
        << false << "time  s"
        << "t = 1 s";
    QTest::newRow("result cleared") << calc::PumpDown{Solved::EndPressure, 1000.0, 1000.0, 50.0, 60.0, 0.0}
                                    << "The pump-down curve appears after the calculation." << false << ""
                                    << "";
    // An unreadable capacity is held as nullopt.
    QTest::newRow("unreadable") << calc::PumpDown{Solved::Time, 1000.0, 1000.0, std::nullopt, 60.0, 500.0}
                                << "The pump-down curve appears after the calculation." << false << ""
                                << "";
    QTest::newRow("no volume") << calc::PumpDown{Solved::Capacity, 0.0, 1000.0, 0.0, 60.0, 500.0}
                               << "No pump-down curve: the volume to evacuate is not greater than 0." << false
                               << ""
                               << "";
    QTest::newRow("negative suction capacity")
        << calc::PumpDown{Solved::EndPressure, 1000.0, 1000.0, -50.0, 60.0, 2300.976}
        << "No pump-down curve: with a negative suction capacity the pressure rises instead of falling."
        << false << ""
        << "";
    QTest::newRow("negative time")
        << calc::PumpDown{Solved::EndPressure, 1000.0, 1000.0, 50.0, -60.0, 2300.976}
        << "No pump-down curve: the evacuation time is negative." << false << ""
        << "";
    // A volume of 100 l pumped from 1000 to 1500 mbar needs the negative capacity given here.
    QTest::newRow("end pressure above the start")
        << calc::PumpDown{Solved::Capacity, 100.0, 1000.0, -2.433, 60.0, 1500.0}
        << "No pump-down curve: the end pressure lies above the starting pressure." << false << ""
        << "";
    QTest::newRow("end pressure equal to the start")
        << calc::PumpDown{Solved::Time, 100.0, 1000.0, 50.0, 0.0, 1000.0}
        << "No pump-down curve: the pressure does not fall (end pressure equal to the starting pressure)."
        << false << ""
        << "";
}

// Checks the curve against the formula. The time unit is taken from the axis title's suffix (h,
// min or s) and used to turn the last x back into seconds. The mark sits at the given time and end
// pressure rather than at a recomputed value.
void tst_Plots::pumpDownCurve() {
    QFETCH(calc::PumpDown, evacuation);
    QFETCH(QString, empty);
    QFETCH(bool, decades);
    QFETCH(QString, timeAxis);
    QFETCH(QString, label);
    const PlotData plot = calc::pumpDownCurve(evacuation, Language::English, english);
    QCOMPARE(plot.empty, empty);
    QCOMPARE(plot.hasCurve(), empty.isEmpty());
    QVERIFY(plot.description.contains(empty));
    if (!plot.hasCurve()) return;
    const double perUnit = timeAxis.endsWith(" h") ? 3600 : timeAxis.endsWith("min") ? 60 : 1;
    const std::vector<QPointF>& curve = plot.curves[0].points;
    // The curve starts at time 0 at the starting pressure of 1000 mbar.
    QCOMPARE(curve.front(), QPointF(0, 1000));
    QCOMPARE(curve.back().x() * perUnit, *evacuation.time);
    // The formula the window solved: p1 * exp(-S t / V), S in m3/s and V in m3.
    const double end =
        1000 * std::exp(-*evacuation.capacity / 3600 * *evacuation.time / (*evacuation.volume / 1000));
    // The end of the curve must match the formula within 1e-6 mbar.
    QVERIFY(std::fabs(curve.back().y() - end) < 1e-9 * 1000);
    QCOMPARE(plot.marks.size(), std::size_t(1));
    QCOMPARE(plot.marks[0].at, QPointF(*evacuation.time / perUnit, *evacuation.end));
    QCOMPARE(plot.marks[0].label, label);
    QCOMPARE(plot.x.title, timeAxis);
    QCOMPARE(plot.y.logarithmic, decades);
}

// Runs under both settings in one Application. Each window is closed before the next opens, so
// that a window is opened afresh for each setting.
void tst_Plots::pumpDownFollowsTheWindow() {
    for (const Setting& setting : settings) {
        QLocale::setDefault(setting.locale);
        CalcWindow* w = m_app->calculators().open(calc::evacuation(calc::PumpDown::Solved::EndPressure),
                                                  setting.language);
        auto* plot = w->findChild<PlotWidget*>("pumpdown");
        QVERIFY(plot);
        // The window computes on opening, so a mark is there before anything is typed.
        QCOMPARE(plot->data().marks.at(0).at, QPointF(60, 434.598)); // computed on opening
        type(w->findChild<QLineEdit*>("t"), "600");
        QVERIFY(!plot->data().hasCurve()); // the result is cleared, so is the curve
        QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        // 600 s is shown as 10 min, so the mark's x is 10.
        QCOMPARE(plot->data().marks.at(0).at.x(), 10.0); // minutes
        QCOMPARE(plot->data().marks.at(0).label, "t = 10 min");
        QVERIFY(plot->data().y.logarithmic);
        QCOMPARE(plot->data().y.title, setting.language == Language::German
                                           ? QStringLiteral("Druck  mbar (abs.)")
                                           : QStringLiteral("pressure  mbar (abs.)"));
        // A negative suction capacity raises the pressure: no curve, and the plot says why.
        type(w->findChild<QLineEdit*>("s"), "-50");
        QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QVERIFY(!plot->data().hasCurve());
        QVERIFY(plot->data().empty.contains(
            setting.language == Language::German ? "negativem Saugvermögen" : "negative suction capacity"));
        w->close();
    }
    QLocale::setDefault(english);
}

// In the required suction capacity window the suction capacity is the result: typing clears it
// to "0", and a curve of a pump that pumps nothing is no curve of anything computed.
void tst_Plots::suctionCapacityClearedClearsTheCurve() {
    // Opened with a volume of 0, so the plot first explains that there is no curve.
    CalcWindow* w =
        m_app->calculators().open(calc::evacuation(calc::PumpDown::Solved::Capacity), Language::English);
    auto* plot = w->findChild<PlotWidget*>("pumpdown");
    QCOMPARE(plot->data().empty, "No pump-down curve: the volume to evacuate is not greater than 0.");
    type(w->findChild<QLineEdit*>("v"), "1000");
    // Once the volume is typed, the message changes to waiting for the calculation.
    QCOMPARE(plot->data().empty, "The pump-down curve appears after the calculation.");
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QVERIFY(plot->data().hasCurve());
    // Typing an end pressure clears the computed capacity to "0", and the curve with it.
    type(w->findChild<QLineEdit*>("p2"), "400");
    QCOMPARE(shownIn(w, "s"), QStringLiteral("0"));
    QVERIFY(!plot->data().hasCurve());
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    // The mark follows the typed end pressure of 400 mbar.
    QCOMPARE(plot->data().marks.at(0).at.y(), 400.0);
    type(w->findChild<QLineEdit*>("p2"), "1400");
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QCOMPARE(plot->data().empty, "No pump-down curve: the end pressure lies above the starting pressure.");
}

// The context menu of every plot, and the main window's File menu, copy the plot as an image at
// twice its size on screen; the command speaks the window's language.
void tst_Plots::copiedAsImage() {
    search("250", "100");
    PlotWidget* plot = mainPlot();
    // One QAction serves both the plot's context menu, through ActionsContextMenu, and the main
    // window's File menu ("Datei").
    QVERIFY(plot->actions().contains(plot->copyAction()));
    QCOMPARE(plot->contextMenuPolicy(), Qt::ActionsContextMenu);
    auto* file = m_app->mainWindow()->findChild<QMenu*>("Datei");
    QVERIFY(file->actions().contains(plot->copyAction()));
    // Clearing the clipboard first ensures the image checked below comes from this copy.
    QGuiApplication::clipboard()->clear();
    plot->copyAction()->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), plot->size() * 2);
    // Not blank: the curve's colour is in it.
    const QColor curve = plot->palette().color(QPalette::Link);
    bool found = false;
    for (int y = 0; y < copied.height() && !found; y += 2)
        for (int x = 0; x < copied.width() && !found; x += 2)
            found = copied.pixelColor(x, y) == curve;
    QVERIFY(found);
    m_app->mainWindow()->findChild<QRadioButton*>("Option6")->click();
    QCOMPARE(plot->copyAction()->text(), QStringLiteral("Diagramm als &Bild kopieren"));
    m_app->mainWindow()->findChild<QRadioButton*>("Option5")->click();
    QCOMPARE(plot->copyAction()->text(), QStringLiteral("Copy Plot as &Image"));

    // This window is opened in German while the main window is back in English, so its command
    // follows its own window's language.
    CalcWindow* w =
        m_app->calculators().open(calc::evacuation(calc::PumpDown::Solved::Time), Language::German);
    auto* pumpdown = w->findChild<PlotWidget*>("pumpdown");
    QCOMPARE(pumpdown->copyAction()->text(), QStringLiteral("Diagramm als &Bild kopieren"));
    pumpdown->copyAction()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->image().size(), pumpdown->size() * 2);
}

// Screen readers get the plot in words: what is plotted, the marked points, the band; or why
// there is no curve.
void tst_Plots::plotInWords() {
    search("250", "100");
    const QString inEnglish = mainPlot()->accessibleDescription();
    QCOMPARE(mainPlot()->accessibleName(), QStringLiteral("Characteristic Curve L 11, 50 Hz"));
    // Each part must appear somewhere in the description. fromUtf8 is needed for the ³ in the
    // literals.
    for (const char* part :
         {"Suction Capacity m³/h against Suction Pressure mbar (abs.) (x axis logarithmic)",
          "points (1000; 340), (800; 340)", "required point: (100; 250)",
          "L 11 at this pressure: (100; 318), 318 m³/h", "accepted range at 100: 237.5 to 375"})
        QVERIFY2(inEnglish.contains(QString::fromUtf8(part)), qPrintable(inEnglish));
    m_app->mainWindow()->findChild<QRadioButton*>("Option6")->click();
    const QString inGerman = mainPlot()->accessibleDescription();
    // Numbers in the German text keep the form "237.5" and the separator ";", as checked.
    for (const char* part : {"Kennlinie L 11, 50 Hz", "über Ansaugdruck", "(x-Achse logarithmisch)",
                             "geforderter Punkt: (100; 250)", "zulässiger Bereich bei 100: 237.5 bis 375"})
        QVERIFY2(inGerman.contains(QString::fromUtf8(part)), qPrintable(inGerman));

    CalcWindow* w =
        m_app->calculators().open(calc::evacuation(calc::PumpDown::Solved::Capacity), Language::English);
    // The description of an empty plot is its kind, "Pump-down curve.", followed by the reason
    // there is no curve.
    QCOMPARE(w->findChild<PlotWidget*>("pumpdown")->accessibleDescription(),
             "Pump-down curve. No pump-down curve: the volume to evacuate is not greater than 0.");
}

void tst_Plots::extremeValuesAreDrawn_data() {
    // The largest finite double and the smallest positive denormal.
    constexpr double largest = std::numeric_limits<double>::max();
    constexpr double smallest = std::numeric_limits<double>::denorm_min();
    QTest::addColumn<PlotData>("data");
    // One PlotData is changed step by step, and each row takes a copy of its state at that moment.
    // Later rows therefore keep the earlier changes, such as a logarithmic y axis once it is set.
    PlotData plot;
    plot.title = "extremes";
    plot.curves = {PlotCurve{"curve", {{0, 120}, {600, 60}}, true}};
    plot.marks = {PlotMark{QPointF(largest, 0), PlotMark::Symbol::Cross, "mark", "a label"}};
    QTest::newRow("a mark at the largest double, linear") << plot;
    plot.marks.clear();
    plot.bar = PlotBar{300, -largest, 150.0, "bar"};
    QTest::newRow("a bar down to the lowest double") << plot;
    plot.bar.reset();
    plot.curves[0].points = {{-largest, -largest}, {largest, largest}};
    QTest::newRow("both ends of the double range") << plot;
    plot.curves[0].points = {{0, 0}, {smallest, smallest}};
    QTest::newRow("linear up to the smallest denormal") << plot;
    // From here on the y axis uses decades.
    plot.y.logarithmic = true;
    plot.curves[0].points = {{0, largest}, {1, 1}};
    QTest::newRow("decades up to the largest double") << plot;
    plot.curves[0].points = {{0, 1000}, {1, smallest}};
    QTest::newRow("decades down to the smallest denormal") << plot;
    plot.curves[0].points = {{0, 1e308}, {1, 1e308}};
    QTest::newRow("one value, the highest decade") << plot;
    // From here on both axes use decades.
    plot.x.logarithmic = true;
    plot.curves[0].points = {{smallest, 1}, {largest, 1000}};
    QTest::newRow("a segment across the whole range of double, on decades") << plot;
}

// Rounding an axis outwards to its ticks must neither leave the range of double (where it would
// add ticks without end) nor fall to zero on a logarithmic axis.
void tst_Plots::extremeValuesAreDrawn() {
    QFETCH(PlotData, data);
    PlotWidget plot;
    // Only checks that painting at screen size and into a twice-sized image completes and gives a
    // picture.
    plot.resize(520, 340);
    plot.setData(data);
    QVERIFY(!plot.grab().isNull());
    QVERIFY(!plot.image(2).isNull());
}

// The values above come from what a user types: a capacity reserve that takes the band to the top
// of the double range on the main window, an end pressure of the smallest denormal in the evacuation time
// window (from a starting pressure low enough that their ratio stays finite).
void tst_Plots::extremePressuresInTheWindows() {
    QWidget* main = m_app->mainWindow();
    // A capacity reserve of 1e308 pushes the band's top above 1.69e308, close to the largest
    // double, and the main window must still paint.
    main->findChild<QLineEdit*>("volzus_ein")->setText("1e308");
    search("170", "500");
    QVERIFY(plotted().hasCurve());
    QVERIFY(plotted().bar->high > 1.69e308);
    QVERIFY(!main->grab().isNull());

    CalcWindow* w =
        m_app->calculators().open(calc::evacuation(calc::PumpDown::Solved::Time), Language::English);
    type(w->findChild<QLineEdit*>("v"), "1000");
    // The starting pressure of 1e-300 keeps the ratio to the denormal end pressure finite; the
    // mark then sits exactly at denorm_min.
    type(w->findChild<QLineEdit*>("p1"), "1e-300");
    type(w->findChild<QLineEdit*>("p2"), "5e-324");
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    auto* plot = w->findChild<PlotWidget*>("pumpdown");
    QVERIFY(plot->data().y.logarithmic);
    QCOMPARE(plot->data().marks.at(0).at.y(), std::numeric_limits<double>::denorm_min());
    QVERIFY(!w->grab().isNull());
}

// A label goes where it covers no line and no point: here the curve runs right above and below
// the point, so the label goes to its left; with every side covered, it covers least.
void tst_Plots::labelsCoverNoCurve() {
    // A 400 by 300 area with a 60 by 14 label for a point at its centre.
    const QRectF area(0, 0, 400, 300);
    const QSizeF size(60, 14);
    const QPointF at(200, 150);
    // A curve through the point, from the lower left to the upper right.
    const std::vector<std::vector<QPointF>> rising{{QPointF(0, 300), QPointF(400, 0)}};
    // Places the label for the point, which lies on the rising curve; the gap of 5 is checked
    // below.
    const QRectF placed = placeLabel(at, size, area, rising, {at}, 5, {}, 16);
    QVERIFY(area.contains(placed));
    // The curve is the line x + y = 300 in these coordinates. All four corners lying on the same
    // side as the label's centre means the label does not cross it.
    for (const QPointF& corner :
         {placed.topLeft(), placed.topRight(), placed.bottomLeft(), placed.bottomRight()})
        QVERIFY2((corner.x() + corner.y() > 300) == (placed.center().x() + placed.center().y() > 300),
                 "the label straddles the curve");
    // Growing the label by 5 on every side still leaves the point outside, so the gap is kept.
    QVERIFY(!placed.adjusted(-5, -5, 5, 5).contains(at));
    // Not on a label placed before.
    const QRectF second = placeLabel(at, size, area, rising, {at}, 5, {placed}, 16);
    // Passing the first label as already placed makes the second avoid it.
    QVERIFY(!second.intersects(placed));
    // Right at the plot's edge it stays inside.
    const QRectF edge = placeLabel(QPointF(398, 2), size, area, {}, {}, 5, {}, 16);
    QVERIFY(area.contains(edge));
}

// At the main window's smallest size the plot is tall enough for its y axis's title.
void tst_Plots::axisTitleFitsAtTheSmallestSize() {
    // English first, then German; the German choice stays set once clicked.
    for (const bool inGerman : {false, true}) {
        if (inGerman) m_app->mainWindow()->findChild<QRadioButton*>("Option6")->click();
        search("100", "500");
        QWidget* main = m_app->mainWindow();
        QApplication::processEvents(); // the layout takes the plot's new needs
        // Shrinks the window to its minimum, then lets the layout settle before the plot area is
        // read.
        main->resize(main->minimumSize());
        QApplication::processEvents();
        PlotWidget* plot = mainPlot();
        const QFontMetricsF metrics(plot->font());
        // The y title's text length must fit within the plot area's height; the message gives both
        // values when it does not.
        QVERIFY2(
            plot->plotArea().height() >= metrics.horizontalAdvance(plotted().y.title),
            qPrintable(QStringLiteral("%1 for %2").arg(plot->plotArea().height()).arg(plotted().y.title)));
    }
}

QTEST_MAIN(tst_Plots)
#include "tst_plots.moc"
