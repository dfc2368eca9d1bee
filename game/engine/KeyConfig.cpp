#include "game/engine/KeyConfig.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "framework/Platform.h"

namespace {

constexpr size_t kEntryBytes = 8;
constexpr size_t kCountOffset = 96;
constexpr size_t kJoysticksOffset = 100;
constexpr size_t kUseOffset = 104;

// The record as the file lays it out, overlaid by the bytes read.
void ToBytes(const sKeyConfig& config, uint8_t* out)
{
    std::memset(out, 0, kKeyConfigBytes);
    auto put32 = [out](size_t at, int32_t value) {
        const uint32_t v = static_cast<uint32_t>(value);
        for (int i = 0; i < 4; ++i) {
            out[at + i] = static_cast<uint8_t>(v >> (8 * i));
        }
    };
    for (int32_t i = 0; i < kKeyEntryCount; ++i) {
        put32(i * kEntryBytes, config.Entries[i].Device);
        out[i * kEntryBytes + 4] = static_cast<uint8_t>(config.Entries[i].Code);
        out[i * kEntryBytes + 5] = static_cast<uint8_t>(config.Entries[i].Code >> 8);
    }
    put32(kCountOffset, config.Count);
    put32(kJoysticksOffset, config.Joysticks);
    put32(kUseOffset, config.bUse);
}

void FromBytes(const uint8_t* in, sKeyConfig& config)
{
    auto get32 = [in](size_t at) {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            v |= static_cast<uint32_t>(in[at + i]) << (8 * i);
        }
        return static_cast<int32_t>(v);
    };
    for (int32_t i = 0; i < kKeyEntryCount; ++i) {
        config.Entries[i].Device = get32(i * kEntryBytes);
        config.Entries[i].Code = static_cast<uint16_t>(in[i * kEntryBytes + 4] | (in[i * kEntryBytes + 5] << 8));
    }
    config.Count = get32(kCountOffset);
    config.Joysticks = get32(kJoysticksOffset);
    config.bUse = get32(kUseOffset);
}

}  // namespace

void SetDefaultKeyConfig(sKeyConfig& config)
{
    static const uint16_t codes[kKeyEntryCount] = {0x25, 0x27, 0x26, 0x28, 'Z', 'X', 'C', 'V', 'A', 'S', 'D', 'F'};
    for (int32_t i = 0; i < kKeyEntryCount; ++i) {
        config.Entries[i].Device = kKeyboardDevice;
        config.Entries[i].Code = codes[i];
    }
    config.Count = kKeyEntryCount;
    config.Joysticks = 1;
    config.bUse = 0;
}

void ClampKeyConfig(sKeyConfig& config)
{
    config.Count = std::clamp(config.Count, 0, kKeyEntryCount);
    config.Joysticks = std::clamp(config.Joysticks, 0, kMaxJoysticks);
    for (sKeyEntry& entry : config.Entries) {
        entry.Device = std::clamp(entry.Device, 0, kKeyboardDevice);
    }
}

void ReadKeyConfigBytes(const uint8_t* data, size_t size, sKeyConfig& config)
{
    uint8_t bytes[kKeyConfigBytes];
    ToBytes(config, bytes);
    std::memcpy(bytes, data, std::min(size, kKeyConfigBytes));
    FromBytes(bytes, config);
    ClampKeyConfig(config);
}

int LoadKeyConfig(const std::string& path, sKeyConfig& config)
{
    FILE* fp = Platform().OpenFile(path, "rb");
    if (!fp) {
        return 0;
    }
    uint8_t bytes[kKeyConfigBytes];
    const size_t size = std::fread(bytes, 1, sizeof(bytes), fp);
    std::fclose(fp);
    ReadKeyConfigBytes(bytes, size, config);
    return 1;
}

std::vector<uint8_t> KeyConfigBytes(const sKeyConfig& config)
{
    std::vector<uint8_t> bytes(kKeyConfigBytes);
    ToBytes(config, bytes.data());
    return bytes;
}
