#pragma once

// The steps that the speed-mode and the distance-mode runs share: the
// journal header, the reading of the six input fields, the contact-height
// check, the failure advice and the drawing of the traced flight.

#include <QString>

#include "CalcAsteroid.h"

class QLineEdit;
class TForm1;

namespace RunSteps {

inline const QString SuccessText = QStringLiteral(" УСПЕШНОЕ ЗАВЕРШЕНИЕ: ");

// The advice shown and journalled when a flight or a search fails; six lines,
// each ending with a line break.
inline const QString FailureText = QStringLiteral("СТОП: ПРОБЛЕМНОЕ СОЧЕТАНИЕ ПАРАМЕТРОВ!\r\n"
                                                  "Попробуйте следующие правки:\r\n"
                                                  "1. Изменить дальность полета;\r\n"
                                                  "2. Уменьшить высоту контакта;\r\n"
                                                  "3. Увеличить угол пуска;\r\n"
                                                  "4. Изменить скорость пуска.\r\n");

// The bound of the contact height: the height a vertical launch at 0.9 of
// the first cosmic speed would reach under the surface gravity.
inline Real ContactHeightBound(const TVtoH& flight)
{
    return (0.9L * flight.FirstCosmicSpeed) * (0.9L * flight.FirstCosmicSpeed)
        / (flight.SurfaceGravity * 2);
}

// Steps per recorded trace point: about a hundred points per flight.
inline int TraceEveryFor(int stepCount)
{
    const int every = stepCount / 100;
    return every < 1 ? 1 : every;
}

// Frees a trace list left attached to the flight, if any.
inline void FreeTrace(TVtoH& flight)
{
    delete flight.Trace;
    flight.Trace = nullptr;
}

// An empty line, the separator, the body name as typed, the separator.
void JournalHeader(TForm1& form);

// Reads mass, radius, tolerance, the mode's request, the angle (degrees) and
// the contact height into Flight, stopping at the first field that is not a
// number; false then.
bool ReadInputFields(TForm1& form, QLineEdit* requestField, Real& request);

// Holds the contact height within the bound and journals it.
void CheckContactHeight(TForm1& form);

// Clears the chart, shows the advice and journals it.
void ReportFailure(TForm1& form);

// Integrates the flight once more with a trace list at about a hundred
// points, draws it on the chart and frees the list. Without a chart only
// TraceEvery is set.
void DrawTracedFlight();

} // namespace RunSteps
