#pragma once
// Code page 932 (Shift-JIS) byte classification.

#include <cstdint>

// First byte of a double-byte character.
inline bool IsCp932LeadByte(uint8_t c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}
