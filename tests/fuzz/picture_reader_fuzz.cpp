// The picture reader under libFuzzer: any bytes give a read puzzle of size 4 to 9 with every
// confidence from 0 to 1, or a refusal with a message, within bounded time and memory (a
// picture's size is checked from its header before it is decoded).

#include "picture/picture_reader.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    PictureReading reading;
    std::string error;
    if (!readPicture(bytes, "fuzz.png", reading, error)) {
        if (error.empty() || error.find('\n') != std::string::npos)
            std::abort();
        return 0;
    }
    const int n = reading.puzzle.size;
    if (n < 4 || n > 9)
        std::abort();
    for (int col = 1; col <= n; ++col)
        for (int row = 1; row <= n; ++row)
            for (const float confidence :
                 {reading.cell[col][row], reading.rightSign[col][row], reading.belowSign[col][row]})
                if (!(confidence >= 0 && confidence <= 1))
                    std::abort();
    return 0;
}
