#pragma once

// Where a throw sets off on a body that turns about its axis: the body's
// rotation period, the launch site's latitude and the throw's azimuth.
//
// The program's model knows no spin: a run journals nothing of these, and
// its flight is the same whatever they are. They are read after everything
// a run reads, from the same fields and through the same sink (a text that
// is not a number stops the run, a value out of its range is flown at the
// bound with the usual notice), and set where the flight over the turning
// round body (SpinningBody.h) is compared with the run.

#include "ExactFlight.h"
#include "RunSink.h"
#include "SpinningBody.h"

struct TLaunchSite {
    Real RotationPeriodHours = 0; // sidereal, 0 ... 1 000 000; 0: the body does not turn
    Real LatitudeDegrees = 0;     // -90 ... 90
    Real AzimuthDegrees = 90;     // 0 ... 360 from north through east (90: east, along the spin)
};

// Reads the three fields into site and holds each within its range; false
// at the first text that is not a number (values read before it stay).
bool ReadLaunchSite(const TRunFields& fields, TLaunchSite& site, TRunSink& sink);

// The launch thrown from the site: hours as seconds, degrees as radians.
TSpinningLaunch SpinningLaunchOf(const TExactLaunch& launch, const TLaunchSite& site);
