// Editor.exe's record lists (the program a cEditorProcess of the fixture,
// RightClickWalk.h) by clicks and keys through the X server with the idle
// tick running. After a right click the page shows the clicked record
// before anything is stored, so an edit after the menu was taken away
// lands on that record alone; the highlight follows the clicked line;
// 新規挿入 on a flow inserts before it and keeps the flow that was there.
// The end line of a database list shows empty fields that take no typing,
// that of a character's flow list a blank flow that takes no edit.
// The suites move the mouse and press keys, so they run alone.

#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <type_traits>

#include "data/database/Database.h"
#include "data/files/RecordFile.h"
#include "data/files/RecordTable.h"
#include "data/project/Palette.h"
#include "data/project/PrjOption.h"
#include "data/project/WorldMap.h"
#include "editor/database/DatabaseIds.h"
#include "editor/database/DbTablePage.h"
#include "editor/entities/EntitiesIds.h"
#include "editor/stage/EditorIds.h"
#include "editor/stage/StageSettingsIds.h"
#include "editor/world/WorldIds.h"
#include "framework/DialogIds.h"
#include "framework/win32/WideText.h"
#include "support/TestFiles.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"
#include "support/win32/XDesktop.h"
#include "RightClickWalk.h"

namespace {

// The second record the project is given where it has one record only.
constexpr const char* kSecondName = "二番";

// What the edits land in, as the project's files hold it.
struct sProjectFiles {
    cDatabase Db;
    cWorldMap Map;
    cPalette Common;
    cPrjOption Option;
};

template <class F>
void ForEachTable(cDatabase& db, F&& f)
{
    f(db.m_cgAnimeSet, eDbTable::AnimeSet);
    f(db.m_cgAnime, eDbTable::Anime);
    f(db.m_cgBmpCharaExc, eDbTable::BmpCharaExc);
    f(db.m_cgSwordType, eDbTable::SwordType);
    f(db.m_cgEffect, eDbTable::Effect);
    f(db.m_cgCharaEffect, eDbTable::CharaEffect);
    f(db.m_cgScrEffect, eDbTable::ScrEffect);
    f(db.m_cgPicture, eDbTable::Picture);
    f(db.m_cgSound, eDbTable::Sound);
    f(db.m_cgBgm, eDbTable::Bgm);
}

sProjectFiles ReadProject(const cTempDir& dir)
{
    sProjectFiles files;
    ForEachTable(files.Db, [&](auto& table, eDbTable which) {
        EXPECT_EQ(eLoadResult::Loaded, LoadOnceSaved([&] {
                      table = std::decay_t<decltype(table)>();
                      return LoadRecordTable(table, dir.File(DatabaseDataPath(which)));
                  }));
    });
    EXPECT_EQ(eLoadResult::Loaded, LoadOnceSaved([&] {
                  files.Map = cWorldMap();
                  return LoadRecordFile(files.Map, dir.File(ProjectPaths[kPathWorldMap]));
              }));
    EXPECT_EQ(eLoadResult::Loaded, LoadOnceSaved([&] {
                  files.Common = cPalette();
                  return files.Common.Load(dir.File(ProjectPaths[kPathCommonPalette]));
              }));
    EXPECT_EQ(eLoadResult::Loaded, LoadOnceSaved([&] {
                  files.Option = cPrjOption();
                  return LoadRecordFile(files.Option, dir.File(ProjectPaths[kPathPrjOption]));
              }));
    return files;
}

// A text of the project as a failure's message shows it.
std::string Readable(const std::string& text)
{
    return WideToUtf8(Cp932ToWide(text));
}

// What tells the records of a row apart, for a failure's message.
template <class T>
std::string Describe(const T& row)
{
    return "name " + Readable(row.m_strName);
}
std::string Describe(const cDbAnimeFrame& frame)
{
    return "cell " + std::to_string(frame.m_nCell) + " time " + std::to_string(frame.m_nTime);
}
std::string Describe(const cWorldEventEntry& page)
{
    return "score " + std::to_string(page.m_nTotalScore) + " world name " + Readable(page.m_strWorldName);
}
std::string Describe(const cEdFlow& flow)
{
    return "trigger " + std::to_string(flow.m_Trigger) + " test only " + std::to_string(flow.m_TestOnly) +
           " key ease " + std::to_string(flow.m_KeyEase) + ", " + std::to_string(flow.m_KeyCondList.size()) +
           " key conditions, " + std::to_string(flow.m_CmdList.size()) + " commands";
}

bool IsSame(const cEdFlow& a, const cEdFlow& b)
{
    return a == b;
}
template <class T>
bool IsSame(const T& a, const T& b)
{
    return a.IsEqual(b);
}

// "" when the record is as expected, else what differs.
template <class T>
std::string Differs(const char* what, const T& expected, const T& found)
{
    if (IsSame(expected, found)) {
        return "";
    }
    return std::string(what) + " is " + Describe(found) + ", expected " + Describe(expected) + "; ";
}

// Where a row's edit lands: the first two records of the list, as they
// were and as they are; the second is expected changed as the row changes
// it, the first not at all.
template <class T>
std::string FirstTwo(const cCheckedVector<T>& before, const cCheckedVector<T>& after, int32_t first,
                     void (*change)(T&))
{
    if (after.size() != before.size()) {
        return "records " + std::to_string(before.size()) + " -> " + std::to_string(after.size());
    }
    T expected = before.At(first + 1);
    change(expected);
    return Differs("record 1", before.At(first), after.At(first)) +
           Differs("record 2", expected, after.At(first + 1));
}

template <class T>
void NameTyped(T& row)
{
    row.m_strName += "q";
}

// A database page's table (the list's first record is its row first).
template <class T, cCheckedVector<T> cDatabase::*Table, int32_t First>
std::string TableNameTyped(const sProjectFiles& before, const sProjectFiles& after)
{
    return FirstTwo(before.Db.*Table, after.Db.*Table, First, &NameTyped<T>);
}

// The walking set's second animation, whose two frames differ.
const cCheckedVector<cDbAnimeFrame>& WalkFrames(const sProjectFiles& files)
{
    return files.Db.m_cgAnimeSet.At(1).m_cgPattern.At(1).m_cgFrame;
}

std::string PatternTimeTyped(const sProjectFiles& before, const sProjectFiles& after)
{
    return FirstTwo<cDbAnimeFrame>(WalkFrames(before), WalkFrames(after), 0,
                                   [](cDbAnimeFrame& frame) { frame.m_nTime = frame.m_nTime * 10 + 1; });
}

const cCheckedVector<cWorldEventEntry>& HousePages(const sProjectFiles& files)
{
    const cWorldEvent* pEvent = EventInView(files.Map);
    static const cCheckedVector<cWorldEventEntry> none;
    return pEvent ? pEvent->m_cgPages : none;
}

std::string EventScoreTyped(const sProjectFiles& before, const sProjectFiles& after)
{
    return FirstTwo<cWorldEventEntry>(HousePages(before), HousePages(after), 0,
                                      [](cWorldEventEntry& page) { page.m_nTotalScore = page.m_nTotalScore * 10 + 1; });
}

void TestOnlyTicked(cEdFlow& flow)
{
    flow.m_TestOnly = flow.m_TestOnly ? 0 : 1;
}

std::string FlowTicked(const cEdFlowVector& before, const cEdFlowVector& after)
{
    if (after.size() != before.size() || before.size() < 2) {
        return "flows " + std::to_string(before.size()) + " -> " + std::to_string(after.size());
    }
    cEdFlow expected = before[1];
    TestOnlyTicked(expected);
    return Differs("flow 1", before[0], after[0]) + Differs("flow 2", expected, after[1]);
}

std::string CommonFlowTicked(const sProjectFiles& before, const sProjectFiles& after)
{
    return FlowTicked(before.Common.m_CharaList.at(kCharaEntry).m_FlowList,
                      after.Common.m_CharaList.at(kCharaEntry).m_FlowList);
}

std::string DefaultFlowTicked(const sProjectFiles& before, const sProjectFiles& after)
{
    return FlowTicked(before.Option.m_DefChara.m_FlowList, after.Option.m_DefChara.m_FlowList);
}

// The windows of the rows and how their edits are kept.
enum class eEditWindow {
    Database,      // a page of データベース: OK
    Pattern,       // アニメパターン of the walking set's second animation: OK, then the database's OK
    Event,         // イベント of the house on the world map: OK, then the map's 上書き保存
    Flows,         // キャラデータ's flows of the common palette's character: OK, then the palette saved
    DefaultFlows,  // the default character's flows: OK, then プロジェクトオプション's OK
};

struct sEditRow {
    const char* Name;
    eEditWindow Window;
    int Page;  // the database page
    uint16_t ListId;
    uint16_t FieldId;
    const char* Typed;  // keys typed at the end of the field; null: the field (a check box) is clicked
    std::string (*Landed)(const sProjectFiles& before, const sProjectFiles& after);
};

void PrintTo(const sEditRow& row, std::ostream* os)
{
    *os << row.Name;
}

// The project as the walks need it: two records at least in every list
// they right-click, the second unlike the first.
class cRecordWalk : public cRightClickWalk {
protected:
    void EditProject() override
    {
        cDatabase db = ReadProject(m_Dir).Db;
        ForEachTable(db, [&](auto& table, eDbTable which) {
            const int32_t hidden = DbPageSpec(static_cast<eDbPage>(DbTableIndex(which))).Hidden;
            while (static_cast<int32_t>(table.size()) < hidden + 2) {
                auto row = table.empty() ? typename std::decay_t<decltype(table)>::value_type() : table.back();
                row.m_strName = kSecondName;
                table.push_back(row);
            }
            ASSERT_TRUE(SaveRecordTable(table, m_Dir.File(DatabaseDataPath(which))));
        });

        cWorldMap map = MapInFile();
        const cWorldEvent* pInView = EventInView(map);
        ASSERT_TRUE(pInView);
        for (cWorldEvent& house : map.m_cgEvents) {
            if (&house == pInView) {
                cWorldEventEntry page = house.m_cgPages.At(0);
                page.m_nTotalScore = 2;
                page.m_strWorldName = kSecondName;
                house.m_cgPages.push_back(page);
            }
        }
        cWorldEvent second = map.m_cgTemplates.At(0);
        second.m_strName = kSecondName;
        map.m_cgTemplates.push_back(second);
        ASSERT_TRUE(SaveRecordFile(map, m_Dir.File(ProjectPaths[kPathWorldMap])));

        // The default character's flows: the common character's two, which
        // differ (a flow without a command is dropped as it is read).
        const sProjectFiles files = ReadProject(m_Dir);
        cPrjOption option = files.Option;
        option.m_DefChara.m_FlowList = files.Common.m_CharaList.at(kCharaEntry).m_FlowList;
        ASSERT_GE(option.m_DefChara.m_FlowList.size(), 2u);
        ASSERT_TRUE(SavePrjOption(option, m_Dir.File(ProjectPaths[kPathPrjOption])));
    }

    // The window of the row's list.
    HWND OpenRow(const sEditRow& row)
    {
        switch (row.Window) {
        case eEditWindow::Database:
            return DatabasePage(row.Page);
        case eEditWindow::Pattern: {
            HWND hPage = DatabasePage(kPageAnimeSet);
            if (!hPage || !ClickListLine(hPage, kIdAnimeSetList, 1) || !ClickListLine(hPage, kIdSetPatterns, 1)) {
                return nullptr;
            }
            PressButton(hPage, kIdSetEditPattern);
            return Box("アニメパターン");
        }
        case eEditWindow::Event:
            return Open(eWindow::EventDialog);
        case eEditWindow::Flows:
            return Open(eWindow::CharaFlowPage);
        case eEditWindow::DefaultFlows:
            return Open(eWindow::DefaultFlowPage);
        }
        return nullptr;
    }

    // OK (a dialog's kIdOkButton, a sheet's IDOK) clicked as a user clicks
    // it, and the window gone.
    static bool Ok(HWND hWindow, int button)
    {
        WaitSettled(hWindow);
        ClickMiddleThroughX(GetDlgItem(hWindow, button));
        return WaitUntil([&] { return !IsWindowVisible(hWindow); }, 10000);
    }

    // The row's window confirmed and its edit written to the project.
    bool Keep(const sEditRow& row, HWND hDlg)
    {
        switch (row.Window) {
        case eEditWindow::Database:
            return Ok(GetParent(hDlg), IDOK);
        case eEditWindow::Pattern:
            return Ok(hDlg, kIdOkButton) && Ok(Box("データベース"), IDOK);
        case eEditWindow::Event:
            if (!Ok(hDlg, kIdOkButton)) {
                return false;
            }
            PostMessageW(Box("ワールドマップ"), WM_COMMAND, kWmMenuSave, 0);
            return true;
        case eEditWindow::Flows:
            if (!Ok(GetParent(hDlg), IDOK)) {
                return false;
            }
            PostMessageW(m_hEditor, WM_COMMAND, kMenuSavePalette, 0);
            return true;
        case eEditWindow::DefaultFlows:
            return Ok(GetParent(hDlg), IDOK) && Ok(Box("プロジェクトオプション"), IDOK);
        }
        return false;
    }
};

class RightClickedRecordWalk : public cRecordWalk, public ::testing::WithParamInterface<sEditRow> {};

// With record 1 current, a right click on record 2 and Escape; then one of
// the page's fields is changed and the window confirmed: record 2 has the
// change and keeps every other field, record 1 is as it was.
TEST_P(RightClickedRecordWalk, AnEditAfterTheMenuLandsOnTheClickedRecordAlone)
{
    const sEditRow& row = GetParam();
    const sProjectFiles before = ReadProject(m_Dir);
    HWND hDlg = OpenRow(row);
    ASSERT_TRUE(hDlg) << "the window did not open";
    HWND hList = GetDlgItem(hDlg, row.ListId);
    ASSERT_TRUE(hList);
    ASSERT_TRUE(ClickListLine(hDlg, row.ListId, 0));

    ASSERT_TRUE(MenuAt(hDlg, LinePoint(hList, 1), kQuickHold)) << "no menu";
    ASSERT_TRUE(Choose(kMenuKeysDismiss));
    SaveScreenshot(std::string("right_clicked_") + row.Name);
    HWND hField = GetDlgItem(hDlg, row.FieldId);
    if (row.Typed) {
        ASSERT_TRUE(ClickToTypeThroughX(hField)) << "the field did not take the keys";
        PressRealKeyTo(hDlg, "End");
        PressRealKeyTo(hDlg, row.Typed);
    } else {
        ClickMiddleThroughX(hField);
    }
    PumpFor(500);
    SaveScreenshot(std::string("right_clicked_") + row.Name + "_edited");
    ASSERT_TRUE(Keep(row, hDlg)) << "the window was not confirmed";

    std::string landed = "nothing read";
    EXPECT_TRUE(WaitUntil([&] { return (landed = row.Landed(before, ReadProject(m_Dir))).empty(); }, 15000))
        << landed;
}

const sEditRow kEditRows[] = {
    {"AnimeSet", eEditWindow::Database, kPageAnimeSet, kIdAnimeSetList, kIdDbName, "q",
     &TableNameTyped<cDbAnimeSet, &cDatabase::m_cgAnimeSet, 0>},
    {"Anime", eEditWindow::Database, kPageAnime, kIdAnimeList, kIdDbName, "q",
     &TableNameTyped<cDbAnime, &cDatabase::m_cgAnime, 1>},
    {"CharaBmp", eEditWindow::Database, kPageCharaBmp, kIdCharaBmpList, kIdDbName, "q",
     &TableNameTyped<cDbBmpCharaExc, &cDatabase::m_cgBmpCharaExc, 1>},
    {"SwordType", eEditWindow::Database, kPageSwordType, kIdSwordTypeList, kIdDbName, "q",
     &TableNameTyped<cDbSwordType, &cDatabase::m_cgSwordType, 0>},
    {"Effect", eEditWindow::Database, kPageEffect, kIdEffectList, kIdDbName, "q",
     &TableNameTyped<cDbEffect, &cDatabase::m_cgEffect, 1>},
    {"CharaEffect", eEditWindow::Database, kPageCharaEffect, kIdCharaEffectList, kIdDbName, "q",
     &TableNameTyped<cDbCharaEffect, &cDatabase::m_cgCharaEffect, 1>},
    {"ScrEffect", eEditWindow::Database, kPageScrEffect, kIdScrEffectList, kIdDbName, "q",
     &TableNameTyped<cDbScrEffect, &cDatabase::m_cgScrEffect, 1>},
    {"Picture", eEditWindow::Database, kPagePicture, kIdPictureList, kIdDbName, "q",
     &TableNameTyped<cDbPicture, &cDatabase::m_cgPicture, 1>},
    {"Sound", eEditWindow::Database, kPageSound, kIdSoundList, kIdDbName, "q",
     &TableNameTyped<cDbSound, &cDatabase::m_cgSound, 1>},
    {"Bgm", eEditWindow::Database, kPageBgm, kIdBgmList, kIdDbName, "q",
     &TableNameTyped<cDbBgm, &cDatabase::m_cgBgm, 1>},
    {"PatternFrames", eEditWindow::Pattern, 0, kIdPatternFrames, kIdPatternTime, "1", &PatternTimeTyped},
    {"EventPages", eEditWindow::Event, 0, kIdEventPages, kIdEventScore, "1", &EventScoreTyped},
    {"CharaFlows", eEditWindow::Flows, 0, kIdFlowList, kIdFlowTestOnly, nullptr, &CommonFlowTicked},
    {"DefaultCharaFlows", eEditWindow::DefaultFlows, 0, kIdFlowList, kIdFlowTestOnly, nullptr, &DefaultFlowTicked},
};

INSTANTIATE_TEST_SUITE_P(Lists, RightClickedRecordWalk, ::testing::ValuesIn(kEditRows),
                         [](const ::testing::TestParamInfo<sEditRow>& info) { return std::string(info.param.Name); });

struct sHighlightRow {
    const char* Name;
    eWindow Window;
    uint16_t ListId;
};

void PrintTo(const sHighlightRow& row, std::ostream* os)
{
    *os << row.Name;
}

class RightClickHighlightWalk : public cRecordWalk, public ::testing::WithParamInterface<sHighlightRow> {};

// With line 1 clicked and the focus moved on with Tab, a right click on
// line 2 and Escape: line 2 is drawn highlighted and line 1 no longer, as
// after a left click on line 2.
TEST_P(RightClickHighlightWalk, TheHighlightFollowsTheClickedLine)
{
    const sHighlightRow& row = GetParam();
    HWND hDlg = Open(row.Window);
    ASSERT_TRUE(hDlg) << "the window did not open";
    HWND hList = GetDlgItem(hDlg, row.ListId);
    ASSERT_TRUE(ClickListLine(hDlg, row.ListId, 0));
    ASSERT_TRUE(WaitUntil([&] { return LineShownSelected(hDlg, row.ListId, 0); }, 5000)) << "line 1 not drawn";
    PressRealKeyTo(hDlg, "Tab");
    ASSERT_TRUE(WaitUntil([&] { return !HasKeyboardFocus(hList); }, 5000)) << "Tab left the focus on the list";

    ASSERT_TRUE(MenuAt(hDlg, LinePoint(hList, 1), kQuickHold)) << "no menu";
    ASSERT_TRUE(Choose(kMenuKeysDismiss));
    EXPECT_TRUE(WaitUntil(
        [&] { return LineShownSelected(hDlg, row.ListId, 1) && !LineShownSelected(hDlg, row.ListId, 0); }, 5000))
        << "line 1 " << (LineShownSelected(hDlg, row.ListId, 0) ? "highlighted" : "plain") << ", line 2 "
        << (LineShownSelected(hDlg, row.ListId, 1) ? "highlighted" : "plain");
    SaveScreenshot(std::string("right_click_highlight_") + row.Name);
}

const sHighlightRow kHighlightRows[] = {
    {"EventTemplateList", eWindow::EventPalette, kIdTemplateList},
    {"StageBackgroundList", eWindow::StageBasicPage, kIdStageBackList},
};

INSTANTIATE_TEST_SUITE_P(Lists, RightClickHighlightWalk, ::testing::ValuesIn(kHighlightRows),
                         [](const ::testing::TestParamInfo<sHighlightRow>& info) {
                             return std::string(info.param.Name);
                         });

class RightClickInsertWalk : public cRecordWalk {};

// 新規挿入 on the second flow, after a key condition was added to the first
// through its list's menu: a new flow stands before the second, which
// follows it as it was, and the first keeps its new key condition.
TEST_F(RightClickInsertWalk, ANewFlowGoesBeforeTheClickedOneWhichStaysAsItWas)
{
    const cEdFlowVector before = ReadProject(m_Dir).Common.m_CharaList.at(kCharaEntry).m_FlowList;
    ASSERT_GE(before.size(), 2u);
    HWND hPage = Open(eWindow::CharaFlowPage);
    ASSERT_TRUE(hPage);
    HWND hKeys = GetDlgItem(hPage, kIdFlowKeyList);
    ASSERT_TRUE(MenuAt(hPage, LinePoint(hKeys, LineCount(hKeys) - 1), kQuickHold)) << "no key condition menu";
    ASSERT_TRUE(Choose(kMenuKeysInsert));
    HWND hKeyDialog = Box("キー条件");
    ASSERT_TRUE(hKeyDialog);
    WaitSettled(hKeyDialog);
    PressRealKeyTo(hKeyDialog, "Down");
    ASSERT_TRUE(Ok(hKeyDialog, kIdOkButton));

    HWND hFlows = GetDlgItem(hPage, kIdFlowList);
    const int flows = LineCount(hFlows);
    ASSERT_TRUE(MenuAt(hPage, LinePoint(hFlows, 1), kQuickHold)) << "no flow menu";
    ASSERT_TRUE(Choose(kMenuKeysInsert));
    EXPECT_TRUE(WaitUntil([&] { return LineCount(hFlows) == flows + 1; }, 5000));
    SaveScreenshot("right_click_flow_inserted");
    ASSERT_TRUE(Ok(GetParent(hPage), IDOK));
    PostMessageW(m_hEditor, WM_COMMAND, kMenuSavePalette, 0);

    // Saved: the new flow, empty, is not kept by the file; the first flow
    // has its key condition, the others are as they were.
    cEdFlowVector after;
    const auto saved = [&] {
        after = ReadProject(m_Dir).Common.m_CharaList.at(kCharaEntry).m_FlowList;
        return after.size() == before.size() && before[0].m_KeyCondList.size() + 1 == after[0].m_KeyCondList.size();
    };
    ASSERT_TRUE(WaitUntil(saved, 15000)) << after.size() << " flows of " << before.size();
    for (size_t i = 1; i < before.size(); ++i) {
        EXPECT_EQ("", Differs("the flow", before[i], after[i])) << "flow " << i + 1;
    }
}

class RightClickPlaceWalk : public cRecordWalk {};

// With the first template clicked, a right click on the second and Escape:
// the event placed on the map next is the second template's.
TEST_F(RightClickPlaceWalk, TheEventPlacedIsTheRightClickedTemplate)
{
    HWND hPalette = Open(eWindow::EventPalette);
    ASSERT_TRUE(hPalette);
    HWND hMap = Box("ワールドマップ");
    ASSERT_TRUE(hMap);
    ASSERT_TRUE(ClickListLine(hPalette, kIdTemplateList, 0));
    ASSERT_TRUE(MenuAt(hPalette, LinePoint(GetDlgItem(hPalette, kIdTemplateList), 1), kQuickHold)) << "no menu";
    ASSERT_TRUE(Choose(kMenuKeysDismiss));

    const cWorldMap map = MapInFile();
    POINT cell = {-1, -1};
    for (int32_t y = 1; y < 14 && cell.x < 0; ++y) {
        for (int32_t x = 1; x < 19 && cell.x < 0; ++x) {
            if (!map.HasEventAt(x, y)) {
                cell = {x, y};
            }
        }
    }
    ASSERT_GE(cell.x, 0);
    WaitSettled(hMap);
    ClickThroughX(CellPoint(hMap, cell.x, cell.y));
    // The event is edited before it is placed (the palette's setting).
    HWND hEvent = Box("イベント");
    ASSERT_TRUE(hEvent);
    EXPECT_EQ(kSecondName, ControlText(hEvent, kIdEventName));
    ASSERT_TRUE(Ok(hEvent, kIdOkButton));
    PostMessageW(hMap, WM_COMMAND, kWmMenuSave, 0);
    const cWorldEvent* pPlaced = nullptr;
    cWorldMap saved;
    EXPECT_TRUE(WaitUntil(
        [&] {
            saved = MapInFile();
            pPlaced = saved.FindEventAt(cell.x, cell.y);
            return pPlaced != nullptr;
        },
        15000))
        << "no event placed";
    if (pPlaced) {
        EXPECT_EQ(kSecondName, pPlaced->m_strName);
    }
}

class EndLineWalk : public cRecordWalk {};

// 効果音's end line, clicked and right-clicked: empty fields that take no
// typing, the first row's back once it is clicked; OK writes nothing.
TEST_F(EndLineWalk, TheDatabaseEndLineTakesNoTyping)
{
    const std::string table = m_Dir.File(DatabaseDataPath(eDbTable::Sound));
    const std::vector<uint8_t> before = ReadFileBytes(table);
    HWND hPage = DatabasePage(kPageSound);
    ASSERT_TRUE(hPage);
    HWND hList = GetDlgItem(hPage, kIdSoundList);
    HWND hName = GetDlgItem(hPage, kIdDbName);
    const int end = LineCount(hList) - 1;
    const std::string first = ControlText(hPage, kIdDbName);
    ASSERT_NE("", first);
    const auto emptyAndHeld = [&] { return ControlText(hPage, kIdDbName).empty() && !IsWindowEnabled(hName); };

    ASSERT_TRUE(ClickListLine(hPage, kIdSoundList, end));
    EXPECT_TRUE(WaitUntil(emptyAndHeld, 5000)) << "the name shows " << Readable(ControlText(hPage, kIdDbName));
    ClickMiddleThroughX(hName);
    for (const char* key : {"E", "N", "D", "X"}) {
        PressRealKeyTo(hPage, key);
    }
    PumpFor(500);
    SaveScreenshot("database_end_line");
    EXPECT_TRUE(emptyAndHeld());

    ASSERT_TRUE(ClickListLine(hPage, kIdSoundList, 0));
    EXPECT_TRUE(WaitUntil([&] { return ControlText(hPage, kIdDbName) == first && IsWindowEnabled(hName); }, 5000));
    ASSERT_TRUE(MenuAt(hPage, LinePoint(hList, end), kQuickHold)) << "no menu";
    ASSERT_TRUE(Choose(kMenuKeysDismiss));
    EXPECT_TRUE(WaitUntil(emptyAndHeld, 5000)) << "after a right click";

    ASSERT_TRUE(Ok(GetParent(hPage), IDOK));
    EXPECT_EQ(before, ReadFileBytes(table));
}

// The first of January 2001, as a file's time.
constexpr FILETIME kLongAgo = {0xC89DC000, 0x01C07385};

// The file's last write set well back, so that its next save shows.
bool SetWrittenLongAgo(const std::string& path)
{
    HANDLE hFile = CreateFileW(Cp932ToWide(path).c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               nullptr, OPEN_EXISTING, 0, nullptr);
    if (hFile == INVALID_HANDLE_VALUE) {
        return false;
    }
    const bool bSet = SetFileTime(hFile, nullptr, nullptr, &kLongAgo) != FALSE;
    CloseHandle(hFile);
    return bSet;
}

bool WrittenLongAgo(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    return GetFileAttributesExW(Cp932ToWide(path).c_str(), GetFileExInfoStandard, &data) &&
           CompareFileTime(&data.ftLastWriteTime, &kLongAgo) == 0;
}

// The character's flow list's end line, clicked: a blank flow whose fields
// take no input but the list's own buttons; a tick, a number typed and a
// key condition added there as a user tries them change nothing, the first
// flow clicked has every field back as it was, and the palette saved after
// OK keeps every byte.
TEST_F(EndLineWalk, TheFlowEndLineTakesNoEdit)
{
    const std::string palette = m_Dir.File(ProjectPaths[kPathCommonPalette]);
    const std::vector<uint8_t> before = ReadFileBytes(palette);
    HWND hPage = Open(eWindow::CharaFlowPage);
    ASSERT_TRUE(hPage);
    HWND hFlows = GetDlgItem(hPage, kIdFlowList);
    HWND hCommands = GetDlgItem(hPage, kIdFlowCommandList);
    // The list's own controls, the character's inheritance and browsing
    // stay free.
    const std::vector<int> free = {kIdFlowList,    kIdFlowInsert, kIdFlowDelete,
                                   kIdFlowInherit, kIdBrowseBack, kIdBrowseNext};
    const std::vector<int> onFlow = EnabledInputs(hPage, free);
    ASSERT_FALSE(onFlow.empty());
    ASSERT_GT(LineCount(hCommands), 1);
    const auto blankAndHeld = [&] { return LineCount(hCommands) == 1 && EnabledInputs(hPage, free).empty(); };

    ASSERT_TRUE(ClickListLine(hPage, kIdFlowList, LineCount(hFlows) - 1));
    EXPECT_TRUE(WaitUntil(blankAndHeld, 5000))
        << LineCount(hCommands) << " command lines, " << EnabledInputs(hPage, free).size() << " fields take input";
    ClickMiddleThroughX(GetDlgItem(hPage, kIdFlowTestOnly));
    ClickMiddleThroughX(GetDlgItem(hPage, kIdFlowKeyEase));
    PressRealKeyTo(hPage, "End");
    PressRealKeyTo(hPage, "7");
    HWND hKeyInsert = GetDlgItem(hPage, kIdFlowKeyInsert);
    const bool bInsertTaken = IsWindowEnabled(hKeyInsert) != FALSE;
    ClickMiddleThroughX(hKeyInsert);
    if (bInsertTaken) {
        HWND hKeyDialog = Box("キー条件");
        ASSERT_TRUE(hKeyDialog);
        WaitSettled(hKeyDialog);
        PressRealKeyTo(hKeyDialog, "Down");
        ASSERT_TRUE(Ok(hKeyDialog, kIdOkButton));
    }
    PumpFor(500);
    SaveScreenshot("flow_end_line");
    EXPECT_TRUE(blankAndHeld());
    EXPECT_EQ(BST_UNCHECKED, AskWindow(GetDlgItem(hPage, kIdFlowTestOnly), BM_GETCHECK));

    ASSERT_TRUE(ClickListLine(hPage, kIdFlowList, 0));
    EXPECT_TRUE(WaitUntil([&] { return EnabledInputs(hPage, free) == onFlow; }, 5000));
    SaveScreenshot("flow_end_line_left");
    ASSERT_TRUE(Ok(GetParent(hPage), IDOK));
    ASSERT_TRUE(SetWrittenLongAgo(palette));
    PostMessageW(m_hEditor, WM_COMMAND, kMenuSavePalette, 0);
    ASSERT_TRUE(WaitUntil([&] { return !WrittenLongAgo(palette); }, 15000)) << "the palette was not saved";
    EXPECT_EQ(before, ReadFileBytes(palette));
}

}  // namespace
