// Writes the seed files of the KeyConfig.dat fuzz target into the folder
// given: the defaults, a configuration in use with joysticks, a short file.

#include <cstdio>
#include <string>
#include <vector>

#include "game/play/KeyConfig.h"
#include "SeedWrite.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        return 2;
    }
    const std::string folder = argv[1];
    sKeyConfig config;
    SetDefaultKeyConfig(config);
    bool bOk = WriteSeedFile(folder + "/defaults", KeyConfigBytes(config));
    config.bUse = 1;
    config.Joysticks = 2;
    config.Entries[0] = sKeyEntry{0, kStickLeft};
    config.Entries[4] = sKeyEntry{1, 1};
    bOk = WriteSeedFile(folder + "/joysticks", KeyConfigBytes(config)) && bOk;
    std::vector<uint8_t> shortFile = KeyConfigBytes(config);
    shortFile.resize(50);
    bOk = WriteSeedFile(folder + "/short", shortFile) && bOk;
    return bOk ? 0 : 1;
}
