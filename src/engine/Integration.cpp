#include "Integration.h"

#include <cmath>

namespace {

// Ends a flight that cannot (or may no longer) reach the contact height,
// with the values of the step being classified.
void StopAsFailed(TFlight& flight, Real t, Real h, Real v)
{
    flight.FlightTime = t;
    flight.ContactHeightReached = h;
    flight.ContactSpeedY = v;
    flight.Failed = 1;
}

// Cannot come back at all: no positive step, or a vertical launch speed at
// or above the escape speed.
bool NeverComesBack(const TFlight& flight)
{
    return !(flight.StepTime > 0) || flight.SpeedY >= EscapeSpeed(flight);
}

// The steps of one flight; IntegrateFlight counts them for the control.
void Integrate(TFlight& flight, TRunControl* control)
{
    const Real GM = G * flight.Mass;
    const Real R = flight.Radius;
    const Real dt = flight.StepTime;
    const Real contactHeight = flight.ContactHeight;
    TTraceList* const trace = flight.Trace;
    const std::int64_t traceEvery = flight.TraceEvery;

    Real a = -GM / (R * R);
    Real t = 0;
    Real h = 0;
    Real v = flight.SpeedY;

    flight.FlightTime = 0;
    flight.ContactHeightReached = 0;
    flight.ApexHeight = 0;
    flight.ApexTime = 0;
    flight.StepCount = 0;
    flight.Failed = 0;
    bool descending = false;
    std::int64_t sinceTracePoint = 0;

    if (NeverComesBack(flight)) {
        StopAsFailed(flight, 0, 0, v);
        return;
    }
    if (trace != nullptr)
        trace->Add(true, 0, 0);

    for (;;) {
        const Real a0 = a;
        const Real v0 = v;
        const Real h0 = h;
        // Predictor: end height from the start acceleration alone.
        const Real hp = (a0 * 0.5L * dt + v0) * dt + h0;
        const Real ap = -GM / ((R + hp) * (R + hp));
        // Corrector for the height: mean of start and predicted acceleration.
        const Real m1 = (a0 + ap) / 2;
        const Real dh = (m1 * 0.5L * dt + v0) * dt;
        h = h0 + dh;
        // Corrector for the speed: mean of start and corrected end acceleration.
        a = -GM / ((R + h) * (R + h));
        const Real m2 = (a0 + a) / 2;
        v = m2 * dt + v0;
        ++flight.StepCount;

        if (trace != nullptr && ++sinceTracePoint >= traceEvery) {
            trace->Add(h >= h0, t + dt, h);
            sinceTracePoint = 0;
        }

        const bool descended = h < h0;
        if (descended && !descending) {
            descending = true;
            if (contactHeight >= flight.ApexHeight) {
                StopAsFailed(flight, t, h, v);
                return;
            }
        }
        if (descended && h <= contactHeight) {
            // Contact inside this step: interpolate linearly in height.
            const Real dc = contactHeight - h0;
            const Real f = std::fabs(dc / dh);
            const Real vc = v0 + f * (v - v0);
            const Real vm = (vc + v0) / 2;
            Real tc = std::fabs(dc / vm);
            // A summit inside the contact step can make the mean speed vanish;
            // the linear share of the step's time stands in for the quotient.
            if (vm == 0 || !std::isfinite(tc))
                tc = f * dt;
            flight.ContactSpeedY = m2 * tc + v0;
            flight.FlightTime = t + tc;
            flight.ContactHeightReached = h0 + dc;
            if (trace != nullptr) {
                trace->Navigate('T');
                trace->SetCurrent(false, flight.FlightTime, flight.ContactHeightReached);
            }
            return;
        }
        if (control != nullptr && flight.StepCount % TRunControl::PollEvery == 0) {
            control->AddSteps(TRunControl::PollEvery);
            control->Report();
            if (control->StopRequested()) {
                StopAsFailed(flight, t, h, v);
                return;
            }
        }
        t = t + dt;
        if (!descended && !descending && h > flight.ApexHeight) {
            flight.ApexHeight = h;
            flight.ApexTime = t;
        }
    }
}

} // namespace

Real EscapeSpeed(const TFlight& flight) { return std::sqrt((2 * G * flight.Mass) / flight.Radius); }

void IntegrateFlight(TFlight& flight, TRunControl* control)
{
    Integrate(flight, control);
    if (control != nullptr)
        control->AddSteps(flight.StepCount % TRunControl::PollEvery);
}
