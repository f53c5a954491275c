#include "LaunchSpeedSearch.h"

#include <atomic>
#include <thread>

#include "Integration.h"
#include "ParallelSearch.h"
#include "SearchRules.h"

namespace {

// The search one flight after another, on the caller's thread.
Real FindLaunchSpeedSequentially(TFlight& flight, TRunControl* control)
{
    using namespace search;

    Real result = -1;
    flight.SearchGaveUp = true;

    Real angle = flight.LaunchAngle;

    for (int pass = 0; pass < MaxPasses; ++pass) {
        if (control != nullptr)
            control->SetPassCounts(pass + 1, pass, -1);
        TSpeedBracket bracket = StartBracket(flight);
        Real speed = 0;
        for (int round = 0; round < MaxRoundsPerPass; ++round) {
            AimAt(flight, angle, speed);
            if (control != nullptr) {
                control->SetSearchPosition(pass, round, Degrees(angle));
                control->NotifyProgress();
            }
            IntegrateFlight(flight, control);
            if (control != nullptr && control->StopRequested())
                return result;
            const TVerdict verdict = Judge(flight);
            if (verdict == TVerdict::Match)
                break;
            speed = Bisect(bracket, speed, verdict);
        }
        if (control != nullptr)
            control->SetPassCounts(pass + 1, pass + 1, Landed(flight) ? pass : -1);
        if (Landed(flight)) {
            result = speed;
            flight.SearchGaveUp = false;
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

Real FindLaunchSpeed(TFlight& flight, TRunControl* control)
{
    return FindLaunchSpeed(flight, control, SearchThreads());
}

Real FindLaunchSpeed(TFlight& flight, TRunControl* control, int threads)
{
    if (threads > 1)
        return FindLaunchSpeedInParallel(flight, control, threads);
    return FindLaunchSpeedSequentially(flight, control);
}
