// Reads the pictures of a list and compares each with the puzzle it shows; prints the share
// read exactly per source and kind, and fails when the targets are missed: at least 98 % of the
// clean pictures and 90 % of the degraded ones read exactly, and no picture read wrong without
// an uncertain place.
//
//   picture_accuracy LIST      LIST: lines "PICTURE TRUTH KIND", TRUTH a game ID file, KIND
//                              clean or degraded

#include "io/game_id.h"
#include "io/read_file.h"
#include "picture/picture_reader.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Tally
{
    int pictures = 0;
    int exact = 0;
    int flagged = 0;   // wrong, but with an uncertain place or a refusal
    int confident = 0; // wrong without any doubt: the failure that must not happen
};

// The places where the read puzzle differs from the truth, as messages name them.
std::vector<std::string> differences(const Puzzle& read, const Puzzle& truth)
{
    std::vector<std::string> found;
    if (read.size != truth.size)
        return {"size " + std::to_string(read.size) + " for " + std::to_string(truth.size)};
    for (int row = 1; row <= truth.size; ++row)
        for (int col = 1; col <= truth.size; ++col) {
            const Cell& a = read.cells[col][row];
            const Cell& b = truth.cells[col][row];
            const std::string at = std::string(1, char('A' + row - 1)) + char('0' + col);
            if ((a.holdsNumber() && a.origin == Origin::Given ? a.number : 0)
                != (b.holdsNumber() && b.origin == Origin::Given ? b.number : 0))
                found.push_back(at);
            if (col < truth.size && a.rightSign != b.rightSign)
                found.push_back(at + ">");
            if (row < truth.size && a.belowSign != b.belowSign)
                found.push_back(at + "v");
        }
    return found;
}

// "p7-2-window-options-photo.jpg" -> "window-options", "photo"
std::pair<std::string, std::string> sourceOf(const std::string& path, const std::string& kind)
{
    std::string name = path.substr(path.find_last_of('/') + 1);
    name = name.substr(0, name.find('.'));
    std::string variant = kind;
    for (const char* degraded : {"-turned", "-photo"})
        if (name.ends_with(degraded)) {
            variant = degraded + 1;
            name.resize(name.size() - std::string(degraded).size());
        }
    // Past "pN-S-".
    const auto second = name.find('-', name.find('-') + 1);
    return {name.substr(second + 1), variant};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s LIST\n", argv[0]);
        return 2;
    }
    std::ifstream list(argv[1]);
    std::map<std::string, Tally> bySource;
    std::map<std::string, Tally> byKind;
    std::string line;
    while (std::getline(list, line)) {
        std::istringstream fields(line);
        std::string path, truthPath, kind;
        if (!(fields >> path >> truthPath >> kind))
            continue;
        Puzzle truth;
        std::string error;
        if (!readGameID(readFileStart(truthPath, 4096, false).bytes, truth, error)) {
            std::fprintf(stderr, "%s: %s\n", truthPath.c_str(), error.c_str());
            return 2;
        }
        const FileStart picture = readFileStart(path, MaxPictureBytes, false);
        PictureReading reading;
        const bool read = picture.error.empty()
                && readPicture(picture.bytes, path.substr(path.find_last_of('/') + 1), reading,
                               error);
        const auto [source, variant] = sourceOf(path, kind);
        Tally& s = bySource[source + " " + variant];
        Tally& k = byKind[kind];
        for (Tally* t : {&s, &k})
            ++t->pictures;
        const std::vector<std::string> wrong =
                read ? differences(reading.puzzle, truth) : std::vector<std::string> {"unread"};
        const bool doubted = !read || !uncertainPlaces(reading).empty();
        for (Tally* t : {&s, &k}) {
            if (wrong.empty())
                ++t->exact;
            else if (doubted)
                ++t->flagged;
            else
                ++t->confident;
        }
        if (!wrong.empty()) {
            std::string places;
            for (const std::string& place : wrong)
                places += " " + place;
            std::printf("%s %s:%s%s\n", doubted ? "flagged" : "WRONG", path.c_str(), places.c_str(),
                        read ? "" : (" (" + error + ")").c_str());
        }
    }
    std::printf("\n%-28s %8s %8s %8s %8s\n", "source", "pictures", "exact", "flagged", "wrong");
    for (const auto& [name, t] : bySource)
        std::printf("%-28s %8d %7.1f%% %8d %8d\n", name.c_str(), t.pictures,
                    100.0 * t.exact / t.pictures, t.flagged, t.confident);
    bool met = true;
    for (const auto& [kind, t] : byKind) {
        const double share = 100.0 * t.exact / t.pictures;
        const double target = kind == "clean" ? 98 : 90;
        std::printf("%s: %d pictures, %.1f%% exact (target %.0f%%), %d flagged, %d wrong without "
                    "doubt\n",
                    kind.c_str(), t.pictures, share, target, t.flagged, t.confident);
        met = met && share >= target && t.confident == 0;
    }
    std::printf(met ? "targets met\n" : "TARGETS MISSED\n");
    return met ? 0 : 1;
}
