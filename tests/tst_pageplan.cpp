#include "ui/pageplan.h"

#include <QTest>

using ui::ListToPlan;
using ui::planPages;
using ui::Run;

// Where a print's lists go on past the window: a run below the window on its page where a few
// entries fit, the rest on further pages below the header.
class tst_PagePlan : public QObject {
    Q_OBJECT
private slots:
    void everyEntryInItsBox();
    void belowTheWindowThenFurtherPages();
    void aFewEntriesAtLeastBelowTheWindow();
    void listsOneAfterTheOther();
    void rowsTallerThanAPage();
};

namespace {

// Pages 100 high, the header 10, the window's page taken down to 40; rows 10 high.
constexpr double kHeader = 10;
constexpr double kPage = 100;

} // namespace

void tst_PagePlan::everyEntryInItsBox() {
    const auto pages = planPages({{10, 5, 5, 2}}, kHeader, 40, kPage);
    QVERIFY(pages);
    QCOMPARE(pages->size(), std::size_t(1));
    QVERIFY(pages->front().empty());
}

// 5 of 20 entries in the box; below the window (a row's gap, then caption and heads) room for 3,
// then pages of 7 under two lines: 5..8 on the window's page, 8..15 and 15..20 after it.
void tst_PagePlan::belowTheWindowThenFurtherPages() {
    const auto pages = planPages({{10, 5, 20, 2}}, kHeader, 40, kPage);
    QVERIFY(pages);
    QCOMPARE(pages->size(), std::size_t(3));
    QVERIFY((*pages)[0] == (std::vector<Run>{{0, 5, 8, 50}}));
    QVERIFY((*pages)[1] == (std::vector<Run>{{0, 8, 15, 10}}));
    QVERIFY((*pages)[2] == (std::vector<Run>{{0, 15, 20, 10}}));
}

// Room for two entries below the window: too few for a run, which starts on the next page; one
// entry left fits where it is.
void tst_PagePlan::aFewEntriesAtLeastBelowTheWindow() {
    const auto moved = planPages({{10, 5, 10, 2}}, kHeader, 60, kPage);
    QVERIFY(moved);
    QVERIFY((*moved)[0].empty());
    QVERIFY((*moved)[1] == (std::vector<Run>{{0, 5, 10, 10}}));
    const auto stays = planPages({{10, 5, 6, 2}}, kHeader, 60, kPage);
    QVERIFY(stays);
    QCOMPARE(stays->size(), std::size_t(1));
    QVERIFY((*stays)[0] == (std::vector<Run>{{0, 5, 6, 70}}));
}

void tst_PagePlan::listsOneAfterTheOther() {
    const auto pages = planPages({{10, 2, 4, 1}, {10, 1, 3, 0}}, kHeader, 20, kPage);
    QVERIFY(pages);
    QCOMPARE(pages->size(), std::size_t(1));
    QVERIFY((*pages)[0] == (std::vector<Run>{{0, 2, 4, 30}, {1, 1, 3, 70}}));
}

void tst_PagePlan::rowsTallerThanAPage() {
    QVERIFY(!planPages({{200, 1, 3, 1}}, kHeader, 40, kPage));
}

QTEST_APPLESS_MAIN(tst_PagePlan)
#include "tst_pageplan.moc"
