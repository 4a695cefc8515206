#include "app/application.h"
#include "calc/applications/evacuationendpressure.h"
#include "calc/applications/evacuationtime.h"
#include "calc/applications/pumpdown.h"
#include "calc/applications/suctioncapacity.h"
#include "calctest.h"
#include "catalogue/curves.h"
#include "ui/messages.h"
#include "ui/plotwidget.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <limits>

// The curve plot of the main window follows the list and every clearing of the information area;
// the evacuation windows draw the pump-down curve of what they computed.
class tst_Plots : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void curveFollowsTheList();
    void curveSpeaksTheLanguageAndType();
    void logarithmicBelowOneMillibar();
    void pumpDownCurve_data();
    void pumpDownCurve();
    void pumpDownFollowsTheWindow();
    void suctionCapacityClearedClearsTheCurve();
    void extremeValuesAreDrawn_data();
    void extremeValuesAreDrawn();
    void extremePressuresInTheWindows();

private:
    std::unique_ptr<Application> m_app;
    PlotData plotted() const { return m_app->mainWindow()->findChild<PlotWidget*>("plot")->data(); }
    void search(const QString& flow, const QString& pressure) {
        QWidget* main = m_app->mainWindow();
        main->findChild<QLineEdit*>("vol_ein")->setText(flow);
        main->findChild<QLineEdit*>("druck_ein")->setText(pressure);
        main->findChild<QPushButton*>("Command1")->click();
    }
};

namespace {

std::vector<QPointF> curveOf(const char* name) {
    const catalogue::CurveRecord* record = catalogue::findCurve(kVacuumPump, 50, QString::fromLatin1(name));
    std::vector<QPointF> points;
    for (int i = 0; i < record->points; ++i)
        points.emplace_back(record->p[i], record->v[i]);
    return points;
}

} // namespace

void tst_Plots::init() {
    QLocale::setDefault(english);
    ui::setMessageHandler([](QWidget*, const Message&) {});
    m_app = std::make_unique<Application>();
}

void tst_Plots::cleanup() {
    m_app.reset();
    ui::setMessageHandler({});
}

void tst_Plots::curveFollowsTheList() {
    QVERIFY(plotted().curve.empty()); // nothing selected at start
    search("250", "100");
    auto* list = m_app->mainWindow()->findChild<QListWidget*>("List1");
    QCOMPARE(list->item(0)->text(), QStringLiteral("L 11"));
    PlotData shown = plotted();
    QCOMPARE(shown.curve, curveOf("L 11"));
    QVERIFY(shown.markCurvePoints);
    QCOMPARE(shown.mark, std::optional<QPointF>(QPointF(100, 250)));
    // The band the search accepts: 5 % below to 50 % above the required volume flow.
    QCOMPARE(shown.yBand, (std::optional<std::pair<double, double>>({237.5, 375})));
    QCOMPARE(shown.title, QStringLiteral("Characteristic Curve L 11"));
    list->setCurrentRow(1);
    QCOMPARE(plotted().curve, curveOf(qPrintable(list->item(1)->text())));
    // Any change that clears the information area clears the plot.
    QTest::keyClick(m_app->mainWindow()->findChild<QLineEdit*>("vol_undim"), Qt::Key_0);
    QVERIFY(plotted().curve.empty());
    QCOMPARE(plotted().empty, QStringLiteral("No machine selected"));
}

void tst_Plots::curveSpeaksTheLanguageAndType() {
    QWidget* main = m_app->mainWindow();
    search("250", "100");
    main->findChild<QRadioButton*>("Option6")->click();
    QCOMPARE(plotted().curve, curveOf("L 11")); // the language keeps the machine shown
    QCOMPARE(plotted().xTitle, QStringLiteral("Ansaugdruck  mbar (abs.)"));
    QCOMPARE(plotted().yTitle, QStringLiteral("Ansaugvolumenstrom  m³/h"));
    main->findChild<QRadioButton*>("Option2")->click();
    QVERIFY(plotted().curve.empty());
    QCOMPARE(plotted().xTitle, QStringLiteral("Gegendruck  mbar"));
    main->findChild<QRadioButton*>("Option5")->click();
    QCOMPARE(plotted().xTitle, QStringLiteral("Backpressure  mbar (g)"));
}

void tst_Plots::logarithmicBelowOneMillibar() {
    search("250", "100");
    QVERIFY(!plotted().logX); // L 11 ends at 33 mbar
    search("17", "5");
    auto* list = m_app->mainWindow()->findChild<QListWidget*>("List1");
    const QList<QListWidgetItem*> found = list->findItems("V 19", Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    list->setCurrentItem(found.first());
    QCOMPARE(plotted().curve.back(), QPointF(0.5, 0));
    QVERIFY(plotted().logX);
}

void tst_Plots::pumpDownCurve_data() {
    QTest::addColumn<double>("volume");
    QTest::addColumn<double>("capacity");
    QTest::addColumn<double>("time");
    QTest::addColumn<double>("end");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<bool>("decades");
    QTest::newRow("1000 l, 50 m³/h, 60 s") << 1000.0 << 50.0 << 60.0 << 434.598 << true << false;
    QTest::newRow("600 s: more than two decades") << 1000.0 << 50.0 << 600.0 << 0.2403695 << true << true;
    QTest::newRow("no result yet") << 1000.0 << 50.0 << 60.0 << 0.0 << false << false;
    QTest::newRow("no volume") << 0.0 << 50.0 << 60.0 << 434.598 << false << false;
    QTest::newRow("no time") << 1000.0 << 50.0 << 0.0 << 1000.0 << false << false;
    QTest::newRow("no suction capacity") << 1000.0 << 0.0 << 60.0 << 500.0 << false << false;
}

void tst_Plots::pumpDownCurve() {
    QFETCH(double, volume);
    QFETCH(double, capacity);
    QFETCH(double, time);
    QFETCH(double, end);
    QFETCH(bool, drawn);
    QFETCH(bool, decades);
    const PlotData plot = calc::pumpDownCurve({volume, 1000.0, capacity, time, end}, Language::English);
    QCOMPARE(!plot.curve.empty(), drawn);
    if (!drawn) return;
    QCOMPARE(plot.curve.front(), QPointF(0, 1000));
    QCOMPARE(plot.curve.back().x(), time);
    // The same formula the window solved: p1 * exp(-S t / V), S in m3/s and V in m3.
    QVERIFY(std::fabs(plot.curve.back().y() - 1000 * std::exp(-capacity / 3600 * time / (volume / 1000))) <
            1e-9);
    QCOMPARE(plot.mark, std::optional<QPointF>(QPointF(time, end)));
    QCOMPARE(plot.logY, decades);
}

void tst_Plots::pumpDownFollowsTheWindow() {
    for (const Setting& setting : settings) {
        QLocale::setDefault(setting.locale);
        CalcWindow* w = m_app->calculators().open(calc::evacuationEndPressure(), setting.language);
        auto* plot = w->findChild<PlotWidget*>("pumpdown");
        QVERIFY(plot);
        QCOMPARE(plot->data().mark, std::optional<QPointF>(QPointF(60, 434.598))); // computed on opening
        type(w->findChild<QLineEdit*>("t"), "600");
        QVERIFY(plot->data().curve.empty()); // the result is cleared, so is the curve
        QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QCOMPARE(plot->data().mark->x(), 600.0);
        QVERIFY(plot->data().logY);
        QCOMPARE(plot->data().yTitle, setting.language == Language::German
                                          ? QStringLiteral("Druck  mbar (abs.)")
                                          : QStringLiteral("pressure  mbar (abs.)"));
        w->close();
    }
    QLocale::setDefault(english);
}

// In the required suction capacity window the suction capacity is the result: typing clears it
// to "0", and a curve of a pump that pumps nothing is no curve of anything computed.
void tst_Plots::suctionCapacityClearedClearsTheCurve() {
    CalcWindow* w = m_app->calculators().open(calc::suctionCapacity(), Language::English);
    auto* plot = w->findChild<PlotWidget*>("pumpdown");
    type(w->findChild<QLineEdit*>("v"), "1000");
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QVERIFY(!plot->data().curve.empty());
    type(w->findChild<QLineEdit*>("p2"), "400");
    QCOMPARE(shownIn(w, "s"), QStringLiteral("0"));
    QVERIFY(plot->data().curve.empty());
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QCOMPARE(plot->data().mark->y(), 400.0);
}

void tst_Plots::extremeValuesAreDrawn_data() {
    constexpr double largest = std::numeric_limits<double>::max();
    constexpr double smallest = std::numeric_limits<double>::denorm_min();
    QTest::addColumn<PlotData>("data");
    PlotData plot;
    plot.curve = {{0, 120}, {600, 60}};
    plot.mark = QPointF(largest, 0);
    QTest::newRow("a mark at the largest double, linear") << plot;
    plot.mark.reset();
    plot.yBand = std::pair{-largest, 150.0};
    QTest::newRow("a band down to the lowest double") << plot;
    plot.yBand.reset();
    plot.curve = {{-largest, -largest}, {largest, largest}};
    QTest::newRow("both ends of the double range") << plot;
    plot.curve = {{0, 0}, {smallest, smallest}};
    QTest::newRow("linear up to the smallest denormal") << plot;
    plot.logY = true;
    plot.curve = {{0, largest}, {1, 1}};
    QTest::newRow("decades up to the largest double") << plot;
    plot.curve = {{0, 1000}, {1, smallest}};
    QTest::newRow("decades down to the smallest denormal") << plot;
    plot.curve = {{0, 1e308}, {1, 1e308}};
    QTest::newRow("one value, the highest decade") << plot;
}

// Rounding an axis outwards to its ticks must neither leave the range of double (where it would
// add ticks without end) nor fall to zero on a logarithmic axis.
void tst_Plots::extremeValuesAreDrawn() {
    QFETCH(PlotData, data);
    PlotWidget plot;
    plot.resize(520, 340);
    plot.setData(data);
    QVERIFY(!plot.grab().isNull());
}

// The values above come from what a user types: a capacity reserve that takes the band to the top
// of the double range on the main window, an end pressure of the smallest denormal in the evacuation time
// window (from a starting pressure low enough that their ratio stays finite).
void tst_Plots::extremePressuresInTheWindows() {
    QWidget* main = m_app->mainWindow();
    main->findChild<QLineEdit*>("volzus_ein")->setText("1e308");
    search("170", "500");
    QVERIFY(!plotted().curve.empty());
    QVERIFY(plotted().yBand->second > 1.69e308);
    QVERIFY(!main->grab().isNull());

    CalcWindow* w = m_app->calculators().open(calc::evacuationTime(), Language::English);
    type(w->findChild<QLineEdit*>("v"), "1000");
    type(w->findChild<QLineEdit*>("p1"), "1e-300");
    type(w->findChild<QLineEdit*>("p2"), "5e-324");
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    auto* plot = w->findChild<PlotWidget*>("pumpdown");
    QVERIFY(plot->data().logY);
    QCOMPARE(plot->data().mark->y(), std::numeric_limits<double>::denorm_min());
    QVERIFY(!w->grab().isNull());
}

QTEST_MAIN(tst_Plots)
#include "tst_plots.moc"
