#pragma once

// What a caller on another thread can do with a long calculation: ask it to
// stop, and learn how far it has come. The engine polls the stop request and
// reports its progress every few thousand steps and between flights; neither
// changes a single bit of what it computes.

#include <atomic>
#include <cstdint>
#include <functional>

#include "Real.h"

// How far a calculation has come. A search flown on several threads names
// the earliest pass still flying in Pass, Round and AngleDegrees.
struct TProgress {
    std::int64_t Steps = 0;  // integration steps flown so far, all flights together
    int Pass = -1;           // the search's pass (one angle), from 0; -1 outside a search
    int Round = -1;          // the bisection round (one flight) within that pass, from 0
    double AngleDegrees = 0; // the angle of that pass, for display only
    int PassesStarted = 0;   // passes of the search that have begun flying
    int PassesEnded = 0;     // of those, the passes that fly no more
    int BestPass = -1;       // the earliest pass that has found a speed so far; -1 none
};

class TRunControl {
public:
    using TProgressSink = std::function<void(const TProgress&)>;

    // Steps between two polls of the stop request inside one flight.
    static constexpr std::int64_t PollEvery = 8192;

    TRunControl() = default;
    explicit TRunControl(TProgressSink sink)
        : progressSink(std::move(sink))
    {
    }
    // A control for one part of a larger calculation: it stops when asked
    // itself or when its parent (if any) is asked, and counts its steps into
    // the parent too. Stopping it leaves the parent running.
    explicit TRunControl(TRunControl* parentControl)
        : parent(parentControl)
    {
    }
    TRunControl(const TRunControl&) = delete;
    TRunControl& operator=(const TRunControl&) = delete;

    // Any thread: the calculation ends at its next poll.
    void RequestStop() noexcept { stop.store(true, std::memory_order_relaxed); }
    bool StopRequested() const noexcept
    {
        return stop.load(std::memory_order_relaxed)
            || (parent != nullptr && parent->StopRequested());
    }

    // Engine side: counts the steps flown, notes where the search stands,
    // and tells the sink, if any (on the computing thread).
    void AddSteps(std::int64_t count) noexcept
    {
        steps.fetch_add(count, std::memory_order_relaxed);
        if (parent != nullptr)
            parent->AddSteps(count);
    }
    void SetSearchPosition(int pass, int round, Real angleDegrees) noexcept
    {
        searchPass.store(pass, std::memory_order_relaxed);
        searchRound.store(round, std::memory_order_relaxed);
        searchAngle.store(static_cast<double>(angleDegrees), std::memory_order_relaxed);
    }
    void SetPassCounts(int started, int ended, int bestPass) noexcept
    {
        passesStarted.store(started, std::memory_order_relaxed);
        passesEnded.store(ended, std::memory_order_relaxed);
        bestSearchPass.store(bestPass, std::memory_order_relaxed);
    }
    void NotifyProgress() const
    {
        if (progressSink)
            progressSink(Progress());
    }

    std::int64_t Steps() const noexcept { return steps.load(std::memory_order_relaxed); }
    TProgress Progress() const noexcept
    {
        return { steps.load(std::memory_order_relaxed), searchPass.load(std::memory_order_relaxed),
            searchRound.load(std::memory_order_relaxed),
            searchAngle.load(std::memory_order_relaxed),
            passesStarted.load(std::memory_order_relaxed),
            passesEnded.load(std::memory_order_relaxed),
            bestSearchPass.load(std::memory_order_relaxed) };
    }

private:
    std::atomic<bool> stop { false };
    std::atomic<std::int64_t> steps { 0 };
    std::atomic<int> searchPass { -1 };
    std::atomic<int> searchRound { -1 };
    std::atomic<double> searchAngle { 0 };
    std::atomic<int> passesStarted { 0 };
    std::atomic<int> passesEnded { 0 };
    std::atomic<int> bestSearchPass { -1 };
    TRunControl* const parent = nullptr;
    TProgressSink progressSink;
};
