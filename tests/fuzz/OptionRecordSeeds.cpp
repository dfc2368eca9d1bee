// Writes the seed files of the options fuzz target into the folder given,
// with the game's own writer: the defaults, and options a player set
// (a double-byte name, music off, the highest values).

#include <string>

#include "game/shell/OptionRecord.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        return 2;
    }
    const std::string folder = argv[1];
    cOptionRecord defaults;
    cOptionRecord set;
    set.m_nColour = 23;
    set.m_bBgm = 0;
    set.m_nSeVolume = 10;
    set.m_nRankingMode = 3;
    set.m_strName = "ピプ";
    return SaveOptions(defaults, folder + "/defaults") && SaveOptions(set, folder + "/set") ? 0 : 1;
}
