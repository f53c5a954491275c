// The page "Точное решение" after the window's runs: the journalled numbers
// beside the exact ones, why there are none after a failed or cancelled
// run, and the question before a flight predicted to take long.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "ExactPage.h"
#include "ExactPicture.h"
#include "FlightDuration.h"
#include "JournalReading.h"
#include "LocaleNumbers.h"
#include "RunSteps.h"
#include "RunWaiting.h"
#include "WindowFixture.h"

namespace {

QString Cell(const TExactPage& page, int row, int column)
{
    const QTableWidgetItem* item = page.Table->item(row, column);
    return item != nullptr ? item->text() : QString();
}

// The machine's step rate as a test sets it, restored afterwards.
struct TSlowMachine {
    explicit TSlowMachine(Real stepsPerSecond) { SetStepsPerSecond(stepsPerSecond); }
    ~TSlowMachine() { SetStepsPerSecond(0); }
};

} // namespace

class ExactPageTest : public WindowTest {
protected:
    TExactPage& Page() { return *form->ExactPage(); }
};

TEST_F(ExactPageTest, SpeedRunShowsTheJournalledNumbersBesideTheExactOnes)
{
    RunSpeedAndWait(*form);
    const TExactPage& page = Page();
    ASSERT_TRUE(page.Table->isEnabled());
    // Row 0 is the range: the journal's number as the result field shows it.
    EXPECT_EQ(Cell(page, 0, TExactPage::JournalledColumn), form->rangeResult->text());
    EXPECT_EQ(
        Cell(page, 0, TExactPage::RoundBodyColumn), NumberText(page.Comparison()->RoundBody.Range));
    EXPECT_EQ(
        Cell(page, 1, TExactPage::JournalledColumn), NumberText(form->LastFlight().FlightTime));
    EXPECT_EQ(
        Cell(page, 6, TExactPage::JournalledColumn), QString::number(form->LastFlight().StepCount));
    // The round body flies 0,63 % farther than the journalled range.
    EXPECT_TRUE(
        Cell(page, 0, TExactPage::RoundBodyDifferenceColumn).startsWith(QStringLiteral("0,634")))
        << Cell(page, 0, TExactPage::RoundBodyDifferenceColumn).toStdString();
    EXPECT_TRUE(page.Hop->text().startsWith(
        QStringLiteral("Наименьшая скорость для этой дальности (шаровое тело) 49,99")));
    EXPECT_TRUE(page.SpeedsForRange->isHidden());
    EXPECT_GT(page.Picture->ModelPath().size(), 100u);
    EXPECT_EQ(page.Picture->RoundBodyPath().size(), 200u);
}

TEST_F(ExactPageTest, DistanceRunAddsTheSpeedsForTheRequestedRange)
{
    RunDistanceAndWait(*form);
    const TExactPage& page = Page();
    ASSERT_TRUE(page.Table->isEnabled());
    EXPECT_FALSE(page.SpeedsForRange->isHidden());
    EXPECT_TRUE(page.SpeedsForRange->text().startsWith(
        QStringLiteral("Скорость для запрошенной дальности 5000 м. при угле 45 град.: по шагам ")
        + form->speedResult->text()))
        << page.SpeedsForRange->text().toStdString();
}

// Almost level at 230 m/s the round body's orbit stays above a contact
// 100 km down, which the model falls to: the model's path alone.
TEST_F(ExactPageTest, RoundBodyThatDoesNotComeDownHasNoPath)
{
    form->speedEdit->setText(QStringLiteral("230"));
    form->angleEdit->setText(QStringLiteral("1"));
    form->contactHeightEdit->setText(QStringLiteral("-100000"));
    RunSpeedAndWait(*form);
    const TExactPage& page = Page();
    ASSERT_TRUE(page.Table->isEnabled());
    ASSERT_EQ(page.Comparison()->RoundBody.Outcome, TExactOutcome::Orbits);
    EXPECT_GT(page.Picture->ModelPath().size(), 100u);
    EXPECT_TRUE(page.Picture->RoundBodyPath().empty());
}

TEST_F(ExactPageTest, FailedRunShowsWhyInsteadOfNumbers)
{
    RunSpeedAndWait(*form);
    form->contactHeightEdit->setText(QStringLiteral("3000"));
    RunSpeedAndWait(*form);
    const TExactPage& page = Page();
    EXPECT_FALSE(page.Table->isEnabled());
    EXPECT_EQ(Cell(page, 0, TExactPage::JournalledColumn), QString());
    EXPECT_TRUE(page.Status->text().startsWith(QStringLiteral("Расчет не удался")));
    EXPECT_TRUE(page.Picture->ModelPath().empty());
    EXPECT_TRUE(page.Hop->text().isEmpty());
}

TEST_F(ExactPageTest, LongFlightIsAskedAboutAndNoEndsItAsCancelDoes)
{
    const TSlowMachine slow(10);
    dialogs.yesNoAnswers = { false };
    RunSpeedAndWait(*form);
    // The flight and its traced repeat for the chart: 2 × 11166 steps.
    EXPECT_EQ(dialogs.Texts(TFakeDialogs::Kind::InformationYesNo),
        QStringList { QStringLiteral("Расчет займет около 37 мин. Продолжить?") });
    EXPECT_EQ(JournalLines(form->journal).constLast(), RunSteps::CancelledText);
    EXPECT_TRUE(form->rangeResult->text().isEmpty());
    EXPECT_TRUE(Page().Status->text().startsWith(QStringLiteral("Расчет отменен")));

    dialogs.yesNoAnswers = { true };
    RunSpeedAndWait(*form);
    EXPECT_EQ(dialogs.Texts(TFakeDialogs::Kind::InformationYesNo).size(), 2);
    EXPECT_EQ(form->rangeResult->text(), NumberText(form->LastFlight().Range));
    EXPECT_TRUE(Page().Table->isEnabled());
}

TEST_F(ExactPageTest, ShortFlightIsNotAskedAbout)
{
    RunSpeedAndWait(*form);
    EXPECT_TRUE(dialogs.Texts(TFakeDialogs::Kind::InformationYesNo).isEmpty());
}
