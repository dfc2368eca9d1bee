// Editor.exe meeting files it cannot use, driven as a user would: the stage
// it opened last is damaged, a stage chosen in File → Open is damaged,
// saves that did not finish left their files, Vox.dll is missing, it is
// started in a folder that holds no project, a stage is marked read-only, a
// name typed into its file dialogs makes a path too long to use, the disks
// fill up before the editor writes its settings at the end. Each time it
// says which file and why, keeps the user's files and edits (with their
// undo), takes the keys back after its box, and leaves nothing behind. The
// suites press keys, so they run alone.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

#include "data/files/RecordTable.h"
#include "data/stage/Stage.h"
#include "editor/stage/EditorIds.h"
#include "editor/stage/PaletteIds.h"
#include "framework/win32/WideText.h"
#include "support/TestFiles.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"
#include "support/win32/XDesktop.h"
#include "EditorProcess.h"
#include "EditorProjectTest.h"

namespace {

const char kSecondStageName[] = "World1-2.stg4_533";

// A press of a mouse button (1 left, 3 right) at a point of the screen,
// given to the X server as a user's hand gives it: held a moment.
void PressRealButton(POINT at, int button)
{
    char line[160];
    std::snprintf(line, sizeof line, "Z:\\usr\\bin\\xdotool mousemove --sync %d %d mousedown %d sleep 0.1 mouseup %d",
                  static_cast<int>(at.x), static_cast<int>(at.y), button, button);
    RunAndWait(line);
}

// The host's path of a file or folder of the Wine session.
std::string UnixPathOf(const std::string& path)
{
    using tUnixName = char*(CDECL*)(LPCWSTR);
    const auto unixName =
        reinterpret_cast<tUnixName>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    char* name = unixName ? unixName(Cp932ToWide(path).c_str()) : nullptr;
    const std::string unixPath = name ? name : "";
    HeapFree(GetProcessHeap(), 0, name);
    return unixPath;
}

// A folder of the project on a disk of its own, with little room beside
// what it holds (a small tmpfs mounted over it, its files copied in), which
// Fill() takes up; unmounted at the end, the files written there gone with
// it.
class cSmallDisk {
public:
    explicit cSmallDisk(const std::string& folder) : m_Folder(UnixPathOf(folder))
    {
        const std::string d = "'" + m_Folder + "'";
        m_bMounted = !m_Folder.empty() &&
                     RunAndWait("Z:\\bin\\sh -c \"t=$(mktemp -d) && cp -a " + d + "/. $t/ && "
                                "size=$(( $(du -sk " + d + " | cut -f1) + 64 ))k && "
                                "mount -t tmpfs -o size=$size tmpfs " + d + " && cp -a $t/. " + d + "/; "
                                "r=$?; rm -rf $t; exit $r\"") == 0;
    }
    ~cSmallDisk()
    {
        if (m_bMounted) {
            // By the path the system knows the mount by (the session's
            // drive is a link).
            RunAndWait("Z:\\bin\\sh -c \"umount -l $(realpath '" + m_Folder + "')\"");
        }
    }
    cSmallDisk(const cSmallDisk&) = delete;
    cSmallDisk& operator=(const cSmallDisk&) = delete;

    bool IsMounted() const { return m_bMounted; }
    // Every byte left taken by a file of its own.
    void Fill() { RunAndWait("Z:\\bin\\sh -c \"cat /dev/zero > '" + m_Folder + "/~filler' 2>/dev/null; true\""); }

private:
    std::string m_Folder;
    bool m_bMounted = false;
};

// The text of an error box of the editor.
std::string ErrorBoxText(HWND hBox)
{
    const std::vector<std::string> texts = StaticTexts(hBox);
    return texts.empty() ? std::string() : texts.back();
}

// The pointer put back where it was when the test is done: without a
// window manager the display gives its keys to the window under the
// pointer, which the later tests of the program find in the screen's
// middle, as a new display has it.
class cPointerKept {
public:
    cPointerKept() { GetCursorPos(&m_At); }
    ~cPointerKept() { SetCursorPos(m_At.x, m_At.y); }

private:
    POINT m_At = {};
};

// The keyboard of its program is with the window or one of its controls.
bool KeyboardIsWith(HWND hWnd)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(hWnd, nullptr), &info) &&
           (info.hwndFocus == hWnd || IsChild(hWnd, info.hwndFocus));
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line)
{
    for (const std::string& l : lines) {
        if (l == line) {
            return true;
        }
    }
    return false;
}

// Folders nested inside a folder, made and removed through the form of
// path that has no length limit.
class cNestedFolders {
public:
    cNestedFolders(const std::string& base, const std::vector<std::string>& names)
    {
        std::string path = base;
        for (const std::string& name : names) {
            path += "\\" + name;
            m_Made.push_back(Cp932ToWide("\\\\?\\" + path));
            CreateDirectoryW(m_Made.back().c_str(), nullptr);
        }
    }
    ~cNestedFolders()
    {
        for (auto it = m_Made.rbegin(); it != m_Made.rend(); ++it) {
            RemoveDirectoryW(it->c_str());
        }
    }
    bool Made() const
    {
        return !m_Made.empty() && GetFileAttributesW(m_Made.back().c_str()) != INVALID_FILE_ATTRIBUTES;
    }
    bool Empty() const
    {
        WIN32_FIND_DATAW found = {};
        HANDLE hFind = FindFirstFileW((m_Made.back() + L"\\*").c_str(), &found);
        size_t entries = 0;
        if (hFind != INVALID_HANDLE_VALUE) {
            do {
                entries += std::wcscmp(found.cFileName, L".") != 0 && std::wcscmp(found.cFileName, L"..") != 0;
            } while (FindNextFileW(hFind, &found));
            FindClose(hFind);
        }
        return entries == 0;
    }

private:
    std::vector<std::wstring> m_Made;
};

class FailureWalkTest : public cEditorProjectTest {
protected:
    std::string Stage(const char* name) const { return m_Dir.File(std::string("data\\stg4\\") + name); }
    // The stage file cut short, as a disk error or a copy broken off leaves it.
    void Damage(const char* name)
    {
        std::vector<uint8_t> bytes = ReadFileBytes(Stage(name));
        bytes.resize(3000);
        ASSERT_TRUE(WriteFileBytes(Stage(name), bytes));
    }

    // The name typed into the name box of a file dialog and Return pressed
    // there.
    void TypeNameAndReturn(HWND hChooser, const std::string& name)
    {
        const std::wstring wide = Cp932ToWide(name);
        // The name box: cmb13, or edt1 where the dialog is the older one (a
        // hook that gives its lists a face showing "_" makes it so).
        HWND hName = GetDlgItem(hChooser, 0x47C);
        SendWithTimeout(hName ? hName : GetDlgItem(hChooser, 0x480), WM_SETTEXT, 0,
                        reinterpret_cast<LPARAM>(wide.c_str()));
        PressRealKeyTo(hChooser, "Return");
    }

    // The stage's name given to the chooser of File → Open and Return
    // pressed there: the error box that follows, or null.
    HWND ChooseInTheOpenDialog(const char* name)
    {
        HWND hChooser = m_Editor.WaitForBox("読み込むファイルの選択");
        if (!hChooser || !WaitUntil([&] { return KeyboardIsWith(hChooser); }, 5000)) {
            return nullptr;
        }
        TypeNameAndReturn(hChooser, name);
        return m_Editor.WaitForBox("エラー");
    }

    // Types the name into the file dialog with that caption and presses
    // Enter: the dialog refuses it with a box that says why; after the
    // box, the dialog is there still, with the name for the user to
    // shorten, and Escape closes it.
    void RefusedInDialog(const char* caption, const std::string& name, const char* shot)
    {
        HWND hChooser = m_Editor.WaitForBox(caption);
        ASSERT_TRUE(hChooser);
        ASSERT_TRUE(WaitUntil([&] { return KeyboardIsWith(hChooser); }, 5000));
        TypeNameAndReturn(hChooser, name);
        HWND hBox = m_Editor.WaitForBox("エラー");
        ASSERT_TRUE(hBox) << "no refusal";
        SaveScreenshot(shot);
        EXPECT_EQ("パスが長すぎて使えません。\nフォルダ名とファイル名を合わせて、\n"
                  "半角で259文字までにしてください。\n（全角の文字は2文字と数えます）",
                  ErrorBoxText(hBox));
        PressRealKeyTo(hBox, "Return");
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(hBox); }, 5000));
        EXPECT_TRUE(IsWindowVisible(hChooser));
        PressRealKeyTo(hChooser, "Escape");
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(hChooser); }, 5000));
    }

    cEditorProcess m_Editor;
};

// The stage opened last is damaged: a box over the stage editor names it and
// why, a new stage is open in its place (the title says so), and the file
// stays as it was.
TEST_F(FailureWalkTest, ADamagedLastStageIsToldAndANewStageTakesItsPlace)
{
    Damage(kStageName);
    const std::vector<uint8_t> damaged = ReadFileBytes(Stage(kStageName));
    ASSERT_TRUE(m_Editor.Start(m_Dir.Path()));
    HWND hBox = m_Editor.WaitForBox("エラー", 30000);
    ASSERT_TRUE(hBox);
    SaveScreenshot("damaged_last_stage");
    EXPECT_EQ(std::string("ステージファイル data\\stg4\\") + kStageName +
                  " の読み込みに失敗しました！\n理由：ファイルが壊れています。\n\n"
                  "新しいステージで始めます（ファイルには手を加えていません）。",
              ErrorBoxText(hBox));
    PressRealKeyTo(hBox, "Return");
    HWND hEditor = m_Editor.WaitForStageEditor("新規ステージ");
    ASSERT_TRUE(hEditor);
    EXPECT_EQ("Marrowquill4  新規ステージ", TextOf(hEditor));
    ASSERT_TRUE(m_Editor.Quit());
    EXPECT_EQ(damaged, ReadFileBytes(Stage(kStageName)));
}

// File → Open on a damaged stage: the box says why, the stage open before
// stays, and the stage editor has the keys again (Space turns to the
// character layer, whose palettes then show).
TEST_F(FailureWalkTest, AFailedOpenSaysWhyAndTheStageEditorTakesTheKeysAgain)
{
    Damage(kSecondStageName);
    cManagedDesktop desktop(L"Editor.exe");
    ASSERT_TRUE(m_Editor.Start(m_Dir.Path()));
    HWND hEditor = m_Editor.WaitForStageEditor(kStageName);
    ASSERT_TRUE(hEditor);
    m_Editor.Keys({VK_CONTROL, 'O'});
    HWND hBox = ChooseInTheOpenDialog(kSecondStageName);
    ASSERT_TRUE(hBox);
    SaveScreenshot("failed_open");
    EXPECT_EQ(std::string("ステージファイル data\\stg4\\") + kSecondStageName +
                  " の読み込みに失敗しました！\n理由：ファイルが壊れています。",
              ErrorBoxText(hBox));
    PressRealKeyTo(hBox, "Return");
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(hBox); }, 5000));
    EXPECT_EQ(std::string("Marrowquill4  data\\stg4\\") + kStageName, TextOf(hEditor));
    // Given time to take the keys back; whether it did shows in what Space does.
    WaitUntil([&] { return KeyboardIsWith(hEditor); }, 5000);
    PressRealKeyTo(hEditor, "space");
    EXPECT_TRUE(m_Editor.WaitForBox("[コモン]キャラパレット", 5000));
    SaveScreenshot("failed_open_space");
    ASSERT_TRUE(m_Editor.Quit());
}

// Ctrl+S on a stage the user marked read-only, on a desktop as users have
// it: a box says the stage was not saved and why, the file keeps its bytes
// and its mark, and nothing is left beside it or in data\\work.
TEST_F(FailureWalkTest, SavingOverAReadOnlyStageSaysWhyAndLeavesItAsItWas)
{
    const std::string stage = Stage(kStageName);
    cStage loaded;
    ASSERT_EQ(eLoadResult::Loaded, loaded.Load(stage));
    int32_t left = 0, top = 0;
    const sCellPick pick = PickCells(loaded, left, top);
    ASSERT_GE(pick.SourceX, 0);
    ASSERT_GE(pick.TargetX, 0);
    const std::vector<uint8_t> before = ReadFileBytes(stage);
    const std::wstring wide = Cp932ToWide(stage);
    ASSERT_TRUE(SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_READONLY));
    const size_t stages = FilesIn(m_Dir.File("data\\stg4"));

    cPointerKept pointer;
    cManagedDesktop desktop(L"Editor.exe");
    ASSERT_TRUE(m_Editor.Start(m_Dir.Path()));
    HWND hEditor = m_Editor.WaitForStageEditor(kStageName);
    ASSERT_TRUE(hEditor);
    // The block picked with the right button is stamped with the left, and
    // the stage saved; a person does it again when the editor missed it
    // (nothing to save, nothing said).
    HWND hBox = nullptr;
    for (int attempt = 0; attempt < 3 && !hBox; ++attempt) {
        m_Editor.RightDrag(pick.SourceX - left, pick.SourceY - top, pick.SourceX - left, pick.SourceY - top);
        m_Editor.LeftClick(pick.TargetX - left, pick.TargetY - top);
        PressRealKeyTo(hEditor, "ctrl+s");
        hBox = m_Editor.WaitForBox("エラー", 15000);
    }
    ASSERT_TRUE(hBox);
    SaveScreenshot("read_only_stage");
    EXPECT_EQ(std::string("ステージファイル data\\stg4\\") + kStageName +
                  " の保存に失敗しました！\n理由：アクセスが拒否されました（読み取り専用か、権限がありません）。",
              ErrorBoxText(hBox));
    PressRealKeyTo(hBox, "Return");
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(hBox); }, 5000));

    EXPECT_EQ(before, ReadFileBytes(stage));
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(stages, FilesIn(m_Dir.File("data\\stg4")));
    EXPECT_EQ(0u, FilesIn(m_Dir.File("data\\work")));
    ASSERT_TRUE(m_Editor.Quit());
    SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A stroke not yet saved, then File → Open on a damaged stage, the offer to
// save it declined: after the box the stroke is still on the stage and
// still to be taken back. Undo stays enabled, Ctrl+Z takes the stroke back
// and redo comes on (each seen in what Ctrl+S then writes).
TEST_F(FailureWalkTest, AFailedOpenKeepsTheStrokeToTakeBack)
{
    Damage(kSecondStageName);
    cStage stage;
    ASSERT_EQ(eLoadResult::Loaded, stage.Load(Stage(kStageName)));
    int32_t left = 0, top = 0;
    const sCellPick pick = PickCells(stage, left, top);
    ASSERT_GE(pick.TargetX, 0);
    cPointerKept pointer;
    cManagedDesktop desktop(L"Editor.exe");
    ASSERT_TRUE(m_Editor.Start(m_Dir.Path()));
    HWND hEditor = m_Editor.WaitForStageEditor(kStageName);
    ASSERT_TRUE(hEditor);
    ASSERT_FALSE(ToolBarButtonEnabled(hEditor, kMenuUndo));

    // The pen takes the common palette's first block, then places it.
    HWND hPalette = m_Editor.WaitForBox("[コモン]ブロックパレット");
    ASSERT_TRUE(hPalette);
    RECT entries = {};
    GetWindowRect(GetDlgItem(hPalette, kPaletteViewId), &entries);
    PressRealButton({entries.left + 32 + 16, entries.top + 16}, 1);
    PressRealButton(m_Editor.CellCentre(pick.TargetX - left, pick.TargetY - top), 1);
    ASSERT_TRUE(WaitUntil([&] { return ToolBarButtonEnabled(hEditor, kMenuUndo); }, 10000));
    SaveScreenshot("failed_open_stroke");

    PressRealKeyTo(hEditor, "ctrl+o");
    HWND hAsk = m_Editor.WaitForBox("保存確認");
    ASSERT_TRUE(hAsk);
    PostMessageW(hAsk, WM_COMMAND, IDNO, 0);
    HWND hBox = ChooseInTheOpenDialog(kSecondStageName);
    ASSERT_TRUE(hBox);
    PressRealKeyTo(hBox, "Return");
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(hBox); }, 5000));
    EXPECT_EQ(std::string("Marrowquill4  data\\stg4\\") + kStageName, TextOf(hEditor));
    EXPECT_TRUE(WaitUntil([&] { return ToolBarButtonEnabled(hEditor, kMenuUndo); }, 5000)) << "undo is grey";
    SaveScreenshot("failed_open_undo_kept");

    const std::string path = Stage(kStageName);
    WaitUntil([&] { return KeyboardIsWith(hEditor); }, 5000);
    PressRealKeyTo(hEditor, "ctrl+s");
    EXPECT_TRUE(WaitUntil([&] { return BlockInFile(path, pick.TargetX, pick.TargetY) > 0; }))
        << "the stroke is not on the stage";
    PressRealKeyTo(hEditor, "ctrl+z");
    EXPECT_TRUE(WaitUntil([&] { return ToolBarButtonEnabled(hEditor, kMenuRedo); }, 5000)) << "redo is grey";
    PressRealKeyTo(hEditor, "ctrl+s");
    EXPECT_TRUE(WaitUntil([&] { return BlockInFile(path, pick.TargetX, pick.TargetY) == 0; }))
        << "Ctrl+Z did not take the stroke back";
    ASSERT_TRUE(m_Editor.Quit());
}

// The disks of the editor's settings and of the project's data fill up
// while it runs: as it ends, one box names every file it could not write
// (the project options the stage editor writes as it closes among them),
// what each keeps and why, and once it is answered the editor ends; the
// files stay as they were.
TEST_F(FailureWalkTest, SettingsThatCannotBeWrittenAtTheEndAreToldInOneBox)
{
    const std::string options = m_Dir.File("data\\PrjOption.dat");
    const std::string config = m_Dir.File("e_data\\EditConfig.dat");
    const std::string names = m_Dir.File("data\\GValInfo.dat");
    cSmallDisk settingsDisk(m_Dir.File("e_data"));
    cSmallDisk dataDisk(m_Dir.File("data"));
    ASSERT_TRUE(settingsDisk.IsMounted() && dataDisk.IsMounted()) << "a small disk could not be mounted";
    cManagedDesktop desktop(L"Editor.exe");
    ASSERT_TRUE(m_Editor.Start(m_Dir.Path()));
    ASSERT_TRUE(m_Editor.WaitForStageEditor(kStageName));
    const std::vector<uint8_t> optionsBefore = ReadFileBytes(options);
    const std::vector<uint8_t> configBefore = ReadFileBytes(config);
    const std::vector<uint8_t> namesBefore = ReadFileBytes(names);
    settingsDisk.Fill();
    dataDisk.Fill();

    m_Editor.Close();
    HWND hAsk = m_Editor.WaitForBox("終了確認");
    ASSERT_TRUE(hAsk);
    PostMessageW(hAsk, WM_COMMAND, IDYES, 0);
    HWND hBox = m_Editor.WaitForBox("エラー");
    ASSERT_TRUE(hBox);
    SaveScreenshot("settings_unwritten_at_end");
    EXPECT_EQ("エディターの終了時に、次のファイルを保存できませんでした（今回の変更は失われます）。\n\n"
              "data\\PrjOption.dat（プロジェクトオプション）\n理由：ディスクの空き容量が足りません。\n\n"
              "e_data\\EditConfig.dat（エディターの設定）\n理由：ディスクの空き容量が足りません。\n\n"
              "data\\GValInfo.dat（共通変数の名前）\n理由：ディスクの空き容量が足りません。",
              ErrorBoxText(hBox));
    PressRealKeyTo(hBox, "Return");
    EXPECT_TRUE(m_Editor.WaitExit(20000));
    EXPECT_EQ(optionsBefore, ReadFileBytes(options));
    EXPECT_EQ(configBefore, ReadFileBytes(config));
    EXPECT_EQ(namesBefore, ReadFileBytes(names));
}

// What saves that did not finish left (a temporary beside the stage, the
// copy in data\\work of a stage that is sound) is gone after the next start,
// each noted in the report log; a copy whose stage is damaged stays, for
// the stage is put back from it when opened, and so do the user's files
// named as temporaries once were.
TEST_F(FailureWalkTest, TheStartRemovesWhatUnfinishedSavesLeft)
{
    const std::string stage = Stage(kStageName);
    const std::vector<uint8_t> bytes = ReadFileBytes(stage);
    const std::string leftovers[] = {TemporarySavePath(stage), m_Dir.File(std::string("data\\work\\") + kStageName)};
    for (const std::string& path : leftovers) {
        ASSERT_TRUE(WriteFileBytes(path, bytes));
    }
    const std::string users[] = {stage + ".tmp", Stage("~World1-1_stg4_533.mqtmp")};
    for (const std::string& path : users) {
        ASSERT_TRUE(WriteFileBytes(path, bytes));
    }
    Damage(kSecondStageName);
    const std::string kept = m_Dir.File(std::string("data\\work\\") + kSecondStageName);
    ASSERT_TRUE(WriteFileBytes(kept, bytes));

    ASSERT_TRUE(m_Editor.Start(m_Dir.Path()));
    ASSERT_TRUE(m_Editor.WaitForStageEditor(kStageName));
    for (const std::string& path : leftovers) {
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(Cp932ToWide(path).c_str())) << path;
    }
    for (const std::string& path : users) {
        EXPECT_EQ(bytes, ReadFileBytes(path)) << path;
    }
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(Cp932ToWide(kept).c_str()));
    const std::vector<std::string> lines = ReadLines(m_Dir.File("Report_Editor.txt"));
    EXPECT_TRUE(HasLine(lines, "前回の保存で残った一時ファイル " +
                                   TemporarySavePath(std::string("data\\stg4\\") + kStageName) + " を削除しました"));
    EXPECT_TRUE(HasLine(lines, "前回の保存で残ったバックアップ data\\work\\World1-1.stg4_533 を削除しました"
                                "（data\\stg4\\World1-1.stg4_533 は無事です）"));
    ASSERT_TRUE(m_Editor.Quit());
}

// Without Vox.dll the editor says which file it looked for, why it could
// not use it and what goes without it, then starts all the same.
TEST_F(FailureWalkTest, AMissingVoxDllIsNamedWithWhatIsLost)
{
    ASSERT_TRUE(DeleteFileW(Cp932ToWide(m_Dir.File("Vox.dll")).c_str()));
    ASSERT_TRUE(m_Editor.Start(m_Dir.Path()));
    HWND hBox = m_Editor.WaitForBox("エラー", 30000);
    ASSERT_TRUE(hBox);
    SaveScreenshot("missing_vox");
    const std::string text = ErrorBoxText(hBox);
    EXPECT_EQ(0u, text.find("oggの初期化に失敗！\n")) << text;
    EXPECT_NE(std::string::npos, text.find("Vox.dll を読み込めません。\n理由：ファイルが見つかりません。\n"
                                           "OGG の音楽は鳴りません（MIDI の音楽と効果音は鳴ります）。"))
        << text;
    PressRealKeyTo(hBox, "Return");
    EXPECT_TRUE(m_Editor.WaitForStageEditor(kStageName));
    ASSERT_TRUE(m_Editor.Quit());
}

// Started by its full path from another working folder (as a shortcut
// whose working folder is another one starts it): the editor says that the
// folder, which it names, holds no project, and ends; it leaves nothing
// there but its report log, which says the same.
TEST_F(FailureWalkTest, AStartInAnotherFolderSaysWhyAndEnds)
{
    cTempDir elsewhere;
    ASSERT_TRUE(m_Editor.Launch("\"" + m_Dir.File("Editor.exe") + "\"", elsewhere.Path()));
    HWND hBox = m_Editor.WaitForBox("エラー", 30000);
    ASSERT_TRUE(hBox);
    SaveScreenshot("started_in_another_folder");
    const std::string why = "作業フォルダ " + elsewhere.Path() + " には「data」フォルダも「default」フォルダもありません。";
    EXPECT_EQ("プロジェクトのロードに失敗しました！\n" + why +
                  "\nエディターはプロジェクトのフォルダで起動してください"
                  "（ショートカットからは、その「作業フォルダー」をプロジェクトのフォルダにしてください）。",
              ErrorBoxText(hBox));
    PressRealKeyTo(hBox, "Return");
    ASSERT_TRUE(m_Editor.WaitExit(20000));
    EXPECT_EQ(0u, m_Editor.ExitCode());
    EXPECT_EQ(std::vector<std::string>{"Report_Editor.txt"}, FileNamesIn(elsewhere.Path()));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(Cp932ToWide(elsewhere.File("e_data")).c_str()));
    const std::vector<std::string> report = ReadLines(elsewhere.File("Report_Editor.txt"));
    ASSERT_FALSE(report.empty());
    EXPECT_NE(std::string::npos, report.back().find(why)) << report.back();
}

// A name whose path is longer than a path can be (nested folders of the
// stage folder and a file name, some 280 characters), typed into File →
// Open and, after an edit, into File → "コモンパレットの上書き保存＆ステージ
// の新規保存": each dialog refuses it with a box that says why, and the
// editor goes on with its stage as it was, the unsaved edit in it (the next
// save writes it).
TEST_F(FailureWalkTest, ANameTooLongForAPathIsRefusedAndTheEditorGoesOn)
{
    const std::string stage = Stage(kStageName);
    const std::string folder = m_Dir.File("data\\stg4");
    const size_t nestBytes = 70 + 1 + 70 + 1 + 50 + 1;
    const size_t lastBytes = std::max<size_t>(10, 280 - folder.size() - 1 - nestBytes - 1 - 8);
    const std::vector<std::string> nest = {std::string(70, 'a'), std::string(70, 'b'), std::string(50, 'c'),
                                           std::string(lastBytes, 'd')};
    cNestedFolders folders(folder, nest);
    ASSERT_TRUE(folders.Made());
    const std::string name = nest[0] + "\\" + nest[1] + "\\" + nest[2] + "\\" + nest[3] + "\\TooLong";
    ASSERT_GE(folder.size() + 1 + name.size(), 275u);

    cStage before;
    ASSERT_EQ(eLoadResult::Loaded, before.Load(stage));
    int32_t left = 0, top = 0;
    const sCellPick pick = PickCells(before, left, top);
    ASSERT_GE(pick.SourceX, 0);
    ASSERT_GE(pick.TargetX, 0);
    const std::vector<uint8_t> bytes = ReadFileBytes(stage);

    cPointerKept pointer;
    cManagedDesktop desktop(L"Editor.exe");
    ASSERT_TRUE(m_Editor.Start(m_Dir.Path()));
    HWND hEditor = m_Editor.WaitForStageEditor(kStageName);
    ASSERT_TRUE(hEditor);
    m_Editor.Keys({VK_CONTROL, 'O'});
    RefusedInDialog("読み込むファイルの選択", name, "long_name_open");
    // The block picked with the right button, stamped with the left: an
    // edit not saved yet.
    WaitUntil([&] { return KeyboardIsWith(hEditor); }, 5000);
    m_Editor.RightDrag(pick.SourceX - left, pick.SourceY - top, pick.SourceX - left, pick.SourceY - top);
    m_Editor.LeftClick(pick.TargetX - left, pick.TargetY - top);
    PostMessageW(hEditor, WM_COMMAND, kMenuSaveAs, 0);
    RefusedInDialog("保存先のファイルの選択", name, "long_name_save");

    ASSERT_TRUE(IsWindow(hEditor));
    EXPECT_EQ(std::string("Marrowquill4  data\\stg4\\") + kStageName, TextOf(hEditor));
    EXPECT_EQ(bytes, ReadFileBytes(stage));
    EXPECT_TRUE(folders.Empty());
    WaitUntil([&] { return KeyboardIsWith(hEditor); }, 5000);
    m_Editor.Keys({VK_CONTROL, 'S'});
    EXPECT_TRUE(WaitUntil([&] { return BlockInFile(stage, pick.TargetX, pick.TargetY) == pick.Graphic; }));
    SaveScreenshot("long_name_saved");
    ASSERT_TRUE(m_Editor.Quit());
}

}  // namespace
