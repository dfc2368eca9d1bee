#pragma once
// The player's key configuration, user_data\KeyConfig.dat: exactly 108
// little-endian bytes, no version and no header. Twelve entries (left,
// right, up, down, then buttons 1 to 8), each a device (0 to 7 a joystick,
// 8 the keyboard) and a code (a virtual-key code, or for a joystick a stick
// direction 256/512/1024/2048 or a button mask), then the number of entries
// in use, the number of joysticks to read and the switch that selects this
// configuration over the fixed default keys. The game only reads it; a
// file it cannot play with is refused and the default keys are read.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/DataFile.h"

constexpr int32_t kKeyEntryCount = 12;
constexpr size_t kKeyConfigBytes = 108;
constexpr int32_t kKeyboardDevice = 8;
constexpr int32_t kMaxJoysticks = 8;

// Joystick codes of the four stick directions.
enum : uint16_t { kStickLeft = 256, kStickRight = 512, kStickUp = 1024, kStickDown = 2048 };

struct sKeyEntry {
    int32_t Device = kKeyboardDevice;
    uint16_t Code = 0;
};

struct sKeyConfig {
    sKeyEntry Entries[kKeyEntryCount];
    int32_t Count = 0;      // entries in use
    int32_t Joysticks = 0;  // joysticks to read
    int32_t bUse = 0;       // 0: the fixed default keys are read
};

// Arrow keys, Z X C V A S D F; 12 entries; 1 joystick; not in use.
void SetDefaultKeyConfig(sKeyConfig& config);

// The record the file's bytes hold, when the game can be played with it:
// exactly 108 bytes; the counts, devices and keyboard keys in their ranges
// (entries 0 to 12, joysticks 0 to 8, devices 0 to 8, keys 1 to 254 or 0
// for none); the switch 0 or 1; and, while the configuration is in use,
// the keys every game needs (the four directions, buttons 1 and 2: decide
// and cancel) in use and bound to a key or to a joystick that is read.
// Otherwise false: the record stays as it was and the reason says what is
// wrong, in words for the player.
bool ReadKeyConfigBytes(const uint8_t* data, size_t size, sKeyConfig& config, std::string& reason);

// What became of reading the file: Loaded (the record holds it), Missing
// (no file; the record is unchanged) or Damaged (not readable or refused;
// the record is unchanged and Reason says why).
struct sKeyConfigLoad {
    eLoadResult Result = eLoadResult::Missing;
    std::string Reason;
};
sKeyConfigLoad LoadKeyConfig(const std::string& path, sKeyConfig& config);

// The 108 bytes of the file for a record (padding bytes 0).
std::vector<uint8_t> KeyConfigBytes(const sKeyConfig& config);
