#pragma once

// What a run leaves after its calculation, as data: the journal entries
// that follow the checks, the advice, the fields it rewrites, the record
// and the points for the chart. The window applies it; the command line
// prints it; the comparison table takes a row from it; the exact solutions
// solve the launch it flew.

#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

#include "ExactSolutions.h"
#include "Flight.h"
#include "RunSink.h"
#include "Trace.h"

// The mode a report comes from: the speed mode flies the typed speed, the
// distance mode searches for the speed that reaches the typed range.
enum class TRunMode { Speed, Distance };

enum class TRunOutcome {
    Flown,     // the flight reached the contact surface, or the search found a speed
    Failed,    // the flight or the search failed (the advice follows when ShowAdvice)
    Escapes,   // the vertical speed was at or above the escape speed
    Cancelled, // the user stopped the calculation
};

struct TRunReport {
    TRunOutcome Outcome = TRunOutcome::Failed;
    // Journal entries after the checks, in order, before the advice.
    QStringList Lines;
    // The chart is cleared to its background (a failed, escaping or
    // cancelled run), then, when ShowAdvice, the advice is shown in a box
    // and journalled.
    bool ClearChart = false;
    bool ShowAdvice = false;
    // Fields the result rewrites, in order.
    std::vector<std::pair<TField, QString>> FieldTexts;
    // The record as the run leaves it.
    TFlight Flight;
    // The flight whose results the journal reports: Flight for the speed
    // mode, the search's last flight for the distance mode (Flight then
    // holds the chart's repeat of the found speed, when one was flown).
    TFlight Journalled;
    // The points the chart draws, or null when nothing is drawn.
    std::shared_ptr<TTrace> Trace;
};

// The outcome as the tables' texts name it: flown, failed, escapes (and
// cancelled for a run that was stopped).
QString OutcomeKey(TRunOutcome outcome);

// The launch that the run flew: the record's body and contact height, and
// the speed and angle the journal reports (after a search, the found ones).
TExactLaunch LaunchOf(const TRunReport& report, TRunMode mode);
