#pragma once
// The game's sound-effect bank (the 17 system sounds, then the database's
// sounds from row 1 on) with the device it plays through, and its music
// bank (one player, five slots: title, story, challenge and options music,
// and the stage's own).

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/win32/MusicBank.h"
#include "game/engine/SoundDefs.h"
#include "game/engine/win32/SoundBank.h"

class cDatabase;
class cSceneManager;
class cSystemData;

// Entries 0-16: the system sounds; entry 16 + k: database sound row k.
constexpr int32_t kSystemSoundEntries = 16;

class cGameSounds {
public:
    DSSoundVector Entries;
    DSSoundDefVector Defs;
    // Bound to Entries and Defs: it goes first and releases their buffers.
    cSoundDevice Device;
    cMusicBank Music;

    // Sizes and fills the definitions (one buffer each, volume 0).
    void FillDefs(const cSystemData& system, const cDatabase& database);
    // The music bank with its slot names (slot 0 starts on bgm\Title.ogg and
    // bgm\Title.mid).
    void InitMusic();
    // The music bank released, then made again when music is on. Only the
    // main window's thread, which plays the music, may do this.
    void RestartMusic(bool bOn);
    // Music command n of the main window (0-3 menu music, 4 a stage's music
    // row); another command does nothing.
    void RunMusicCommand(cSceneManager& scenes, int32_t command, int32_t bgmRow);
    // Entry n played at once (nothing while the bank is empty).
    void Play(int32_t n);

private:
    // The music bank's file names per slot (it keeps pointers to them).
    std::vector<std::string> m_OggNames;
    std::vector<std::string> m_MidiNames;
};
