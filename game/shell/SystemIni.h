#pragma once
// The player's display settings in System.ini: lines of a key, "=" and a
// value, read up to a line "Exit". The project names the six keys and their
// defaults (the System.ini keys of the system settings); a key is matched to
// its setting by its place in that list, not by its text.

#include <cstddef>
#include <cstdint>
#include <string>

#include "data/project/SystemData.h"

// The start file is kept in a 260-byte buffer: its text is at most 259 bytes.
constexpr size_t kStartFileSize = 260;
// Keys and values are kept in 2048-byte buffers: longer ones lose their
// tail (the bytes beyond 2047 are read and dropped).
constexpr size_t kIniTextSize = 2048;
// The reading ends, successfully, after this many keys.
constexpr int32_t kIniMaxPasses = 10000;

struct sSystemIniSettings {
    int32_t Direct3D = 0;    // 0 DirectDraw, 1 Direct3D, 2 or more: ask (start-up dialog)
    int32_t WindowMode = 0;  // 0 full screen, else a window
    int32_t Bpp = 0;         // 8, 16, 32; 0 chosen at start-up
    int32_t VSync = 0;       // 0 off, 1 on, 2 or more chosen at start-up
    int32_t ShowFps = 0;     // non-zero: the frame counter is drawn
    std::string FreeStage;   // a stage or replay file to start on
};

using IniKeyList = cCheckedVector<cIniKey>;

// Settings 0-4 take the integer defaults of keys 0-4, FreeStage the text
// default of key 5 (left empty when it would not fit the start file's
// buffer). A list shorter than six is reported as a bad index.
void SetIniDefaults(sSystemIniSettings& settings, const IniKeyList& keys);

// Reads the file's bytes into the settings; settings the file does not name
// keep their values. 1 on success; 0 when the file can't be opened or ends
// before an "Exit" line or a NUL byte (the settings may then be half read:
// the caller applies the defaults again).
int ReadSystemIni(const std::string& file, sSystemIniSettings& settings, const IniKeyList& keys);
int ParseSystemIni(const uint8_t* data, size_t size, sSystemIniSettings& settings, const IniKeyList& keys);
