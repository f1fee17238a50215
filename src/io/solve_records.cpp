/*
 * Keeps solves as text lines, reads them back and sums them up by size and level. Records run from
 * oldest to newest, which is what lets the writer drop from the front when space is short. Reading
 * is strict and all or nothing: one bad line refuses the text. puzzleKey gives the one spelling of
 * a puzzle that reading insists on, so that counting different puzzles comes down to comparing
 * strings.
 */
#include "io/solve_records.h"

#include "io/game_id.h"
#include "io/text_lines.h"
#include "model/game_invariants.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <utility>

std::string puzzleKey(const Puzzle& puzzle)
{
    // The line ends must go: a record is one line and the ID its last word.
    std::string id = writeGameID(puzzle);
    while (!id.empty() && (id.back() == '\n' || id.back() == '\r'))
        id.pop_back();
    return id;
}

std::string writeSolveRecords(const std::vector<SolveRecord>& records, std::size_t limit)
{
    std::vector<std::string> lines;
    std::size_t length = 0;
    // Goes from the newest back and stops at the first line that does not fit, so what is kept is
    // an unbroken run of the latest solves. With three lines of 40 bytes and a limit of 100, the
    // last two are kept. A level must not be empty, as the line would then have four words and be
    // refused on reading.
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        std::string line = "solve " + std::to_string(record->size) + ' ' + record->level + ' '
                + std::to_string(record->ms) + ' ' + record->puzzleId + '\n';
        if (length + line.size() > limit)
            break;
        length += line.size();
        lines.push_back(std::move(line));
    }
    std::string text;
    text.reserve(length);
    // The lines were gathered newest first; this puts them back in the order of `records`.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        text += *line;
    return text;
}

namespace {

template<class T>
bool readNumber(std::string_view word, T& value)
{
    // The whole word must be the number: "12x" is refused, as is a value too large for T.
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    return ec == std::errc() && end == word.data() + word.size();
}

std::vector<std::string_view> wordsOf(std::string_view line)
{
    std::vector<std::string_view> words;
    while (!line.empty()) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos)
            break;
        line.remove_prefix(start);
        // The last word has no blank after it; npos is then cut to the length of the line. The
        // words are views into the text and must not outlive it.
        const std::size_t end = std::min(line.find_first_of(" \t"), line.size());
        words.push_back(line.substr(0, end));
        line.remove_prefix(end);
    }
    return words;
}

// A level is a word of small letters ("easy"), or "-" for a puzzle without one.
bool isLevelWord(std::string_view word)
{
    constexpr std::size_t LongestLevel = 16;
    if (word == "-")
        return true;
    return !word.empty() && word.size() <= LongestLevel
            && word.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string_view::npos;
}

// What the program never writes: a level that is no word, a time beyond any clock, a key that
// is not the game ID of a puzzle of the record's size as the program writes it.
std::string unsoundRecord(const SolveRecord& record)
{
    if (!isLevelWord(record.level))
        return "not a level: " + record.level.substr(0, 20);
    if (record.ms > MaxPlayedMs)
        return "a time longer than anyone plays";
    Puzzle puzzle;
    std::string error;
    // readGameID comes first because it fills `puzzle` for the other tests. Writing the puzzle
    // again must give the same ID: another spelling of it would count as a second puzzle in the
    // sets below.
    if (!readGameID(record.puzzleId, puzzle, error) || puzzle.size != record.size
        || puzzleKey(puzzle) != record.puzzleId)
        return "not the game ID of a " + std::to_string(record.size) + "x"
                + std::to_string(record.size) + " puzzle";
    return {};
}

} // namespace

bool readSolveRecords(std::string_view text, std::vector<SolveRecord>& records, std::string& error)
{
    // Gathered apart and moved to the caller only at the end, so that a bad line leaves `records`
    // as it was. A text without lines succeeds and empties it.
    std::vector<SolveRecord> read;
    for (const TextLine& line : textLines(text)) {
        if (isBlankLine(line))
            continue;
        const std::vector<std::string_view> words = wordsOf(line.text);
        SolveRecord record;
        // The count of words is tested first, as the later tests index them.
        if (words.size() != 5 || words[0] != "solve" || !readNumber(words[1], record.size)
            || record.size < MinGameSize || record.size > MaxGameSize
            || !readNumber(words[3], record.ms) || record.ms < 0) {
            error = lineName(line.number) + ": not a solve";
            return false;
        }
        record.level = std::string(words[2]);
        record.puzzleId = std::string(words[4]);
        if (const std::string fault = unsoundRecord(record); !fault.empty()) {
            error = lineName(line.number) + ": " + fault;
            return false;
        }
        read.push_back(std::move(record));
    }
    records = std::move(read);
    return true;
}

std::set<std::string> solvedPuzzles(const std::vector<SolveRecord>& records)
{
    std::set<std::string> keys;
    for (const SolveRecord& record : records)
        keys.insert(record.puzzleId);
    return keys;
}

std::vector<RecordRow> recordTable(const std::vector<SolveRecord>& records)
{
    // The map's order, size and then level, becomes the order of the rows. The pointers refer into
    // `records`, which does not change here.
    std::map<std::pair<int, std::string>, std::vector<const SolveRecord*>> groups;
    for (const SolveRecord& record : records)
        groups[{record.size, record.level}].push_back(&record);
    std::vector<RecordRow> rows;
    for (auto& [key, solves] : groups) {
        std::vector<std::int64_t> times;
        std::set<std::string> puzzles;
        for (const SolveRecord* record : solves) {
            times.push_back(record->ms);
            puzzles.insert(record->puzzleId);
        }
        std::sort(times.begin(), times.end());
        RecordRow row;
        row.size = key.first;
        row.level = key.second;
        row.puzzles = int(puzzles.size());
        row.solves = int(times.size());
        // A group exists only once a record was put in it, so there is at least one time.
        row.bestMs = times.front();
        // Four times give index 3 / 2 = 1, the second shortest; five give index 2, the middle one.
        row.medianMs = times[(times.size() - 1) / 2];
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string clockText(std::int64_t ms)
{
    // Parts of a second are cut, not rounded: 59999 ms shows as "0:59" and 65000 as "1:05".
    // Minutes do not turn into hours, so an hour is "60:00".
    const std::int64_t seconds = ms / 1000;
    const std::int64_t secs = seconds % 60;
    return std::to_string(seconds / 60) + (secs < 10 ? ":0" : ":") + std::to_string(secs);
}
