#pragma once
// A write made to fail at each of its steps in turn, as a full disk would fail it.

#include "io/replace_file.h"

#include <cstddef>
#include <functional>

// Calls `attempt(0)`, which fails nothing, then `attempt(k)` for each step k (from 1) that it
// went through, with step k failing. `attempt` sets up the old file itself. Returns how many
// steps there were.
inline std::size_t failEachStep(const std::function<void(std::size_t failing)>& attempt)
{
    std::size_t step = 0;
    std::size_t failing = 0;
    setFileStepHook([&](FileStep) { return ++step == failing; });
    attempt(0);
    const std::size_t steps = step;
    for (failing = 1; failing <= steps; ++failing) {
        step = 0;
        attempt(failing);
    }
    setFileStepHook({});
    return steps;
}
