// The flow editors' dialogs on real windows, on the bundled project: a
// command of every kind of both tables, a condition of every kind and a
// key condition created through the choosers and their dialogs; each
// command saved in a copy of the bundled first stage and played there by
// the game's loaders and play scene (CommandsInGame.h); an existing
// record opening its own dialog at once; the distance check and the
// expression check keeping their dialog open; the rules reaching the real
// controls. A watcher thread answers the modal dialogs.

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "data/vocabulary/CondVocabulary.h"
#include "data/vocabulary/FlowVocabulary.h"
#include "data/files/DefaultData.h"
#include "editor/flows/CommandForms.h"
#include "editor/flows/CommandSummary.h"
#include "editor/flows/CondForms.h"
#include "editor/flows/FlowsIds.h"
#include "editor/flows/win32/FlowDialogs.h"
#include "editor/stage/ProjectData.h"
#include "editor/stage/win32/ProjectLoad.h"
#include "framework/Log.h"
#include "framework/win32/App.h"
#include "framework/win32/WideText.h"
#include "sample/SampleIds.h"
#include "sample/SamplePictures.h"
#include "sample/SampleProject.h"
#include "support/FakePrompt.h"
#include "support/TestFiles.h"
#include "support/win32/UiHelpers.h"
#include "CommandsInGame.h"

namespace {

// The bundled project, written and loaded once per test program into a
// project of the test's own (its context installed for the program's run),
// with the editor's images.
class cBundledProject {
public:
    static cBundledProject& Prepared()
    {
        static cBundledProject s_Project;
        return s_Project;
    }

    // The flow dialogs' editing state for records of an owner's editor.
    sFlowEditing Editing(eFlowOwner owner)
    {
        sFlowEditing editing = EditorFlowEditing(m_Project, m_LastStatus, owner);
        editing.Windows.pImages = &m_Images;
        return editing;
    }

    bool m_bLoaded = false;

private:
    cBundledProject()
    {
        sSampleConfig config;
        config.Folder = m_Dir.Path();
        if (WriteSampleProject(config) != eSampleResult::Ok || !SetCurrentDirectoryA(m_Dir.Path().c_str())) {
            return;
        }
        cFakePrompt prompt;
        OpenReportLog("Report_Test.txt");
        std::vector<sCharaBitmapFailure> unloaded;
        m_bLoaded = CreateDefaultData(prompt) == eDataFolder::Ready &&
                    LoadProject(m_Project, m_Images, prompt, unloaded) && prompt.m_Errors.empty() && unloaded.empty();
    }

    cTempDir m_Dir;
    cProjectData m_Project;
    cProjectContextScope m_Scope{m_Project.m_Context};
    cEditorImages m_Images{m_Project.m_Database.m_cgBmpCharaExc};
    int32_t m_LastStatus = -1;
};

// Steps of the watcher thread on the dialogs of the UI thread.
// The choice is handled when Pick returns: the dialog's rules have been
// applied to its controls (read right after; a pause would not be long
// enough on a loaded machine).
void Pick(HWND hDlg, int id, int position)
{
    HWND hCombo = GetDlgItem(hDlg, id);
    SendMessageW(hCombo, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
    SendMessageW(hDlg, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hCombo));
}

void Type(HWND hDlg, int id, const std::string& text)
{
    SendMessageW(GetDlgItem(hDlg, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Cp932ToWide(text).c_str()));
}

// Lets the UI thread handle what was posted before reading it.
void Settle()
{
    Sleep(150);
}

bool Enabled(HWND hDlg, int id)
{
    return IsWindowEnabled(GetDlgItem(hDlg, id)) != FALSE;
}

class FlowDialogsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(cBundledProject::Prepared().m_bLoaded); }

    // Runs a dialog on this thread while the script answers it; a script
    // stopped by a failed assertion has its dialogs cancelled.
    INT_PTR Run(const std::function<INT_PTR()>& run, const std::function<void()>& script)
    {
        std::atomic<bool> bEnded{false};
        std::thread watcher([&] {
            script();
            if (HasFatalFailure()) {
                CancelDialogsUntil(bEnded);
            }
        });
        const INT_PTR result = run();
        bEnded = true;
        watcher.join();
        return result;
    }

    sFlowEditing Editing(eFlowOwner owner) { return cBundledProject::Prepared().Editing(owner); }

    cApp m_App;
};

// What a dialog is given before OK where its defaults change nothing the
// game shows on the bundled stage (item kinds 2 on are the flow kinds 17 on).
void FillIn(int32_t table, int32_t kind, HWND hDialog)
{
    switch (table == 0 || kind < 2 ? kind + (table == 0 ? 0 : 100) : kind + 15) {
    case 9: Pick(hDialog, kIdTurnFacing, 1); break;                     // "右を向く"
    case 14: Pick(hDialog, kIdSummonEntry, 1); break;                   // the walker
    case 16: Pick(hDialog, kIdFlowOp, 5); break;                        // "永久停止" of this flow
    case 19: Type(hDialog, kIdMessageText, "ようこそ"); break;
    case 21: Pick(hDialog, kIdTargetWho, 1); break;                     // "自分"
    case 22: Type(hDialog, kIdRightValue, "7"); break;                  // = 7
    case 24: Pick(hDialog, kIdItemGetEntry, 3); break;                  // the goal flag
    case 25: Type(hDialog, kIdGraphicChangeNo, "5"); break;             // graphic 5
    case 26: Pick(hDialog, kIdAnimeSetRow, table == 0 ? 1 : 0); break;  // a set the subject has not
    case 31: Pick(hDialog, kIdPictureRow, kPictureSign); break;         // the bundled picture
    case 33: Pick(hDialog, kIdBackShow, 2); break;                      // first layer, "反転"
    case 36: Type(hDialog, kIdCodeText, "S1 = 5"); break;
    case 101: Pick(hDialog, kIdFlowOp, 2); break;                   // "削除", "全て削除"
    default: return;
    }
    Settle();
}

// The chooser shows its kinds; a click opens the kind's dialog, OK stores.
void ChooseAndConfirm(const char* chooserCaption, uint16_t button, const std::string& dialogCaption,
                      bool* pChooserSeen, bool* pDialogSeen, const std::function<void(HWND)>& fill = {})
{
    HWND hChooser = WaitForWindow(chooserCaption);
    *pChooserSeen = hChooser != nullptr;
    if (!hChooser) {
        return;
    }
    ClickButton(hChooser, button);
    HWND hDialog = WaitForWindow(dialogCaption);
    *pDialogSeen = hDialog != nullptr;
    if (hDialog) {
        Settle();
        if (fill) {
            fill(hDialog);
        }
        ClickButton(hDialog, kIdOkButton);
    } else {
        PostMessageW(hChooser, WM_CLOSE, 0, 0);
    }
}

bool IsFreeCell(const cStage& stage, int32_t x, int32_t y)
{
    const size_t index = static_cast<size_t>(stage.CellIndex(x, y));
    return x >= 0 && x < stage.m_Width && stage.m_BlockLayer[index].m_GraphicNo == 0 &&
           stage.m_CharaLayer[index].m_GraphicNo == 0 && stage.m_ItemLayer[index].m_GraphicNo == 0;
}

// The bundled first stage with the command where the game runs it, saved
// under a name of its own: a flow command in the one flow ("常時") of a
// computer character a few cells before the hero, an item command as the
// effect of an item on the hero's cell.
void SaveCommandStage(const cEdCommand& cmd)
{
    cStage stage;
    ASSERT_EQ(eLoadResult::Loaded, stage.Load(kWorldStage1));
    int32_t x = 0;
    int32_t y = 0;
    ASSERT_TRUE(stage.FindPlayer(x, y));
    if (cmd.m_Table == 0) {
        int32_t column = x + 3;
        while (column < x + 8 && !IsFreeCell(stage, column, y)) {
            ++column;
        }
        ASSERT_TRUE(IsFreeCell(stage, column, y));
        cEdChara& chara = stage.m_CharaLayer[static_cast<size_t>(stage.CellIndex(column, y))];
        chara.Reset();
        chara.m_GraphicNo = 1;
        chara.m_Control = 1;
        chara.m_HP = 10;
        chara.m_CharaId = kCommandCharaId;
        cEdFlow flow;
        flow.m_CmdList.push_back(cmd);
        chara.m_FlowList.push_back(flow);
    } else {
        cEdItem& item = stage.m_ItemLayer[static_cast<size_t>(stage.CellIndex(x, y))];
        item.Reset();
        item.m_GraphicNo = 1;
        item.m_CmdList.push_back(cmd);
    }
    ASSERT_TRUE(stage.Save(CommandStagePath(cmd.m_Table, cmd.m_Kind)));
}

// Creates a command of each kind first..last of a table through its
// chooser and dialog and saves it in a stage of its own for the game (each
// closing dialog takes Wine a while without a window manager, so the kinds
// are spread over several suites).
void CreateKinds(cApp& app, int32_t table, int32_t first, int32_t last)
{
    const sFlowEditing editing =
        cBundledProject::Prepared().Editing(table == 0 ? eFlowOwner::Chara : eFlowOwner::Item);
    for (int32_t kind = first; kind <= last; ++kind) {
        cEdCommand cmd;
        sEditContext request;
        request.pRecord = &cmd;
        request.bNew = true;
        bool bChooser = false;
        bool bDialog = false;
        const uint16_t button = CommandChooserTable(table)[kind].ButtonId;
        std::thread watcher([&] {
            ChooseAndConfirm("コマンド", button, CommandName(table, kind), &bChooser, &bDialog,
                             [&](HWND hDialog) { FillIn(table, kind, hDialog); });
        });
        const INT_PTR result = table == 0 ? RunCommandChooser(nullptr, &app, request, editing, nullptr)
                                          : RunItemCommandChooser(nullptr, &app, request, editing, nullptr);
        watcher.join();
        EXPECT_TRUE(bChooser) << table << " " << kind;
        EXPECT_TRUE(bDialog) << table << " " << kind;
        EXPECT_EQ(IDOK, result) << table << " " << kind;
        EXPECT_EQ(table, cmd.m_Table);
        EXPECT_EQ(kind, cmd.m_Kind);
        EXPECT_EQ(static_cast<size_t>(CommandParamCount(table, kind)), cmd.m_Params.size()) << kind;
        const std::string line = CommandSummary(cmd, editing.Env);
        EXPECT_NE(std::string::npos, line.find(std::string(" ◆ ") + CommandName(table, kind) + " ◆"))
            << kind << ": " << line;
        SaveCommandStage(cmd);
    }
}

// Plays the stages CreateKinds saved, each beside the bundled stage it was
// made from: the command's effect shows in play.
void PlayKinds(int32_t table, int32_t first, int32_t last)
{
    for (int32_t kind = first; kind <= last; ++kind) {
        const sCommandPlayed played = PlayCommandStage(kWorldStage1, table, kind);
        EXPECT_TRUE(played.bLoaded) << table << " " << kind;
        EXPECT_TRUE(played.bSeen) << table << " " << kind << " " << CommandName(table, kind) << ": " << played.What;
        if (played.PictureNo >= 0) {
            EXPECT_EQ(kPictureSign, played.PictureNo);
            EXPECT_EQ(kSignWidth, played.PictureWidth);
            EXPECT_EQ(kSignHeight, played.PictureHeight);
        }
    }
}

using MoveCommandsWineTest = FlowDialogsTest;
TEST_F(MoveCommandsWineTest, EachKindIsCreatedThroughItsDialog)
{
    CreateKinds(m_App, 0, 1, 10);
}

// Runs after the dialogs' test, which saved the stages.
TEST_F(MoveCommandsWineTest, TheGameRunsWhatEachDialogMade)
{
    PlayKinds(0, 1, 10);
}

using ShotCommandsWineTest = FlowDialogsTest;
TEST_F(ShotCommandsWineTest, EachKindIsCreatedThroughItsDialog)
{
    CreateKinds(m_App, 0, 11, 21);
}

// Runs after the dialogs' test, which saved the stages.
TEST_F(ShotCommandsWineTest, TheGameRunsWhatEachDialogMade)
{
    PlayKinds(0, 11, 21);
}

using StatusCommandsWineTest = FlowDialogsTest;
TEST_F(StatusCommandsWineTest, EachKindIsCreatedThroughItsDialog)
{
    CreateKinds(m_App, 0, 22, 36);
}

// Runs after the dialogs' test, which saved the stages.
TEST_F(StatusCommandsWineTest, TheGameRunsWhatEachDialogMade)
{
    PlayKinds(0, 22, 36);
}

using ItemCommandsWineTest = FlowDialogsTest;
TEST_F(ItemCommandsWineTest, EachKindIsCreatedThroughItsDialog)
{
    CreateKinds(m_App, 1, 1, 10);
}

// Runs after the dialogs' test, which saved the stages.
TEST_F(ItemCommandsWineTest, TheGameRunsWhatEachDialogMade)
{
    PlayKinds(1, 1, 10);
}

using ItemPresentationWineTest = FlowDialogsTest;
TEST_F(ItemPresentationWineTest, EachKindIsCreatedThroughItsDialog)
{
    CreateKinds(m_App, 1, 11, 21);
}

// Runs after the dialogs' test, which saved the stages.
TEST_F(ItemPresentationWineTest, TheGameRunsWhatEachDialogMade)
{
    PlayKinds(1, 11, 21);
}

TEST_F(ItemCommandsWineTest, AnExistingWarpOpensItsDialogAtOnceAndCancelStoresNothing)
{
    cEdCommand cmd;
    cmd.m_Table = 1;
    cmd.m_Kind = 5;
    cmd.CreateMove()->m_Distance = 9;
    sEditContext request;
    request.pRecord = &cmd;
    bool bChooserSeen = true;
    const INT_PTR result =
        Run([&] { return RunItemCommandChooser(nullptr, &m_App, request, Editing(eFlowOwner::Item), nullptr); },
            [&] {
                HWND hDialog = WaitForWindow("ワープ");
                ASSERT_NE(nullptr, hDialog);
                bChooserSeen = WaitForWindow("コマンド", 100) != nullptr;
                EXPECT_EQ("9", TextOf(GetDlgItem(hDialog, kIdMoveDistance)));
                Type(hDialog, kIdMoveDistance, "30");
                Settle();
                ClickButton(hDialog, kIdCancelButton);
            });
    EXPECT_EQ(0, result);
    EXPECT_FALSE(bChooserSeen);
    EXPECT_EQ(9, cmd.GetMove()->m_Distance);
}

TEST_F(ItemCommandsWineTest, ADamagedKindOpensTheChooserAloneAndIsReported)
{
    cEdCommand cmd;
    cmd.m_Kind = 60;
    sEditContext request;
    request.pRecord = &cmd;
    int visible = 0;
    const INT_PTR result =
        Run([&] { return RunCommandChooser(nullptr, &m_App, request, Editing(eFlowOwner::Chara), nullptr); },
            [&] {
                HWND hChooser = WaitForWindow("コマンド");
                ASSERT_NE(nullptr, hChooser);
                for (int id = kIdChooserButton1; id <= kIdChooserButton45; ++id) {
                    visible += IsWindowVisible(GetDlgItem(hChooser, id)) ? 1 : 0;
                }
                PauseToLook();
                PostMessageW(hChooser, WM_CLOSE, 0, 0);
            });
    EXPECT_EQ(0, result);
    EXPECT_EQ(36, visible);
    EXPECT_EQ(60, cmd.m_Kind);
    const std::vector<std::string> lines = ReadLines("Report_Test.txt");
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(std::string::npos, lines.back().find("command kind 60")) << lines.back();
}

using ConditionsWineTest = FlowDialogsTest;

TEST_F(ConditionsWineTest, AConditionOfEveryKindIsCreatedThroughItsDialog)
{
    const sFlowEditing editing = Editing(eFlowOwner::Chara);
    for (int32_t kind = 1; kind < kCondKindCount; ++kind) {
        cEdCond cond;
        sEditContext request;
        request.pRecord = &cond;
        request.bNew = true;
        request.OwnerFlag = 1;
        bool bChooser = false;
        bool bDialog = false;
        const INT_PTR result =
            Run([&] { return RunCondChooser(nullptr, &m_App, request, editing, nullptr); },
                [&] { ChooseAndConfirm("条件", CondKindEntries[kind].ButtonId, CondKindNames.Name(kind), &bChooser,
                                       &bDialog); });
        EXPECT_TRUE(bDialog) << kind;
        EXPECT_EQ(IDOK, result) << kind;
        EXPECT_EQ(kind, cond.m_Kind);
    }
}

TEST_F(ConditionsWineTest, DistanceIsOfferedToBlocksOnlyWhileCharactersAreEdited)
{
    sFlowEditing editing = Editing(eFlowOwner::Block);
    editing.Env.ActiveLayer = 0;
    cEdCond cond;
    sEditContext request;
    request.pRecord = &cond;
    request.bNew = true;
    bool bDistance = true;
    std::string caption;
    Run([&] { return RunCondChooser(nullptr, &m_App, request, editing, nullptr); },
        [&] {
            HWND hChooser = WaitForWindow("条件");
            ASSERT_NE(nullptr, hChooser);
            Settle();
            bDistance = Enabled(hChooser, kIdChooserButton7);
            caption = TextOf(GetDlgItem(hChooser, kIdChooserButton7));
            PostMessageW(hChooser, WM_CLOSE, 0, 0);
        });
    EXPECT_FALSE(bDistance);
    EXPECT_EQ("距離条件", caption);
}

TEST_F(ConditionsWineTest, AKeyConditionsTimesFollowEachOther)
{
    cEdKeyCond keyCond;
    keyCond.Reset();
    sEditContext request;
    request.pRecord = &keyCond;
    request.bNew = true;
    bool bMaxEnabled = true;
    const INT_PTR result =
        Run([&] { return RunKeyCondDialog(nullptr, &m_App, request, Editing(eFlowOwner::Chara), nullptr); },
            [&] {
                HWND hDialog = WaitForWindow("キー条件");
                ASSERT_NE(nullptr, hDialog);
                Type(hDialog, kIdKeyPressMin, "30");
                Pick(hDialog, kIdKeyZ, 1);
                SendMessageW(GetDlgItem(hDialog, kIdKeyPressEndless), BM_SETCHECK, BST_CHECKED, 0);
                PostMessageW(hDialog, WM_COMMAND, MAKEWPARAM(kIdKeyPressEndless, BN_CLICKED), 0);
                Settle();
                bMaxEnabled = Enabled(hDialog, kIdKeyPressMax);
                PauseToLook();
                ClickButton(hDialog, kIdOkButton);
            });
    EXPECT_EQ(IDOK, result);
    EXPECT_FALSE(bMaxEnabled);
    EXPECT_EQ(30, keyCond.m_PressMin);
    EXPECT_EQ(30, keyCond.m_PressMax);
    EXPECT_EQ(1, keyCond.m_PressEndless);
    EXPECT_EQ(1, keyCond.m_Keys[11]);
}

using DialogChecksWineTest = FlowDialogsTest;

TEST_F(DialogChecksWineTest, TheDistanceCheckKeepsTheLinearMovementOpen)
{
    cEdCommand cmd;
    cmd.m_Kind = 2;
    sEditContext request;
    request.pRecord = &cmd;
    request.bNew = true;
    std::string ratio;
    bool bErrorShown = false;
    bool bStillOpen = false;
    const INT_PTR result =
        Run([&] { return RunCommandChooser(nullptr, &m_App, request, Editing(eFlowOwner::Chara), nullptr); },
            [&] {
                HWND hChooser = WaitForWindow("コマンド");
                ASSERT_NE(nullptr, hChooser);
                ClickButton(hChooser, kIdChooserButton2);
                HWND hDialog = WaitForWindow("直線移動");
                ASSERT_NE(nullptr, hDialog);
                Pick(hDialog, kIdMoveSetType, 2);
                Pick(hDialog, kIdMoveDistanceUnit, 1);
                Settle();
                Type(hDialog, kIdMoveDistance, "1");
                Type(hDialog, kIdMoveSpeed, "20");
                Settle();
                ratio = TextOf(GetDlgItem(hDialog, kIdMoveRatio));
                ClickButton(hDialog, kIdOkButton);
                HWND hError = WaitForWindow("エラー");
                bErrorShown = hError != nullptr;
                if (hError) {
                    PostMessageW(hError, WM_COMMAND, IDOK, 0);
                }
                Settle();
                bStillOpen = IsWindow(hDialog) && IsWindowVisible(hDialog);
                Type(hDialog, kIdMoveSpeed, "-10");
                Settle();
                ClickButton(hDialog, kIdOkButton);
            });
    EXPECT_EQ("距離(dot)÷速度　＝　0.05 (※分身は無視)", ratio);
    EXPECT_TRUE(bErrorShown);
    EXPECT_TRUE(bStillOpen);
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ(-10, cmd.GetMove()->m_Speed);
    EXPECT_EQ(1, cmd.GetMove()->m_Distance);
    EXPECT_EQ(1, cmd.GetMove()->m_DistanceUnit);
}

TEST_F(DialogChecksWineTest, CodeWithAnErrorIsShownAndNotStored)
{
    cEdCommand cmd;
    cmd.m_Kind = 36;
    cmd.m_Text = "C1 = 1";
    sEditContext request;
    request.pRecord = &cmd;
    bool bErrorShown = false;
    const INT_PTR result =
        Run([&] { return RunCommandChooser(nullptr, &m_App, request, Editing(eFlowOwner::Chara), nullptr); },
            [&] {
                HWND hDialog = WaitForWindow("コードの実行");
                ASSERT_NE(nullptr, hDialog);
                Type(hDialog, kIdCodeText, "zz.hp = 1");
                Settle();
                ClickButton(hDialog, kIdOkButton);
                HWND hError = WaitForWindow("エラー");
                bErrorShown = hError != nullptr;
                if (hError) {
                    PostMessageW(hError, WM_COMMAND, IDOK, 0);
                }
                Settle();
                ClickButton(hDialog, kIdCancelButton);
            });
    EXPECT_TRUE(bErrorShown);
    EXPECT_EQ(0, result);
    EXPECT_EQ("C1 = 1", cmd.m_Text);
}

TEST_F(DialogChecksWineTest, TheShotsFormationRulesReachTheControls)
{
    cEdCommand cmd;
    cmd.m_Kind = 11;
    sEditContext request;
    request.pRecord = &cmd;
    request.bNew = true;
    std::string label;
    std::string rows;
    bool bAimEnabled = true;
    LRESULT aim = 0;
    const INT_PTR result =
        Run([&] { return RunCommandChooser(nullptr, &m_App, request, Editing(eFlowOwner::Chara), nullptr); },
            [&] {
                HWND hChooser = WaitForWindow("コマンド");
                ASSERT_NE(nullptr, hChooser);
                ClickButton(hChooser, kIdChooserButton11);
                HWND hDialog = WaitForWindow("ショット");
                ASSERT_NE(nullptr, hDialog);
                Pick(hDialog, kIdFormation, 3);  // 落雷
                Settle();
                label = TextOf(GetDlgItem(hDialog, kIdFormationLabel2));
                rows = TextOf(GetDlgItem(hDialog, kIdFormationParam2));
                bAimEnabled = Enabled(hDialog, kIdShotAimTarget);
                aim = SendMessageW(GetDlgItem(hDialog, kIdShotAimTarget), BM_GETCHECK, 0, 0);
                PauseToLook();
                ClickButton(hDialog, kIdOkButton);
            });
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ("列の数", label);
    EXPECT_EQ("1", rows);
    EXPECT_FALSE(bAimEnabled);
    EXPECT_EQ(BST_CHECKED, aim);
    EXPECT_EQ(3, cmd.GetShot()->m_Formation);
    EXPECT_EQ(1, cmd.GetShot()->m_FormParam[1]);
    EXPECT_EQ(1, cmd.GetShot()->m_AimTarget);
}

}  // namespace
