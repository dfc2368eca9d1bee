// Arbitrary bytes as KeyConfig.dat: whatever the file holds, the record
// comes out with its counts and device numbers in range, and reads back the
// same from its own bytes.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/engine/KeyConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    sKeyConfig config;
    SetDefaultKeyConfig(config);
    ReadKeyConfigBytes(data, size, config);
    if (config.Count < 0 || config.Count > kKeyEntryCount || config.Joysticks < 0 ||
        config.Joysticks > kMaxJoysticks) {
        std::abort();
    }
    for (const sKeyEntry& entry : config.Entries) {
        if (entry.Device < 0 || entry.Device > kKeyboardDevice) {
            std::abort();
        }
    }
    const std::vector<uint8_t> bytes = KeyConfigBytes(config);
    sKeyConfig again;
    ReadKeyConfigBytes(bytes.data(), bytes.size(), again);
    if (KeyConfigBytes(again) != bytes) {
        std::abort();
    }
    return 0;
}
