// The database window on the bundled project: every page is opened, its
// table edited through the page's items, applied and written; Cancel keeps
// what Apply wrote; pages never opened are written as loaded; the child
// dialogs edit frames, positions and patterns; the list controls match the
// control-instance table; the game's start-up load reads every table as
// written and animates an effect with the frames a child dialog made.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BundledProject.h"
#include "controls/ListCommands.h"
#include "controls/PromptsIds.h"
#include "data/database/Database.h"
#include "data/files/ProjectPaths.h"
#include "data/files/RecordTable.h"
#include "data/vocabulary/EffectKinds.h"
#include "editor/database/DatabaseIds.h"
#include "editor/database/DbAnimeRules.h"
#include "editor/database/DbEffectRules.h"
#include "editor/database/DbFileRules.h"
#include "editor/database/win32/DatabaseSheet.h"
#include "editor/database/win32/DbAnimePages.h"
#include "editor/database/win32/DbEffectPages.h"
#include "editor/database/win32/DbFilePages.h"
#include "editor/database/win32/DbSwordPage.h"
#include "game/data/AnimeTables.h"
#include "game/data/GameDataLoad.h"
#include "framework/win32/WideText.h"
#include "game/data/GameProject.h"
#include "support/TestFiles.h"
#include "support/WaveBuilder.h"
#include "support/win32/Screenshot.h"
#include "support/win32/ListInstanceCheck.h"
#include "support/win32/XDesktop.h"

namespace {

struct sNotices : iEditorNotices {
    void OnDatabaseClosed() override { ++Closed; }
    int Closed = 0;
};

template <class V>
V TableInFile(eDbTable table)
{
    V rows;
    EXPECT_EQ(eLoadResult::Loaded, LoadRecordTable(rows, DatabaseDataPath(table)));
    return rows;
}

// The name of the first row a page shows, in a database.
std::string FirstShownName(const cDatabase& db, eDbPage page)
{
    const size_t row = static_cast<size_t>(DbPageSpec(page).Hidden);
    switch (page) {
    case kPageAnimeSet: return db.m_cgAnimeSet[row].m_strName;
    case kPageAnime: return db.m_cgAnime[row].m_strName;
    case kPageCharaBmp: return db.m_cgBmpCharaExc[row].m_strName;
    case kPageSwordType: return db.m_cgSwordType[row].m_strName;
    case kPageEffect: return db.m_cgEffect[row].m_strName;
    case kPageCharaEffect: return db.m_cgCharaEffect[row].m_strName;
    case kPageScrEffect: return db.m_cgScrEffect[row].m_strName;
    case kPagePicture: return db.m_cgPicture[row].m_strName;
    case kPageSound: return db.m_cgSound[row].m_strName;
    default: return db.m_cgBgm[row].m_strName;
    }
}

// The same as the table files hold it.
std::string FirstShownName(eDbPage page)
{
    cDatabase db;
    for (const sFallbackResult& result : db.Load(kGameFilePolicy)) {
        EXPECT_EQ(eFileSource::Data, result.Source);
    }
    return FirstShownName(db, page);
}

class DatabaseSheetTest : public cBundledProject {
protected:
    void Open()
    {
        m_pSheet = OpenDatabaseSheet(m_Holder, nullptr, m_Editor.Parts(), &m_Notices);
        ASSERT_TRUE(m_pSheet && m_pSheet->m_hWnd);
        Loop();
    }
    // Shows a page and returns its window.
    HWND Show(eDbPage page)
    {
        m_pSheet->SetCurPage(page);
        Loop();
        return m_pSheet->Page(page)->m_hWnd;
    }
    void Apply()
    {
        SendMessageW(m_pSheet->m_hWnd, PSM_APPLY, 0, 0);
        Loop();
    }
    void Press(int button)
    {
        SendMessageW(m_pSheet->m_hWnd, PSM_PRESSBUTTON, static_cast<WPARAM>(button), 0);
        // The closed sheet goes with the next message the loop takes.
        PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
        Loop(10);
    }
    // A frame (cell 3, 5 tenths of a second) put before the effect's first
    // through the frame dialog; false when the dialog did not come.
    bool InsertEffectFrame(HWND hEffect)
    {
        cWindowWatcher frame("アニメ", [](HWND hDlg) {
            SetDlgItemString(hDlg, kIdFrameCell, "3");
            SetDlgItemString(hDlg, kIdFrameTime, "5");
            ClickButton(hDlg, kIdOkButton);
        });
        Click(hEffect, kIdEffectInsert);
        const bool bShown = frame.Join();
        Loop();
        return bShown;
    }
    template <class P>
    P* PageAs(eDbPage page)
    {
        return dynamic_cast<P*>(m_pSheet->Page(page));
    }

    sNotices m_Notices;
    std::unique_ptr<cPropSheet> m_Holder;
    cDatabaseSheet* m_pSheet = nullptr;
};

TEST_F(DatabaseSheetTest, EveryTableIsEditedAppliedAndWritten)
{
    Open();
    EXPECT_EQ("データベース", TextOf(m_pSheet->m_hWnd));
    for (int32_t i = 0; i < kDbPageCount; ++i) {
        const eDbPage page = static_cast<eDbPage>(i);
        HWND hPage = Show(page);
        ASSERT_TRUE(hPage) << i;
        Type(hPage, kIdDbName, "編集" + std::to_string(i));
        Loop();
        m_pSheet->RedrawCurPage(1);
        SaveScreenshot(std::string("database_page") + std::to_string(i));
    }
    Apply();
    for (int32_t i = 0; i < kDbPageCount; ++i) {
        EXPECT_EQ("編集" + std::to_string(i), FirstShownName(static_cast<eDbPage>(i))) << i;
    }
    Press(PSBTN_OK);
    EXPECT_FALSE(m_Holder);
    EXPECT_EQ(1, m_Notices.Closed);
}

TEST_F(DatabaseSheetTest, TheGameLoadsEveryTableAsWritten)
{
    Open();
    for (int32_t i = 0; i < kDbPageCount; ++i) {
        HWND hPage = Show(static_cast<eDbPage>(i));
        ASSERT_TRUE(hPage) << i;
        Type(hPage, kIdDbName, "ゲーム" + std::to_string(i));
        Loop();
    }
    HWND hEffect = Show(kPageEffect);
    ASSERT_TRUE(InsertEffectFrame(hEffect));
    Press(PSBTN_OK);
    ASSERT_FALSE(m_Holder);

    // The game's own load (into the game's database), from data\ alone,
    // over a database emptied first.
    Database().Reset();
    sGameLoadConfig config;
    cGameProject project;
    ASSERT_TRUE(LoadGameDatabase(project, config));
    for (int32_t i = 0; i < kDbPageCount; ++i) {
        EXPECT_EQ("ゲーム" + std::to_string(i), FirstShownName(Database(), static_cast<eDbPage>(i))) << i;
    }
    // The effect's first frame, as the game steps it: cell 3 for 5 tenths
    // of a second.
    const size_t effect = static_cast<size_t>(DbPageSpec(kPageEffect).Hidden);
    ASSERT_GT(project.m_EffectAnimeTable.size(), effect);
    ASSERT_FALSE(project.m_EffectAnimeTable[effect].empty());
    EXPECT_EQ(3, project.m_EffectAnimeTable[effect][0].Value);
    EXPECT_EQ(5 * kFramesPerTenth, project.m_EffectAnimeTable[effect][0].Duration);
}

TEST_F(DatabaseSheetTest, CancelKeepsWhatApplyWroteAndWritesNothing)
{
    Open();
    HWND hPage = Show(kPagePicture);
    Type(hPage, kIdDbName, "適用済み");
    Apply();
    Type(hPage, kIdDbName, "取り消し");
    Loop();
    Press(PSBTN_CANCEL);
    EXPECT_FALSE(m_Holder);
    EXPECT_EQ("適用済み", FirstShownName(kPagePicture));
    EXPECT_EQ("適用済み", Db().m_cgPicture[1].m_strName);
}

// Apply with a table file the user marked read-only: the box names that
// file and why; the file keeps its bytes and its mark, and the other
// tables are written.
TEST_F(DatabaseSheetTest, ApplyNamesAReadOnlyTableItCouldNotSave)
{
    const std::wstring sound = Cp932ToWide(DatabaseDataPath(eDbTable::Sound));
    const std::vector<uint8_t> before = ReadFileBytes(DatabaseDataPath(eDbTable::Sound));
    ASSERT_TRUE(SetFileAttributesW(sound.c_str(), FILE_ATTRIBUTE_READONLY));
    Open();
    Type(Show(kPagePicture), kIdDbName, "適用済み");
    std::string told;
    cWindowWatcher box("エラー", [&told](HWND hBox) {
        const std::vector<std::string> texts = StaticTexts(hBox);
        told = texts.empty() ? std::string() : texts.back();
        ClickButton(hBox, IDOK);
    });
    Apply();
    EXPECT_TRUE(box.Join());
    EXPECT_EQ("data\\database\\Sound.dat の保存に失敗しました！\n"
              "理由：アクセスが拒否されました（読み取り専用か、権限がありません）。",
              told);
    EXPECT_EQ(before, ReadFileBytes(DatabaseDataPath(eDbTable::Sound)));
    EXPECT_NE(0u, GetFileAttributesW(sound.c_str()) & FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ("適用済み", FirstShownName(kPagePicture));
    SetFileAttributesW(sound.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(DatabaseSheetTest, PagesNeverOpenedAreWrittenAsLoaded)
{
    std::map<int32_t, std::vector<uint8_t>> before;
    Open();  // the tables have their first rows now
    Apply();
    for (eDbTable table : kDbTables) {
        before[DbTableIndex(table)] = ReadFileBytes(DatabaseDataPath(table));
    }
    // Edits that never reach a table: typed on a page opened after a
    // change of the table in memory would be overwritten, unopened ones not.
    Db().m_cgSound[1].m_strName = "メモリだけ";
    HWND hPage = Show(kPageBgm);
    Type(hPage, kIdDbName, "曲");
    Apply();
    for (eDbTable table : kDbTables) {
        if (table == eDbTable::Bgm || table == eDbTable::Sound) {
            continue;
        }
        EXPECT_EQ(before[DbTableIndex(table)], ReadFileBytes(DatabaseDataPath(table))) << DbTableIndex(table);
    }
    EXPECT_EQ("メモリだけ", FirstShownName(kPageSound));
    EXPECT_EQ("曲", FirstShownName(kPageBgm));
}

// Every row of every page shown, then OK with no edit: the project's files
// keep every byte.
TEST_F(DatabaseSheetTest, OkWithoutAnEditWritesNoByte)
{
    const auto before = FolderFiles("data");
    Open();
    for (int32_t i = 0; i < kDbPageCount; ++i) {
        const sDbPageSpec& spec = DbPageSpec(static_cast<eDbPage>(i));
        HWND hPage = Show(spec.Page);
        ASSERT_TRUE(hPage) << i;
        for (int line = 0; line < LineCount(hPage, spec.ListId) - 1; ++line) {
            SelectLine(hPage, spec.ListId, line);
            Loop();
        }
    }
    Press(PSBTN_OK);
    ASSERT_FALSE(m_Holder);
    EXPECT_EQ(std::vector<std::string>{}, ChangedFiles(before, FolderFiles("data")));
}

// The window's controls that take input, its record list and the buttons
// kept (those that act on the list or the window) left out; a table page
// keeps 新規, クリア and データ数.
std::vector<int> EnabledFields(HWND hWnd, int listId, std::vector<int> kept = {kIdDbNew, kIdDbClear, kIdDbCount})
{
    kept.push_back(listId);
    return EnabledInputs(hWnd, kept);
}

// No record stands behind the end line: on every page it shows empty fields
// that take no input, also once the page is shown again; the first row
// clicked after it has its fields back as they were, and OK writes nothing.
TEST_F(DatabaseSheetTest, TheEndLineShowsEmptyFieldsThatTakeNoInput)
{
    const auto before = FolderFiles("data");
    Open();
    for (int32_t i = 0; i < kDbPageCount; ++i) {
        const sDbPageSpec& spec = DbPageSpec(static_cast<eDbPage>(i));
        SCOPED_TRACE(spec.Caption);
        HWND hPage = Show(spec.Page);
        ASSERT_TRUE(hPage);
        const std::string name = ItemText(hPage, kIdDbName);
        const std::vector<int> fields = EnabledFields(hPage, spec.ListId);
        ASSERT_FALSE(fields.empty());

        SelectLine(hPage, spec.ListId, LineCount(hPage, spec.ListId) - 1);
        Loop();
        EXPECT_EQ("", ItemText(hPage, kIdDbName));
        EXPECT_EQ(std::vector<int>{}, EnabledFields(hPage, spec.ListId));
        Show(static_cast<eDbPage>((i + 1) % kDbPageCount));
        Show(spec.Page);
        EXPECT_EQ("", ItemText(hPage, kIdDbName)) << "shown again";
        EXPECT_EQ(std::vector<int>{}, EnabledFields(hPage, spec.ListId)) << "shown again";

        SelectLine(hPage, spec.ListId, 0);
        Loop();
        EXPECT_EQ(name, ItemText(hPage, kIdDbName));
        EXPECT_EQ(fields, EnabledFields(hPage, spec.ListId));
    }
    Press(PSBTN_OK);
    EXPECT_EQ(std::vector<std::string>{}, ChangedFiles(before, FolderFiles("data")));
}

// The pattern dialog's end line likewise: no frame behind it, a blank
// frame's fields that take no input; the first frame clicked has its
// fields back.
TEST_F(DatabaseSheetTest, ThePatternDialogsEndLineShowsEmptyFieldsThatTakeNoInput)
{
    Open();
    HWND hAnime = Show(kPageAnime);
    SelectLine(hAnime, kIdAnimeList, 1);  // ジャンプ, whose frame shows another cell than a blank one
    Loop();
    const std::vector<int> kept = {kIdPatternInsert, kIdPatternDelete, kIdOkButton, kIdCancelButton};
    std::vector<int> onFrame, onEnd, back;
    std::string frameCell, endCell;
    cWindowWatcher dialog("アニメパターン", [&](HWND hDlg) {
        onFrame = EnabledFields(hDlg, kIdPatternFrames, kept);
        frameCell = ItemText(hDlg, kIdPatternCell);
        SelectLine(hDlg, kIdPatternFrames, LineCount(hDlg, kIdPatternFrames) - 1);
        onEnd = EnabledFields(hDlg, kIdPatternFrames, kept);
        endCell = ItemText(hDlg, kIdPatternCell);
        SaveScreenshot("database_pattern_end_line");
        SelectLine(hDlg, kIdPatternFrames, 0);
        back = EnabledFields(hDlg, kIdPatternFrames, kept);
        ClickButton(hDlg, kIdCancelButton);
    });
    Click(hAnime, kIdAnimeEditPattern);
    ASSERT_TRUE(dialog.Join());
    EXPECT_FALSE(onFrame.empty());
    EXPECT_EQ(std::vector<int>{}, onEnd);
    EXPECT_NE("0", frameCell);
    EXPECT_EQ("0", endCell);
    EXPECT_EQ(onFrame, back);
}

// The child dialogs of every row, each opened on every line of its list
// and closed with OK with no edit (the pattern dialog with each of its
// frames shown), then the window's OK: the project's files keep every byte.
TEST_F(DatabaseSheetTest, ChildDialogsClosedWithOkWriteNoByte)
{
    const auto before = FolderFiles("data");
    Open();
    const struct {
        eDbPage Page;
        int List, Edit;  // the row's lines and the button that edits one
        const char* Caption;
        int DialogList;  // the dialog's own lines, each shown, or 0
    } kChildren[] = {
        {kPageAnimeSet, kIdSetPatterns, kIdSetEditPattern, "アニメパターン", kIdPatternFrames},
        {kPageAnime, 0, kIdAnimeEditPattern, "アニメパターン", kIdPatternFrames},
        {kPageSwordType, kIdSwordPositions, kIdSwordEdit, "ソードの位置", 0},
        {kPageEffect, kIdEffectFrames, kIdEffectEdit, "アニメ", 0},
    };
    for (const auto& child : kChildren) {
        const sDbPageSpec& spec = DbPageSpec(child.Page);
        HWND hPage = Show(child.Page);
        ASSERT_TRUE(hPage) << child.Page;
        for (int row = 0; row < LineCount(hPage, spec.ListId) - 1; ++row) {
            SelectLine(hPage, spec.ListId, row);
            Loop();
            // A row's own lines: the set's four animations (no end line),
            // or the frames or positions (with one).
            const int lines = child.List == 0                ? 1
                              : child.List == kIdSetPatterns ? LineCount(hPage, child.List)
                                                             : LineCount(hPage, child.List) - 1;
            for (int line = 0; line < lines; ++line) {
                SCOPED_TRACE(std::string(spec.Caption) + " row " + std::to_string(row) + " line " +
                             std::to_string(line));
                if (child.List == kIdSetPatterns) {
                    SendDlgItemMessageW(hPage, child.List, LB_SETCURSEL, static_cast<WPARAM>(line), 0);
                    SendMessageW(hPage, WM_COMMAND, MAKEWPARAM(child.List, LBN_SELCHANGE),
                                 reinterpret_cast<LPARAM>(GetDlgItem(hPage, child.List)));
                } else if (child.List != 0) {
                    SelectLine(hPage, child.List, line);
                }
                Loop();
                cWindowWatcher dialog(child.Caption, [&child](HWND hDlg) {
                    if (child.DialogList != 0) {
                        for (int frame = 0; frame < LineCount(hDlg, child.DialogList) - 1; ++frame) {
                            SelectLine(hDlg, child.DialogList, frame);
                        }
                    }
                    ClickButton(hDlg, kIdOkButton);
                });
                Click(hPage, child.Edit);
                ASSERT_TRUE(dialog.Join());
                Loop();
            }
        }
    }
    Press(PSBTN_OK);
    ASSERT_FALSE(m_Holder);
    EXPECT_EQ(std::vector<std::string>{}, ChangedFiles(before, FolderFiles("data")));
}

TEST_F(DatabaseSheetTest, ListsMatchTheControlInstanceTable)
{
    Open();
    for (int32_t i = 0; i < kDbPageCount; ++i) {
        Show(static_cast<eDbPage>(i));
    }
    const auto none = std::vector<std::string>{};
    EXPECT_EQ(none, ListInstanceMismatches(kAnimeSetPageTemplate, PageAs<cAnimeSetPage>(kPageAnimeSet)->ListEntry()));
    EXPECT_EQ(none, ListInstanceMismatches(kAnimeSetPageTemplate, PageAs<cAnimeSetPage>(kPageAnimeSet)->PatternsEntry()));
    EXPECT_EQ(none, ListInstanceMismatches(kAnimePageTemplate, PageAs<cAnimePage>(kPageAnime)->ListEntry()));
    EXPECT_EQ(none, ListInstanceMismatches(kCharaBmpPageTemplate, PageAs<cCharaBmpPage>(kPageCharaBmp)->ListEntry()));
    EXPECT_EQ(none, ListInstanceMismatches(kSwordTypePageTemplate, PageAs<cSwordTypePage>(kPageSwordType)->ListEntry()));
    EXPECT_EQ(none, ListInstanceMismatches(kSwordTypePageTemplate, PageAs<cSwordTypePage>(kPageSwordType)->PositionsEntry()));
    EXPECT_EQ(none, ListInstanceMismatches(kEffectPageTemplate, PageAs<cEffectPage>(kPageEffect)->ListEntry()));
    EXPECT_EQ(none, ListInstanceMismatches(kEffectPageTemplate, PageAs<cEffectPage>(kPageEffect)->FramesEntry()));
    using cCharaEffectPage = cKindEffectPage<cDbCharaEffect>;
    using cScrEffectPage = cKindEffectPage<cDbScrEffect>;
    EXPECT_EQ(none, ListInstanceMismatches(kCharaEffectPageTemplate, PageAs<cCharaEffectPage>(kPageCharaEffect)->ListEntry()));
    EXPECT_EQ(none, ListInstanceMismatches(kScrEffectPageTemplate, PageAs<cScrEffectPage>(kPageScrEffect)->ListEntry()));
    EXPECT_EQ(none, ListInstanceMismatches(kPicturePageTemplate, PageAs<cPicturePage>(kPagePicture)->ListEntry()));
    EXPECT_EQ(none, ListInstanceMismatches(kSoundPageTemplate, PageAs<cSoundPage>(kPageSound)->ListEntry()));
    EXPECT_EQ(none, ListInstanceMismatches(kBgmPageTemplate, PageAs<cBgmPage>(kPageBgm)->ListEntry()));
}

TEST_F(DatabaseSheetTest, ChildDialogsEditFramesAndPositions)
{
    Open();
    HWND hEffect = Show(kPageEffect);
    const int32_t framesBefore = static_cast<int32_t>(PageAs<cEffectPage>(kPageEffect)->Target().m_cgFrame.size());
    ASSERT_TRUE(InsertEffectFrame(hEffect));
    ASSERT_EQ(framesBefore + 1, static_cast<int32_t>(PageAs<cEffectPage>(kPageEffect)->Target().m_cgFrame.size()));
    EXPECT_EQ("3-5", Line(hEffect, kIdEffectFrames, 0));

    HWND hSword = Show(kPageSwordType);
    cWindowWatcher position("ソードの位置", [](HWND hDlg) {
        SetDlgItemString(hDlg, kIdSwordPosWidth, "641");
        SetDlgItemString(hDlg, kIdSwordPosTime, "1000");
        ClickButton(hDlg, kIdOkButton);
    });
    Click(hSword, kIdSwordInsert);
    ASSERT_TRUE(position.Join());
    Loop();
    EXPECT_EQ("前(0,0) 横640 縦0 時間999", Line(hSword, kIdSwordPositions, 0));
    SaveScreenshot("database_sword_positions");
    Apply();
    const cCheckedVector<cDbSwordType> swords = TableInFile<cCheckedVector<cDbSwordType>>(eDbTable::SwordType);
    ASSERT_FALSE(swords[0].m_cgPos.empty());
    EXPECT_EQ(640, swords[0].m_cgPos[0].m_nWidth);
    const cCheckedVector<cDbEffect> effects = TableInFile<cCheckedVector<cDbEffect>>(eDbTable::Effect);
    ASSERT_FALSE(effects[1].m_cgFrame.empty());
    EXPECT_EQ(3, effects[1].m_cgFrame[0].m_nCell);
}

TEST_F(DatabaseSheetTest, PatternDialogOffersRunningCommandsOnlyToFreeAnimations)
{
    Open();
    HWND hSet = Show(kPageAnimeSet);
    bool bSetEnabled = true;
    cWindowWatcher fromSet("アニメパターン", [&](HWND hDlg) {
        bSetEnabled = IsWindowEnabled(GetDlgItem(hDlg, kIdPatternCommand)) != FALSE;
        SaveScreenshot("database_pattern_dialog");
        ClickButton(hDlg, kIdCancelButton);
    });
    Click(hSet, kIdSetEditPattern);
    ASSERT_TRUE(fromSet.Join());
    EXPECT_FALSE(bSetEnabled);

    HWND hAnime = Show(kPageAnime);
    bool bAnimeEnabled = false;
    cWindowWatcher fromAnime("アニメパターン", [&](HWND hDlg) {
        bAnimeEnabled = IsWindowEnabled(GetDlgItem(hDlg, kIdPatternCommand)) != FALSE;
        SetDlgItemString(hDlg, kIdPatternTime, "7");
        ClickButton(hDlg, kIdOkButton);
    });
    Click(hAnime, kIdAnimeEditPattern);
    ASSERT_TRUE(fromAnime.Join());
    Loop();
    EXPECT_TRUE(bAnimeEnabled);
    EXPECT_EQ(7, PageAs<cAnimePage>(kPageAnime)->Target().m_cgFrame[0].m_nTime);
}

TEST_F(DatabaseSheetTest, EffectTypesLoadTheirDefaultsAndTheColourSample)
{
    Open();
    HWND hPage = Show(kPageCharaEffect);
    SelectCombo(hPage, kIdKindType, 9);  // 円
    Loop();
    EXPECT_EQ("開始半径(dot)", ItemText(hPage, kKindParamLabels[1]));
    EXPECT_EQ("32", ItemText(hPage, kKindParamIds[1]));
    EXPECT_FALSE(IsItemEnabled(hPage, kKindParamIds[4]));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(hPage, kIdKindColour)));
    SelectCombo(hPage, kIdKindType, kColourChangeType - 1);
    Loop();
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(hPage, kIdKindColour)));
    m_pSheet->RedrawCurPage(1);
    SaveScreenshot("database_chara_effect");
    Apply();
    const auto rows = TableInFile<cCheckedVector<cDbCharaEffect>>(eDbTable::CharaEffect);
    EXPECT_EQ(kColourChangeType, rows[1].m_nKind);
    EXPECT_EQ(16, rows[1].m_nnParam[3]);
}

// The note and the five parameter labels an effect page shows, and those
// the table gives a screen effect type.
std::vector<std::string> KindPanelTexts(HWND hPage)
{
    std::vector<std::string> texts = {TextOf(GetDlgItem(hPage, kIdKindNote))};
    for (uint16_t id : kKindParamLabels) {
        texts.push_back(TextOf(GetDlgItem(hPage, id)));
    }
    return texts;
}

std::vector<std::string> ScrEffectTexts(int32_t kind)
{
    std::vector<std::string> texts = {ScrEffectKinds.Note(kind)};
    for (int32_t k = 0; k < kEffectParamCount; ++k) {
        const char* pLabel = ScrEffectKinds.Param(kind, k).szLabel;
        texts.push_back(pLabel ? pLabel : "");
    }
    return texts;
}

// The panel shows the note and labels of the row's own type however the
// row comes to be shown: each way starts, in a sheet of its own, on a 回転
// row 1 copied as a 移動 row and followed by one, and ends on a 移動 row.
TEST_F(DatabaseSheetTest, TheEffectPanelFollowsTheTypeOfTheRowShown)
{
    constexpr int32_t kMove = 1;
    constexpr int32_t kRotate = 9;
    HWND hPage = nullptr;
    // A key of the record list, pressed while the list has the focus.
    auto key = [&](eListSlot slot) {
        const uint16_t id = PageAs<cKindEffectPage<cDbScrEffect>>(kPageScrEffect)->List().AccelIds()[slot];
        SetFocus(GetDlgItem(hPage, kIdScrEffectList));
        SendMessageW(hPage, WM_COMMAND, MAKEWPARAM(id, 1), 0);
    };
    struct sWay {
        const char* Name;
        std::function<void()> Run;
    };
    const sWay ways[] = {
        {"新規", [&] { Click(hPage, kIdDbNew); }},
        {"クリア", [&] { Click(hPage, kIdDbClear); }},
        {"Ctrl+I", [&] { key(kSlotAppend); }},
        {"Delete", [&] { key(kSlotClear); }},
        {"Ctrl+X", [&] { key(kSlotCut); }},
        {"Ctrl+V", [&] { key(kSlotPaste); }},
        {"a click on row 2", [&] { SelectLine(hPage, kIdScrEffectList, 1); }},
    };
    for (const sWay& way : ways) {
        SCOPED_TRACE(way.Name);
        Open();
        hPage = Show(kPageScrEffect);
        key(kSlotAppend);
        SelectLine(hPage, kIdScrEffectList, 0);
        Loop();
        ASSERT_EQ(ScrEffectKinds.Name(kMove), ItemText(hPage, kIdKindType));
        key(kSlotCopy);
        SelectCombo(hPage, kIdKindType, kRotate - 1);
        Loop();
        ASSERT_EQ(ScrEffectTexts(kRotate), KindPanelTexts(hPage));
        way.Run();
        Loop();
        ASSERT_EQ(ScrEffectKinds.Name(kMove), ItemText(hPage, kIdKindType));
        EXPECT_EQ(ScrEffectTexts(kMove), KindPanelTexts(hPage));
        SaveScreenshot(std::string("database_screen_effect_") + std::to_string(&way - ways));
        Press(PSBTN_CANCEL);
    }
}

TEST_F(DatabaseSheetTest, CountPromptSetsTheShownRows)
{
    Open();
    HWND hPage = Show(kPageBgm);
    cWindowWatcher prompt("データ数", [](HWND hDlg) {
        SetDlgItemString(hDlg, kPromptEditId, "5");
        ClickButton(hDlg, kIdOkButton);
    });
    Click(hPage, kIdDbCount);
    ASSERT_TRUE(prompt.Join());
    Loop();
    Apply();
    EXPECT_EQ(6u, TableInFile<cCheckedVector<cDbBgm>>(eDbTable::Bgm).size());
}

// The lines of a list that are highlighted.
std::vector<int> SelectedLines(HWND hPage, int id)
{
    std::vector<int> lines(static_cast<size_t>(std::max<LRESULT>(0, SendDlgItemMessageW(hPage, id, LB_GETCOUNT, 0, 0))));
    const LRESULT count = SendDlgItemMessageW(hPage, id, LB_GETSELITEMS, static_cast<WPARAM>(lines.size()),
                                              reinterpret_cast<LPARAM>(lines.data()));
    lines.resize(count > 0 ? static_cast<size_t>(count) : 0);
    return lines;
}

// 新規 and クリア clicked as a user clicks them, through the X server, on the
// page of one row: the list highlights the new row, whose empty fields the
// page shows, and クリア clears that row, not the one above it.
TEST_F(DatabaseSheetTest, NewHighlightsTheNewRowWhoseFieldsAreShown)
{
    Open();
    HWND hPage = Show(kPageCharaBmp);
    ASSERT_EQ(2, LineCount(hPage, kIdCharaBmpList));  // the row and the end line
    Type(hPage, kIdDbName, "hero");
    Loop();
    ClickMiddleThroughX(GetDlgItem(hPage, kIdDbNew));
    ASSERT_TRUE(WaitUntil([&] {
        Loop(1);
        return LineCount(hPage, kIdCharaBmpList) == 3;
    })) << "新規 was not clicked";
    SaveScreenshot("database_new_row");
    EXPECT_EQ(std::vector<int>{1}, SelectedLines(hPage, kIdCharaBmpList));
    EXPECT_EQ("", ItemText(hPage, kIdDbName));
    EXPECT_EQ("1 hero", Line(hPage, kIdCharaBmpList, 0));

    Type(hPage, kIdDbName, "second");
    Loop();
    ClickMiddleThroughX(GetDlgItem(hPage, kIdDbClear));
    EXPECT_TRUE(WaitUntil(
        [&] {
            Loop(1);
            return ItemText(hPage, kIdDbName).empty();
        },
        10000))
        << "クリア did not clear the row shown";
    Apply();
    const auto rows = TableInFile<cCheckedVector<cDbBmpCharaExc>>(eDbTable::BmpCharaExc);
    ASSERT_EQ(3u, rows.size());
    EXPECT_EQ("hero", rows[1].m_strName);
}

TEST_F(DatabaseSheetTest, SoundPreviewOfAnOggFileFails)
{
    InitMci(m_Editor.Sounds());
    Open();
    HWND hPage = Show(kPageSound);
    Type(hPage, kIdDbPath, "wave\\x.ogg");
    Loop();
    std::string text;
    cWindowWatcher box("エラー", [&](HWND hBox) {
        for (const std::string& line : StaticTexts(hBox)) {
            text += line;
        }
        PostMessageW(hBox, WM_COMMAND, IDOK, 0);
    });
    Click(hPage, kIdDbPlay);
    EXPECT_TRUE(box.Join());
    EXPECT_NE(std::string::npos, text.find("読み込み失敗！"));
    ReleaseMci(m_Editor.Sounds());
}

// 再生 on the sound page, with the files a maker brings: one the game's
// reader finds damaged is told with its name and the reason and never
// given to the system's players (a file of no channels ends the editor
// inside them); one the players refuse is told likewise; one they play in
// an encoding the game does not is played and told as a sound the game will
// not play; a whole PCM file plays without a word. Whether the players saw
// a file shows on the preview entry: one they were given no longer holds
// the file played before.
TEST_F(DatabaseSheetTest, SoundPreviewNamesTheFileAndWhyTheGameRefusesIt)
{
    sWaveSpec pcm;
    pcm.Samples = ToneSamples(2205);
    sWaveSpec noChannels;
    noChannels.Channels = 0;
    noChannels.Samples = ToneSamples(8000);  // 8,044 bytes, as a maker met it
    sWaveSpec deep = pcm;
    deep.BitsPerSample = 64;
    const std::string kNotPlayed = "読み込み失敗！\n";
    const std::string kGameRefuses = "この効果音はゲームでは再生できません！\n";
    const std::string kBefore = "wave\\before.wav";
    struct sCase {
        const char* Path;
        std::vector<uint8_t> Bytes;
        std::string Box;  // empty: none
        bool bToPlayers;
        bool bThere = true;  // false: no file of that name
    };
    const sCase cases[] = {
        {"wave\\Chan0.wav", MakeWave(noChannels),
         kNotPlayed + "wave\\Chan0.wav\nPCMの形式が壊れています（チャンネル数などが0）", false},
        {"wave\\deep.wav", MakeWave(deep),
         kNotPlayed + "wave\\deep.wav\nPCMの形式が正しくありません（1チャンネル、64ビット、ブロック8バイト）", false},
        {"wave\\ogg.wav", {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0},
         kNotPlayed + "wave\\ogg.wav\nWAVEファイルではありません", false},
        {"wave\\empty.wav", {}, kNotPlayed + "wave\\empty.wav\nファイルが空です", false},
        {"wave\\none.wav", {}, kNotPlayed + "wave\\none.wav\nファイルがないか、読めません", false, false},
        {"wave\\cut.wav", CutShortWave(), kNotPlayed + "wave\\cut.wav\nファイルが途中で切れています", false},
        {"wave\\mulaw.wav", MuLawWave(4000), kGameRefuses + "wave\\mulaw.wav\nPCM形式ではありません（形式番号 7）",
         true},
        {"wave\\pcm.wav", MakeWave(pcm), "", true},
    };
    ASSERT_TRUE(WriteFileBytes(kBefore, MakeWave(pcm)));
    for (const sCase& c : cases) {
        if (c.bThere) {
            ASSERT_TRUE(WriteFileBytes(c.Path, c.Bytes)) << c.Path;
        }
    }
    cMciSound& sounds = m_Editor.Sounds();
    InitMci(sounds);
    sounds.Entries.resize(1);  // the editor's one preview slot
    Open();
    HWND hPage = Show(kPageSound);
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.Path);
        ASSERT_TRUE(ChangeSound(sounds, 0, "waveaudio", kBefore));
        Type(hPage, kIdDbPath, c.Path);
        Loop();
        std::string text;
        cWindowWatcher box("エラー", [&](HWND hBox) {
            SaveScreenshot(std::string("sound_preview_") + (std::strrchr(c.Path, '\\') + 1));
            const std::vector<std::string> texts = StaticTexts(hBox);
            text = texts.empty() ? std::string() : texts.back();
            PostMessageW(hBox, WM_COMMAND, IDOK, 0);
        });
        Click(hPage, kIdDbPlay);
        EXPECT_EQ(!c.Box.empty(), box.Join());
        EXPECT_EQ(c.Box, text);
        EXPECT_EQ(c.bToPlayers, sounds.Entries[0].Element != Cp932ToWide(kBefore));
    }
    ReleaseMci(sounds);
}

// 再生 on the BGM page with a file named .mid that holds no MIDI: the box
// names the file and the reader's reason, not the device's.
TEST_F(DatabaseSheetTest, MusicPreviewOfAFileThatIsNoMidiSaysWhy)
{
    ASSERT_TRUE(WriteFileBytes("bgm\\noise.mid", {0x52, 0x13, 0xc7, 0x00, 0xfe, 0x41, 0x9a, 0x07, 0x66, 0xd1}));
    cMusicBank& music = m_Editor.Parts().Music;
    std::vector<std::string> oggNames = {"bgm\\Free.ogg"};
    std::vector<std::string> midiNames = {"bgm\\Free.mid"};
    ASSERT_EQ(1, music.Init(1, &oggNames, &midiNames, 1));  // as the editor starts it
    Open();
    HWND hPage = Show(kPageBgm);
    Type(hPage, kIdDbPath, "bgm\\noise.mid");
    Loop();
    std::string text;
    cWindowWatcher box("エラー", [&](HWND hBox) {
        SaveScreenshot("music_preview_noise");
        const std::vector<std::string> texts = StaticTexts(hBox);
        text = texts.empty() ? std::string() : texts.back();
        PostMessageW(hBox, WM_COMMAND, IDOK, 0);
    });
    Click(hPage, kIdDbPlay);
    EXPECT_TRUE(box.Join());
    EXPECT_EQ("読み込み失敗！\nbgm\\noise.mid\n標準MIDIでない(4)", text);
    Press(PSBTN_CANCEL);
    music.Release();
}

}  // namespace
