#pragma once
// The 8-bit blend table: entry a * 256 + b is the palette index of the
// half-and-half mixture of palette colours a and b. Read per stage palette
// from the project's bmp\hbt folder; used only on an 8-bit DirectDraw
// display.

#include <cstdint>
#include <string>

class cDisplay;

constexpr size_t kBlendTableSize = 65536;

// Direct3D: true at once. Otherwise reads 65536 bytes of the file into the
// table as one block (a shorter file leaves the rest as it was); false when
// the file cannot be opened.
bool ReadBlendTable(const cDisplay& display, uint8_t* table, const char* path);

// "bmp\hbt\hbt<name>.dat". The name comes from data, so it may not name
// another folder: false (and no path) for a name holding a folder separator
// or a drive colon, or an empty one.
bool BlendTablePath(const std::string& name, std::string& path);
