// The page "Угол и скорость": the sweep of the window's throw over the
// angle or the speed, computed as a long run; its plots, the check of the
// fields, cancelling, the export as CSV and PNG, and the keyboard.

#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "FieldChecks.h"
#include "RunWaiting.h"
#include "SweepPage.h"
#include "WindowFixture.h"

namespace {

using Kind = TFakeDialogs::Kind;

class SweepPage : public WindowTest {
protected:
    SweepPage()
        : tab(*form->SweepPage())
    {
        form->show();
        form->outputTabs->setCurrentWidget(&tab);
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void Compute()
    {
        tab.ComputeButton->click();
        WaitForRun(*form);
    }

    // The same sweep computed here, one point after another.
    TSweep Sequential(TSweepOver over) const
    {
        const std::optional<TSweepRequest> request = DefaultSweep(form->FieldTexts(), over);
        EXPECT_TRUE(request.has_value());
        TRunControl control;
        return ComputeSweep(*request, control, TTableExecution::Sequential);
    }

    QLineSeries* Series(QChartView* view, const QString& name) const
    {
        for (QAbstractSeries* series : view->chart()->series())
            if (series->name() == name)
                return qobject_cast<QLineSeries*>(series);
        return nullptr;
    }

    TSweepPage& tab;
};

TEST_F(SweepPage, AngleSweepPlotsBothCurvesAndWritesTheBestAngles)
{
    Compute();
    ASSERT_TRUE(tab.Sweep().has_value());
    const TSweep expected = Sequential(TSweepOver::Angle);
    EXPECT_EQ(SweepCsv(*tab.Sweep()), SweepCsv(expected));
    EXPECT_EQ(tab.Sweep()->Points.size(), 90u);

    const QLineSeries* model = Series(tab.CurvesView, QStringLiteral("Модель"));
    const QLineSeries* sphere = Series(tab.CurvesView, QStringLiteral("Шаровое тело"));
    ASSERT_NE(model, nullptr);
    ASSERT_NE(sphere, nullptr);
    EXPECT_EQ(model->count(), 90);
    EXPECT_EQ(sphere->count(), 90);
    // Each point of the model's curve is the speed-mode run's range.
    EXPECT_EQ(model->at(44).y(), double(expected.Points[44].Flight.Range));
    EXPECT_TRUE(tab.Status->text().startsWith(QStringLiteral("Наибольшая дальность: модель ")))
        << tab.Status->text().toStdString();
    EXPECT_TRUE(tab.Status->text().contains(QStringLiteral(" при угле ")));
    EXPECT_EQ(tab.PathsView->chart()->series().size(), 5);

    tab.Quantity->setCurrentIndex(1);
    model = Series(tab.CurvesView, QStringLiteral("Модель"));
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->at(44).y(), double(expected.Points[44].Flight.FlightTime));
}

TEST_F(SweepPage, SpeedSweepRunsFromOneToNineTenthsOfTheFirstCosmicSpeed)
{
    tab.Over->setCurrentIndex(1);
    Compute();
    ASSERT_TRUE(tab.Sweep().has_value());
    const TSweep& sweep = *tab.Sweep();
    EXPECT_EQ(sweep.Request.Over, TSweepOver::Speed);
    EXPECT_EQ(sweep.Points.size(), 100u);
    EXPECT_EQ(sweep.Points.front().Flight.LaunchSpeed, 1);
    EXPECT_EQ(SweepCsv(sweep), SweepCsv(Sequential(TSweepOver::Speed)));
    EXPECT_FALSE(sweep.BestModel.Found) << "a speed sweep names no best angle";
}

TEST_F(SweepPage, OutOfRangeSpeedIsSweptAtTheBoundWithoutABoxOrARewrittenField)
{
    form->speedEdit->setText(QStringLiteral("100000"));
    Compute();
    ASSERT_TRUE(tab.Sweep().has_value());
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(form->speedEdit->text(), QStringLiteral("100000"));
    EXPECT_FALSE(tab.Sweep()->Points.front().Corrections.empty());
    EXPECT_TRUE(tab.Status->text().contains(QStringLiteral("вне допуска")));
}

TEST_F(SweepPage, CancelledSweepKeepsTheEarlierPlots)
{
    tab.ComputeButton->click();
    ASSERT_TRUE(form->RunInProgress());
    EXPECT_FALSE(form->speedRunButton->isEnabled());
    EXPECT_FALSE(tab.ComputeButton->isEnabled());
    form->CancelRun();
    WaitForRun(*form);
    EXPECT_FALSE(tab.Sweep().has_value());
    EXPECT_TRUE(tab.Status->text().startsWith(QStringLiteral("Расчет отменен")));
    EXPECT_TRUE(form->speedRunButton->isEnabled());
}

TEST_F(SweepPage, CopySaveAndImageGiveTheCsvAndThePlots)
{
    EXPECT_FALSE(tab.ImageButton->isEnabled()) << "nothing to save yet";
    Compute();
    const QString csv = SweepCsv(*tab.Sweep());
    tab.CopyButton->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), csv);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    dialogs.fileAnswers
        = { folder.filePath(QStringLiteral("угол")), folder.filePath(QStringLiteral("графики")) };
    tab.SaveButton->click();
    tab.ImageButton->click();
    EXPECT_EQ(dialogs.Texts(Kind::Save),
        QStringList({ "Таблица CSV (*.csv)|*.CSV", "Изображение PNG (*.png)|*.PNG" }));
    QFile file(folder.filePath(QStringLiteral("угол.csv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), csv.toUtf8());
    const QImage image(folder.filePath(QStringLiteral("графики.png")));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.height(), tab.CurvesView->grab().height() + tab.PathsView->grab().height());
    EXPECT_EQ(dialogs.Texts(Kind::Message), QStringList());
}

} // namespace

namespace {

TEST_F(SweepPage, ClosingTheWindowDuringTheSweepStopsItAndEndsCleanly)
{
    tab.ComputeButton->click();
    ASSERT_TRUE(form->RunInProgress());
    dialogs.saveAnswers = { TSaveAnswer::Discard };
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->RunInProgress());
    EXPECT_FALSE(tab.Sweep().has_value());
    EXPECT_TRUE(tab.Status->text().startsWith(QStringLiteral("Расчет отменен")));
    form.reset();
}

} // namespace
