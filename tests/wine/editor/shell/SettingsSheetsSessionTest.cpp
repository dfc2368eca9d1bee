// Editor.exe on the bundled project: the project options and the system
// settings sheets opened from the stage editor's menu, their controls
// changed as a user would, cancelled and confirmed, and the files they
// write read back. The controls are driven by messages to the editor's
// windows; the suites run alone, as Editor.exe runs once on a desktop.

#include <windows.h>
#include <prsht.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/files/RecordTable.h"
#include "data/files/RecordFile.h"
#include "data/project/PrjOption.h"
#include "data/project/SystemData.h"
#include "editor/entities/EntitiesIds.h"
#include "editor/world/SettingsIds.h"
#include "editor/world/PrjOptionRules.h"
#include "editor/world/SystemRules.h"
#include "framework/win32/WideText.h"
#include "sample/SampleProject.h"
#include "support/BlockedSave.h"
#include "support/TestFiles.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"
#include "EditorProcess.h"
#include "EditorProjectTest.h"

namespace {

HWND Item(HWND hPage, uint16_t id)
{
    return GetDlgItem(hPage, id);
}

void Click(HWND hPage, uint16_t id)
{
    SendWithTimeout(Item(hPage, id), BM_CLICK, 0, 0);
}

bool IsTicked(HWND hPage, uint16_t id)
{
    return SendWithTimeout(Item(hPage, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool IsOn(HWND hPage, uint16_t id)
{
    return IsWindowEnabled(Item(hPage, id)) != FALSE;
}

void Pick(HWND hPage, uint16_t id, int position)
{
    SendWithTimeout(Item(hPage, id), CB_SETCURSEL, static_cast<WPARAM>(position), 0);
    SendWithTimeout(hPage, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(Item(hPage, id)));
}

void Type(HWND hPage, uint16_t id, const std::string& text)
{
    const std::wstring wide = Cp932ToWide(text);
    SendWithTimeout(Item(hPage, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

std::string TextIn(HWND hPage, uint16_t id)
{
    wchar_t text[300] = {};
    SendWithTimeout(Item(hPage, id), WM_GETTEXT, 300, reinterpret_cast<LPARAM>(text));
    return WideToCp932(text);
}

// The page shown after turning to page index.
HWND TurnTo(HWND hSheet, int index)
{
    SendWithTimeout(hSheet, PSM_SETCURSEL, static_cast<WPARAM>(index), 0);
    return reinterpret_cast<HWND>(SendWithTimeout(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
}

// The editor paints the page it was just sent to first.
void Shot(const std::string& name)
{
    SaveScreenshot(name);
}

bool WaitClosed(HWND hSheet)
{
    return WaitUntil([&] { return !IsWindow(hSheet); });
}

class SettingsSessionTest : public cEditorProjectTest {
protected:
    void SetUp() override
    {
        cEditorProjectTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(m_Editor.Start(m_Dir.Path()));
        m_hEditor = m_Editor.WaitForStageEditor("World1-1.stg4_533");
        ASSERT_TRUE(m_hEditor);
    }
    void TearDown() override { m_Editor.Close(); }

    HWND Open(uint16_t command, const std::string& caption)
    {
        PostMessageW(m_hEditor, WM_COMMAND, command, 0);
        return m_Editor.WaitForBox(caption);
    }
    std::string File(const char* name) const { return m_Dir.File(std::string("data\\") + name); }
    // The settings as the project holds them, and the sheet open on page index.
    HWND OpenSystem(cSystemData& stored, int index, HWND& hPage)
    {
        EXPECT_EQ(eLoadResult::Loaded, LoadRecordFile(stored, File("System.dat")));
        HWND hSheet = Open(kMenuSystemSettings, "システムの設定");
        hPage = hSheet ? TurnTo(hSheet, index) : nullptr;
        return hPage ? hSheet : nullptr;
    }

    cEditorProcess m_Editor;
    HWND m_hEditor = nullptr;
};

TEST_F(SettingsSessionTest, ProjectOptionsCancelKeepsTheFileAndOkWritesIt)
{
    const std::vector<uint8_t> before = ReadFileBytes(File("PrjOption.dat"));
    cPrjOption old;
    ASSERT_EQ(eLoadResult::Loaded, LoadRecordFile(old, File("PrjOption.dat")));

    HWND hSheet = Open(kMenuProjectOptions, "プロジェクトオプション");
    ASSERT_TRUE(hSheet);
    EXPECT_FALSE(IsWindowEnabled(m_hEditor));
    HWND hGeneral = TurnTo(hSheet, 0);
    ASSERT_TRUE(hGeneral);
    const bool bFound = IsTicked(hGeneral, kIdPrjFindGame);
    EXPECT_EQ(!bFound, IsOn(hGeneral, kIdPrjGamePath));
    Click(hGeneral, kIdPrjFindGame);
    EXPECT_EQ(bFound, IsOn(hGeneral, kIdPrjGamePath));
    PostMessageW(hSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    ASSERT_TRUE(WaitClosed(hSheet));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(m_hEditor) != FALSE; }));
    EXPECT_EQ(before, ReadFileBytes(File("PrjOption.dat")));

    hSheet = Open(kMenuProjectOptions, "プロジェクトオプション");
    ASSERT_TRUE(hSheet);
    hGeneral = TurnTo(hSheet, 0);
    Click(hGeneral, kIdPrjFindGame);
    Pick(hGeneral, kIdPrjOldPolicy, 2);
    Shot("settings_project_general");
    HWND hInherit = TurnTo(hSheet, 1);
    ASSERT_TRUE(hInherit);
    Pick(hInherit, PrjParentComboIds[kInheritUsePlacedStage][1], 1);
    Click(hInherit, static_cast<uint16_t>(PrjInheritCheckIds[0]));
    Click(hInherit, static_cast<uint16_t>(PrjInheritCheckIds[kPrjInheritCheckCount - 1]));
    Shot("settings_project_inherit");
    PostMessageW(hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
    ASSERT_TRUE(WaitClosed(hSheet));
    ASSERT_TRUE(WaitUntil([&] { return ReadFileBytes(File("PrjOption.dat")) != before; }));

    cPrjOption saved;
    ASSERT_EQ(eLoadResult::Loaded, LoadRecordFile(saved, File("PrjOption.dat")));
    EXPECT_EQ(bFound ? 0 : 1, saved.m_bFindGame);
    EXPECT_EQ(old.m_strGamePath, saved.m_strGamePath);
    EXPECT_EQ(kOldVersionDelete, saved.m_nOldVersionPolicy);
    EXPECT_EQ(2, saved.m_nnParentKind[kInheritUsePlacedStage][1]);
    EXPECT_NE(old.InheritFlags(kInheritUseStageEntry, ePaletteList::Block)[0],
              saved.InheritFlags(kInheritUseStageEntry, ePaletteList::Block)[0]);
    EXPECT_NE(old.InheritFlags(kInheritUsePlacedStage, ePaletteList::Item)[12],
              saved.InheritFlags(kInheritUsePlacedStage, ePaletteList::Item)[12]);
}

// The sheet takes the size of the page it shows: the small general page is
// not shown in the room of the inheritance page, and on each page every
// control and the sheet's buttons lie inside it.
TEST_F(SettingsSessionTest, TheProjectOptionsSheetTakesTheSizeOfThePageItShows)
{
    HWND hSheet = Open(kMenuProjectOptions, "プロジェクトオプション");
    ASSERT_TRUE(hSheet);
    auto width = [&](HWND hPage) {
        RECT page = {};
        GetClientRect(hPage, &page);
        for (HWND hChild = GetWindow(hPage, GW_CHILD); hChild; hChild = GetWindow(hChild, GW_HWNDNEXT)) {
            RECT rc = {};
            GetWindowRect(hChild, &rc);
            MapWindowPoints(nullptr, hPage, reinterpret_cast<POINT*>(&rc), 2);
            EXPECT_LE(rc.right, page.right) << GetDlgCtrlID(hChild);
            EXPECT_LE(rc.bottom, page.bottom) << GetDlgCtrlID(hChild);
        }
        RECT client = {};
        RECT ok = {};
        GetClientRect(hSheet, &client);
        GetWindowRect(GetDlgItem(hSheet, IDOK), &ok);
        MapWindowPoints(nullptr, hSheet, reinterpret_cast<POINT*>(&ok), 2);
        EXPECT_LE(ok.right, client.right);
        EXPECT_LE(ok.bottom, client.bottom);
        EXPECT_GE(ok.left, 0);
        RECT window = {};
        GetWindowRect(hSheet, &window);
        return window.right - window.left;
    };
    HWND hGeneral = TurnTo(hSheet, 0);
    ASSERT_TRUE(hGeneral);
    const LONG general = width(hGeneral);
    Shot("settings_project_general_size");
    HWND hInherit = TurnTo(hSheet, 1);
    ASSERT_TRUE(hInherit);
    const LONG inherit = width(hInherit);
    EXPECT_LT(general * 3, inherit * 2) << general << " against " << inherit;
    PostMessageW(hSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    ASSERT_TRUE(WaitClosed(hSheet));
}

// The general page's default-record buttons open the data windows on the
// project's default records: OK in a data window puts its edit into the
// options the sheet writes, Cancel leaves the record; meanwhile only the
// data window takes input, then the sheet again.
TEST_F(SettingsSessionTest, ProjectOptionsDefaultRecordsAreEditedInTheirDataWindows)
{
    cPrjOption old;
    ASSERT_EQ(eLoadResult::Loaded, LoadRecordFile(old, File("PrjOption.dat")));
    HWND hSheet = Open(kMenuProjectOptions, "プロジェクトオプション");
    ASSERT_TRUE(hSheet);
    HWND hGeneral = TurnTo(hSheet, 0);
    ASSERT_TRUE(hGeneral);

    struct sDefaultEdit {
        uint16_t Button;
        const char* Caption;
        const char* Name;
        int Press;
    };
    const sDefaultEdit edits[] = {
        {kIdPrjDefBlock, "ブロックデータ", "既定ブロック", PSBTN_OK},
        {kIdPrjDefChara, "キャラデータ", "取り消すキャラ", PSBTN_CANCEL},
        {kIdPrjDefItem, "アイテムデータ", "既定アイテム", PSBTN_OK},
    };
    for (const sDefaultEdit& edit : edits) {
        SCOPED_TRACE(edit.Caption);
        PostMessageW(hGeneral, WM_COMMAND, MAKEWPARAM(edit.Button, BN_CLICKED),
                     reinterpret_cast<LPARAM>(Item(hGeneral, edit.Button)));
        HWND hData = m_Editor.WaitForBox(edit.Caption);
        ASSERT_TRUE(hData);
        EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(hSheet) == FALSE; }));
        HWND hPage = TurnTo(hData, 0);
        ASSERT_TRUE(hPage);
        // Defaults never inherit: the source offers "継承しない" alone, and
        // no entry number is shown.
        EXPECT_FALSE(IsOn(hPage, kIdInheritKind));
        EXPECT_FALSE(IsWindowVisible(Item(hPage, kIdEntryNumber)));
        Type(hPage, kIdEntryName, edit.Name);
        if (edit.Button == kIdPrjDefBlock) {
            Shot("settings_project_default_block");
        }
        EXPECT_TRUE(m_Editor.EndSheet(hData, edit.Press));
        EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(hSheet) != FALSE; }));
        EXPECT_FALSE(IsWindowEnabled(m_hEditor));
    }
    PostMessageW(hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
    ASSERT_TRUE(WaitClosed(hSheet));
    cPrjOption saved;
    ASSERT_TRUE(WaitUntil([&] {
        return LoadRecordFile(saved, File("PrjOption.dat")) == eLoadResult::Loaded &&
               saved.m_DefItem.m_Name == "既定アイテム";
    }));
    EXPECT_EQ("既定ブロック", saved.m_DefBlock.m_Name);
    EXPECT_EQ(old.m_DefChara.m_Name, saved.m_DefChara.m_Name);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(m_hEditor) != FALSE; }));
}

// Only page "1" is changed: what the other pages hold reaches the file as
// it was.
TEST_F(SettingsSessionTest, SystemSettingsOfOnePageAreWrittenAndTheRestKept)
{
    cSystemData expected;
    HWND hPage = nullptr;
    HWND hSheet = OpenSystem(expected, 0, hPage);
    ASSERT_TRUE(hSheet);
    // Cancelled, the title typed reaches neither the file nor the settings.
    const std::vector<uint8_t> before = ReadFileBytes(File("System.dat"));
    Type(hPage, kIdSysTitle, "取り消す題名");
    PostMessageW(hSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    ASSERT_TRUE(WaitClosed(hSheet));
    EXPECT_EQ(before, ReadFileBytes(File("System.dat")));
    hSheet = OpenSystem(expected, 0, hPage);
    ASSERT_TRUE(hSheet);
    EXPECT_EQ(expected.m_strTitle, TextIn(hPage, kIdSysTitle));

    Type(hPage, kIdSysTitle, "剣と魔法の島");
    Pick(hPage, kIdSysFont, 24);
    Shot("settings_system_1");
    PostMessageW(hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
    ASSERT_TRUE(WaitClosed(hSheet));
    cSystemData saved;
    ASSERT_TRUE(WaitUntil([&] {
        return LoadRecordFile(saved, File("System.dat")) == eLoadResult::Loaded && saved.m_strTitle != expected.m_strTitle;
    }));
    expected.m_strTitle = "剣と魔法の島";
    expected.m_nFont = 24;
    EXPECT_EQ(1, saved.IsEqual(expected));
}

// 適用 comes on with an edit only (not with the focus the sheet gives its
// first control), writes the settings while the sheet stays open and goes
// off again; a Cancel after it keeps what was applied.
TEST_F(SettingsSessionTest, SystemSettingsApplyComesOnWithAnEditAndWritesIt)
{
    constexpr int kApplyButton = 0x3021;
    cSystemData expected;
    HWND hPage = nullptr;
    HWND hSheet = OpenSystem(expected, 0, hPage);
    ASSERT_TRUE(hSheet);
    HWND hApply = GetDlgItem(hSheet, kApplyButton);
    ASSERT_TRUE(hApply);
    SendWithTimeout(hSheet, WM_NULL, 0, 0);  // what opening the sheet set off is done
    EXPECT_FALSE(IsWindowEnabled(hApply));
    Type(hPage, kIdSysTitle, "適用した題名");
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(hApply) != FALSE; }, 10000));
    PostMessageW(hSheet, PSM_PRESSBUTTON, PSBTN_APPLYNOW, 0);
    cSystemData saved;
    ASSERT_TRUE(WaitUntil([&] {
        return LoadRecordFile(saved, File("System.dat")) == eLoadResult::Loaded && saved.m_strTitle == "適用した題名";
    }));
    EXPECT_TRUE(IsWindowVisible(hSheet));
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowEnabled(hApply); }, 10000));
    PostMessageW(hSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    ASSERT_TRUE(WaitClosed(hSheet));
    ASSERT_EQ(eLoadResult::Loaded, LoadRecordFile(saved, File("System.dat")));
    EXPECT_EQ("適用した題名", saved.m_strTitle);
}

TEST_F(SettingsSessionTest, SystemSettingsPagesFollowTheirRulesAndAreWritten)
{
    cSystemData expected;
    HWND hPage = nullptr;
    HWND hSheet = OpenSystem(expected, 1, hPage);
    ASSERT_TRUE(hSheet);
    if (!IsTicked(hPage, kIdSysStoryShare)) {
        Click(hPage, kIdSysStoryShare);
    }
    Click(hPage, kIdSysDeathToMap);
    Click(hPage, kIdSysStoryShare);
    EXPECT_FALSE(IsOn(hPage, kIdSysDeathToMap));
    EXPECT_FALSE(IsTicked(hPage, kIdSysDeathToMap));
    Click(hPage, kIdSysStoryShare);
    EXPECT_TRUE(IsOn(hPage, kIdSysDeathToMap));
    EXPECT_FALSE(IsTicked(hPage, kIdSysDeathToMap));
    Type(hPage, SysLivesIds[1][0], "7");
    Shot("settings_system_2");

    hPage = TurnTo(hSheet, 2);
    ASSERT_TRUE(hPage);
    Pick(hPage, kIdSysBitmapDepth, 1);
    EXPECT_TRUE(IsOn(hPage, SysKeyColourIds[1]));
    Type(hPage, SysKeyColourIds[1], "200");
    Type(hPage, SysSoundIds[0][0], "wave\\Cursor2.wav");
    Shot("settings_system_3");

    hPage = TurnTo(hSheet, 3);
    ASSERT_TRUE(hPage);
    if (!IsTicked(hPage, SysStatusIds[0][0])) {
        Click(hPage, SysStatusIds[0][0]);
    }
    if (IsTicked(hPage, SysStatusIds[0][1])) {
        Click(hPage, SysStatusIds[0][1]);
    }
    EXPECT_TRUE(IsOn(hPage, SysStatusIds[0][2]));
    Click(hPage, SysStatusIds[0][1]);
    EXPECT_FALSE(IsOn(hPage, SysStatusIds[0][2]));
    Type(hPage, SysTitleMenuIds[0][1], "START");
    Shot("settings_system_4");

    hPage = TurnTo(hSheet, 4);
    ASSERT_TRUE(hPage);
    Type(hPage, SysTermIds[0], "ワールド");
    Shot("settings_system_5");

    hPage = TurnTo(hSheet, 5);
    ASSERT_TRUE(hPage);
    Type(hPage, SysIniIds[1][0], "Windowed");
    Type(hPage, SysIniIds[1][1], "1");
    Shot("settings_system_6");

    const std::vector<uint8_t> before = ReadFileBytes(File("System.dat"));
    PostMessageW(hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
    ASSERT_TRUE(WaitClosed(hSheet));
    ASSERT_TRUE(WaitUntil([&] { return ReadFileBytes(File("System.dat")) != before; }));
    cSystemData saved;
    ASSERT_EQ(eLoadResult::Loaded, LoadRecordFile(saved, File("System.dat")));
    EXPECT_EQ(1, saved.m_bStoryShareLives);
    EXPECT_EQ(0, saved.m_bDeathToMap);
    EXPECT_EQ(7, saved.m_nnLives[1]);
    EXPECT_EQ(1, saved.m_nBitmapDepth);
    EXPECT_EQ(200, saved.m_byKeyG);
    EXPECT_EQ("wave\\Cursor2.wav", saved.m_strlSound[0]);
    EXPECT_EQ(1, saved.m_cgStatus[0].m_bSymbol);
    EXPECT_EQ("START", saved.m_cgTitleMenu[0].m_strText);
    EXPECT_EQ("ワールド", saved.m_strlTerms[0]);
    EXPECT_EQ("Windowed", saved.m_cgIniKeys[1].m_strKey);
    EXPECT_EQ(1, saved.m_cgIniKeys[1].m_nDefault);
    EXPECT_EQ(expected.m_strTitle, saved.m_strTitle);
}

}  // namespace

namespace {

// A file that cannot be written (its temporary name is taken by a folder):
// OK reports it and the sheet stays open with the edits; once the file can
// be written OK writes them.
struct sBlockedSave {
    uint16_t Command;
    const char* Caption;
    const char* File;
};

class BlockedSaveTest : public SettingsSessionTest, public ::testing::WithParamInterface<sBlockedSave> {};

TEST_P(BlockedSaveTest, IsReportedAndTheEditsStay)
{
    const sBlockedSave& c = GetParam();
    // The temporaries the editor writes bear numbers from its process id on.
    cBlockedSave blocked(File(c.File), m_Editor.ProcessId());
    ASSERT_TRUE(blocked.IsBlocked());
    const std::vector<uint8_t> before = ReadFileBytes(File(c.File));
    HWND hSheet = Open(c.Command, c.Caption);
    ASSERT_TRUE(hSheet);
    HWND hPage = TurnTo(hSheet, 0);
    ASSERT_TRUE(hPage);
    const uint16_t id = c.Command == kMenuProjectOptions ? kIdPrjFindGame : kIdSysPauseHides;
    const bool bTicked = IsTicked(hPage, id);
    Click(hPage, id);

    PostMessageW(hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
    HWND hBox = m_Editor.WaitForBox("エラー");
    ASSERT_TRUE(hBox);
    Shot("settings_save_failed");
    PostMessageW(hBox, WM_COMMAND, IDOK, 0);
    // Once the box is gone and the sheet has answered, the editor has done
    // what follows the box.
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(hBox); }));
    SendWithTimeout(hSheet, WM_NULL, 0, 0);
    EXPECT_TRUE(IsWindow(hSheet));
    EXPECT_NE(bTicked, IsTicked(hPage, id));
    EXPECT_EQ(before, ReadFileBytes(File(c.File)));

    ASSERT_TRUE(blocked.Lift());
    PostMessageW(hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
    ASSERT_TRUE(WaitClosed(hSheet));
    EXPECT_TRUE(WaitUntil([&] { return ReadFileBytes(File(c.File)) != before; }));
}

INSTANTIATE_TEST_SUITE_P(Sheets, BlockedSaveTest,
                         ::testing::Values(sBlockedSave{kMenuProjectOptions, "プロジェクトオプション", "PrjOption.dat"},
                                           sBlockedSave{kMenuSystemSettings, "システムの設定", "System.dat"}));

}  // namespace
