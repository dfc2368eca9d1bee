#include "game/shell/win32/GameSounds.h"

#include <cstdio>
#include <string>
#include <vector>

#include "data/database/Database.h"
#include "data/project/SystemData.h"
#include "game/shell/MusicCommand.h"
#include "game/shell/SceneManager.h"
#include "game/shell/ShellState.h"

DSSoundVector SoundEntries;
DSSoundDefVector SoundDefs;
cMusicBank MusicBank;

namespace {

constexpr int32_t kMusicSlots = 5;

std::vector<std::string> g_OggNames;
std::vector<std::string> g_MidiNames;

void SetDef(DSSOUNDDEF& def, const std::string& file)
{
    def = DSSOUNDDEF();
    std::snprintf(def.szFileName, sizeof def.szFileName, "%s", file.c_str());
    def.nDuplicates = 1;
    def.nVolume = 0;
    def.nSpare = 1;
}

}  // namespace

void FillSoundDefs(const cSystemData& system, const cDatabase& database)
{
    const int32_t rows = static_cast<int32_t>(database.m_cgSound.size());
    const size_t count = static_cast<size_t>(rows + kSystemSoundEntries);
    SoundEntries.resize(count);
    SoundDefs.resize(count);
    for (int32_t i = 0; i <= kSystemSoundEntries; ++i) {
        SetDef(SoundDefs[static_cast<size_t>(i)], system.m_strlSound.At(i));
    }
    for (int32_t k = 1; k < rows; ++k) {
        SetDef(SoundDefs[static_cast<size_t>(kSystemSoundEntries + k)], database.m_cgSound.At(k).m_strPath);
    }
}

void InitMusicBank()
{
    g_OggNames.assign(kMusicSlots, std::string());
    g_MidiNames.assign(kMusicSlots, std::string());
    g_OggNames[0] = "bgm\\Title.ogg";
    g_MidiNames[0] = "bgm\\Title.mid";
    MusicBank.Init(1, &g_OggNames, &g_MidiNames, kMusicSlots);
}

void RestartMusicBank(bool bOn)
{
    MusicBank.Release();
    if (bOn) {
        InitMusicBank();
    }
}

void RunMusicCommand(int32_t command, int32_t bgmRow)
{
    sShellState& state = SceneManager().Shell();
    const cSceneManager& scenes = SceneManager();
    const sMusicPlan plan = PlanMusicCommand(command, bgmRow, state.StageMusicLoop != 0, SystemData,
                                             scenes.m_Current, scenes.m_Previous);
    if (!plan.bValid) {
        return;
    }
    if (command == kMusicStage) {
        state.StageMusicNo = bgmRow;
    }
    MusicBank.SetFile(plan.Slot, Database().m_cgBgm.At(plan.BgmRow).m_strPath);
    if (plan.bStop) {
        MusicBank.Stop();
        return;
    }
    MusicBank.Play(0, plan.Slot, plan.bLoop, false, plan.bRestart);
}
