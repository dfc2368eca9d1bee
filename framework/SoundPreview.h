#pragma once
// What the preview of a sound effect came to where the maker chooses it.
// The editor plays the file through the system's players, which take more
// than the game does; the game's own reader judges it as well, so that a
// file the game would leave silent is told at once, by name and why.

#include <string>

#include "framework/WaveFile.h"

enum class eSoundPreview {
    Played,       // playing, and the game plays it too
    NotPlayed,    // the system's players refused it
    GameRefuses,  // playing, but the game's reader refuses it
};

// From whether the players took the file and what the game's reader said.
eSoundPreview JudgeSoundPreview(bool bPlayed, eWaveResult read);
// The box of an outcome other than Played: what happened, the file, why
// ("読み込み失敗！\nwave\x.wav\nWAVEファイルではありません"); empty for
// Played.
std::string SoundPreviewMessage(eSoundPreview outcome, const std::string& path, eWaveResult read,
                                const sWaveFormat& format);
