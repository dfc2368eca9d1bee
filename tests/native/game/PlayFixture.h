#pragma once
// Running stages for the tests of play and characters: a host that records
// what play asks of the game (sounds, scenes, closes) and feeds the input; a
// stage drawn from rows of text; a play scene set up on it; and builders of
// flows and commands.
//
// Text cells: '.' empty, '#' solid block, 'X' deadly block, 'P' the hero,
// 'E' a computer character, 'B' a block character (flying, hitting blocks,
// never slowing down), 'I' an item taken once.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/records/EdCommand.h"
#include "data/records/EdFlow.h"
#include "data/vocabulary/FlowVocabulary.h"
#include "data/stage/Stage.h"
#include "data/project/SystemData.h"
#include "game/actors/CommandTable.h"
#include "game/engine/Display.h"
#include "game/engine/WrapInt.h"
#include "game/play/PlayScene.h"

// A host that answers as a game with nothing around play would: no
// replays, no saves, no rankings, no threads; it keeps what play tells it
// (sounds, music, scenes, map warps, closes, area loads, ranking questions,
// the waits it was asked to run) and feeds player 1's input record.
class cTestHost : public cPlayHost {
public:
    cTestHost() { m_Surfaces.pDisplay = &m_Display; }

    sGameFlags& Flags() override { return m_Flags; }
    cPlayCanvas& Canvas() override { return m_Canvas; }
    sPlaySurfaces& Surfaces() override { return m_Surfaces; }
    sBltColorPair ColourPair(int32_t) override { return sBltColorPair(); }
    void AnimateColours() override {}

    cInputVector& Inputs() override { return m_Inputs; }
    bool IsKeyDown(int32_t vk) override { return vk == m_KeyDown; }
    uint32_t ClockMs() override { return 0; }

    void PlaySe(int32_t n) override { m_Sounds.push_back(n); }
    void RequestMusic(int32_t musicNo, int32_t bLoop) override { m_Music.push_back({musicNo, bLoop}); }
    int32_t PlayingMusic() override { return 0; }
    void ForgetStageMusic() override {}

    void CloseMainWindow() override { ++m_Closes; }
    // Closing once asked more than m_OpenAnswers times (never when negative).
    bool Closing() override { return m_OpenAnswers >= 0 && m_ClosingAsks++ >= m_OpenAnswers; }
    bool StopRequested() override { return m_bStopRequested; }
    void WaitWhileInactive() override {}

    int CheckReplaySaveKeys() override { return 0; }
    bool FetchReplayWords(uint16_t&, uint16_t&) override { return false; }
    void AppendReplayWords(uint16_t, uint16_t) override {}
    uint32_t ReplaySeed() override { return 0; }
    void StartRecording(uint32_t) override {}
    bool ReplayKeys() override { return false; }
    void ClearReplayLogs() override {}

    int32_t Lives() override { return m_Lives; }
    void SetLives(int32_t lives) override { m_Lives = lives; }
    void ResetLives() override {}
    int32_t AreaNumber() override { return 1; }
    void SetAreaNumber(int32_t) override {}
    void KeepStageStart() override {}
    void RestoreStageStart(int32_t) override {}
    sRunTotals RunTotals() override { return m_RunTotals; }
    void SetRunTotals(const sRunTotals& totals) override { m_RunTotals = totals; }
    std::string StageStem() override { return m_Stem; }
    bool AreaNumbered() override { return m_bAreaNumbered; }
    int32_t* CommonVariables() override { return m_CommonVars.data(); }
    bool LoadAreaStage(const std::string& path) override
    {
        m_LoadedAreas.push_back(path);
        return m_bAreaLoads;
    }
    bool RefuseStage(const std::string& path) override
    {
        m_Refused.push_back(path);
        return true;
    }
    void ApplyStock(cStage&) override {}
    void ApplyStockHpSp(cPlayer&) override {}
    void ForgetStockOnDeath() override {}
    void SetBackToMap() override {}
    void WarpOnWorldMap(int32_t x, int32_t y) override { m_MapWarps.push_back({x, y}); }
    bool RetryAllowed() override { return m_Flags.GameMode == kGameFree; }

    void StoreStock(int32_t, const cPlayer&, int32_t, int32_t, int32_t) override {}
    void ClearWorld() override {}
    void RecordBestScore() override {}
    int32_t GameClearAction() override { return 0; }
    void CountGameClear() override {}
    void FinishChallengeWorld() override {}

    void LoadRanking() override {}
    int32_t RankingPlace(int32_t genre, int32_t value) override
    {
        m_RankAsked.push_back({genre, value});
        return m_RankPlace;
    }
    int32_t RankingMode() override { return 0; }
    std::string RegistrationName() override { return std::string(); }
    std::string LastUsedName() override { return std::string(); }
    void SetLastUsedName(const std::string&) override {}
    std::string EnterName(const std::string& start) override { return start; }
    void AddRanking(int32_t, const std::string&, int32_t) override {}
    bool SaveRankings() override { return true; }
    void ShowRankings(cPlayScene&) override {}
    void DrawStageResults(const cStage&, const std::vector<int32_t>&) override {}

    void SetNextScene(int32_t type) override { m_NextScene = type; }
    void SetFrameRate(int32_t rate) override { m_FrameRate = rate; }
    int32_t FrameRate() override { return m_FrameRate; }
    bool CameFromPlay() override { return false; }
    void SwitchToNextScene() override {}
    bool RestartFreePlay(const std::string&) override { return true; }

    void CursorSet(int32_t row) override { m_CursorRow = row; }
    void CursorMove(int32_t, int32_t, int32_t) override {}
    int32_t CursorRow() override { return m_CursorRow; }
    void CursorPos(int32_t& x, int32_t& y) override { x = y = 0; }

    // The wait loop is not run: what it was asked to show is kept.
    void RunPauseWait(cPlayScene& scene) override
    {
        m_Waits.push_back({scene.m_CmdWait.m_Kind, scene.m_CmdWait.m_Frames,
                           scene.m_Overlays.m_Texts.empty() ? -1 : scene.m_Overlays.m_Texts.back().m_Kind,
                           scene.m_CmdWait.m_KeyDelay});
    }

    cInput& Input() { return m_Inputs.At(0); }
    // Sets this frame's words as the devices would have.
    void Press(uint16_t dir, uint16_t buttons)
    {
        Input().m_Dir = dir;
        Input().m_Buttons = buttons;
        Input().m_DirNo = DirectionNumber(dir);
    }

    sGameFlags m_Flags;
    cPlayCanvas m_Canvas;
    sPlaySurfaces m_Surfaces;
    cDisplay m_Display;  // the surfaces' display until a test gives its own: none open
    cInputVector m_Inputs = cInputVector(1);
    int32_t m_FrameRate = 60;
    int32_t m_CursorRow = 0;
    sRunTotals m_RunTotals;
    std::vector<int32_t> m_Sounds;
    std::vector<std::pair<int32_t, int32_t>> m_Music;  // music number, loop
    std::vector<std::pair<int32_t, int32_t>> m_MapWarps;
    std::vector<int32_t> m_CommonVars = std::vector<int32_t>(kCommonVarCount, 0);
    int32_t m_KeyDown = -1;
    int32_t m_Lives = 3;
    int32_t m_NextScene = -1;
    int32_t m_Closes = 0;
    int32_t m_OpenAnswers = -1;
    int32_t m_ClosingAsks = 0;
    bool m_bStopRequested = false;
    std::string m_Stem;
    bool m_bAreaNumbered = false;
    bool m_bAreaLoads = true;
    std::vector<std::string> m_LoadedAreas;
    std::vector<std::string> m_Refused;  // the stages whose set-up memory ran out for
    int32_t m_RankPlace = -1;
    struct sAsked {
        int32_t Genre, Value;
    };
    std::vector<sAsked> m_RankAsked;
    struct sWait {
        int32_t Kind, Frames, TextKind;  // the text shown last, -1 none
        int32_t KeyDelay;
    };
    std::vector<sWait> m_Waits;
};

// A room of the command tests: the hero at (2, 1), a character at (7, 1),
// a floor below.
inline const std::vector<std::string> kCommandRoom = {
    "..........",
    "..P....E..",
    "..........",
    "##########",
};

// A stage record from rows of text (each row one stage row).
inline cStage MakeTextStage(const std::vector<std::string>& rows, int32_t hitLevel = 10, double gravity = 0.4)
{
    cStage stage;
    const int32_t height = static_cast<int32_t>(rows.size());
    const int32_t width = height ? static_cast<int32_t>(rows[0].size()) : 1;
    stage.SetSize(width, height, 0, 0);
    stage.m_HitLevel = hitLevel;
    stage.m_Gravity = gravity;
    stage.m_bShowStage = 0;
    stage.m_bShowReady = 0;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
            const size_t index = static_cast<size_t>(stage.CellIndex(x, y));
            if (c == '#' || c == 'X') {
                cEdBlock& block = stage.m_BlockLayer[index];
                block.m_GraphicNo = 1;
                block.m_HitType = c == '#' ? 1 : 2;
            } else if (c == 'P' || c == 'E' || c == 'B') {
                cEdChara& chara = stage.m_CharaLayer[index];
                chara.m_GraphicNo = 1;
                chara.m_Control = c == 'P' ? 0 : 1;
                chara.m_HeldItemOrdinal = -1;
                if (c == 'B') {
                    chara.m_IsBlock = 1;
                    chara.m_Fly = 2;
                    chara.m_Brake = 0;  // a speed given keeps it moving
                }
            } else if (c == 'I') {
                stage.m_ItemLayer[index].m_GraphicNo = 1;
            }
        }
    }
    return stage;
}

// A play scene set up on a text stage and in its running state; it is the
// current running stage while the fixture lives. A stage of a project is
// set up and played with what the project gives (its database, its common
// palette); the system settings are the fixture's own unless it gives its
// own.
struct sPlayFixture {
    explicit sPlayFixture(const std::vector<std::string>& rows, int32_t hitLevel = 10, double gravity = 0.4)
        : sPlayFixture(MakeTextStage(rows, hitLevel, gravity))
    {
    }
    explicit sPlayFixture(const cStage& stage, const sPlayProject& project = {}) : Stage(stage)
    {
        Scene.m_Data.UseStage(&Stage);
        Scene.m_Data.m_Project = project;
        if (!project.pSystem) {
            Scene.m_Data.m_Project.pSystem = &System;
        }
        Scene.SetStage(0, 1);
        Scene.m_State = kPlayRunning;
    }
    cPlayer& Hero() { return Scene.m_Cast.Hero(); }
    cChara& FirstChara() { return Scene.m_Cast.m_Charas.front(); }
    // Runs whole frames of play.
    void Frames(int32_t count)
    {
        for (int32_t i = 0; i < count; ++i) {
            Scene.Frame();
        }
    }

    cTestHost Host;
    cStage Stage;
    cSystemData System;
    cPlayScene Scene{Host};
};

// The character record at a cell of a text stage.
inline cEdChara& CharaAt(cStage& stage, int32_t x, int32_t y)
{
    return stage.m_CharaLayer[static_cast<size_t>(stage.CellIndex(x, y))];
}

// A command of a kind with its time (1/10 s), parallel flag and parameters.
inline cEdCommand MakeCommand(int32_t kind, int16_t time = 0, uint8_t parallel = 0,
                              std::vector<int32_t> params = {})
{
    cEdCommand cmd;
    cmd.m_Kind = static_cast<uint8_t>(kind);
    cmd.m_Time = time;
    cmd.m_Parallel = parallel;
    cmd.m_Params = std::move(params);
    return cmd;
}

// The hero's controls as a project gives them (the bundled project's hero
// has the same): while an arrow is held a flow walks it that way at the
// speed (tenths of a dot a frame), and a press of button 1 jumps it the
// height in half blocks.
inline void GiveHeroControls(cStage& stage, int16_t walkSpeed, int32_t jumpHbl)
{
    constexpr int32_t kSlotLeft = 1, kSlotRight = 2, kSlotButton1 = 11;
    constexpr uint8_t kMoveLeft = 2, kMoveRight = 3;
    auto keyFlow = [](int32_t slot, bool bRepeat, const cEdCommand& command) {
        cEdFlow flow;
        flow.m_Trigger = kTrigAlways;
        flow.m_CmdList.push_back(command);
        cEdKeyCond key;
        key.m_Keys[static_cast<size_t>(slot)] = 1;
        key.m_PressMin = 1;
        key.m_PressMax = 1;
        key.m_PressEndless = 1;
        flow.m_KeyCondList.push_back(key);
        flow.m_KeyRepeat = bRepeat ? 1 : 0;
        return flow;
    };
    auto walk = [walkSpeed](uint8_t direction) {
        cEdCommand command = MakeCommand(kCmdMoveLine, 1);
        command.m_Params.assign(static_cast<size_t>(CommandParamCount(0, kCmdMoveLine)), 0);
        cEdMove* pMove = command.CreateMove();
        pMove->m_Dir = direction;
        pMove->m_Speed = walkSpeed;
        return command;
    };
    for (cEdChara& chara : stage.m_CharaLayer) {
        if (chara.m_GraphicNo != 0 && chara.m_Control == 0) {
            chara.m_FlowList.push_back(keyFlow(kSlotLeft, true, walk(kMoveLeft)));
            chara.m_FlowList.push_back(keyFlow(kSlotRight, true, walk(kMoveRight)));
            chara.m_FlowList.push_back(
                keyFlow(kSlotButton1, false, MakeCommand(kCmdJump, 1, 0, {0, 100, jumpHbl, 0, jumpHbl})));
        }
    }
}

// "ステージクリア" with a given next-area number: a command whose running
// shows (the next-area number and the end request).
inline cEdCommand MarkCommand(int32_t mark, int16_t time = 0, uint8_t parallel = 0)
{
    return MakeCommand(17, time, parallel, {1, mark, 0, 0, 0});
}

inline cEdFlow MakeFlow(int32_t trigger, std::vector<cEdCommand> cmds, int32_t id = 0)
{
    cEdFlow flow;
    flow.m_Trigger = static_cast<uint8_t>(trigger);
    flow.m_Id = static_cast<uint8_t>(id);
    for (cEdCommand& cmd : cmds) {
        flow.m_CmdList.push_back(cmd);
    }
    return flow;
}

// A condition on stage variable `number` (kind 2) equal to a value.
inline cEdCond StageVarIs(int32_t number, int32_t value)
{
    cEdCond cond;
    cond.m_Kind = 2;
    cond.m_LeftVarNo = static_cast<int16_t>(number);
    cond.m_Value = value;
    cond.m_Compare = 0;
    return cond;
}

// A flow that runs a while once its trigger fired, and whether such a flow
// of a character runs: they show that a trigger fired.
inline cEdFlow WatchFlow(int32_t trigger)
{
    return MakeFlow(trigger, {MakeCommand(kCmdWait, 100)});
}

inline bool FlowRunning(cCharaBase& chara, int32_t trigger)
{
    for (cFlowRun& flow : chara.m_Flows) {
        if (flow.Trigger() == trigger && flow.m_bRunning) {
            return true;
        }
    }
    return false;
}
