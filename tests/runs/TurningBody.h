#pragma once

// The engine's flight over a turning body for the launch a run flew, the
// site given in the units of its fields (hours, degrees): what every
// rotating value of the runs must be, bit for bit.

#include "Constants.h"
#include "ExactFlight.h"
#include "SpinningBody.h"

inline TSpinningFlight TurningBodyFlight(
    const TExactLaunch& launch, Real hours, Real latitudeDegrees, Real azimuthDegrees)
{
    return SpinningBodyFlight({ launch.Mass, launch.Radius, launch.Speed, launch.Angle,
        launch.ContactHeight, hours * 3600, Radians(latitudeDegrees), Radians(azimuthDegrees) });
}
