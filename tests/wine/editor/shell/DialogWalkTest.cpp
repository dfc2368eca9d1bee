// Editor.exe's dialogs as a user meets them on the bundled project, on a
// desktop with a window manager: what a list or a preview shows the moment
// its dialog is on the screen, read from the screen before anything else
// happens in it (the pointer kept off it), and Return typed through the X
// server into a message's text. The suites move the mouse and press keys,
// so they run alone.

#include <windows.h>
#include <prsht.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "data/stage/Stage.h"
#include "data/vocabulary/CommandKinds.h"
#include "editor/flows/FlowsIds.h"
#include "editor/stage/StageSettingsIds.h"
#include "support/win32/ScreenCapture.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"
#include "support/win32/XDesktop.h"
#include "EditorProcess.h"
#include "EditorProjectTest.h"

namespace {

// The client area of a control as the screen shows it.
sScreenShot ShownClient(HWND hControl)
{
    RECT rc = {};
    GetClientRect(hControl, &rc);
    return CaptureClient(hControl, rc.right, rc.bottom);
}

std::set<COLORREF> ColoursOf(const sScreenShot& shot)
{
    std::set<COLORREF> colours;
    for (int32_t y = 0; y < shot.Height; ++y) {
        for (int32_t x = 0; x < shot.Width; ++x) {
            colours.insert(shot.At(x, y));
        }
    }
    return colours;
}

class cDialogWalk : public cEditorProjectTest {
protected:
    void SetUp() override
    {
        cEditorProjectTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(ComputerCharacterInView(StagePath(), m_Column, m_Row));
        m_pDesktop = std::make_unique<cManagedDesktop>(L"Editor.exe");
        ASSERT_TRUE(m_Editor.Start(m_Dir.Path()));
        m_hEditor = m_Editor.WaitForStageEditor(kStageName);
        ASSERT_TRUE(m_hEditor);
    }
    void TearDown() override { m_Editor.Quit(); }

    std::string StagePath() const { return m_Dir.File("data\\stg4\\" + std::string(kStageName)); }

    // The window is on the screen as the window manager shows it and has
    // the display's keys, as a person sees it before typing into it.
    static void WaitSettled(HWND hShown)
    {
        const HWND hTop = GetAncestor(hShown, GA_ROOT);
        WaitUntil([&] { return ViewableOnX(hTop) && IsWindowEnabled(hTop); }, 10000);
        WaitUntil([&] { return DisplayKeysWith(hTop); }, 10000);
    }
    // The pointer in the screen's corner, over none of the dialogs, so
    // that no move of it makes a window draw.
    static void PointerAway() { RunAndWait("Z:\\usr\\bin\\xdotool mousemove 1023 767"); }

    // The placed computer character's flow page, made its own (the
    // sheet in hSheet); null when it did not open.
    HWND OpenFlowPage(HWND& hSheet)
    {
        hSheet = m_Editor.OpenCellData(m_Column, m_Row, "キャラデータ");
        HWND hPage = hSheet ? TurnToPage(hSheet, 3) : nullptr;
        if (!hPage || !GetDlgItem(hPage, kIdFlowList)) {
            return nullptr;
        }
        if (IsDlgButtonChecked(hPage, kIdFlowInherit) == BST_CHECKED) {
            ClickItem(hPage, kIdFlowInherit);
        }
        return hPage;
    }
    // A command of the kind added at the end of the first flow's commands
    // through its dialog: the dialog, or null.
    HWND NewCommandDialog(HWND hPage, const std::string& kind)
    {
        HWND hChooser = nullptr;
        PointerAway();
        return m_Editor.InsertCommand(hPage, kind, kind, hChooser);
    }

    std::unique_ptr<cManagedDesktop> m_pDesktop;  // goes after the editor
    cEditorProcess m_Editor;
    HWND m_hEditor = nullptr;
    int32_t m_Column = 0;
    int32_t m_Row = 0;
};

// The windows whose list or preview must show its content on opening.
enum class eOpened {
    StageBackgrounds,  // ステージの設定: the 背景 list with the stage's one layer
    GraphicChange,     // a new グラフィックの変更: the character's picture
    ScreenColour,      // a 画面の色を変更 made red, opened again: red
    Shot,              // a new ショット: the shot's picture
};

struct sOpenedRow {
    const char* Name;
    eOpened Window;
};

void PrintTo(const sOpenedRow& row, std::ostream* os)
{
    *os << row.Name;
}

class DrawnOnOpeningWalk : public cDialogWalk, public ::testing::WithParamInterface<sOpenedRow> {
protected:
    // The row's dialog opened, with the control that must show its
    // content in hShown and what it must show in bShows.
    HWND Open(eOpened window, HWND& hShown, std::function<bool(const sScreenShot&)>& bShows)
    {
        HWND hSheet = nullptr;
        switch (window) {
        case eOpened::StageBackgrounds: {
            PointerAway();
            PostMessageW(m_hEditor, WM_COMMAND, kMenuStageSettings, 0);
            hSheet = m_Editor.WaitForBox("ステージの設定");
            HWND hPage = hSheet ? SheetPage(hSheet, 0) : nullptr;
            hShown = hPage ? GetDlgItem(hPage, kIdStageBackList) : nullptr;
            // Its line drawn: more than the list's background.
            bShows = [](const sScreenShot& shot) {
                const COLORREF background = GetSysColor(COLOR_WINDOW);
                int32_t drawn = 0;
                for (int32_t y = 0; y < shot.Height; ++y) {
                    for (int32_t x = 0; x < shot.Width; ++x) {
                        drawn += shot.At(x, y) != background ? 1 : 0;
                    }
                }
                return drawn > shot.Width;
            };
            return hSheet;
        }
        case eOpened::GraphicChange:
        case eOpened::Shot: {
            HWND hPage = OpenFlowPage(hSheet);
            const bool bShot = window == eOpened::Shot;
            HWND hDlg = hPage ? NewCommandDialog(hPage, bShot ? "ショット" : "グラフィックの変更") : nullptr;
            hShown = hDlg ? GetDlgItem(hDlg, bShot ? kIdShotPreview : kIdGraphicChangePreview) : nullptr;
            // A picture on its black ground, not a patch of one colour.
            bShows = [](const sScreenShot& shot) { return ColoursOf(shot).size() > 2; };
            return hDlg;
        }
        case eOpened::ScreenColour: {
            HWND hPage = OpenFlowPage(hSheet);
            HWND hDlg = hPage ? NewCommandDialog(hPage, "画面の色を変更") : nullptr;
            if (!hDlg) {
                return nullptr;
            }
            // Red to the full on the first slider, which has the keys.
            WaitSettled(hDlg);
            PressRealKeyTo(hDlg, "End");
            if (!WaitUntil([&] { return ControlText(hDlg, kIdColourRed) == "255"; }, 5000)) {
                return nullptr;
            }
            ClickItem(hDlg, kIdOkButton);
            if (!WaitUntil([&] { return !IsWindow(hDlg); }, 5000)) {
                return nullptr;
            }
            // The new command, on the line before the end line.
            HWND hList = GetDlgItem(hPage, kIdFlowCommandList);
            if (!ClickListLine(hPage, kIdFlowCommandList, static_cast<int>(AskWindow(hList, LB_GETCOUNT)) - 2)) {
                return nullptr;
            }
            PointerAway();
            PressButton(hPage, kIdFlowCommandEdit);
            hDlg = m_Editor.WaitForBox("画面の色を変更");
            hShown = hDlg ? GetDlgItem(hDlg, kIdColourPreview) : nullptr;
            bShows = [](const sScreenShot& shot) {
                const std::set<COLORREF> colours = ColoursOf(shot);
                return colours.size() == 1 && *colours.begin() == RGB(255, 0, 0);
            };
            return hDlg;
        }
        }
        return nullptr;
    }
};

TEST_P(DrawnOnOpeningWalk, TheContentShowsAsTheDialogComes)
{
    const sOpenedRow& row = GetParam();
    HWND hShown = nullptr;
    std::function<bool(const sScreenShot&)> bShows;
    HWND hDlg = Open(row.Window, hShown, bShows);
    ASSERT_TRUE(hDlg) << "the dialog did not open";
    ASSERT_TRUE(hShown);
    WaitSettled(hDlg);
    // Nothing happens in the dialog while it is looked at: what it does
    // not show by now, it never shows unasked.
    EXPECT_TRUE(WaitUntil([&] { return bShows(ShownClient(hShown)); }, 5000))
        << "the screen shows " << ColoursOf(ShownClient(hShown)).size() << " colour(s) there";
    SaveScreenshot(std::string("drawn_on_opening_") + row.Name);
}

const sOpenedRow kOpenedRows[] = {
    {"StageBackgroundList", eOpened::StageBackgrounds},
    {"GraphicChangePreview", eOpened::GraphicChange},
    {"ScreenColourPreview", eOpened::ScreenColour},
    {"ShotPreview", eOpened::Shot},
};

INSTANTIATE_TEST_SUITE_P(Windows, DrawnOnOpeningWalk, ::testing::ValuesIn(kOpenedRows),
                         [](const ::testing::TestParamInfo<sOpenedRow>& info) { return std::string(info.param.Name); });

class MessageTextWalk : public cDialogWalk {};

// Return typed into the message's text makes a line break: the dialog
// stays, the text has the break, and OK, the sheet's OK and 上書き保存
// store it in the stage file.
TEST_F(MessageTextWalk, ReturnBreaksTheLineAndTheBreakIsStored)
{
    HWND hSheet = nullptr;
    HWND hPage = OpenFlowPage(hSheet);
    ASSERT_TRUE(hPage);
    HWND hDlg = NewCommandDialog(hPage, "メッセージ");
    ASSERT_TRUE(hDlg);
    WaitSettled(hDlg);
    ASSERT_TRUE(ClickToTypeThroughX(GetDlgItem(hDlg, kIdMessageText))) << "the text did not take the keys";
    PressRealKeyTo(hDlg, "a b c Return d e f");
    EXPECT_TRUE(WaitUntil([&] { return ControlText(hDlg, kIdMessageText) == "abc\r\ndef"; }, 5000))
        << (IsWindow(hDlg) ? "the text reads " + ControlText(hDlg, kIdMessageText) : "the dialog closed");
    ASSERT_TRUE(IsWindow(hDlg)) << "Return closed the dialog";
    SaveScreenshot("message_line_break");
    ClickItem(hDlg, kIdOkButton);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(hDlg); }));
    ASSERT_TRUE(m_Editor.EndSheet(hSheet, PSBTN_OK));
    PostMessageW(m_hEditor, WM_COMMAND, kMenuSave, 0);

    std::string stored = "no stage read";
    const auto savedWithBreak = [&] {
        cEdChara chara;
        if (!CharaInViewOfFile(StagePath(), m_Column, m_Row, chara)) {
            return false;
        }
        stored = "no message";
        for (size_t i = 0; !chara.m_FlowList.empty() && i < chara.m_FlowList[0].m_CmdList.size(); ++i) {
            const cEdCommand& cmd = chara.m_FlowList[0].m_CmdList[i];
            if (cmd.m_Kind == kCmdMessage) {
                stored = cmd.m_Text;
            }
        }
        return stored == "abc\r\ndef";
    };
    EXPECT_TRUE(WaitUntil(savedWithBreak)) << "the stored message: " << stored;
}

// Return and Escape in the drop-down list of 表示位置, open on the screen,
// choose a line and close the list alone: the dialog stays with the text
// typed into it. Escape with the list closed cancels the dialog, as ever.
// Whether a key ended the dialog shows once a key pressed after it has
// been handled (a dialog's copy of a key is handled before any later key).
TEST_F(MessageTextWalk, AnOpenDropDownListTakesReturnAndEscapeAlone)
{
    HWND hSheet = nullptr;
    HWND hPage = OpenFlowPage(hSheet);
    ASSERT_TRUE(hPage);
    HWND hList = GetDlgItem(hPage, kIdFlowCommandList);
    const LRESULT lines = AskWindow(hList, LB_GETCOUNT);
    HWND hDlg = NewCommandDialog(hPage, "メッセージ");
    ASSERT_TRUE(hDlg);
    WaitSettled(hDlg);
    ASSERT_TRUE(ClickToTypeThroughX(GetDlgItem(hDlg, kIdMessageText))) << "the text did not take the keys";
    PressRealKeyTo(hDlg, "a b c");
    HWND hPlace = GetDlgItem(hDlg, kIdPlace);
    const auto dropped = [&] { return AskWindow(hPlace, CB_GETDROPPEDSTATE) != 0; };
    const auto line = [&] { return static_cast<int>(AskWindow(hPlace, CB_GETCURSEL)); };
    // The next line chosen with the list closed: true while the dialog
    // stayed.
    const auto stayedForNextLine = [&](int next) {
        PressRealKeyTo(hDlg, "Down");
        return WaitUntil([&] { return !IsWindow(hDlg) || line() == next; }, 5000) && IsWindow(hDlg);
    };

    ClickMiddleThroughX(hPlace);
    ASSERT_TRUE(WaitUntil(dropped, 5000)) << "the list did not open";
    PressRealKeyTo(hDlg, "Down Return");
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(hDlg) || (!dropped() && line() == 1); }, 5000));
    ASSERT_TRUE(stayedForNextLine(2)) << "Return in the open list ended the dialog";
    PressRealKeyTo(hDlg, "F4");
    ASSERT_TRUE(WaitUntil(dropped, 5000)) << "the list did not open again";
    PressRealKeyTo(hDlg, "Escape");
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(hDlg) || !dropped(); }, 5000));
    ASSERT_TRUE(stayedForNextLine(3)) << "Escape in the open list cancelled the dialog";
    EXPECT_EQ("abc", ControlText(hDlg, kIdMessageText));
    SaveScreenshot("message_list_closed_by_escape");

    PressRealKeyTo(hDlg, "Escape");
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(hDlg); }, 5000)) << "Escape on the closed list kept the dialog";
    EXPECT_TRUE(WaitUntil([&] { return AskWindow(hList, LB_GETCOUNT) == lines; }, 5000))
        << "the cancelled command was kept";
}

}  // namespace
