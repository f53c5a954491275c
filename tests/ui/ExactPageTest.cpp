// The page "Точное решение" after the window's runs: the journalled numbers
// beside the exact ones, the differences in percent, the lines below the
// table, the picture of both paths, why there are no numbers after a failed
// or cancelled run, and the question before a flight predicted to take
// long; in Russian and in English, the table at the window's designed size,
// what a screen reader hears, the keyboard's order and the save dialog.

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <initializer_list>
#include <ostream>

#include "ExactPage.h"
#include "ExactPicture.h"
#include "FlightDuration.h"
#include "JournalReading.h"
#include "LocaleNumbers.h"
#include "RunSteps.h"
#include "RunWaiting.h"
#include "ScopedLanguage.h"
#include "WindowFixture.h"

namespace {

QString Cell(const TExactPage& page, int row, int column)
{
    const QTableWidgetItem* item = page.Table->item(row, column);
    return item != nullptr ? item->text() : QString();
}

// 200 m/s at 60° on Vesta: the round body lands 19 % short of the model.
void ThrowSteeply(TMainWindow& form)
{
    form.speedEdit->setText(QStringLiteral("200"));
    form.angleEdit->setText(QStringLiteral("60"));
}

QString AccessibleText(QWidget* widget, QAccessible::Text text)
{
    return QAccessible::queryAccessibleInterface(widget)->text(text);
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
    // The hop over the round body's range, which the line names.
    EXPECT_TRUE(page.Hop->text().startsWith(
        QStringLiteral("Наименьшая скорость для дальности шарового тела %1 м.: 49,99")
            .arg(Cell(page, 0, TExactPage::RoundBodyColumn))))
        << page.Hop->text().toStdString();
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
    // The unit's period ends the sentence.
    EXPECT_TRUE(page.SpeedsForRange->text().endsWith(QStringLiteral(" м./сек.")))
        << page.SpeedsForRange->text().toStdString();
    EXPECT_FALSE(page.SpeedsForRange->text().contains(QStringLiteral("..")));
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
    EXPECT_EQ(page.Hop->text(),
        QStringLiteral("Наименьшая скорость для дальности шарового тела: нет (шаровое тело не "
                       "опускается до высоты контакта)."));
    EXPECT_TRUE(page.Picture->accessibleDescription().contains(
        QStringLiteral("шаровое тело не опускается до высоты контакта -100000 м.")))
        << page.Picture->accessibleDescription().toStdString();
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

// Each difference in fixed notation with ten decimals, however small or
// large (checked against the CSV's values in 40-digit arithmetic); the
// other columns keep the number texts of the journal.
TEST_F(ExactPageTest, DifferencesHaveTheSameFixedNotationInEveryRow)
{
    ThrowSteeply(*form);
    RunSpeedAndWait(*form);
    const TExactPage& page = Page();
    ASSERT_TRUE(page.Table->isEnabled());
    struct TExpectedRow {
        const char* quantity;
        const char* model;
        const char* roundBody;
    };
    const TExpectedRow rows[] = {
        { "range", "0,0000000125", "-19,2482193930" },
        { "flight time", "0,0000000125", "21,6167218102" },
        { "apex height", "0,0000000161", "20,6187541709" },
        { "apex time", "-0,0009437235", "21,6155740694" },
        { "contact speed", "-0,0000000094", "-0,0000000094" },
        { "contact angle", "-0,0000000052", "-0,0000000052" },
        { "steps", "0,0000000000", "" },
    };
    for (int row = 0; row < int(std::size(rows)); ++row) {
        EXPECT_EQ(
            Cell(page, row, TExactPage::ModelDifferenceColumn), QString::fromUtf8(rows[row].model))
            << rows[row].quantity;
        EXPECT_EQ(Cell(page, row, TExactPage::RoundBodyDifferenceColumn),
            QString::fromUtf8(rows[row].roundBody))
            << rows[row].quantity;
    }
    EXPECT_EQ(Cell(page, 0, TExactPage::JournalledColumn), QStringLiteral("195757,798083043"));
    EXPECT_EQ(Cell(page, 0, TExactPage::ModelColumn), QStringLiteral("195757,798107495"));
    EXPECT_EQ(Cell(page, 0, TExactPage::RoundBodyColumn), QStringLiteral("158077,907629059"));
    EXPECT_EQ(Cell(page, 3, TExactPage::ModelColumn), QStringLiteral("978,788990537475"));
}

TEST(ExactPercentText, RoundsToTenDecimalsWithTheLocaleSeparator)
{
    struct TCase {
        const char* name;
        Real percent;
        const char* comma;
        const char* point;
    };
    const TCase cases[] = {
        { "integration error", 1.24909514126182e-8L, "0,0000000125", "0.0000000125" },
        { "round body", -19.248219393027551919L, "-19,2482193930", "-19.2482193930" },
        { "nought", 0, "0,0000000000", "0.0000000000" },
        { "negative, rounds to nought", -4e-11L, "0,0000000000", "0.0000000000" },
        { "negative, rounds to the last decimal", -6e-11L, "-0,0000000001", "-0.0000000001" },
        { "rounds up into the units", 99.99999999996L, "100,0000000000", "100.0000000000" },
        { "thousands", 12345.678901234567L, "12345,6789012346", "12345.6789012346" },
    };
    for (const TCase& c : cases) {
        {
            const TScopedLocale comma(TScopedLocale::Comma());
            EXPECT_EQ(TExactPage::PercentText(c.percent), QString::fromUtf8(c.comma)) << c.name;
        }
        const TScopedLocale point(TScopedLocale::Point());
        EXPECT_EQ(TExactPage::PercentText(c.percent), QString::fromUtf8(c.point)) << c.name;
    }
}

// The picture marks where each path lands, in its colour: the model on its
// flat contact level (drawn there, below the launch level), the round body
// at its conic's end.
TEST_F(ExactPageTest, PictureMarksWhereEachPathLandsOnItsContactLevel)
{
    ThrowSteeply(*form);
    form->contactHeightEdit->setText(QStringLiteral("-20000"));
    form->show();
    form->outputTabs->setCurrentWidget(&Page());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    RunSpeedAndWait(*form);
    TExactPicture& picture = *Page().Picture;
    ASSERT_FALSE(picture.RoundBodyPath().empty());
    const QImage image = picture.grab().toImage();
    const QTransform toScreen = picture.ToScreen();
    const QPoint model = toScreen.map(QPointF(double(form->LastFlight().Range), -20000)).toPoint();
    const QPoint roundBody = toScreen.map(picture.RoundBodyPath().back()).toPoint();
    EXPECT_EQ(image.pixelColor(model), picture.palette().color(QPalette::Highlight));
    EXPECT_EQ(image.pixelColor(roundBody), QColor(220, 90, 40));

    const QColor contactLevel = image.pixelColor(model + QPoint(15, 0));
    EXPECT_GT(contactLevel.green(), contactLevel.red() + 30) << contactLevel.name().toStdString();
    EXPECT_GT(contactLevel.green(), contactLevel.blue() + 30) << contactLevel.name().toStdString();
    const int launchLevel = toScreen.map(QPointF(0, 0)).toPoint().y();
    EXPECT_GT(model.y() - launchLevel, 10);
}

// The page in each language of the program, in the window at its designed
// size (it opens at it) in front.
struct TLanguageCase {
    const char* name;
    QLocale (*locale)();
    const char* suggestedName;
    const char* speedsEnd; // of the line of the speeds for a range
};

void PrintTo(const TLanguageCase& language, std::ostream* out) { *out << language.name; }

const TLanguageCase Languages[] = {
    { "Russian", &TScopedLocale::Comma, "точное решение.csv", " м./сек." },
    { "English", &TScopedLanguage::English, "exact solution.csv", " m/s." },
};

class ExactPageInLanguage : public testing::TestWithParam<TLanguageCase> {
protected:
    ExactPageInLanguage()
    {
        form->show();
        form->outputTabs->setCurrentWidget(&Page());
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    TExactPage& Page() { return *form->ExactPage(); }

    TScopedLanguage language { GetParam().locale() };
    TFakeDialogs dialogs;
    std::unique_ptr<TMainWindow> form = std::make_unique<TMainWindow>();
};

// Every column in sight without scrolling, each number whole; a column the
// user narrows cuts its numbers, and each cut cell tells its whole text in
// its tool tip.
TEST_P(ExactPageInLanguage, TableFitsAtTheDesignedSizeAndCutCellsTellTheirText)
{
    ASSERT_EQ(form->size(), form->minimumSize()) << "the designed size";
    ThrowSteeply(*form);
    RunSpeedAndWait(*form);
    QTableWidget& table = *Page().Table;
    EXPECT_FALSE(table.horizontalScrollBar()->isVisible());
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column) {
            const QTableWidgetItem* item = table.item(row, column);
            const QRect cell = table.visualItemRect(item);
            EXPECT_LE(cell.right(), table.viewport()->width()) << row << " " << column;
            if (column != TExactPage::QuantityColumn) {
                EXPECT_LE(table.fontMetrics().horizontalAdvance(item->text()), cell.width() - 4)
                    << item->text().toStdString();
            }
            EXPECT_EQ(item->toolTip(), QString()) << item->text().toStdString();
        }

    table.horizontalHeader()->resizeSection(TExactPage::RoundBodyDifferenceColumn, 40);
    for (int row = 0; row < table.rowCount(); ++row) {
        const QTableWidgetItem* item = table.item(row, TExactPage::RoundBodyDifferenceColumn);
        EXPECT_EQ(item->toolTip(), item->text()) << row;
        EXPECT_EQ(table.item(row, TExactPage::ModelColumn)->toolTip(), QString()) << row;
    }
}

// A screen reader reads the result lines' own text, the buttons by names
// that hold their visible text, and the picture by what it shows.
TEST_P(ExactPageInLanguage, ScreenReadersHearWhatTheEyeSees)
{
    RunDistanceAndWait(*form);
    TExactPage& page = Page();
    for (QLabel* line : { page.Status, page.Hop, page.SpeedsForRange }) {
        ASSERT_FALSE(line->text().isEmpty());
        EXPECT_EQ(AccessibleText(line, QAccessible::Name), line->text());
    }
    for (QPushButton* button : { page.CopyButton, page.SaveButton })
        EXPECT_TRUE(AccessibleText(button, QAccessible::Name).contains(button->text()))
            << AccessibleText(button, QAccessible::Name).toStdString();

    const QString picture = AccessibleText(page.Picture, QAccessible::Description);
    EXPECT_TRUE(picture.contains(Cell(page, 0, TExactPage::JournalledColumn)))
        << picture.toStdString();
    EXPECT_TRUE(picture.contains(Cell(page, 0, TExactPage::RoundBodyColumn)))
        << picture.toStdString();
    // The scale bar stands for a round length, which the description names.
    const double scale = page.Picture->ScaleLength();
    ASSERT_GT(scale, 0);
    const double mantissa = scale / std::pow(10.0, std::floor(std::log10(scale) + 1e-9));
    EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9
        || std::abs(mantissa - 5) < 1e-9)
        << scale;
    const QString scaleNumber
        = scale >= 1000 ? NumberText(Real(scale) / 1000) : NumberText(Real(scale));
    EXPECT_TRUE(picture.contains(QStringLiteral("— ") + scaleNumber + QStringLiteral(" ")))
        << picture.toStdString();

    // The unit's period ends the line of the speeds for a range, once.
    const QString speeds = page.SpeedsForRange->text();
    EXPECT_TRUE(speeds.endsWith(QString::fromUtf8(GetParam().speedsEnd))) << speeds.toStdString();
    EXPECT_FALSE(speeds.contains(QStringLiteral(".."))) << speeds.toStdString();
}

QWidget* NextByTab()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget();
}

// Tab walks the page as it reads, from its tab (past the tab bar's own
// scroll buttons, where the tabs do not fit): the buttons, then the table.
TEST_P(ExactPageInLanguage, TabWalksThePageInReadingOrder)
{
    RunSpeedAndWait(*form);
    TExactPage& page = Page();
    QTabBar* tabs = form->outputTabs->tabBar();
    tabs->setFocus();
    QWidget* reached = NextByTab();
    while (reached != nullptr && reached->parentWidget() == tabs)
        reached = NextByTab();
    EXPECT_EQ(reached, page.CopyButton);
    EXPECT_EQ(NextByTab(), page.SaveButton);
    EXPECT_EQ(NextByTab(), page.Table);
}

// The save dialog first suggests the page's own file name, then the file
// last saved.
TEST_P(ExactPageInLanguage, SaveDialogSuggestsAFileName)
{
    RunSpeedAndWait(*form);
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString chosen = folder.filePath(QStringLiteral("run.csv"));
    dialogs.fileAnswers = { chosen };
    Page().SaveButton->click();
    Page().SaveButton->click();
    EXPECT_EQ(dialogs.suggestedNames,
        (QStringList { QString::fromUtf8(GetParam().suggestedName), chosen }));
    QFile saved(chosen);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), ExactCsv(*Page().Comparison()).toUtf8());
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ExactPageInLanguage, testing::ValuesIn(Languages),
    [](const testing::TestParamInfo<TLanguageCase>& info) { return std::string(info.param.name); });
