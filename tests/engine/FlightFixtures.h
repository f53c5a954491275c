#pragma once

#include <cmath>

#include "Integration.h"

// The body parameters as the runs derive them.
inline TFlight BodyFlight(Real mass, Real radius, Real tolerance)
{
    TFlight flight;
    flight.Mass = mass;
    flight.Radius = radius;
    flight.Tolerance = tolerance;
    flight.FirstCosmicSpeed = std::sqrt((G * mass) / radius);
    flight.SurfaceGravity = (G * mass) / (radius * radius);
    flight.StepTime = (std::fabs(tolerance) * radius) / (flight.FirstCosmicSpeed * 200);
    return flight;
}

// The first catalogue body with the window's default step tolerance.
inline TFlight Vesta() { return BodyFlight(2.59076e20L, 262700, 0.005L); }

inline void Aim(TFlight& flight, Real speed, Real degrees, Real contactHeight)
{
    flight.LaunchSpeed = speed;
    flight.LaunchAngle = (degrees * Pi) / 180;
    flight.SpeedX = std::cos(flight.LaunchAngle) * speed;
    flight.SpeedY = std::sin(flight.LaunchAngle) * speed;
    flight.ContactHeight = contactHeight;
}
