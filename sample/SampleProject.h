#pragma once
// Writes the bundled project: a complete project folder made by code,
// the same bytes on every run. The folder default\ holds the factory
// defaults, the folder data\ a small game (a title, a world map with one world of two stages, a
// hero, two kinds of enemies, items and a goal) with its pictures, sounds
// and music.

#include <functional>
#include <string>

struct sSampleConfig {
    // The project folder, as the platform layer names files; made when
    // missing. Files already there are replaced, others left alone.
    std::string Folder;
    // Encodes a WAV file to OGG Vorbis (host paths); without it the stage
    // tune is left out.
    std::function<bool(const std::string& wavPath, const std::string& oggPath)> EncodeOgg;
    // Also the heavy stage (HeavyStage.h) with its screen-effect table,
    // for measuring play; the bundled project has neither.
    bool bHeavyStage = false;
};

enum class eSampleResult {
    Ok,
    WriteFailed,   // a file or folder could not be written
    EncodeFailed,  // the OGG encoder failed
};

// The first path that failed goes to *pFailed when given.
eSampleResult WriteSampleProject(const sSampleConfig& config, std::string* pFailed = nullptr);
