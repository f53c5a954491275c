// A run without a window: its three phases give the journal lines that the
// window shows, line for line, for the default runs of both modes.

#include "WindowRunFixture.h"

class SplitRun : public WindowRunTest { };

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
        EXPECT_TRUE(sink.Corrections.empty());
        EXPECT_TRUE(sink.AllNumbers());
        EXPECT_EQ(report.Flight.FlightTime, form->LastFlight().FlightTime);
        EXPECT_EQ(report.Flight.LaunchSpeed, form->LastFlight().LaunchSpeed);
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, SplitRun, testing::Bool(), SeparatorName);
