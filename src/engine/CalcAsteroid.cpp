#include "CalcAsteroid.h"

#include <atomic>
#include <cmath>
#include <thread>

#include "ParallelSearch.h"
#include "SearchRules.h"

namespace {

// Ends a flight that cannot (or may no longer) reach the contact height,
// with the values of the step being classified.
void StopAsFailed(TVtoH& flight, Real t, Real h, Real v)
{
    flight.FlightTime = t;
    flight.ContactHeightReached = h;
    flight.ContactSpeedY = v;
    flight.Failed = 1;
}

// Cannot come back at all: no positive step, or a vertical launch speed at
// or above the escape speed.
bool NeverComesBack(const TVtoH& flight)
{
    return !(flight.StepTime > 0) || flight.SpeedY >= EscapeSpeed(flight);
}

// The steps of one flight; CalcTrajectory counts them for the control.
void Integrate(TVtoH& flight, TRunControl* control)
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

Real EscapeSpeed(const TVtoH& flight) { return std::sqrt((2 * G * flight.Mass) / flight.Radius); }

void CalcTrajectory(TVtoH& flight, TRunControl* control)
{
    Integrate(flight, control);
    if (control != nullptr)
        control->AddSteps(flight.StepCount % TRunControl::PollEvery);
}

namespace {

// The search one flight after another, on the caller's thread.
Real FindLaunchSpeedSequentially(TVtoH& flight, TRunControl* control)
{
    using namespace search;

    Real result = -1;
    flight.SolveFailed = 1;

    Real angle = flight.LaunchAngle;

    for (int pass = 0; pass < MaxPasses; ++pass) {
        if (control != nullptr)
            control->SetPassCounts(pass + 1, pass, -1);
        TSpeedBracket bracket = StartBracket(flight);
        Real speed = 0;
        for (int attempt = 0; attempt < MaxFlightsPerPass; ++attempt) {
            AimAt(flight, angle, speed);
            if (control != nullptr) {
                control->SetSearchPosition(pass, attempt, angle * 180 / Pi);
                control->Report();
            }
            CalcTrajectory(flight, control);
            if (control != nullptr && control->StopRequested())
                return result;
            const TVerdict verdict = Judge(flight);
            if (verdict == TVerdict::Match)
                break;
            speed = Bisect(bracket, speed, verdict);
        }
        if (control != nullptr)
            control->SetPassCounts(pass + 1, pass + 1, flight.Failed == 0 ? pass : -1);
        if (flight.Failed == 0) {
            result = speed;
            flight.SolveFailed = 0;
            return result;
        }
        // The flight found does not reach the contact surface: steeper.
        angle = RaisedAngle(angle);
        if (BeyondGiveUpAngle(angle))
            return result;
    }
    return result;
}

std::atomic<int> searchThreads { 0 };

} // namespace

void SetSearchThreads(int count) noexcept { searchThreads.store(count < 0 ? 0 : count); }

int SearchThreads() noexcept
{
    const int count = searchThreads.load();
    if (count > 0)
        return count;
    const unsigned hardware = std::thread::hardware_concurrency();
    return hardware > 0 ? static_cast<int>(hardware) : 1;
}

Real FindLaunchSpeed(TVtoH& flight, TRunControl* control)
{
    return FindLaunchSpeed(flight, control, SearchThreads());
}

Real FindLaunchSpeed(TVtoH& flight, TRunControl* control, int threads)
{
    // Flights on several threads cannot share one trace list.
    if (threads > 1 && flight.Trace == nullptr)
        return FindLaunchSpeedInParallel(flight, control, threads);
    return FindLaunchSpeedSequentially(flight, control);
}

const TAst Asts[AstCount] = {
    { 2.59076e20L, 262700, 0.005L, " Астероид Веста" },
    { 2.24e20L, 257500, 0.005L, " Астероид Паллада" },
    { 9.03e19L, 203560, 0.005L, " Астероид Гигея" },
    { 2.82e19L, 116960, 0.005L, " Астероид Юнона" },
    { 1.37e19L, 92596, 0.005L, " Астероид Геба" },
    { 1.79e19L, 99915, 0.005L, " Астероид Ирида" },
    { 8.47e18L, 74000, 0.005L, " Астероид Флора" },
    { 1.5e19L, 95000, 0.005L, " Астероид Метида" },
    { 6.15e18L, 77250, 0.005L, " Астероид Парфенопа" },
    { 1.5e18L, 57175, 0.005L, " Астероид Виктория" },
    { 1.63e18L, 103820, 0.005L, " Астероид Эгерия" },
    { 8.2e18L, 76000, 0.005L, " Астероид Ирена" },
    { 3.34e19L, 127665, 0.005L, " Астероид Эвномия" },
    { 2.27e19L, 127500, 0.005L, " Астероид Психея" },
    { 1.2e18L, 45850, 0.005L, " Астероид Фетида" },
    { 9.393e20L, 463500, 0.002L, " Планета Церера" },
    { 1.52e21L, 602500, 0.005L, " Планета Харон" },
    { 4.03e21L, 575000, 0.005L, " Планета Хаумеа" },
    { 2.1e21L, 750000, 0.005L, " Планета Макемаке" },
    { 1.67e22L, 1163500, 0.05L, " Планета Эрида" },
    { 3.915e21L, 995500, 0.05L, " Планета Седна" },
    { 7.34776e22L, 1738700, 0.05L, " Луна" },
    { 5.97426e24L, 6378700, 0.09L, " Земля" },
};
