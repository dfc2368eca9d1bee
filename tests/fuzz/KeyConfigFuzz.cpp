// Arbitrary bytes as KeyConfig.dat: a record the reader takes is one the
// game can play with (exactly 108 bytes, counts, devices and keyboard keys
// in range, the keys every game needs bound while it is in use) and reads
// back the same from its own bytes; one it refuses says why and leaves the
// record as it was.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/engine/KeyConfig.h"

namespace {

bool KeyboardKeysInRange(const sKeyConfig& config)
{
    for (const sKeyEntry& entry : config.Entries) {
        if (entry.Device < 0 || entry.Device > kKeyboardDevice ||
            (entry.Device == kKeyboardDevice && entry.Code > 0xFE)) {
            return false;
        }
    }
    return true;
}

// The directions, decide and cancel: in use, bound, and on the keyboard or
// a joystick that is read.
bool NeededKeysBound(const sKeyConfig& config)
{
    for (int32_t i = 0; i < 6; ++i) {
        const sKeyEntry& entry = config.Entries[i];
        const bool bInUse = i < 4 || i < config.Count;
        const bool bRead = entry.Device == kKeyboardDevice || entry.Device < config.Joysticks;
        if (!bInUse || entry.Code == 0 || !bRead) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    sKeyConfig defaults;
    SetDefaultKeyConfig(defaults);
    sKeyConfig config = defaults;
    std::string reason;
    if (!ReadKeyConfigBytes(data, size, config, reason)) {
        if (reason.empty() || KeyConfigBytes(config) != KeyConfigBytes(defaults)) {
            std::abort();
        }
        return 0;
    }
    if (size != kKeyConfigBytes || !reason.empty() || (config.bUse != 0 && config.bUse != 1) || config.Count < 0 ||
        config.Count > kKeyEntryCount || config.Joysticks < 0 || config.Joysticks > kMaxJoysticks ||
        !KeyboardKeysInRange(config) || (config.bUse && !NeededKeysBound(config))) {
        std::abort();
    }
    const std::vector<uint8_t> bytes = KeyConfigBytes(config);
    sKeyConfig again = defaults;
    if (!ReadKeyConfigBytes(bytes.data(), bytes.size(), again, reason) || KeyConfigBytes(again) != bytes) {
        std::abort();
    }
    return 0;
}
