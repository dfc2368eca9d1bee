// Editor.exe meeting character-specific bitmaps its memory has no room
// for, driven as a user would: two pictures of 16000 x 16000 dots, each
// taken alone, do not fit together. A project that names both opens, and a
// box over the stage editor names the one it could not load and why; in
// the database window, 適用 of a new row naming the second says so once,
// keeps the row back (the table file keeps what it held, the page keeps the
// edit) and キャンセル closes the window at the first press.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/database/DbFileRows.h"
#include "data/files/RecordTable.h"
#include "editor/database/DatabaseIds.h"
#include "editor/database/DbTablePage.h"
#include "support/BmpBuilder.h"
#include "support/TestFiles.h"
#include "support/win32/AddressSpace.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"
#include "support/win32/XDesktop.h"
#include "EditorProcess.h"
#include "EditorProjectTest.h"

namespace {

const char kFirst[] = "bmp\\chara_sp\\hugeA.bmp";
const char kSecond[] = "bmp\\chara_sp\\hugeB.bmp";
const char kNoRoom[] = " の読み込みに失敗しました！\nメモリが不足しています（画像の大きさ：幅 16000、高さ 16000）。";

class PictureWalkTest : public cEditorProjectTest {
protected:
    void SetUp() override
    {
        MQ_SKIP_UNLESS_32_BIT_ADDRESS_SPACE();
        cEditorProjectTest::SetUp();
        CreateDirectoryA(m_Dir.File("bmp\\chara_sp").c_str(), nullptr);
        for (const char* name : {kFirst, kSecond}) {
            ASSERT_TRUE(WriteFileBytes(m_Dir.File(name), LargeRle8Bytes(16000, 16000, 0x336699)));
        }
    }
    std::string TablePath() const { return m_Dir.File("data\\database\\Bmp_CharaExc.dat"); }
    // The project's character-bitmap table with rows naming these files
    // after its own.
    void AddRows(const std::vector<std::string>& paths)
    {
        cCheckedVector<cDbBmpCharaExc> rows;
        ASSERT_EQ(eLoadResult::Loaded, LoadRecordTable(rows, TablePath()));
        for (const std::string& path : paths) {
            rows.push_back(cDbBmpCharaExc());
            rows.back().m_strPath = path;
        }
        ASSERT_TRUE(SaveRecordTable(rows, TablePath()).Ok());
    }
    std::vector<std::string> StoredPaths() const
    {
        cCheckedVector<cDbBmpCharaExc> rows;
        std::vector<std::string> paths;
        if (LoadRecordTable(rows, TablePath()) == eLoadResult::Loaded) {
            for (const cDbBmpCharaExc& row : rows) {
                if (!row.m_strPath.empty()) {
                    paths.push_back(row.m_strPath);
                }
            }
        }
        return paths;
    }
    // The editor's error box once it came (a picture of the screen taken),
    // its text in text.
    HWND WaitForErrorBox(const char* shot, std::string& text)
    {
        HWND hBox = m_Editor.WaitForBox("エラー", 60000);
        if (hBox) {
            SaveScreenshot(shot);
            const std::vector<std::string> texts = StaticTexts(hBox);
            text = texts.empty() ? std::string() : texts.back();
        }
        return hBox;
    }
    FILETIME TableWritten() const
    {
        WIN32_FILE_ATTRIBUTE_DATA data = {};
        GetFileAttributesExA(TablePath().c_str(), GetFileExInfoStandard, &data);
        return data.ftLastWriteTime;
    }

    cEditorProcess m_Editor;
};

TEST_F(PictureWalkTest, AProjectWhosePictureFindsNoRoomOpensAndNamesIt)
{
    AddRows({kFirst, kSecond});
    cManagedDesktop desktop(L"Editor.exe");
    ASSERT_TRUE(m_Editor.Start(m_Dir.Path()));
    std::string text;
    HWND hBox = WaitForErrorBox("picture_without_room_at_start", text);
    ASSERT_TRUE(hBox);
    EXPECT_NE(std::string::npos, text.find(std::string(kSecond) + kNoRoom)) << text;
    EXPECT_NE(std::string::npos, text.find("この画像なしで始めます（ファイルには手を加えていません）。"
                                           "データベースの「キャラの専用bmp」で直せます。"))
        << text;
    PressRealKeyTo(hBox, "Return");
    EXPECT_TRUE(m_Editor.WaitForStageEditor(kStageName));
    std::string report;
    for (const std::string& line : ReadLines(m_Dir.File("Report_Editor.txt"))) {
        report += line + "\n";
    }
    EXPECT_NE(std::string::npos, report.find(std::string(kSecond) + " の読み込みに失敗しました！ メモリが不足しています"))
        << report;
    ASSERT_TRUE(m_Editor.Quit());
    EXPECT_EQ((std::vector<std::string>{kFirst, kSecond}), StoredPaths());
}

TEST_F(PictureWalkTest, ApplyKeepsBackAPictureThatFindsNoRoomAndSaysItOnce)
{
    constexpr int kApplyButton = 0x3021;
    AddRows({kFirst});
    cManagedDesktop desktop(L"Editor.exe");
    ASSERT_TRUE(m_Editor.Start(m_Dir.Path()));
    HWND hEditor = m_Editor.WaitForStageEditor(kStageName, 60000);
    ASSERT_TRUE(hEditor);
    PostMessageW(hEditor, WM_COMMAND, kMenuDatabase, 0);  // データベース
    HWND hSheet = m_Editor.WaitForBox("データベース");
    ASSERT_TRUE(hSheet);
    HWND hPage = SheetPage(hSheet, kPageCharaBmp);
    ASSERT_TRUE(hPage);
    ClickItem(hPage, kIdDbNew);
    TypeInto(hPage, kIdDbPath, kSecond);
    const FILETIME before = TableWritten();
    ClickItem(hSheet, kApplyButton);

    std::string text;
    HWND hBox = WaitForErrorBox("picture_without_room_applied", text);
    ASSERT_TRUE(hBox);
    EXPECT_NE(std::string::npos, text.find(std::string(kSecond) + kNoRoom)) << text;
    EXPECT_NE(std::string::npos,
              text.find("キャラの専用bmpの変更は適用していません。パスを直してから、もう一度適用してください。"))
        << text;
    PressRealKeyTo(hBox, "Return");
    // The apply goes on to its save without telling it again.
    const bool bSaved = WaitUntil(
        [&] {
            const FILETIME now = TableWritten();
            return CompareFileTime(&now, &before) > 0;
        },
        60000);
    EXPECT_TRUE(bSaved);
    EXPECT_FALSE(m_Editor.WaitForBox("エラー", 0)) << "told twice";
    EXPECT_EQ((std::vector<std::string>{kFirst}), StoredPaths());
    EXPECT_EQ(kSecond, ControlText(hPage, kIdDbPath)) << "the edit stays for the user to mend";

    ClickItem(hSheet, IDCANCEL);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(hSheet); }, 10000)) << "キャンセル closes at the first press";
    ASSERT_TRUE(m_Editor.Quit());
    EXPECT_EQ((std::vector<std::string>{kFirst}), StoredPaths());
}

}  // namespace
