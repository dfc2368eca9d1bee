#pragma once
// File-name extensions of music and sound files, which choose the engine
// that plays them.

#include <string>

// The text after the last '.' of a path; false when the path has no '.'.
bool SoundFileExtension(const std::string& path, std::string& extension);
// The path with the text after its last '.' replaced (unchanged without a '.').
std::string WithSoundFileExtension(const std::string& path, const std::string& extension);

// The MCI device a file is played on, by its extension: "wav" or "WAV" on
// the wave player, "mid" or "MID" on the sequencer, none for other files.
enum class eMciDevice { None, WaveAudio, Sequencer };
eMciDevice MciDeviceOf(const std::string& path);
