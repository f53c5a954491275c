#pragma once

// The translation context of what the runs say besides the journal's lines
// (TRunText::tr("…")): the names of checked values and their notices, the
// durations and the question before a long flight, the name of the
// hand-corrected body's row.

#include <QCoreApplication>

class TRunText {
    Q_DECLARE_TR_FUNCTIONS(Runs)
};
