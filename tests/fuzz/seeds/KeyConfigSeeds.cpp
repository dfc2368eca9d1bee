// KeyConfig.dat: the defaults, a configuration in use with joysticks, a
// file cut short, and configurations in use that leave decide unbound or
// name a device that is none.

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
    sKeyConfig unbound = config;
    unbound.Entries[4].Code = 0;
    sink.Add("no_decide", KeyConfigBytes(unbound));
    sKeyConfig device = config;
    device.Entries[9].Device = 42;
    sink.Add("bad_device", KeyConfigBytes(device));
}
