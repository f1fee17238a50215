// Places to keep a game: one window holds each, a second window gets a place of its own, and the
// games kept apart at free places are handed over once.

#include "io/kept_place.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Checks how places to keep a game are claimed, released and emptied, using real files in a
// scratch folder per test. A claim holds its place as long as its KeptPlace object lives, so the
// scopes and temporaries in the tests decide which number the next claim gets. The tests write
// game files straight to a place's path to stand for games left behind.
class KeptPlaces : public ::testing::Test
{
protected:
    KeptPlaces()
    {
        std::string pattern = (fs::temp_directory_path() / "kelvaro-places-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in the buffer, so the pattern has to be a
        // writable string.
        folder = ::mkdtemp(pattern.data());
        folder += "/state/kelvaro"; // made by the first claim
    }
    // The folder lies two levels below the scratch folder, so two parents up removes everything.
    ~KeptPlaces() override { fs::remove_all(fs::path(folder).parent_path().parent_path()); }

    KeptPlace claim()
    {
        std::string error;
        std::optional<KeptPlace> place = KeptPlace::claim(folder, error);
        EXPECT_TRUE(place) << error;
        return std::move(*place);
    }
    void write(int number, const std::string& text)
    {
        std::ofstream(keptPlaceFile(folder, number)) << text;
    }

    std::string folder;
};

TEST_F(KeptPlaces, EachWindowHoldsAPlaceOfItsOwnUntilItEnds)
{
    KeptPlace first = claim();
    EXPECT_EQ(first.number(), 1);
    EXPECT_EQ(first.file(), folder + "/game");
    {
        KeptPlace second = claim();
        EXPECT_EQ(second.number(), 2);
        EXPECT_EQ(second.file(), folder + "/game-2");
        // This claim is a temporary and ends with the statement, so place 3 is free again at once.
        EXPECT_EQ(claim().number(), 3);
    }
    EXPECT_EQ(claim().number(), 2) << "a place is free again when its holder ends";
    KeptPlace moved = std::move(first);
    // Had the moved-from object released the place, this claim would get number 1.
    EXPECT_EQ(claim().number(), 2) << "a moved claim still holds its place";
}

TEST_F(KeptPlaces, ApartGamesOfFreePlacesAreHandedOverOnce)
{
    const KeptPlace first = claim();
    const KeptPlace second = claim();
    write(2, "held");
    write(3, "left");
    write(5, "refused");
    std::vector<std::string> handed;
    adoptApartGames(folder, [&](const std::string& file) {
        handed.push_back(fs::path(file).filename());
        // Only game-5 is turned down, which shows that a file goes or stays by this answer.
        return !file.ends_with("-5");
    });
    EXPECT_EQ(handed, (std::vector<std::string> {"game-3", "game-5"}));
    EXPECT_TRUE(fs::exists(folder + "/game-2")) << "its window still plays it";
    EXPECT_FALSE(fs::exists(folder + "/game-3"));
    EXPECT_TRUE(fs::exists(folder + "/game-5")) << "what was not taken stays";
    EXPECT_EQ(claim().number(), 3) << "a place is never held while its game is handed over";
}

TEST_F(KeptPlaces, AFolderThatTakesNoLockSaysWhy)
{
    fs::create_directories(fs::path(folder).parent_path());
    std::ofstream(folder) << "a file where the folder should be";
    std::string error;
    EXPECT_FALSE(KeptPlace::claim(folder, error));
    EXPECT_FALSE(error.empty());
}

} // namespace
