// The drawn trajectory as CSV: every trace point of a known flight, numbers
// that read back exactly, whatever the locale.

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <charconv>
#include <gtest/gtest.h>
#include <string>

#include "ChartFlights.h"
#include "ChartTestSupport.h"
#include "ScopedLocale.h"
#include "TrajectoryCsv.h"

namespace {

Real ReadNumber(const QString& text)
{
    const std::string digits = text.toStdString();
    Real value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    EXPECT_EQ(result.ptr, digits.data() + digits.size()) << digits;
    return value;
}

class TrajectoryCsvTest : public TChartTest {
protected:
    TrajectoryCsvTest()
    {
        flight = DefaultFlight(trace);
        graph->ClearChart(ChartBackground);
        graph->Draw();
    }

    QStringList Lines() const
    {
        QStringList lines = QString::fromUtf8(TrajectoryCsv(*graph->LastDrawing())).split(u'\n');
        EXPECT_TRUE(lines.last().isEmpty()) << "the last line ends with a line break";
        lines.removeLast();
        return lines;
    }

    TTraceList trace;
};

TEST_F(TrajectoryCsvTest, RowsAreTheTracePointsOfTheFlight)
{
    TScopedLocale locale(TScopedLocale::Comma());
    const QStringList lines = Lines();
    ASSERT_EQ(lines.size(), trace.Count + 1);
    EXPECT_EQ(lines[0], QStringLiteral("Время (сек.),Дальность (м.),Высота (м.)"));
    const TItem* item = trace.First;
    for (int row = 1; row < lines.size(); ++row, item = item->Next) {
        const QStringList fields = lines[row].split(u',');
        ASSERT_EQ(fields.size(), 3) << lines[row].toStdString();
        EXPECT_EQ(ReadNumber(fields[0]), item->X) << "row " << row;
        EXPECT_EQ(ReadNumber(fields[1]), item->X * flight.SpeedX) << "row " << row;
        EXPECT_EQ(ReadNumber(fields[2]), item->Y) << "row " << row;
    }
    EXPECT_EQ(lines[1], QStringLiteral("0,0,0"));
    EXPECT_EQ(ReadNumber(lines.last().section(u',', 0, 0)), flight.FlightTime);
}

TEST_F(TrajectoryCsvTest, NumbersCarryTheFullPrecision)
{
    // The middle point's time needs more digits than a double holds.
    const QString time = Lines()[trace.Count / 2].section(u',', 0, 0);
    const qsizetype digits = time.count(QRegularExpression(QStringLiteral("[0-9]")));
    EXPECT_GE(digits, 17) << time.toStdString();
}

TEST_F(TrajectoryCsvTest, KeepsTheRecordAsDrawnAfterTheRunChangedIt)
{
    const QByteArray drawn = TrajectoryCsv(*graph->LastDrawing());
    flight.SpeedX = 1;
    flight.Trace = nullptr;
    trace.Clear();
    EXPECT_EQ(TrajectoryCsv(*graph->LastDrawing()), drawn);
}

} // namespace
