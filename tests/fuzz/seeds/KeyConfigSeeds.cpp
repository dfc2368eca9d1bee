// KeyConfig.dat: the defaults, a configuration in use with joysticks, and a
// file cut short.

#include "game/engine/KeyConfig.h"
#include "seeds/SeedSink.h"

void WriteKeyConfigSeeds(cSeedSink& sink)
{
    sKeyConfig config;
    SetDefaultKeyConfig(config);
    sink.Add("defaults", KeyConfigBytes(config));
    config.bUse = 1;
    config.Joysticks = 2;
    config.Entries[0] = sKeyEntry{0, kStickLeft};
    config.Entries[4] = sKeyEntry{1, 1};
    sink.Add("joysticks", KeyConfigBytes(config));
    std::vector<uint8_t> shortFile = KeyConfigBytes(config);
    shortFile.resize(50);
    sink.Add("short", shortFile);
}
