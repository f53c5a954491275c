#pragma once

// What the page "Угол и скорость" writes about a sweep: the line of its
// inputs above the plots (the body, the value held, the contact height,
// the swept values, and the values flown at a bound), the status line of
// the quantity shown, and which fields changed since the sweep read them.

#include <QString>
#include <QStringList>

#include "Sweep.h"
#include "SweepQuantity.h"

// "Астероид Веста; скорость пуска 200 м./сек.; высота контакта 0 м.; угол
// пуска от 1 до 89,99 град." and, where values were out of range, the
// values flown at the bound instead. Also the caption of the saved picture.
QString SweepInputsText(const TSweep& sweep);

// The best angles of the range (the golden-section search) for an angle
// sweep's range; otherwise the greatest value of each curve among the
// points; then what the squares mark where a swept value was flown at its
// bound, or that every point was where a value held was.
QString SweepStatusText(const TSweep& sweep, TSweepQuantity quantity);

// The names of the fields that the sweep read and that now hold another
// text, in the order of the form; empty while the plots show the fields.
QStringList ChangedInputs(const TSweepRequest& request, const TRunFields& now);

// The note that the plots show the former inputs.
QString StaleText(const QStringList& changedInputs);
