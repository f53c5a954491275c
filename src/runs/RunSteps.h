#pragma once

// Pieces shared by the speed-mode and the distance-mode runs.

#include <QString>

#include "CalcAsteroid.h"

namespace RunSteps {

inline const QString SuccessText = QStringLiteral(" УСПЕШНОЕ ЗАВЕРШЕНИЕ: ");

// The advice shown and journalled when a flight or a search fails; six lines,
// each ending with a line break.
inline const QString FailureText = QStringLiteral(
    "СТОП: ПРОБЛЕМНОЕ СОЧЕТАНИЕ ПАРАМЕТРОВ!\r\n"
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

} // namespace RunSteps
