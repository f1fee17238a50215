#pragma once
// Where a window keeps its game in the state folder. The first window claims the game file
// itself; a window that starts while another holds it (a second X session, a home folder shared
// by two machines) claims a place of its own ("game-2", ...), so that no window ever writes over
// another's game. A claim is a lock on the place's lock file: it ends with the process, also when
// the process dies.

#include <functional>
#include <optional>
#include <string>
#include <vector>

inline constexpr int MostKeptPlaces = 16;

class KeptPlace
{
public:
    // The first free place in `folder` (made if missing); none when every place is held or no
    // lock can be taken there, with `error` saying why.
    static std::optional<KeptPlace> claim(const std::string& folder, std::string& error);

    KeptPlace(KeptPlace&& other) noexcept;
    KeptPlace& operator=(KeptPlace&& other) noexcept;
    KeptPlace(const KeptPlace&) = delete;
    KeptPlace& operator=(const KeptPlace&) = delete;
    ~KeptPlace();

    int number() const { return number_; } // 1 for the game file itself
    std::string file() const;              // "FOLDER/game" or "FOLDER/game-N"

private:
    KeptPlace(std::string folder, int number, int descriptor);

    std::string folder_;
    int number_ = 0;
    int descriptor_ = -1;
};

// The file of place `number` in `folder`.
std::string keptPlaceFile(const std::string& folder, int number);

// The games kept apart at places 2 and up that no window holds now: each is handed to `adopt`
// with its place held, and taken away when `adopt` returns true.
void adoptApartGames(const std::string& folder,
                     const std::function<bool(const std::string& file)>& adopt);
