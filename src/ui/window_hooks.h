#pragma once
// What the classic window asks of the world outside it, passed in: the time for the play clock,
// and how large a slice of GO's search is. Tests give their own; by default the real ones.

#include <cstdint>
#include <functional>

struct WindowHooks
{
    // Milliseconds from any fixed moment; empty: the system's monotonic clock.
    std::function<std::int64_t()> clock;
    // Steps of one slice of a press of GO, asked before each slice; empty: model/solver.h's.
    // Tests make them small.
    std::function<std::uint64_t()> searchSliceSteps;
    // After this long a press of GO shows how far it got, and again; empty: 200 ms.
    std::function<std::int64_t()> progressEveryMs;
};
