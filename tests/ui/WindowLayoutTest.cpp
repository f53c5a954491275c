// The window at its designed size, grown and shrunk back: the journal and
// the chart take the extra room, the input column stays as designed, and
// the chart is drawn again for its new size.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

#include "DesignedPlaces.h"
#include "Image.h"
#include "RunWaiting.h"
#include "TrajectoryChart.h"
#include "WindowFixture.h"

namespace {

// Runs the event loop until the condition holds. The bound only ends a wait
// that would never end; it is far above what the settling takes, even in a
// sanitizer's build, which runs several times slower.
bool WaitFor(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

class WindowLayout : public WindowTest {
protected:
    WindowLayout() { form->show(); }

    void Grow(QSize growth) { form->resize(DesignedWindowSize + growth); }
};

TEST_F(WindowLayout, ShownAtItsDesignedSizeEveryControlKeepsItsPlace)
{
    QCoreApplication::processEvents();
    EXPECT_EQ(form->size(), DesignedWindowSize);
    ExpectDesignedPlaces(*form);
}

TEST_F(WindowLayout, DesignedSizeIsTheSmallest)
{
    EXPECT_EQ(form->minimumSize(), DesignedWindowSize);
    form->resize(600, 400);
    EXPECT_EQ(form->size(), DesignedWindowSize);
}

TEST_F(WindowLayout, JournalAndChartTakeTheExtraRoom)
{
    const QSize growth(342, 231);
    Grow(growth);
    ExpectDesignedPlaces(*form, growth);
}

TEST_F(WindowLayout, GrowingOnlyInOneDirectionGrowsOnlyThatWay)
{
    Grow(QSize(0, 100));
    ExpectDesignedPlaces(*form, QSize(0, 100));
    Grow(QSize(150, 0));
    ExpectDesignedPlaces(*form, QSize(150, 0));
}

TEST_F(WindowLayout, ShrinkingBackRestoresEveryPlace)
{
    Grow(QSize(500, 300));
    Grow(QSize(0, 0));
    ExpectDesignedPlaces(*form);
}

TEST_F(WindowLayout, ChartIsDrawnAgainForItsNewSizeOnceTheSizeSettles)
{
    RunSpeedAndWait(*form);
    form->outputTabs->setCurrentWidget(form->chartPage);
    const QImage designed = form->chartImage->Picture();
    Grow(QSize(300, 200));
    ASSERT_TRUE(WaitFor([&] { return form->chartImage->PictureSize() == QSize(979, 807); }));
    EXPECT_EQ(form->chart->Geometry().PlotWidth, 979 - 110);
    EXPECT_TRUE(form->chartImage->Picture().pixelColor(500, 400) == ChartSilver
        || form->chartImage->Picture().pixelColor(500, 400) == ChartBackground);

    Grow(QSize(0, 0));
    ASSERT_TRUE(WaitFor([&] { return form->chartImage->PictureSize() == QSize(679, 607); }));
    EXPECT_EQ(form->chartImage->Picture(), designed);
}

TEST_F(WindowLayout, ChartBehindTheJournalIsDrawnAgainWhenShown)
{
    RunSpeedAndWait(*form);
    Grow(QSize(100, 100));
    QCoreApplication::processEvents();
    form->outputTabs->setCurrentWidget(form->chartPage);
    EXPECT_EQ(form->chartImage->PictureSize(), QSize(779, 707));
}

} // namespace
