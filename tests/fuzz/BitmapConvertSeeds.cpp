// Writes the seed files of the bitmap conversion fuzz target into the
// folder given: 8-bit pictures of odd and even widths from the sample's
// picture writer, one stored top row first, and one cut short.

#include <string>
#include <vector>

#include "SeedWrite.h"
#include "sample/PixelCanvas.h"
#include "sample/SampleColors.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        return 2;
    }
    const std::string folder = argv[1];
    cPixelCanvas odd(5, 3, 20);
    odd.Set(1, 1, 14);
    odd.Set(4, 2, 0);
    cPixelCanvas even(8, 4, 100);
    even.FillRect(2, 1, 3, 2, 210);
    const std::vector<uint8_t> oddBytes = odd.EncodeBmp(SampleColors());
    bool bOk = WriteSeedFile(folder + "/odd", oddBytes);
    bOk = WriteSeedFile(folder + "/even", even.EncodeBmp(SampleColors())) && bOk;
    std::vector<uint8_t> topDown = oddBytes;
    topDown[25] = topDown[24] = topDown[23] = 0xFF;
    topDown[22] = 0xFD;  // height -3
    bOk = WriteSeedFile(folder + "/topdown", topDown) && bOk;
    std::vector<uint8_t> cut = oddBytes;
    cut.resize(cut.size() - 5);
    bOk = WriteSeedFile(folder + "/cut", cut) && bOk;
    return bOk ? 0 : 1;
}
