// A stage edited in Editor.exe as a user would, then played by the game
// inside this process: on the bundled project's first stage the ground
// block under the hero is made to let everything through, the first
// walker is given two flows of its own (it no longer walks, it jumps where
// it stands) and a coin is made twice as large; the stage is saved and the
// editor closed. Play then shows the hero dropped into the hole, the
// walker jumping on its spot and the large coin.

#include <windows.h>
#include <prsht.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/stage/Stage.h"
#include "editor/entities/EntitiesIds.h"
#include "editor/flows/FlowsIds.h"
#include "framework/win32/WideText.h"
#include "game/play/PlayScene.h"
#include "game/shell/SceneManager.h"
#include "game/shell/win32/GameThreads.h"
#include "game/shell/win32/GameProgram.h"
#include "game/shell/win32/InitGame.h"
#include "support/TestFiles.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"
#include "wine/editor/shell/EditorProcess.h"
#include "GameHere.h"
#include "GameProcess.h"

namespace {

const char kStageFile[] = "data\\stg4\\World1-1.stg4_533";
const char kStageTitle[] = "World1-1.stg4_533";
constexpr WPARAM kSaveCmd = 40005;

// The cells edited (the bundled project's first stage). Its first acorn
// stands just right of the first screen, where it would never act while the
// hero stays in the hole: the test moves it onto the first screen first.
constexpr int32_t kHoleX = 2, kHoleY = 12;     // ground under the hero
constexpr int32_t kFirstWalkerX = 20;
constexpr int32_t kWalkerX = 17, kWalkerY = 11;
constexpr int32_t kCoinX = 16, kCoinY = 9;
constexpr int32_t kScroll = 10;                // cells the view is scrolled right for the last two

const char kWalkerName[] = "はねるどんぐり";
const char kCoinName[] = "おおきなコイン";
const char kHoleName[] = "すりぬけ土";

constexpr int kTriggerAlways = 0;
constexpr int kTriggerDeath = 3;
constexpr int kCharaFlowPage = 3;

struct sPlayActors {
    bool bRunning = false;
    int32_t HeroFeetRow = -1;  // of the stage
    bool bHeroDead = false;
    bool bHeroOnGround = false;
    bool bWalker = false;
    double WalkerX = 0.0, WalkerY = 0.0;
    size_t WalkerFlows = 0;
    bool bCoin = false;
    double CoinWidth = 0.0, PlainCoinWidth = 0.0;
};

// The actors of the running stage, read with the game thread held still.
sPlayActors ReadActors()
{
    sPlayActors actors;
    HANDLE hThread = ProgramHere().Threads().Game.Handle();
    if (!hThread || SuspendThread(hThread) == static_cast<DWORD>(-1)) {
        return actors;
    }
    cPlayScene* pScene = PlaySceneHere();
    if (pScene && ProgramHere().Scenes().Current() == pScene && pScene->m_State == kPlayRunning && pScene->m_Cast.HasHero()) {
        actors.bRunning = true;
        const cPlayer& hero = pScene->m_Cast.Hero();
        actors.HeroFeetRow = (static_cast<int32_t>(hero.m_Bottom) >> 5) - pScene->m_Field.m_ScrollY.m_Margin;
        actors.bHeroDead = hero.m_bDead != 0;
        actors.bHeroOnGround = hero.m_bAirborne == 0;
        for (const cChara& chara : pScene->m_Cast.m_Charas) {
            if (chara.m_Chara.m_Name == kWalkerName) {
                actors.bWalker = true;
                actors.WalkerX = chara.m_X;
                actors.WalkerY = chara.m_Y;
                actors.WalkerFlows = chara.m_Chara.m_FlowList.size();
            }
        }
        int16_t coinGraphic = 0;
        for (const cItemActor& item : pScene->m_Cast.m_Items) {
            if (item.m_Item.m_Name == kCoinName) {
                actors.bCoin = true;
                actors.CoinWidth = item.m_Right - item.m_X + 1.0;
                coinGraphic = item.m_Item.m_GraphicNo;
            }
        }
        for (const cItemActor& item : pScene->m_Cast.m_Items) {
            if (item.m_Item.m_Name != kCoinName && item.m_Item.m_GraphicNo == coinGraphic) {
                actors.PlainCoinWidth = item.m_Right - item.m_X + 1.0;
            }
        }
    }
    ResumeThread(hThread);
    return actors;
}

class EditedStagePlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(InstallEditor(m_Folder.Path()));
        ASSERT_TRUE(m_Stage.Load(m_Folder.File(kStageFile)) == eLoadResult::Loaded);
        ASSERT_NE(0, m_Stage.m_BlockLayer[static_cast<size_t>(m_Stage.CellIndex(kHoleX, kHoleY))].m_GraphicNo);
        MoveWalkerOnScreen();
        ASSERT_NE(0, m_Stage.m_CharaLayer[static_cast<size_t>(m_Stage.CellIndex(kWalkerX, kWalkerY))].m_GraphicNo);
        ASSERT_NE(0, m_Stage.m_ItemLayer[static_cast<size_t>(m_Stage.CellIndex(kCoinX, kCoinY))].m_GraphicNo);
        PickCells(m_Stage, m_Left, m_Top);
    }
    void TearDown() override
    {
        m_Editor.Close();
        if (!m_Editor.WaitExit(10000)) {
            EndLeftoverProcesses(L"Editor.exe");
        }
    }

    void MoveWalkerOnScreen()
    {
        cEdChara& first = m_Stage.m_CharaLayer[static_cast<size_t>(m_Stage.CellIndex(kFirstWalkerX, kWalkerY))];
        ASSERT_NE(0, first.m_GraphicNo);
        cEdChara walker = first;
        first.Reset();
        ASSERT_TRUE(m_Stage.PutChara(m_Stage.CellIndex(kWalkerX, kWalkerY), walker));
        ASSERT_TRUE(m_Stage.Save(m_Folder.File(kStageFile)));
    }

    // The first page of the data window of a cell, the view scrolled right
    // by scroll cells from where it opened, taking nothing from a parent
    // and given a name; null when it did not open.
    HWND OpenUnparented(int32_t x, int32_t y, int32_t scroll, const char* caption, const char* name, HWND& hSheet)
    {
        hSheet = m_Editor.OpenCellData(x - m_Left - scroll, y - m_Top, caption);
        HWND hPage = hSheet ? SheetPage(hSheet, 0) : nullptr;
        if (hPage) {
            ChoosePosition(hPage, kIdInheritKind, 0);
            TypeInto(hPage, kIdEntryName, name);
        }
        return hPage;
    }

    // OK on the data window; true once it has gone and the stage editor
    // takes input again.
    bool Confirm(HWND hSheet)
    {
        return m_Editor.EndSheet(hSheet, PSBTN_OK) && WaitUntil([&] { return IsWindowEnabled(m_hEditor) != FALSE; });
    }

    void EditHole();
    void EditWalker();
    void EditCoin();
    // Saves the stage and quits the editor by its close box.
    void SaveAndQuitEditor();
    // The saved stage holds the three records as edited.
    void ExpectSavedAsEdited();

    cGameFolder m_Folder;
    cStage m_Stage;
    cEditorProcess m_Editor;
    HWND m_hEditor = nullptr;
    int32_t m_Left = 0, m_Top = 0;
};

// The ground under the hero: no inheritance, "当たらない".
void EditedStagePlayTest::EditHole()
{
    HWND hSheet = nullptr;
    HWND hPage = OpenUnparented(kHoleX, kHoleY, 0, "ブロックデータ", kHoleName, hSheet);
    ASSERT_TRUE(hPage);
    ChoosePosition(hPage, kIdBlockHitType, 0);
    SaveScreenshot("edited_stage_block");
    ASSERT_TRUE(Confirm(hSheet));
}

// The walker's two flows: the first ("常時", walking) now runs only when it
// dies, the second (turning at walls) always, with a jump added through
// the command chooser and the jump dialog.
void EditedStagePlayTest::EditWalker()
{
    HWND hSheet = nullptr;
    ASSERT_TRUE(OpenUnparented(kWalkerX, kWalkerY, kScroll, "キャラデータ", kWalkerName, hSheet));

    HWND hFlows = SheetPage(hSheet, kCharaFlowPage);
    ASSERT_TRUE(hFlows);
    ASSERT_EQ(3, AskWindow(GetDlgItem(hFlows, kIdFlowList), LB_GETCOUNT));  // two flows and the end line
    SelectListLine(hFlows, kIdFlowList, 0);
    ChoosePosition(hFlows, kIdFlowTiming, kTriggerDeath);
    SelectListLine(hFlows, kIdFlowList, 1);
    ChoosePosition(hFlows, kIdFlowTiming, kTriggerAlways);
    const LRESULT lines = AskWindow(GetDlgItem(hFlows, kIdFlowCommandList), LB_GETCOUNT);
    HWND hChooser = nullptr;
    HWND hJump = m_Editor.InsertCommand(hFlows, "ジャンプ", "ジャンプ", hChooser);  // it goes last
    ASSERT_TRUE(hJump);
    TypeInto(hJump, kIdJumpHighHeight, "3");
    SaveScreenshot("edited_stage_jump_dialog");
    PressButton(hJump, kIdOkButton);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(hJump) && !IsWindow(hChooser); }));
    EXPECT_EQ(lines + 1, AskWindow(GetDlgItem(hFlows, kIdFlowCommandList), LB_GETCOUNT));
    SaveScreenshot("edited_stage_flows");
    ASSERT_TRUE(Confirm(hSheet));
}

// A coin twice as large.
void EditedStagePlayTest::EditCoin()
{
    HWND hSheet = nullptr;
    HWND hPage = OpenUnparented(kCoinX, kCoinY, kScroll, "アイテムデータ", kCoinName, hSheet);
    ASSERT_TRUE(hPage);
    EXPECT_EQ(BST_UNCHECKED, AskWindow(GetDlgItem(hPage, kIdItemInheritName), BM_GETCHECK));
    hPage = SheetPage(hSheet, 1);
    ASSERT_TRUE(hPage);
    ChoosePosition(hPage, kIdItemEnlargement, 1);
    SaveScreenshot("edited_stage_item");
    ASSERT_TRUE(Confirm(hSheet));
}

void EditedStagePlayTest::SaveAndQuitEditor()
{
    const std::vector<uint8_t> before = ReadFileBytes(m_Folder.File(kStageFile));
    PostMessageW(m_hEditor, WM_COMMAND, kSaveCmd, 0);
    ASSERT_TRUE(WaitUntil([&] { return ReadFileBytes(m_Folder.File(kStageFile)) != before; }));
    m_Editor.Close();
    HWND hQuit = m_Editor.WaitForBox("終了確認");
    ASSERT_TRUE(hQuit);
    PostMessageW(hQuit, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), 0);
    if (!m_Editor.WaitExit(20000)) {
        SaveScreenshot("edited_stage_editor_stays");
        FAIL() << "the editor did not end";
    }
}

void EditedStagePlayTest::ExpectSavedAsEdited()
{
    cStage saved;
    ASSERT_EQ(eLoadResult::Loaded, saved.Load(m_Folder.File(kStageFile)));
    const cEdBlock& hole = saved.m_BlockLayer[static_cast<size_t>(saved.CellIndex(kHoleX, kHoleY))];
    EXPECT_EQ(kHoleName, hole.m_Name);
    EXPECT_EQ(0, hole.m_HitType);
    const cEdChara& walker = saved.m_CharaLayer[static_cast<size_t>(saved.CellIndex(kWalkerX, kWalkerY))];
    EXPECT_EQ(kWalkerName, walker.m_Name);
    ASSERT_EQ(2u, walker.m_FlowList.size());
    EXPECT_EQ(kTriggerDeath, walker.m_FlowList[0].m_Trigger);
    EXPECT_EQ(kTriggerAlways, walker.m_FlowList[1].m_Trigger);
    ASSERT_FALSE(walker.m_FlowList[1].m_CmdList.empty());
    const cEdCommand& jump = walker.m_FlowList[1].m_CmdList.back();
    ASSERT_GE(jump.m_Params.size(), 3u);
    EXPECT_EQ(3, jump.m_Params[2]);
    const cEdItem& coin = saved.m_ItemLayer[static_cast<size_t>(saved.CellIndex(kCoinX, kCoinY))];
    EXPECT_EQ(kCoinName, coin.m_Name);
    EXPECT_EQ(2, coin.m_Giant);
}

TEST_F(EditedStagePlayTest, ABlockACharacterAndAnItemEditedInTheEditorPlayAsEdited)
{
    ASSERT_TRUE(m_Editor.Start(m_Folder.Path()));
    m_hEditor = m_Editor.WaitForStageEditor(kStageTitle);
    ASSERT_TRUE(m_hEditor);
    EditHole();
    ASSERT_FALSE(HasFatalFailure());
    // The wheel turned back scrolls the view right, a cell a notch (sent:
    // scrolled once it returns).
    SendWithTimeout(m_hEditor, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA * kScroll)), 0);
    EditWalker();
    ASSERT_FALSE(HasFatalFailure());
    EditCoin();
    ASSERT_FALSE(HasFatalFailure());
    SaveAndQuitEditor();
    ASSERT_FALSE(HasFatalFailure());
    ExpectSavedAsEdited();
    ASSERT_FALSE(HasFatalFailure());

    // The game plays it.
    cGameHere here(m_Folder.Path());
    HWND hGame = here.Start(kStageFile);
    ASSERT_NE(nullptr, hGame);
    sPlayActors actors;
    ASSERT_TRUE(WaitUntil([&] { return (actors = ReadActors()).bRunning; }, kGameStartWithinMs));
    PumpFor(1500);
    double walkerLowestY = 1e9, walkerHighestY = -1e9;
    double walkerLeft = 1e9, walkerRight = -1e9;
    for (int i = 0; i < 40; ++i) {
        PumpFor(50);
        actors = ReadActors();
        ASSERT_TRUE(actors.bRunning);
        ASSERT_TRUE(actors.bWalker);
        walkerLowestY = std::min(walkerLowestY, actors.WalkerY);
        walkerHighestY = std::max(walkerHighestY, actors.WalkerY);
        walkerLeft = std::min(walkerLeft, actors.WalkerX);
        walkerRight = std::max(walkerRight, actors.WalkerX);
    }
    SaveScreenshot("edited_stage_play");
    // The hero stands in the hole, on the dirt a row below the ground
    // (its feet in the ground's row).
    EXPECT_FALSE(actors.bHeroDead);
    EXPECT_TRUE(actors.bHeroOnGround);
    EXPECT_EQ(kHoleY, actors.HeroFeetRow);
    // The walker keeps its place and jumps.
    EXPECT_EQ(2u, actors.WalkerFlows);
    EXPECT_LT(walkerRight - walkerLeft, 1.0);
    EXPECT_GT(walkerHighestY - walkerLowestY, 16.0);
    // The large coin is twice as wide as a plain one.
    ASSERT_TRUE(actors.bCoin);
    ASSERT_GT(actors.PlainCoinWidth, 0.0);
    EXPECT_EQ(2.0 * actors.PlainCoinWidth, actors.CoinWidth);

    PostMessageW(hGame, WM_CLOSE, 0, 0);
    EXPECT_TRUE(RunUntilQuit(10000));
    UnInitGame(here.Program());
}

}  // namespace
