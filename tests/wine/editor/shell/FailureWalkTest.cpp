// Editor.exe meeting files it cannot use, driven as a user would: the stage
// it opened last is damaged, a stage chosen in File → Open is damaged,
// saves that did not finish left their files, Vox.dll is missing, the disks
// fill up before the editor writes its settings at the end. Each time
// it says which file and why, keeps the user's files and edits (with their
// undo), takes the keys back after its box, and leaves nothing behind. The
// suites press keys, so they run alone.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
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
#include "EditorProcess.h"
#include "EditorProjectTest.h"

namespace {

const char kSecondStageName[] = "World1-2.stg4_533";

// The X window that has the display's keyboard (0 where none could be read).
unsigned long XKeyboardWindow()
{
    const std::string file = "/tmp/mq-xfocus-" + std::to_string(GetCurrentProcessId());
    RunAndWait("Z:\\bin\\sh -c \"/usr/bin/xdotool getwindowfocus >" + file + " 2>/dev/null\"");
    const std::vector<std::string> lines = ReadLines("Z:" + file);
    DeleteFileW(Cp932ToWide("Z:" + file).c_str());
    return lines.empty() ? 0 : std::strtoul(lines[0].c_str(), nullptr, 10);
}

// Whether the display gives its keys to the X window Wine made for the
// window's top-level window. A person types once the window shows that it
// has the keys; on a loaded machine the window manager hands them over
// well after the program has set its own focus, and a key pressed in
// between goes to the window that had them.
bool DisplayKeysWith(HWND hWnd)
{
    const HANDLE hX = GetPropW(GetAncestor(hWnd, GA_ROOT), L"__wine_x11_whole_window");
    return hX && XKeyboardWindow() == static_cast<unsigned long>(reinterpret_cast<uintptr_t>(hX));
}

// A key pressed as a user presses it: through the display, to whichever
// window has the keyboard (nothing here brings a window to the front), once
// the display gives its keys to the window meant, or after ten seconds (then
// whether the key reached it shows in what it does).
void PressRealKeyTo(HWND hWnd, const char* key)
{
    WaitUntil([&] { return DisplayKeysWith(hWnd); }, 10000);
    RunAndWait(std::string("Z:\\usr\\bin\\xdotool key ") + key);
}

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
        reinterpret_cast<tUnixName>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name"));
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

void SetEditorWindowsManaged(bool bManaged)
{
    const wchar_t key[] = L"Software\\Wine\\AppDefaults\\Editor.exe\\X11 Driver";
    HKEY hKey = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &hKey, nullptr) ==
        ERROR_SUCCESS) {
        const wchar_t* value = bManaged ? L"Y" : L"N";
        RegSetValueExW(hKey, L"Managed", 0, REG_SZ, reinterpret_cast<const BYTE*>(value), 4);
        RegCloseKey(hKey);
    }
}

// The editor's windows as on a user's desktop: managed by a window manager
// (openbox on the test's display, unless one runs there already), which
// chooses the window that is active when one goes away. The suites leave
// windows unmanaged otherwise (see LeaveWindowsUnmanaged).
class cManagedDesktop {
public:
    cManagedDesktop() : m_PidFile("/tmp/mq-openbox-" + std::to_string(GetCurrentProcessId()) + ".pid")
    {
        SetEditorWindowsManaged(true);
        // Back once openbox manages the display (it runs its start-up
        // command then), or has ended because a window manager runs there
        // already: a loaded machine takes seconds to start it.
        const std::string ready = m_PidFile + ".ready";
        RunAndWait("Z:\\bin\\sh -c \"openbox --sm-disable --startup 'touch " + ready + "' >/dev/null 2>&1 & echo $! > " +
                   m_PidFile + "; for i in $(seq 300); do [ -e " + ready + " ] && break; kill -0 $! 2>/dev/null || break; " +
                   "sleep 0.1; done; rm -f " + ready + "\"");
    }
    ~cManagedDesktop()
    {
        const std::vector<std::string> pid = ReadLines("Z:" + m_PidFile);
        if (!pid.empty() && !pid[0].empty()) {
            RunAndWait("Z:\\bin\\kill " + pid[0]);
        }
        RunAndWait("Z:\\bin\\rm -f " + m_PidFile);
        SetEditorWindowsManaged(false);
    }

private:
    std::string m_PidFile;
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

    // The stage's name given to the chooser of File → Open and Return
    // pressed there: the error box that follows, or null.
    HWND ChooseInTheOpenDialog(const char* name)
    {
        HWND hChooser = m_Editor.WaitForBox("読み込むファイルの選択");
        if (!hChooser || !WaitUntil([&] { return KeyboardIsWith(hChooser); }, 5000)) {
            return nullptr;
        }
        const std::wstring wide = Cp932ToWide(name);
        // The name box: cmb13, or edt1 where the dialog is the older one (a
        // hook that gives its lists a face showing "_" makes it so).
        HWND hName = GetDlgItem(hChooser, 0x47C);
        SendWithTimeout(hName ? hName : GetDlgItem(hChooser, 0x480), WM_SETTEXT, 0,
                        reinterpret_cast<LPARAM>(wide.c_str()));
        PressRealKeyTo(hChooser, "Return");
        return m_Editor.WaitForBox("エラー");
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
    cManagedDesktop desktop;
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
    cManagedDesktop desktop;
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
// while it runs: as it ends, one box names both files it could not write,
// what each keeps and why, and once it is answered the editor ends; the
// files stay as they were.
TEST_F(FailureWalkTest, SettingsThatCannotBeWrittenAtTheEndAreToldInOneBox)
{
    const std::string config = m_Dir.File("e_data\\EditConfig.dat");
    const std::string names = m_Dir.File("data\\GValInfo.dat");
    cSmallDisk settingsDisk(m_Dir.File("e_data"));
    cSmallDisk dataDisk(m_Dir.File("data"));
    ASSERT_TRUE(settingsDisk.IsMounted() && dataDisk.IsMounted()) << "a small disk could not be mounted";
    cManagedDesktop desktop;
    ASSERT_TRUE(m_Editor.Start(m_Dir.Path()));
    ASSERT_TRUE(m_Editor.WaitForStageEditor(kStageName));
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
              "e_data\\EditConfig.dat（エディターの設定）\n理由：ディスクの空き容量が足りません。\n\n"
              "data\\GValInfo.dat（共通変数の名前）\n理由：ディスクの空き容量が足りません。",
              ErrorBoxText(hBox));
    PressRealKeyTo(hBox, "Return");
    EXPECT_TRUE(m_Editor.WaitExit(20000));
    EXPECT_EQ(configBefore, ReadFileBytes(config));
    EXPECT_EQ(namesBefore, ReadFileBytes(names));
}

// What saves that did not finish left (a temporary beside the stage, one of
// the older name, the copy in data\work of a stage that is sound) is gone
// after the next start, each noted in the report log; a copy whose stage is
// damaged stays, for the stage is put back from it when opened.
TEST_F(FailureWalkTest, TheStartRemovesWhatUnfinishedSavesLeft)
{
    const std::string stage = Stage(kStageName);
    const std::vector<uint8_t> bytes = ReadFileBytes(stage);
    const std::string leftovers[] = {TemporarySavePath(stage), stage + ".tmp",
                                     m_Dir.File(std::string("data\\work\\") + kStageName)};
    for (const std::string& path : leftovers) {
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
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(Cp932ToWide(kept).c_str()));
    const std::vector<std::string> lines = ReadLines(m_Dir.File("Report_Editor.txt"));
    EXPECT_TRUE(HasLine(lines, "前回の保存で残った一時ファイル data\\stg4\\~World1-1_stg4_533.mqtmp を削除しました"));
    EXPECT_TRUE(HasLine(lines, "前回の保存で残った一時ファイル data\\stg4\\World1-1.stg4_533.tmp を削除しました"));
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

}  // namespace
