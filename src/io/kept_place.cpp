/*
 * Gives each window a numbered place in the state folder by holding a lock on a file beside the
 * game file. A KeptPlace owns the open descriptor, and closing it gives the place up. Claiming a
 * place and adopting left-over games take the same lock, so neither can touch a place that is
 * held.
 */
#include "io/kept_place.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

std::string lockFile(const std::string& folder, int number)
{
    // A separate file carries the lock, so the game file can be replaced or removed while the lock
    // stays where it is.
    return keptPlaceFile(folder, number) + ".lock";
}

// The lock of place `number`, held; -1 when another process holds it, or it cannot be taken
// (`error` then says why).
int lockPlace(const std::string& folder, int number, std::string& error)
{
    // O_CLOEXEC keeps a program started by this process from inheriting the descriptor and holding
    // the lock after the window is gone.
    const int descriptor =
            ::open(lockFile(folder, number).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        error = std::strerror(errno);
        return -1;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // A place held elsewhere leaves `error` untouched, which is how claim tells it from a real
        // failure. The text is taken before close, which may change errno.
        if (errno != EWOULDBLOCK)
            error = std::strerror(errno);
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

} // namespace

std::string keptPlaceFile(const std::string& folder, int number)
{
    return folder + (number == 1 ? "/game" : "/game-" + std::to_string(number));
}

std::optional<KeptPlace> KeptPlace::claim(const std::string& folder, std::string& error)
{
    error.clear();
    std::error_code made;
    // A failure here is not reported by itself: opening the lock file then fails and gives the
    // reason.
    std::filesystem::create_directories(folder, made);
    for (int number = 1; number <= MostKeptPlaces; ++number) {
        const int descriptor = lockPlace(folder, number, error);
        if (descriptor >= 0)
            return KeptPlace(folder, number, descriptor);
        if (!error.empty())
            return std::nullopt;
    }
    error = "every place is held by another window";
    return std::nullopt;
}

KeptPlace::KeptPlace(std::string folder, int number, int descriptor)
    : folder_(std::move(folder)), number_(number), descriptor_(descriptor)
{
}

KeptPlace::KeptPlace(KeptPlace&& other) noexcept
    : folder_(std::move(other.folder_)),
      number_(other.number_),
      descriptor_(std::exchange(other.descriptor_, -1))
{
}

KeptPlace& KeptPlace::operator=(KeptPlace&& other) noexcept
{
    if (this != &other) {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        folder_ = std::move(other.folder_);
        number_ = other.number_;
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

KeptPlace::~KeptPlace()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

std::string KeptPlace::file() const { return keptPlaceFile(folder_, number_); }

void adoptApartGames(const std::string& folder,
                     const std::function<bool(const std::string& file)>& adopt)
{
    for (int number = 2; number <= MostKeptPlaces; ++number) {
        const std::string file = keptPlaceFile(folder, number);
        std::error_code unknown;
        if (!std::filesystem::exists(file, unknown))
            continue;
        std::string error;
        const int descriptor = lockPlace(folder, number, error);
        if (descriptor < 0)
            continue; // its window still plays it
        // Removed while the lock is still held, so no window can claim the place in between.
        if (adopt(file))
            std::filesystem::remove(file, unknown);
        ::close(descriptor);
    }
}
