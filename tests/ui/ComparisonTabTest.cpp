// The page "Сравнение тел": the table of the window's throw on every body,
// computed as a long run; its rows against the speed-mode journal, the
// check of the fields, the marks of corrected values, sorting by value,
// choosing a row's body, and the CSV through the clipboard and the file
// dialog.

#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "BodyCatalogue.h"
#include "ComparisonTab.h"
#include "FieldChecks.h"
#include "JournalMemo.h"
#include "LocaleNumbers.h"
#include "QtPrinting.h"
#include "RunWaiting.h"
#include "WindowFixture.h"

namespace {

using Kind = TFakeDialogs::Kind;
using Column = TComparisonTab::TColumn;

// The journal caption of the speed-mode run that holds each column's number.
const std::pair<Column, const char*> JournalCaptions[] = {
    { TComparisonTab::MassColumn, "Масса объекта (кг.)" },
    { TComparisonTab::RadiusColumn, "Средний радиус объекта (м.)" },
    { TComparisonTab::FirstCosmicSpeedColumn, "Первая космическая скорость (м./сек.)" },
    { TComparisonTab::ContactHeightColumn, "Запрошенная высота контакта (м.)" },
    { TComparisonTab::SpeedColumn, "Запрошенная скорость пуска (м./сек.)" },
    { TComparisonTab::FlightTimeColumn, "Полное время полета (сек.)" },
    { TComparisonTab::RangeColumn, "Дальность пуска по горизонтали (м.)" },
    { TComparisonTab::ApexHeightColumn, "Максимальная высота траектории (м.)" },
    { TComparisonTab::ContactSpeedColumn, "Полная скорость контакта с поверхностью (м./сек.)" },
    { TComparisonTab::StepsColumn, "Число участков на траектории" },
};

class ComparisonTab : public WindowTest {
protected:
    ComparisonTab()
        : tab(*form->ComparisonPage())
    {
        form->show();
        form->PageControl2->setCurrentWidget(&tab);
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void Compute()
    {
        tab.ComputeButton->click();
        WaitForRun(*form);
    }

    QString Cell(int row, int column) const
    {
        const QTableWidgetItem* item = tab.Table->item(row, column);
        return item != nullptr ? item->text() : QStringLiteral("<none>");
    }

    // The table's row of catalogue body index, as the table is sorted now.
    int RowOf(int index) const
    {
        for (int row = 0; row < tab.Table->rowCount(); ++row)
            if (Cell(row, TComparisonTab::NumberColumn) == QString::number(index + 1))
                return row;
        return -1;
    }

    void DoubleClick(int row)
    {
        QTableWidget* table = tab.Table;
        table->scrollToItem(table->item(row, TComparisonTab::BodyColumn));
        const QRect place = table->visualItemRect(table->item(row, TComparisonTab::BodyColumn));
        ASSERT_TRUE(table->viewport()->rect().contains(place.center()));
        // A double click as the platform delivers it: a click, then the
        // second press as a double click, then its release.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, place.center());
    }

    // The value of a caption = value line of the journal's last run.
    QString JournalValue(const char* caption) const
    {
        const QString start = QString::fromUtf8(caption) + QStringLiteral(" = ");
        const QStringList lines = JournalLines(form->MemReport);
        for (auto line = lines.crbegin(); line != lines.crend(); ++line)
            if (line->startsWith(start))
                return line->mid(start.size());
        return QStringLiteral("<not journalled>");
    }

    TComparisonTab& tab;
};

TEST_F(ComparisonTab, DefaultsGiveEveryBodyAndTheSpeedModesNumbers)
{
    const TRunFields before = form->FieldTexts();
    Compute();
    ASSERT_EQ(tab.Table->rowCount(), AstCount);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(form->FieldTexts().RequestedSpeed, before.RequestedSpeed);
    EXPECT_EQ(form->FieldTexts().Angle, before.Angle);
    EXPECT_EQ(form->FieldTexts().ContactHeight, before.ContactHeight);
    EXPECT_EQ(JournalLines(form->MemReport).size(), 1) << "the table journals nothing";
    for (int index = 0; index < AstCount; ++index) {
        EXPECT_EQ(Cell(index, TComparisonTab::BodyColumn),
            QString::fromStdString(Asts[index].Name).trimmed());
        EXPECT_EQ(Cell(index, TComparisonTab::OutcomeColumn), QStringLiteral("Полет выполнен"));
    }

    RunSpeedAndWait(*form);
    for (const auto& [column, caption] : JournalCaptions) {
        SCOPED_TRACE(caption);
        EXPECT_EQ(Cell(0, column), JournalValue(caption));
    }
    EXPECT_TRUE(Cell(0, TComparisonTab::MassColumn).contains(u',')) << "the locale's separator";
}

TEST_F(ComparisonTab, FieldThatIsNotANumberStopsWithTheOneMessage)
{
    form->edtUpDn->setText(QStringLiteral("abc"));
    tab.ComputeButton->click();
    EXPECT_FALSE(form->RunInProgress());
    EXPECT_EQ(dialogs.Texts(Kind::Message), QStringList { "Не могу преобразовать в цифру" });
    EXPECT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(form->edtUpDn->palette().color(QPalette::Base),
        QColor(ErrorColorRed, ErrorColorGreen, ErrorColorBlue));
    EXPECT_EQ(tab.Table->rowCount(), 0);

    form->edtUpDn->setText(QStringLiteral("0"));
    Compute();
    EXPECT_EQ(form->edtUpDn->palette().color(QPalette::Base),
        QApplication::palette(form->edtUpDn).color(QPalette::Base));
    EXPECT_EQ(tab.Table->rowCount(), AstCount);
}

TEST_F(ComparisonTab, RunControlsWaitWhileTheRowsAreComputed)
{
    tab.ComputeButton->click();
    ASSERT_TRUE(form->RunInProgress());
    for (QWidget* control : std::initializer_list<QWidget*> {
             tab.ComputeButton, tab.CopyButton, form->btnRunSpeed, form->edtRqSpeed, form->cbbAst })
        EXPECT_FALSE(control->isEnabled()) << control->accessibleName().toStdString();
    WaitForRun(*form);
    for (QWidget* control : std::initializer_list<QWidget*> {
             tab.ComputeButton, tab.CopyButton, tab.SaveButton, form->btnRunSpeed })
        EXPECT_TRUE(control->isEnabled()) << control->accessibleName().toStdString();
}

TEST_F(ComparisonTab, CorrectedSpeedAndContactHeightAreMarked)
{
    form->edtRqSpeed->setText(QStringLiteral("300"));
    Compute();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(form->edtRqSpeed->text(), QStringLiteral("300"));
    for (int index = 0; index < AstCount; ++index) {
        SCOPED_TRACE(index);
        const QTableWidgetItem* speed = tab.Table->item(index, TComparisonTab::SpeedColumn);
        const bool corrected = tab.Rows()[index].Flight.FirstCosmicSpeed * 0.9L < 300;
        EXPECT_EQ(!speed->icon().isNull(), corrected);
        EXPECT_EQ(speed->toolTip().contains(QStringLiteral("Скорость пуска")), corrected);
        EXPECT_TRUE(tab.Table->item(index, TComparisonTab::ContactHeightColumn)->icon().isNull());
    }
}

TEST_F(ComparisonTab, NumbersSortByValue)
{
    Compute();
    tab.Table->horizontalHeader()->setSortIndicator(
        TComparisonTab::RangeColumn, Qt::AscendingOrder);
    Real previous = 0;
    for (int row = 0; row < tab.Table->rowCount(); ++row) {
        Real range = 0;
        ASSERT_TRUE(TextToNumber(Cell(row, TComparisonTab::RangeColumn), range));
        EXPECT_LE(previous, range) << "row " << row;
        previous = range;
    }
    tab.Table->horizontalHeader()->setSortIndicator(
        TComparisonTab::NumberColumn, Qt::AscendingOrder);
    EXPECT_EQ(Cell(9, TComparisonTab::NumberColumn), QStringLiteral("10"));
}

TEST_F(ComparisonTab, RowsWithoutAValueStayLastInEitherOrder)
{
    form->edtUpDn->setText(QStringLiteral("5000")); // the small bodies' flights fail
    Compute();
    for (const Qt::SortOrder order : { Qt::AscendingOrder, Qt::DescendingOrder }) {
        tab.Table->horizontalHeader()->setSortIndicator(TComparisonTab::RangeColumn, order);
        int firstEmpty = tab.Table->rowCount();
        for (int row = 0; row < tab.Table->rowCount(); ++row)
            if (Cell(row, TComparisonTab::RangeColumn).isEmpty()) {
                firstEmpty = row;
                break;
            }
        ASSERT_GT(firstEmpty, 0);
        ASSERT_LT(firstEmpty, tab.Table->rowCount());
        for (int row = firstEmpty; row < tab.Table->rowCount(); ++row)
            EXPECT_EQ(Cell(row, TComparisonTab::RangeColumn), QString()) << "row " << row;
    }
}

TEST_F(ComparisonTab, DoubleClickChoosesTheBodyAndPutsBackTheInputs)
{
    form->edtAlpha->setText(QStringLiteral("30"));
    form->edtRqSpeed->setText(QStringLiteral("60"));
    form->edtUpDn->setText(QStringLiteral("10"));
    Compute();
    tab.Table->horizontalHeader()->setSortIndicator(
        TComparisonTab::RangeColumn, Qt::DescendingOrder);
    form->cbbAst->setCurrentIndex(5);
    form->cbbAstClick();
    form->edtRqSpeed->setText(QStringLiteral("1"));
    form->edtCalcDist->setText(QStringLiteral("1234"));

    const int moon = RowOf(21);
    const QStringList row = [&] {
        QStringList cells;
        for (int column = 0; column < TComparisonTab::ColumnCount; ++column)
            cells << Cell(moon, column);
        return cells;
    }();
    DoubleClick(moon);
    EXPECT_EQ(form->cbbAst->currentIndex(), 21);
    EXPECT_EQ(form->edtName->text(), QStringLiteral(" Луна"));
    EXPECT_EQ(form->edtM->text(), NumberText(Asts[21].Mass));
    EXPECT_EQ(form->edtGamma->text(), NumberText(Asts[21].Tolerance));
    EXPECT_EQ(form->edtAlpha->text(), QStringLiteral("30"));
    EXPECT_EQ(form->edtRqSpeed->text(), QStringLiteral("60"));
    EXPECT_EQ(form->edtUpDn->text(), QStringLiteral("10"));
    EXPECT_EQ(form->edtCalcDist->text(), QString()) << "as choosing it in the list";

    // The restored inputs give the row's numbers in a speed-mode run.
    RunSpeedAndWait(*form);
    for (const auto& [column, caption] : JournalCaptions) {
        SCOPED_TRACE(caption);
        EXPECT_EQ(row[column], JournalValue(caption));
    }
}

TEST_F(ComparisonTab, HandCorrectedBodyHasItsOwnRow)
{
    form->edtM->setText(QStringLiteral("3e20"));
    form->edtGamma->setText(QStringLiteral("0,01"));
    Compute();
    ASSERT_EQ(tab.Table->rowCount(), AstCount + 1);
    const int last = AstCount;
    EXPECT_EQ(Cell(last, TComparisonTab::NumberColumn), QStringLiteral("—"));
    EXPECT_EQ(Cell(last, TComparisonTab::BodyColumn),
        QStringLiteral("Астероид Веста (ручная корректировка)"));
    EXPECT_EQ(Cell(last, TComparisonTab::MassColumn), QStringLiteral("3E20"));
    EXPECT_EQ(tab.Rows()[last].Flight.Tolerance, 0.01L);
    EXPECT_EQ(Cell(0, TComparisonTab::MassColumn), NumberText(Asts[0].Mass));

    form->cbbAst->setCurrentIndex(3);
    form->cbbAstClick();
    tab.ActivateRow(last);
    EXPECT_EQ(form->edtName->text(), QStringLiteral(" Астероид Веста"));
    EXPECT_EQ(form->edtM->text(), QStringLiteral("3e20"));
    EXPECT_EQ(form->edtGamma->text(), QStringLiteral("0,01"));
}

TEST_F(ComparisonTab, CopyAndSaveGiveTheCsv)
{
    EXPECT_FALSE(tab.SaveButton->isEnabled()) << "nothing to save yet";
    Compute();
    const QString csv = ComparisonCsv(tab.Rows());
    ASSERT_TRUE(csv.startsWith(QStringLiteral("body,mass_kg,")));

    tab.CopyButton->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), csv);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    dialogs.fileAnswers.push_back(folder.filePath(QStringLiteral("сравнение")));
    tab.SaveButton->click();
    EXPECT_EQ(dialogs.Texts(Kind::Save), QStringList { "Таблица CSV (*.csv)|*.CSV" });
    QFile file(folder.filePath(QStringLiteral("сравнение.csv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), csv.toUtf8());

    tab.SaveButton->click(); // cancelled: nothing happens
    EXPECT_EQ(dialogs.Texts(Kind::Save).size(), 2);
    EXPECT_EQ(dialogs.Texts(Kind::Message), QStringList());
}

TEST_F(ComparisonTab, ReachedByKeyboardAndNamedForScreenReaders)
{
    const QWidget* controls[] = { tab.ComputeButton, tab.CopyButton, tab.SaveButton, tab.Table };
    for (const QWidget* control : controls) {
        EXPECT_TRUE(control->focusPolicy() & Qt::TabFocus)
            << control->accessibleName().toStdString();
        EXPECT_FALSE(control->accessibleName().isEmpty());
    }
    EXPECT_EQ(form->PageControl2->tabText(form->PageControl2->indexOf(&tab)),
        QStringLiteral("Сравнение тел"));

    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->edtAlpha->setFocus();
    QTest::keyClick(form->edtAlpha, Qt::Key_F7);
    WaitForRun(*form);
    EXPECT_EQ(tab.Table->rowCount(), AstCount);

    tab.Table->setFocus();
    tab.Table->setCurrentCell(RowOf(15), TComparisonTab::BodyColumn);
    QTest::keyClick(tab.Table, Qt::Key_Return);
    EXPECT_EQ(form->cbbAst->currentIndex(), 15);
}

} // namespace
