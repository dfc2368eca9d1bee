/*
 * Builds the table of sounds and runs the music. FillDefs joins system and database sounds into
 * one numbering, by which Play picks an entry. InitMusic sets up the music slots, and
 * RunMusicCommand puts a file into one of them before playing or stopping.
 */
#include "game/shell/win32/GameSounds.h"

#include <cstdio>
#include <string>
#include <vector>

#include "data/database/Database.h"
#include "data/project/SystemData.h"
#include "game/shell/MusicCommand.h"
#include "game/shell/SceneManager.h"
#include "game/shell/ShellState.h"

namespace {

constexpr int32_t kMusicSlots = 5;

void SetDef(DSSOUNDDEF& def, const std::string& file)
{
    def = DSSOUNDDEF();
    std::snprintf(def.szFileName, sizeof def.szFileName, "%s", file.c_str());
    def.nDuplicates = 1;
    def.nVolume = 0;
    def.nSpare = 1;
}

}  // namespace

void cGameSounds::FillDefs(const cSystemData& system, const cDatabase& database)
{
    const int32_t rows = static_cast<int32_t>(database.m_cgSound.size());
    // Database row 0 gets no entry, as its place holds the last system sound. With 3 rows and N
    // for kSystemSoundEntries there are N + 3 places: system sounds take 0 to N, rows 1 and 2 take
    // N + 1 and N + 2.
    const size_t count = static_cast<size_t>(rows + kSystemSoundEntries);
    Entries.resize(count);
    Defs.resize(count);
    for (int32_t i = 0; i <= kSystemSoundEntries; ++i) {
        SetDef(Defs[static_cast<size_t>(i)], system.m_strlSound.At(i));
    }
    for (int32_t k = 1; k < rows; ++k) {
        SetDef(Defs[static_cast<size_t>(kSystemSoundEntries + k)], database.m_cgSound.At(k).m_strPath);
    }
}

void cGameSounds::InitMusic()
{
    m_OggNames.assign(kMusicSlots, std::string());
    m_MidiNames.assign(kMusicSlots, std::string());
    m_OggNames[0] = "bgm\\Title.ogg";
    m_MidiNames[0] = "bgm\\Title.mid";
    Music.Init(1, &m_OggNames, &m_MidiNames, kMusicSlots);
}

void cGameSounds::RestartMusic(bool bOn)
{
    Music.Release();
    if (bOn) {
        InitMusic();
    }
}

void cGameSounds::RunMusicCommand(cSceneManager& scenes, int32_t command, int32_t bgmRow)
{
    sShellState& state = scenes.Shell();
    const sMusicPlan plan = PlanMusicCommand(command, bgmRow, state.StageMusicLoop != 0, SystemData,
                                             scenes.m_Current, scenes.m_Previous);
    if (!plan.bValid) {
        return;
    }
    // The row is remembered even when the plan is to stop, but an invalid plan has already
    // returned and leaves the old one.
    if (command == kMusicStage) {
        state.StageMusicNo = bgmRow;
    }
    Music.SetFile(plan.Slot, Database().m_cgBgm.At(plan.BgmRow).m_strPath);
    if (plan.bStop) {
        Music.Stop();
        return;
    }
    Music.Play(0, plan.Slot, plan.bLoop, false, plan.bRestart);
}

void cGameSounds::Play(int32_t n)
{
    if (!Entries.empty()) {
        DSPlay(Device, Entries.At(n), 0);
    }
}
