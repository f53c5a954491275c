// The comparison table: each row is the speed-mode run of its body with the
// window's angle, speed and contact height; the rows on the thread pool are
// those of a sequential table bit for bit; the CSV has its fixed form.

#include <QLineEdit>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <cstring>

#include "BodyCatalogue.h"
#include "Comparison.h"
#include "LocaleNumbers.h"
#include "NumberText.h"
#include "RunFixture.h"
#include "SpeedModeRun.h"

namespace {

// The 80 bits of an extended real (the padding of the type aside).
bool SameBits(Real a, Real b) { return std::memcmp(&a, &b, 10) == 0; }

// Every value a run leaves in the record, bit for bit.
void ExpectSameFlight(const TFlight& a, const TFlight& b)
{
    const Real TFlight::*reals[] = { &TFlight::Mass, &TFlight::Radius, &TFlight::Tolerance,
        &TFlight::FirstCosmicSpeed, &TFlight::SurfaceGravity, &TFlight::LaunchSpeed,
        &TFlight::LaunchAngle, &TFlight::ContactHeight, &TFlight::SpeedX, &TFlight::SpeedY,
        &TFlight::StepTime, &TFlight::ApexTime, &TFlight::ApexHeight, &TFlight::ContactSpeedY,
        &TFlight::FlightTime, &TFlight::ContactHeightReached, &TFlight::ContactSpeed,
        &TFlight::Range };
    for (std::size_t i = 0; i < std::size(reals); ++i)
        EXPECT_TRUE(SameBits(a.*reals[i], b.*reals[i])) << "value " << i << " of the record";
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.StepCount, b.StepCount);
    EXPECT_EQ(a.Outcome, b.Outcome);
}

void ExpectSameRows(const std::vector<TComparisonRow>& a, const std::vector<TComparisonRow>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i].CatalogueIndex, b[i].CatalogueIndex);
        EXPECT_EQ(a[i].Outcome, b[i].Outcome);
        EXPECT_EQ(a[i].Corrections.size(), b[i].Corrections.size());
        ExpectSameFlight(a[i].Flight, b[i].Flight);
    }
}

std::vector<TComparisonRow> Table(
    const TRunFields& fields, TTableExecution execution = TTableExecution::Parallel)
{
    TRunControl control;
    return ComputeComparisonTable(ComparisonBodies(fields), control, execution);
}

QStringList CsvLines(const std::vector<TComparisonRow>& rows)
{
    QStringList lines = ComparisonCsv(rows).split(u'\n');
    EXPECT_EQ(lines.takeLast(), QString()) << "the text ends with a line feed";
    return lines;
}

} // namespace

class Comparison : public RunTest { };

TEST_P(Comparison, EveryRowIsTheSpeedModeRunOfItsBody)
{
    form->speedEdit->setText(QStringLiteral("60"));
    form->angleEdit->setText(QStringLiteral("30"));
    const TRunFields fields = form->FieldTexts();
    const std::vector<TComparisonRow> rows = Table(fields);
    ASSERT_EQ(rows.size(), std::size_t(CatalogueSize)) << "the window holds the first body";

    for (int index = 0; index < CatalogueSize; ++index) {
        SCOPED_TRACE(index);
        TFlight flight;
        TSilentSink sink;
        TRunControl control;
        TRunReport report;
        ASSERT_TRUE(
            RunSpeedModeWith(CatalogueFields(index, fields), flight, sink, false, control, report));
        EXPECT_EQ(rows[index].CatalogueIndex, index);
        EXPECT_EQ(rows[index].Outcome, report.Outcome);
        ExpectSameFlight(rows[index].Flight, report.Flight);
    }
}

TEST_P(Comparison, FirstRowIsTheWindowsSpeedModeRun)
{
    const std::vector<TComparisonRow> rows = Table(form->FieldTexts());
    RunSpeedAndWait(*form);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(RowName(rows[0]), QStringLiteral("Астероид Веста"));
    EXPECT_EQ(rows[0].Outcome, TRunOutcome::Flown);
    ExpectSameFlight(rows[0].Flight, form->LastFlight());
    EXPECT_EQ(NumberText(rows[0].Flight.Range), form->rangeResult->text());
    EXPECT_TRUE(rows[0].Corrections.empty());
}

struct TTableCase {
    const char* name;
    const char* speed;
    const char* angle;
    const char* contact;
    const char* mass; // the hand-corrected body's mass, or null for the first body's
};

const TTableCase TableCases[] = {
    { "defaults", "50", "45", "0", nullptr },
    { "speed corrected on small bodies", "300", "60", "0", nullptr },
    { "contact above the apex on some bodies", "50", "45", "3000", nullptr },
    { "contact corrected and below the launch", "20", "80", "-200000", nullptr },
    { "hand-corrected body", "50", "45", "0", "5e20" },
};

TEST_P(Comparison, ParallelTableIsTheSequentialOneBitForBit)
{
    for (const TTableCase& c : TableCases) {
        SCOPED_TRACE(c.name);
        TRunFields fields = form->FieldTexts();
        fields.RequestedSpeed = QString::fromLatin1(c.speed);
        fields.Angle = QString::fromLatin1(c.angle);
        fields.ContactHeight = QString::fromLatin1(c.contact);
        if (c.mass != nullptr)
            fields.Mass = QString::fromLatin1(c.mass);
        const std::vector<TComparisonRow> parallel = Table(fields, TTableExecution::Parallel);
        const std::vector<TComparisonRow> sequential = Table(fields, TTableExecution::Sequential);
        ExpectSameRows(parallel, sequential);
        EXPECT_EQ(ComparisonCsv(parallel), ComparisonCsv(sequential));
    }
}

TEST_P(Comparison, HandCorrectedBodyHasItsOwnRowAtTheToleranceField)
{
    struct TCase {
        const char* name;
        int body; // chosen in the list first
        const char* tolerance;
        const char* mass; // typed over the chosen body's, or null
        std::size_t rows;
    };
    const TCase cases[] = {
        { "a catalogue body as chosen", 21, nullptr, nullptr, 23 },
        { "tolerance typed over", 0, "0.01", nullptr, 24 },
        { "mass typed over", 3, nullptr, "3e19", 24 },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        form->bodyList->setCurrentIndex(c.body);
        form->ChooseListedBody();
        if (c.tolerance != nullptr)
            form->toleranceEdit->setText(Decimal(c.tolerance));
        if (c.mass != nullptr)
            form->massEdit->setText(QString::fromLatin1(c.mass));
        const TRunFields fields = form->FieldTexts();
        const std::vector<TComparisonRow> rows = Table(fields);
        ASSERT_EQ(rows.size(), c.rows);
        for (int index = 0; index < CatalogueSize; ++index)
            EXPECT_EQ(rows[index].Fields.Tolerance, NumberText(Catalogue[index].Tolerance));
        if (c.rows == 23)
            continue;
        const TComparisonRow& hand = rows.back();
        EXPECT_EQ(hand.CatalogueIndex, HandCorrectedBody);
        EXPECT_EQ(hand.Fields.Mass, fields.Mass);
        EXPECT_EQ(hand.Fields.Tolerance, fields.Tolerance);
        Real tolerance = 0;
        ASSERT_TRUE(TextToNumber(fields.Tolerance, tolerance));
        EXPECT_EQ(hand.Flight.Tolerance, tolerance);
    }
}

TEST_P(Comparison, ToleranceForAllReplacesEveryRowsTolerance)
{
    const QString tolerance = Decimal("0.02");
    TRunControl control;
    const std::vector<TComparisonRow> rows
        = ComputeComparisonTable(ComparisonBodies(form->FieldTexts(), tolerance), control);
    ASSERT_EQ(rows.size(), std::size_t(CatalogueSize)) << "the first body is no hand-corrected one";
    for (const TComparisonRow& row : rows)
        EXPECT_EQ(row.Flight.Tolerance, 0.02L);
}

TEST_P(Comparison, ComputingShowsNothingAndRewritesNoField)
{
    form->speedEdit->setText(QStringLiteral("100000"));
    form->contactHeightEdit->setText(QStringLiteral("1e9"));
    const TRunFields before = form->FieldTexts();
    const std::vector<TComparisonRow> rows = Table(before);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(form->FieldTexts().RequestedSpeed, before.RequestedSpeed);
    EXPECT_EQ(form->FieldTexts().ContactHeight, before.ContactHeight);
    for (const TComparisonRow& row : rows) {
        ASSERT_NE(row.CorrectionOf(TField::RequestedSpeed), nullptr);
        ASSERT_NE(row.CorrectionOf(TField::ContactHeight), nullptr);
        EXPECT_TRUE(
            row.CorrectionOf(TField::RequestedSpeed)
                ->Message.startsWith(QStringLiteral("Значение параметра:\r\nСкорость пуска")));
        EXPECT_EQ(row.Flight.LaunchSpeed, 0.9L * row.Flight.FirstCosmicSpeed);
    }
}

// The window asks for the table from a thread of the pool that computes the
// rows: with a pool of a single thread that thread must not wait for itself.
TEST_P(Comparison, TableAskedFromAPoolOfOneThreadIsComputed)
{
    const std::vector<TComparisonBody> bodies = ComparisonBodies(form->FieldTexts());
    QThreadPool* const pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    std::vector<TComparisonRow> rows;
    const QFuture<void> table = QtConcurrent::run([&bodies, &rows] {
        TRunControl control;
        rows = ComputeComparisonTable(bodies, control);
    });
    const bool done = pool->waitForDone(60000);
    pool->setMaxThreadCount(threads);
    ASSERT_TRUE(done) << "the table waits for itself";
    ExpectSameRows(rows, Table(form->FieldTexts(), TTableExecution::Sequential));
}

TEST_P(Comparison, StoppedTableLeavesItsRowsCancelled)
{
    TRunControl control;
    control.RequestStop();
    std::atomic<int> finished = 0;
    const std::vector<TComparisonRow> rows = ComputeComparisonTable(
        ComparisonBodies(form->FieldTexts()), control, TTableExecution::Parallel, &finished);
    EXPECT_TRUE(TableCancelled(rows));
    EXPECT_EQ(finished.load(), CatalogueSize);
    for (const TComparisonRow& row : rows)
        EXPECT_EQ(row.Outcome, TRunOutcome::Cancelled);
}

TEST_P(Comparison, CsvHasTheFixedHeaderPointsAndOutcomes)
{
    form->contactHeightEdit->setText(QStringLiteral("3000"));
    std::vector<TComparisonRow> rows = Table(form->FieldTexts());
    // A body so light that its first cosmic speed is below 1 m/s: the launch
    // speed is raised to 1 and the flight cannot come back.
    TRunFields light = form->FieldTexts();
    light.Name = QStringLiteral("Пылинка, лёгкая");
    light.Mass = QStringLiteral("1e10");
    light.Radius = QStringLiteral("7000000");
    light.RequestedSpeed = Decimal("0.5");
    TRunControl control;
    rows.push_back(ComputeComparisonRow({ HandCorrectedBody, light }, control));

    const QStringList lines = CsvLines(rows);
    ASSERT_EQ(lines.size(), 25);
    EXPECT_EQ(lines[0],
        "body,mass_kg,radius_m,first_cosmic_speed_ms,speed_flown_ms,speed_corrected,"
        "contact_height_m,contact_corrected,range_m,flight_time_s,apex_height_m,apex_time_s,"
        "contact_speed_ms,steps,outcome,sphere_range_m,sphere_flight_time_s,"
        "range_difference_pct");
    // The first body's apex is about 2.5 km: the flight does not come down.
    EXPECT_EQ(
        lines[1], "Астероид Веста,2.59076E20,262700,256.554336631237,50,0,3000,0,,,,,,,failed,,,");
    // A small body: the launch speed is held at 0.9 of its first cosmic speed.
    const TFlight& small = rows[9].Flight;
    ASSERT_EQ(rows[9].Outcome, TRunOutcome::Flown);
    const auto point = [](Real value) { return QString::fromStdString(FloatToText(value, ".")); };
    EXPECT_EQ(lines[10],
        QStringList({ "Астероид Виктория", "1.5E18", "57175", point(small.FirstCosmicSpeed),
                        point(0.9L * small.FirstCosmicSpeed), "1", "3000", "0", point(small.Range),
                        point(small.FlightTime), point(small.ApexHeight), point(small.ApexTime),
                        point(small.ContactSpeed), QString::number(small.StepCount), "flown",
                        point(rows[9].RoundBody.Range), point(rows[9].RoundBody.FlightTime),
                        point(((rows[9].RoundBody.Range - small.Range) / small.Range) * 100) })
            .join(u','));
    EXPECT_TRUE(
        lines[24].startsWith("\"Пылинка, лёгкая (ручная корректировка)\",10000000000,7000000,"));
    EXPECT_TRUE(lines[24].endsWith(",1,1,3000,0,,,,,,,escapes,,,")) << lines[24].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Separators, Comparison, testing::Bool(), SeparatorName);
