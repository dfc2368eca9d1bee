#pragma once
// The player's key configuration, user_data\KeyConfig.dat: exactly 108
// little-endian bytes, no version and no header. Twelve entries (left,
// right, up, down, then buttons 1 to 8), each a device (0 to 7 a joystick,
// 8 the keyboard) and a code (a virtual-key code, or for a joystick a stick
// direction 256/512/1024/2048 or a button mask), then the number of entries
// in use, the number of joysticks to read and the switch that selects this
// configuration over the fixed default keys. The game only reads it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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

// Takes the bytes of the file over the record: bytes beyond the end of a
// short file leave their fields as they were. The file is outside input:
// the counts and device numbers are then brought into their ranges (entries
// 0 to 12, joysticks 0 to 8, devices 0 to 8).
void ReadKeyConfigBytes(const uint8_t* data, size_t size, sKeyConfig& config);
void ClampKeyConfig(sKeyConfig& config);

// 1 when the file could be opened (and was read into the record), 0 when
// not (the record is unchanged; the caller then sets the defaults).
int LoadKeyConfig(const std::string& path, sKeyConfig& config);

// The 108 bytes of the file for a record (padding bytes 0).
std::vector<uint8_t> KeyConfigBytes(const sKeyConfig& config);
