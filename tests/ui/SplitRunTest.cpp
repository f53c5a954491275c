// A run without a window: its three phases give the journal lines that the
// window shows, line for line, for the default runs of both modes.

#include "DistanceModeRun.h"
#include "JournalMemo.h"
#include "RunFixture.h"
#include "RunSteps.h"
#include "SpeedModeRun.h"

namespace {

// Records what a run tells its caller while it reads and checks.
class TRecordingSink final : public TRunSink {
public:
    QStringList lines;
    int corrections = 0;
    int notNumbers = 0;

    void Journal(const QString& line) override { lines << line; }
    void FieldRead(TField, bool isNumber) override { notNumbers += isNumber ? 0 : 1; }
    void Corrected(TField, const QString&, Real) override { ++corrections; }
};

QStringList JournalOf(const TRecordingSink& sink, const TRunReport& report)
{
    QStringList lines = sink.lines + report.Lines;
    if (report.ShowAdvice)
        lines += RunSteps::FailureText.trimmed().split(QStringLiteral("\r\n"));
    return lines;
}

} // namespace

class SplitRun : public RunTest { };

TEST_P(SplitRun, GivesTheWindowsJournalForBothModes)
{
    using TMode = bool (*)(const TRunFields&, TFlight&, TRunSink&, bool, TRunControl&, TRunReport&);
    const std::pair<TMode, void (*)(TMainWindow&)> modes[] = {
        { RunSpeedModeWith, RunSpeedAndWait },
        { RunDistanceModeWith, RunDistanceAndWait },
    };
    for (const auto& [runWithoutWindow, runInWindow] : modes) {
        const TRunFields fields = form->FieldTexts();
        TFlight flight;
        TRecordingSink sink;
        TRunControl control;
        TRunReport report;
        ASSERT_TRUE(runWithoutWindow(fields, flight, sink, true, control, report));
        EXPECT_EQ(report.Outcome, TRunOutcome::Flown);
        EXPECT_NE(report.Trace, nullptr);

        openingLines = JournalLines(form->journal).size();
        runInWindow(*form);
        EXPECT_EQ(JournalOf(sink, report), RunLines());
        EXPECT_EQ(sink.corrections, 0);
        EXPECT_EQ(sink.notNumbers, 0);
        EXPECT_EQ(report.Flight.FlightTime, form->LastFlight().FlightTime);
        EXPECT_EQ(report.Flight.LaunchSpeed, form->LastFlight().LaunchSpeed);
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, SplitRun, testing::Bool(), SeparatorName);
