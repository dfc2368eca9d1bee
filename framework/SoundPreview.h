#pragma once
// What the preview of a sound effect came to where the maker chooses it.
// The editor plays the file through the system's players, which take more
// than the game does; the game's own reader judges it first, so that a
// file it finds damaged never reaches a player (one of no channels ends
// the process inside them) and a file the game would leave silent is told
// at once, by name and why.

#include <string>

#include "framework/WaveFile.h"

enum class eSoundPreview {
    Played,       // playing, and the game plays it too
    NotPlayed,    // the reader found the file damaged, or the players refused it
    GameRefuses,  // playing, but the game's reader refuses it
};

// Whether the system's players may be given the file, after what the
// game's reader said of it: a file for the wave player only when the
// reader takes it or finds it whole in a companded encoding the game does
// not play (mu-law); a file for the sequencer is no WAV file to judge.
bool SoundPreviewMayPlay(const std::string& path, eWaveResult read, const sWaveFormat& format);
// From whether the players took the file and what the game's reader said.
eSoundPreview JudgeSoundPreview(bool bPlayed, eWaveResult read);
// The box of an outcome other than Played: what happened, the file, why
// ("読み込み失敗！\nwave\x.wav\nWAVEファイルではありません"); empty for
// Played.
std::string SoundPreviewMessage(eSoundPreview outcome, const std::string& path, eWaveResult read,
                                const sWaveFormat& format);
