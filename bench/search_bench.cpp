// The search behind "GO" on every real puzzle, each exhausted (all its solutions, as pressing
// "GO" until "no solution"), against Gecode in row order and first-fail (when built with it) and
// against the row-by-row search with a cap; then the same on puzzles with many signs and few
// givens, made by Tatham's Unequal (tests/puzzles/unequal.txt) and by our generator when the
// benchmark runs; then grids on which the row-by-row search is quick.
//
//   kelvaro_search_bench [--cap SECONDS]   the row-by-row search's cap per puzzle (default 1,
//                                          0 leaves it out on the real puzzles)
//
// Times are CPU milliseconds of one exhaustion (see Time below).

#include "puzzle_text.h"
#include "written_search.h"

#include "generator/generator.h"
#include "io/block_format.h"
#include "model/solution_search.h"

#ifdef KELVARO_HAVE_GECODE
#include "gecode_search.h"
#endif

#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

double cpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// CPU milliseconds of one call of `run`: a call of 10 ms or more is timed once, shorter ones in
// three batches of at least 10 ms, the best batch counting. The clock is read once per doubling
// of a batch, as reading it costs microseconds on some machines.
double time(const std::function<void()>& run)
{
    constexpr double batchMs = 10.0;
    const double start = cpuMs();
    run();
    const double once = cpuMs() - start;
    if (once >= batchMs)
        return once;
    double best = std::numeric_limits<double>::infinity();
    for (int batch = 0; batch < 3; ++batch) {
        long runs = 0;
        double spent = 0.0;
        const double batchStart = cpuMs();
        for (long chunk = 1; spent < batchMs; chunk *= 2) {
            for (long i = 0; i < chunk; ++i)
                run();
            runs += chunk;
            spent = cpuMs() - batchStart;
        }
        best = std::min(best, spent / static_cast<double>(runs));
    }
    return best;
}

struct Entry
{
    std::string label; // file and number in it, e.g. "usp #50"
    TextPuzzle text;
    Puzzle start;
};

std::vector<Entry> filePuzzles(std::initializer_list<const char*> files)
{
    std::vector<Entry> entries;
    for (const char* file : files) {
        int number = 0;
        for (const TextPuzzle& puzzle : loadPuzzles(std::string(file) + ".txt"))
            entries.push_back({std::string(file) + " #" + std::to_string(++number), puzzle,
                               enteredPuzzle(puzzle)});
    }
    return entries;
}

// Our generator's hardest level, the seeds 1..`seeds` of every size 6..9.
std::vector<Entry> generatedPuzzles(int seeds)
{
    std::vector<Entry> entries;
    for (std::uint8_t size = 6; size <= MaxGameSize; ++size)
        for (int seed = 1; seed <= seeds; ++seed) {
            const Puzzle puzzle =
                    generatePuzzle(size, Level::Hard, static_cast<std::uint64_t>(seed));
            const TextPuzzle text = puzzleFromText(writeBlock(puzzle));
            entries.push_back({std::to_string(size) + "x" + std::to_string(size) + " hard #"
                                       + std::to_string(seed),
                               text, enteredPuzzle(text)});
        }
    return entries;
}

struct PuzzleSet
{
    const char* title;
    std::vector<Entry> entries;
};

long fastSolutionCount(const Puzzle& start, long maxSolutions = -1)
{
    SolutionSearch search(start);
    Puzzle puzzle = start;
    long solutions = 0;
    while (solutions != maxSolutions
           && search.run(puzzle, ~std::uint64_t {0}) == SolutionSearch::Outcome::Solution)
        ++solutions;
    return solutions;
}

// One way of exhausting a puzzle; the row-by-row search is timed apart, under its cap.
struct Engine
{
    const char* name;
    std::function<long(const Entry&)> solutions;
};

std::vector<Engine> allEngines()
{
    std::vector<Engine> engines = {
            {"fast search", [](const Entry& e) { return fastSolutionCount(e.start); }}};
#ifdef KELVARO_HAVE_GECODE
    engines.push_back({"Gecode row order", [](const Entry& e) {
                           return gecodeSolutionCount(e.text, GecodeOrder::RowByRow);
                       }});
    engines.push_back({"Gecode first-fail", [](const Entry& e) {
                           return gecodeSolutionCount(e.text, GecodeOrder::FirstFail);
                       }});
#endif
    return engines;
}

struct Result
{
    bool finished = false;
    double ms = 0.0;
    long solutions = 0;
};

// The row-by-row search exhausting `start` in a child process that its CPU-time cap ends.
Result timeWrittenSearch(const Puzzle& start, double capSeconds)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        itimerval cap {};
        cap.it_value.tv_sec = static_cast<time_t>(capSeconds);
        cap.it_value.tv_usec = static_cast<suseconds_t>(
                (capSeconds - static_cast<double>(cap.it_value.tv_sec)) * 1e6);
        setitimer(ITIMER_VIRTUAL, &cap, nullptr); // SIGVTALRM ends the child
        Result result {true, 0.0, 0};
        result.ms = time([&] {
            result.solutions =
                    static_cast<long>(countWrittenSearchSolutions(start, ~std::size_t {0}));
        });
        const bool written = write(pipeEnds[1], &result, sizeof result) == sizeof result;
        _exit(written ? 0 : 1);
    }
    close(pipeEnds[1]);
    Result result;
    if (child < 0 || read(pipeEnds[0], &result, sizeof result) != sizeof result)
        result = {};
    close(pipeEnds[0]);
    if (child > 0)
        waitpid(child, nullptr, 0);
    return result;
}

// The fast search's time over the row-by-row search's on a puzzle that search exhausts quickly,
// timed in turns so that a busy machine weighs on both alike.
double ratioToWrittenSearch(const Entry& entry)
{
    double written = std::numeric_limits<double>::infinity();
    double fast = written;
    for (int round = 0; round < 5; ++round) {
        written = std::min(
                written, time([&] { countWrittenSearchSolutions(entry.start, ~std::size_t {0}); }));
        fast = std::min(fast, time([&] { fastSolutionCount(entry.start); }));
    }
    return fast / written;
}

// Worst and sum of one engine over the puzzles of one size.
struct Column
{
    double worst = 0.0;
    std::string worstLabel;
    double sum = 0.0;
    int capped = 0;

    void add(const Entry& entry, const Result& result)
    {
        if (!result.finished) {
            ++capped;
            return;
        }
        sum += result.ms;
        if (result.ms >= worst) {
            worst = result.ms;
            worstLabel = entry.label;
        }
    }
    std::string text() const
    {
        char text[96];
        std::snprintf(text, sizeof text, "%9.3f %-13s %9.3f", worst,
                      ("(" + worstLabel + ")").c_str(), sum);
        std::string cell = text;
        if (capped > 0)
            cell += " +" + std::to_string(capped) + " capped";
        return cell;
    }
};

// The fast search's time over Gecode first-fail's on each puzzle.
struct Ratios
{
    double worst = 0.0;
    std::string worstLabel;
    int slower = 0; // puzzles on which the fast search took longer

    void add(const Entry& entry, double fastMs, double firstFailMs)
    {
        const double ratio = fastMs / firstFailMs;
        slower += ratio > 1.0 ? 1 : 0;
        if (ratio > worst) {
            worst = ratio;
            worstLabel = entry.label;
        }
    }
};

void puzzleSet(const PuzzleSet& set, double capSeconds)
{
    const std::vector<Entry>& entries = set.entries;
    const std::vector<Engine> engines = allEngines();
    const bool written = capSeconds > 0.0;
    std::printf("%s exhausted: CPU ms, worst (puzzle) and sum per size\n", set.title);
    std::printf("%-5s %-8s", "size", "puzzles");
    for (const Engine& engine : engines)
        std::printf(" | %-33s", engine.name);
    if (written)
        std::printf(" | row-by-row search, cap %.3g s", capSeconds);
    std::printf("\n");

    std::vector<std::vector<Column>> columns(MaxGameSize + 1,
                                             std::vector<Column>(engines.size() + 1));
    std::vector<Column> all(engines.size() + 1);
    std::vector<int> counts(MaxGameSize + 1);
    double worstRatio = 0.0;
    std::string worstRatioLabel;
    Ratios firstFail;
    for (const Entry& entry : entries) {
        const auto size = static_cast<std::size_t>(entry.text.size);
        ++counts[size];
        long fastSolutions = -1;
        double fastMs = 0.0;
        for (std::size_t k = 0; k < engines.size(); ++k) {
            Result result {true, 0.0, 0};
            result.ms = time([&] { result.solutions = engines[k].solutions(entry); });
            if (k == 0) {
                fastSolutions = result.solutions;
                fastMs = result.ms;
            } else if (result.solutions != fastSolutions) {
                std::printf("!! %s: %s finds %ld solutions, the fast search %ld\n",
                            entry.label.c_str(), engines[k].name, result.solutions, fastSolutions);
            }
            columns[size][k].add(entry, result);
            all[k].add(entry, result);
            if (std::string_view(engines[k].name) == "Gecode first-fail")
                firstFail.add(entry, fastMs, result.ms);
        }
        if (written) {
            const Result result = timeWrittenSearch(entry.start, capSeconds);
            if (result.finished && result.solutions != fastSolutions)
                std::printf(
                        "!! %s: the row-by-row search finds %ld solutions, the fast search %ld\n",
                        entry.label.c_str(), result.solutions, fastSolutions);
            if (result.finished) {
                const double ratio =
                        result.ms < 50.0 ? ratioToWrittenSearch(entry) : fastMs / result.ms;
                if (ratio > worstRatio) {
                    worstRatio = ratio;
                    worstRatioLabel = entry.label;
                }
            }
            columns[size][engines.size()].add(entry, result);
            all[engines.size()].add(entry, result);
        }
    }
    auto printRow = [&](const std::string& size, int puzzles, const std::vector<Column>& row) {
        std::printf("%-5s %-8d", size.c_str(), puzzles);
        for (std::size_t k = 0; k < engines.size() + (written ? 1 : 0); ++k)
            std::printf(" | %-33s", row[k].text().c_str());
        std::printf("\n");
    };
    for (int size = MinGameSize; size <= MaxGameSize; ++size)
        if (counts[static_cast<std::size_t>(size)] > 0)
            printRow(std::to_string(size), counts[static_cast<std::size_t>(size)],
                     columns[static_cast<std::size_t>(size)]);
    printRow("all", static_cast<int>(entries.size()), all);
    if (!firstFail.worstLabel.empty())
        std::printf("Fast search against Gecode first-fail, per puzzle: at worst %.2f times its "
                    "time (%s); slower on %d of %zu\n",
                    firstFail.worst, firstFail.worstLabel.c_str(), firstFail.slower,
                    entries.size());
    if (written)
        std::printf(
                "Fast search against the row-by-row search, puzzles it exhausts within the cap: "
                "at worst %.2f times its time (%s)\n",
                worstRatio, worstRatioLabel.c_str());
    std::printf("\n");
}

// Nearly empty grids, where propagation has least to gain: the first solutions in order.
void trivialGrids()
{
    struct Grid
    {
        int size;
        long solutions; // shown, of the grid's many
    };
    const Grid grids[] = {{4, 576},   {5, 20000}, {6, 20000}, {7, 20000},
                          {8, 20000}, {9, 20000}, {9, 100000}};
    std::printf("Empty grids, the first solutions in order: CPU ms\n");
    std::printf("%-7s %-10s %12s %12s %8s\n", "grid", "solutions", "row-by-row", "fast", "ratio");
    for (const Grid& grid : grids) {
        const Puzzle start = enteredPuzzle(puzzleFromText(emptyPuzzleText(grid.size)));
        const auto cap = static_cast<std::size_t>(grid.solutions);
        const double written = time([&] { countWrittenSearchSolutions(start, cap); });
        const double fast = time([&] { fastSolutionCount(start, grid.solutions); });
        std::printf("%d x %-3d %-10ld %12.3f %12.3f %8.2f\n", grid.size, grid.size, grid.solutions,
                    written, fast, fast / written);
    }
}

} // namespace

int main(int argc, char** argv)
{
    double capSeconds = 1.0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--cap") == 0 && i + 1 < argc) {
            capSeconds = std::atof(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: %s [--cap SECONDS]\n", argv[0]);
            return 2;
        }
    }
    puzzleSet({"Every public puzzle of tests/puzzles",
               filePuzzles({"usp", "hpc9", "hcmus", "josephw"})},
              capSeconds);
    // The row-by-row search takes minutes on most of these: it is left out.
    puzzleSet({"Many signs, few givens: Tatham's Unequal, extreme and recursive",
               filePuzzles({"unequal"})},
              0.0);
    puzzleSet({"Our generator's hard level, seeds 1..10", generatedPuzzles(10)}, 0.0);
    trivialGrids();
    return 0;
}
