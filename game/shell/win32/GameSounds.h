#pragma once
// The game's sound-effect bank (the 17 system sounds, then the database's
// sounds from row 1 on) and its music bank (one player, five slots: title,
// story, challenge and options music, and the stage's own).

#include <windows.h>

#include <cstdint>

#include "framework/win32/MusicBank.h"
#include "game/engine/SoundDefs.h"
#include "game/engine/win32/SoundBank.h"

class cDatabase;
class cSystemData;

extern DSSoundVector SoundEntries;
extern DSSoundDefVector SoundDefs;
extern cMusicBank MusicBank;

// Entries 0-16: the system sounds; entry 16 + k: database sound row k.
constexpr int32_t kSystemSoundEntries = 16;

// Sizes and fills the definitions (one buffer each, volume 0).
void FillSoundDefs(const cSystemData& system, const cDatabase& database);
// The music bank with its slot names (slot 0 starts on bgm\Title.ogg and
// bgm\Title.mid).
void InitMusicBank();
// The music bank released, then made again when music is on. Only the main
// window's thread, which plays the music, may do this.
void RestartMusicBank(bool bOn);

// Music command n of the main window (0-3 menu music, 4 a stage's music
// row); another command does nothing.
void RunMusicCommand(int32_t command, int32_t bgmRow);
