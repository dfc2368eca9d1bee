/*
 * Splits a path at its last dot to read or replace the extension, and picks the playing device
 * from the result by exact comparison.
 */
#include "framework/SoundFileName.h"

// '.' is never a trail byte of a double-byte character, so a byte search is safe.

bool SoundFileExtension(const std::string& path, std::string& extension)
{
    size_t dot = path.rfind('.');
    if (dot == std::string::npos) {
        extension.clear();
        return false;
    }
    // A path ending in a dot returns true with an empty extension.
    extension = path.substr(dot + 1);
    return true;
}

std::string WithSoundFileExtension(const std::string& path, const std::string& extension)
{
    size_t dot = path.rfind('.');
    if (dot == std::string::npos) {
        return path;
    }
    // The dot is kept: "bgm.wav" with "mid" has it at 3, so "bgm." + "mid".
    return path.substr(0, dot + 1) + extension;
}

eMciDevice MciDeviceOf(const std::string& path)
{
    std::string extension;
    if (!SoundFileExtension(path, extension)) {
        return eMciDevice::None;
    }
    if (extension == "wav" || extension == "WAV") {
        return eMciDevice::WaveAudio;
    }
    if (extension == "mid" || extension == "MID") {
        return eMciDevice::Sequencer;
    }
    return eMciDevice::None;
}
