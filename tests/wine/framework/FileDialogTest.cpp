#include <windows.h>

#include <commctrl.h>
#include <shlwapi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "support/LongPath.h"
#include "support/TestFiles.h"
#include "support/win32/XDesktop.h"
#include "framework/FileList.h"
#include "framework/PathText.h"
#include "framework/SteadyClock.h"
#include "framework/win32/FileDialogs.h"
#include "framework/win32/WideText.h"

namespace {

// Works a dialog of the test's thread from a helper thread: repeats the
// action on the first visible dialog until the dialog call has returned.
// A minute after the dialog came it only cancels (on a busy machine a
// dialog can be long in coming); four minutes after it began it ends the
// process, so a dialog that never closes cannot hang the run.
class cDialogDriver {
public:
    explicit cDialogDriver(std::function<void(HWND)> action)
        : m_ThreadId(GetCurrentThreadId()), m_Action(std::move(action)), m_Worker([this] { Run(); })
    {
    }
    ~cDialogDriver()
    {
        m_bDone = true;
        m_Worker.join();
    }
    std::wstring m_Title;
    // When the dialog came (ms after the driver began; -1: never) and
    // whether the driver gave up on it: for a failure's message, read once
    // the driver has ended.
    std::atomic<int64_t> m_ShownAfterMs{-1};
    std::atomic<bool> m_bGaveUp{false};

private:
    static BOOL CALLBACK FindDialog(HWND hWnd, LPARAM lParam)
    {
        wchar_t name[32];
        if (IsWindowVisible(hWnd) && GetClassNameW(hWnd, name, 32) && lstrcmpW(name, L"#32770") == 0) {
            *reinterpret_cast<HWND*>(lParam) = hWnd;
            return FALSE;
        }
        return TRUE;
    }

    void Run()
    {
        const uint64_t start = SteadyMilliseconds();
        while (!m_bDone) {
            Sleep(100);
            HWND hDialog = nullptr;
            EnumThreadWindows(m_ThreadId, FindDialog, reinterpret_cast<LPARAM>(&hDialog));
            const uint64_t now = SteadyMilliseconds();
            if (now - start > 240000) {
                ExitProcess(3);
            }
            if (!hDialog) {
                continue;
            }
            if (m_ShownAfterMs < 0) {
                m_ShownAfterMs = static_cast<int64_t>(now - start);
            }
            if (now - start - static_cast<uint64_t>(m_ShownAfterMs) > 60000) {
                m_bGaveUp = true;
                PostMessageW(hDialog, WM_COMMAND, IDCANCEL, 0);
                continue;
            }
            if (m_Title.empty()) {
                wchar_t title[256] = L"";
                GetWindowTextW(hDialog, title, 256);
                m_Title = title;
            }
            m_Action(hDialog);
        }
    }

    DWORD m_ThreadId;
    std::function<void(HWND)> m_Action;
    std::atomic<bool> m_bDone{false};
    std::thread m_Worker;
};

void Cancel(HWND hDialog)
{
    PostMessageW(hDialog, WM_COMMAND, IDCANCEL, 0);
}

// Types a file name and presses OK.
std::function<void(HWND)> TypeAndOk(const std::wstring& name)
{
    return [name](HWND hDialog) {
        HWND hName = GetDlgItem(hDialog, 0x47C);  // cmb13
        if (!hName) {
            hName = GetDlgItem(hDialog, 0x480);  // edt1
        }
        if (hName) {
            SetWindowTextW(hName, name.c_str());
            PostMessageW(hDialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        }
    };
}

// The folder a dialog reports for our temporary folder (the long form).
std::string LongPath(const std::string& path)
{
    wchar_t buffer[MAX_PATH];
    DWORD n = GetLongPathNameW(Cp932ToWide(path).c_str(), buffer, MAX_PATH);
    return n ? WideToCp932(buffer) : path;
}

class FileDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_Folder = LongPath(m_Dir.Path());
        ASSERT_TRUE(WriteFileBytes(m_Folder + "\\表ソ.txt", {1}));
        ASSERT_TRUE(WriteFileBytes(m_Folder + "\\普.txt", {2}));
    }
    const std::string m_Filter = FileFilter("テキスト ( *.txt )", "*.txt");
    cTempDir m_Dir;
    std::string m_Folder;
};

bool SamePath(const std::string& a, const std::string& b)
{
    return lstrcmpiW(Cp932ToWide(a).c_str(), Cp932ToWide(b).c_str()) == 0;
}

TEST_F(FileDialogTest, OpenReturnsAJapaneseFileName)
{
    std::string out;
    std::vector<std::string> files;
    int result = 0;
    std::wstring title;
    {
        cDialogDriver driver(TypeAndOk(L"\u8868\u30BD.txt"));
        result = ChooseOpenFile(nullptr, out, MAX_PATH, m_Filter, m_Folder, "ステージファイルの選択", "txt",
                                false, &files);
        title = driver.m_Title;
    }
    ASSERT_EQ(1, result);
    EXPECT_TRUE(SamePath(m_Folder + "\\表ソ.txt", out)) << out;
    ASSERT_EQ(1u, files.size());
    EXPECT_EQ(out, files[0]);
    EXPECT_EQ(L"\u30B9\u30C6\u30FC\u30B8\u30D5\u30A1\u30A4\u30EB\u306E\u9078\u629E", title);
}

TEST_F(FileDialogTest, MultipleSelectionGivesEveryFullPath)
{
    std::string out;
    std::vector<std::string> files = {"kept"};
    int result = 0;
    {
        cDialogDriver driver(TypeAndOk(L"\"\u8868\u30BD.txt\" \"\u666E.txt\""));
        result = ChooseOpenFile(nullptr, out, 4096, m_Filter, m_Folder, "選択", "", true, &files);
    }
    ASSERT_EQ(1, result);
    ASSERT_EQ(3u, files.size());
    EXPECT_EQ("kept", files[0]);
    std::sort(files.begin() + 1, files.end());
    EXPECT_TRUE(SamePath(m_Folder + "\\表ソ.txt", files[1])) << files[1];  // 95 5C before 95 81
    EXPECT_TRUE(SamePath(m_Folder + "\\普.txt", files[2])) << files[2];
    EXPECT_TRUE(SamePath(m_Folder, out)) << out;
}

TEST_F(FileDialogTest, CancelledDialogsReturnZero)
{
    std::string out = "old";
    std::vector<std::string> files;
    {
        cDialogDriver driver(Cancel);
        EXPECT_EQ(0, ChooseOpenFile(nullptr, out, MAX_PATH, m_Filter, m_Folder, "t", "", true, &files));
    }
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(files.empty());

    std::string path = "表.txt";
    {
        cDialogDriver driver(Cancel);
        EXPECT_EQ(0, ChooseSaveFile(nullptr, path, m_Filter, m_Folder, "t", "txt", true));
    }
    EXPECT_EQ("表.txt", path);

    {
        cDialogDriver driver(Cancel);
        EXPECT_EQ(0, ChooseFolder(nullptr, out, m_Folder, "フォルダの選択"));
    }
    EXPECT_TRUE(out.empty());
}

TEST_F(FileDialogTest, SaveTakesANewFileNameFromTheProposal)
{
    std::string path = "新しい表.txt";
    int result = 0;
    std::wstring shown;
    {
        cDialogDriver driver([&shown](HWND hDialog) {
            HWND hName = GetDlgItem(hDialog, 0x47C);
            if (!hName) {
                hName = GetDlgItem(hDialog, 0x480);
            }
            wchar_t text[MAX_PATH] = L"";
            if (hName && GetWindowTextW(hName, text, MAX_PATH) > 0) {
                shown = text;
                PostMessageW(hDialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            }
        });
        result = ChooseSaveFile(nullptr, path, m_Filter, m_Folder, "保存先", "txt", true);
    }
    ASSERT_EQ(1, result);
    EXPECT_EQ(L"\u65B0\u3057\u3044\u8868.txt", shown);
    EXPECT_TRUE(SamePath(m_Folder + "\\新しい表.txt", path)) << path;
}

// The error box over a dialog, while it shows: a box that closes is hidden
// at once, and its text goes before the box does.
HWND ShownErrorBox()
{
    HWND hBox = FindWindowW(L"#32770", L"\u30A8\u30E9\u30FC");  // エラー
    return hBox && IsWindowVisible(hBox) ? hBox : nullptr;
}

std::wstring TextOfBox(HWND hBox)
{
    wchar_t text[512] = L"";
    GetDlgItemTextW(hBox, 0xFFFF, text, 512);
    return text;
}

// A name typed into a dialog whose answer would not fit: the dialog says
// why in a box over it and stays; after the box it is cancelled. The box's
// text, or empty when none came.
class cRefusalDriver {
public:
    explicit cRefusalDriver(const std::wstring& name)
        : m_Driver([this, name](HWND hDialog) {
              if (HWND hBox = ShownErrorBox()) {
                  m_BoxText = TextOfBox(hBox);
                  PostMessageW(hBox, WM_COMMAND, IDOK, 0);
                  m_bTold = true;
              } else if (!m_bTyped) {
                  TypeAndOk(name)(hDialog);
                  m_bTyped = true;
              } else if (m_bTold) {
                  Cancel(hDialog);
              }
          })
    {
    }
    std::string BoxText() const { return WideToCp932(m_BoxText); }

private:
    std::wstring m_BoxText;
    bool m_bTyped = false;
    bool m_bTold = false;
    cDialogDriver m_Driver;
};

const char kPathTooLong[] = "パスが長すぎて使えません。\nフォルダ名とファイル名を合わせて、\n"
                            "半角で259文字までにしてください。\n（全角の文字は2文字と数えます）";

// Folders and a name of some 430 characters: more than the dialog's own
// buffer for the path takes.
const std::wstring kLongName = std::wstring(200, L'a') + L"\\" + std::wstring(200, L'b') + L"\\TooLong";

TEST_F(FileDialogTest, AnAnswerTooLongIsRefusedAndTheDialogStays)
{
    std::string path = "表.txt";
    {
        cRefusalDriver driver(kLongName);
        EXPECT_EQ(0, ChooseSaveFile(nullptr, path, m_Filter, m_Folder, "保存先", "txt", true));
        EXPECT_EQ(kPathTooLong, driver.BoxText());
    }
    EXPECT_EQ("表.txt", path);

    std::string out = "old";
    std::vector<std::string> files;
    {
        cRefusalDriver driver(kLongName);
        EXPECT_EQ(0, ChooseOpenFile(nullptr, out, MAX_PATH, m_Filter, m_Folder, "t", "txt", false, &files));
        EXPECT_EQ(kPathTooLong, driver.BoxText());
    }
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(files.empty());

    // Two files whose list (folder and names) is longer than the room given.
    {
        cRefusalDriver driver(L"\"\u8868\u30BD.txt\" \"\u666E.txt\"");
        EXPECT_EQ(0, ChooseOpenFile(nullptr, out, m_Folder.size() + 8, m_Filter, m_Folder, "t", "", true, &files));
        EXPECT_EQ("選んだファイルが多すぎます。\n一度に選ぶファイルを減らしてください。", driver.BoxText());
    }
    EXPECT_TRUE(files.empty());
}

// A start folder too long for the dialog (it adds "\\*" to it in a buffer
// of the path limit): the dialog opens all the same, elsewhere.
TEST_F(FileDialogTest, AStartFolderTooLongIsLeftOut)
{
    std::wstring deep = L"\\\\?\\" + Cp932ToWide(m_Folder);
    std::vector<std::wstring> made;
    while (deep.size() - 4 < MAX_PATH) {
        deep += L"\\" + std::wstring(100, L'a');
        ASSERT_TRUE(CreateDirectoryW(deep.c_str(), nullptr));
        made.push_back(deep);
    }
    std::string out;
    std::wstring title;
    {
        cDialogDriver driver(Cancel);
        EXPECT_EQ(0, ChooseOpenFile(nullptr, out, MAX_PATH, m_Filter, WideToCp932(deep.substr(4)), "深い", "", false,
                                    nullptr));
        title = driver.m_Title;
    }
    EXPECT_EQ(L"\u6DF1\u3044", title);
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        RemoveDirectoryW(it->c_str());
    }
}

std::atomic<int> g_HookOpened{0};
std::atomic<int> g_HookClosed{0};
bool FullScreenHook(bool bOpening)
{
    ++(bOpening ? g_HookOpened : g_HookClosed);
    return true;
}

TEST_F(FileDialogTest, FullScreenDisplayIsToldAroundTheDialog)
{
    SetFileDialogDisplayHook(FullScreenHook);
    std::string out;
    {
        cDialogDriver driver(Cancel);
        EXPECT_EQ(0, ChooseOpenFile(nullptr, out, MAX_PATH, m_Filter, m_Folder, "t", "", false, nullptr));
    }
    {
        cDialogDriver driver(TypeAndOk(L"\u8868\u30BD.txt"));
        EXPECT_EQ(1, ChooseOpenFile(nullptr, out, MAX_PATH, m_Filter, m_Folder, "t", "", false, nullptr));
    }
    SetFileDialogDisplayHook(nullptr);
    EXPECT_EQ(2, g_HookOpened);
    EXPECT_EQ(2, g_HookClosed);
    EXPECT_TRUE(SamePath(m_Folder + "\\表ソ.txt", out)) << out;
}

TEST_F(FileDialogTest, FolderDialogStartsAtTheGivenFolder)
{
    const std::string start = m_Folder + "\\表ソ";
    ASSERT_TRUE(CreateDirectoryW(Cp932ToWide(start).c_str(), nullptr));
    std::string out;
    int result = 0;
    std::atomic<bool> treeSeen{false};
    std::string seen;
    {
        cDialogDriver driver([&treeSeen](HWND hDialog) {
            HWND hTree = FindWindowExW(hDialog, nullptr, L"SysTreeView32", nullptr);
            treeSeen = treeSeen || hTree;
            if (hTree && SendMessageW(hTree, TVM_GETNEXTITEM, TVGN_CARET, 0)) {
                PostMessageW(hDialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            }
        });
        result = ChooseFolder(nullptr, out, start, "フォルダの選択");
        seen = "the dialog came after " + std::to_string(driver.m_ShownAfterMs) + " ms" +
               (treeSeen ? ", its tree with no chosen folder" : ", with no tree") +
               (driver.m_bGaveUp ? "; cancelled a minute later" : "");
    }
    ASSERT_EQ(1, result) << seen;
    EXPECT_TRUE(SamePath(start, out)) << out;
}

// A folder on the way to the start folder that has changed since it was
// last read (a file was saved in it): the dialog's first reading of it moves
// its last access time on, and the dialog compares the folder with that time.
TEST_F(FileDialogTest, FolderDialogStartsAtTheGivenFolderInAFolderChangedSinceItWasRead)
{
    const std::string start = m_Folder + "\\表ソ";
    ASSERT_TRUE(CreateDirectoryW(Cp932ToWide(start).c_str(), nullptr));
    HANDLE hFolder = CreateFileW(Cp932ToWide(m_Folder).c_str(), FILE_WRITE_ATTRIBUTES,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, hFolder);
    SYSTEMTIME lastRead = {};
    lastRead.wYear = 2001;
    lastRead.wMonth = 1;
    lastRead.wDay = 1;
    FILETIME time = {};
    SystemTimeToFileTime(&lastRead, &time);
    const BOOL bSet = SetFileTime(hFolder, nullptr, &time, nullptr);
    CloseHandle(hFolder);
    ASSERT_TRUE(bSet);
    std::string out;
    int result = 0;
    {
        // The dialog chooses its start folder before it shows.
        cDialogDriver driver([](HWND hDialog) {
            HWND hTree = FindWindowExW(hDialog, nullptr, L"SysTreeView32", nullptr);
            const bool chosen = hTree && SendMessageW(hTree, TVM_GETNEXTITEM, TVGN_CARET, 0);
            PostMessageW(hDialog, WM_COMMAND, chosen ? MAKEWPARAM(IDOK, BN_CLICKED) : IDCANCEL, 0);
        });
        result = ChooseFolder(nullptr, out, start, "フォルダの選択");
    }
    ASSERT_EQ(1, result) << "the dialog showed a folder chosen";
    EXPECT_TRUE(SamePath(start, out)) << out;
}

// How a folder dialog run by RunFolderDialog ended.
struct sFolderRun {
    int Result = -1;
    std::string Out = "old";
    std::string Told;  // the refusal box's text
    bool bChosen = false;
};

// Runs the folder dialog at start. choose, given the dialog and its tree
// once the tree shows a folder chosen, picks a folder and presses OK (true
// once it has). A refusal box that comes is read and closed, and the
// dialog then cancelled.
sFolderRun RunFolderDialog(const std::string& start, const std::function<bool(HWND, HWND)>& choose)
{
    sFolderRun run;
    std::wstring told;
    std::atomic<bool> bChosen{false};
    {
        cDialogDriver driver([&](HWND hDialog) {
            HWND hBox = ShownErrorBox();
            HWND hTree = FindWindowExW(hDialog, nullptr, L"SysTreeView32", nullptr);
            if (hBox) {
                told = TextOfBox(hBox);
                PostMessageW(hBox, WM_COMMAND, IDOK, 0);
            } else if (!told.empty()) {
                Cancel(hDialog);
            } else if (!bChosen && hTree && SendMessageW(hTree, TVM_GETNEXTITEM, TVGN_CARET, 0)) {
                bChosen = choose(hDialog, hTree);
            }
        });
        run.Result = ChooseFolder(nullptr, run.Out, start, "フォルダの選択");
    }
    run.Told = WideToCp932(told);
    run.bChosen = bChosen;
    return run;
}

bool PressOk(HWND hDialog, HWND)
{
    PostMessageW(hDialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return true;
}

// A folder whose path the system takes (fewer characters than its limit)
// but the program can't keep (its bytes reach the limit, each full-width
// character two): OK is refused with the file dialogs' reason, and the
// dialog stays until it is cancelled.
TEST_F(FileDialogTest, FolderDialogRefusesAFolderTooLongToKeep)
{
    const std::string deep = MakeFolderTooLongToKeep(m_Folder);
    ASSERT_FALSE(deep.empty());
    ASSERT_LT(Cp932ToWide(deep).size(), static_cast<size_t>(MAX_PATH));
    const sFolderRun run = RunFolderDialog(deep, PressOk);
    EXPECT_EQ(0, run.Result);
    EXPECT_EQ(kPathTooLong, run.Told);
    EXPECT_TRUE(run.Out.empty()) << run.Out;
}

// A folder whose path is longer than the system's limit, chosen in the
// dialog by clicks through the X server (the folder above it opened in the
// tree first): the system gives its path cut short, naming a folder that is
// not there. OK is refused as a path too long, and the dialog stays until
// it is cancelled.
TEST_F(FileDialogTest, FolderDialogRefusesAFolderWhosePathTheSystemCuts)
{
    const std::wstring above = Cp932ToWide(m_Folder) + L"\\" + std::wstring(20, L'p');
    ASSERT_TRUE(CreateDirectoryW(above.c_str(), nullptr));
    const std::wstring deep = above + L"\\" + std::wstring(MAX_PATH + 20 - above.size(), L'c');
    ASSERT_LT(deep.size() - above.size(), 256u);  // one name of the file system
    ASSERT_TRUE(CreateDirectoryW((L"\\\\?\\" + deep).c_str(), nullptr));
    HTREEITEM hDeep = nullptr;
    const sFolderRun run = RunFolderDialog(WideToCp932(above), [&](HWND hDialog, HWND hTree) {
        const auto caret = [&] {
            return reinterpret_cast<HTREEITEM>(SendMessageW(hTree, TVM_GETNEXTITEM, TVGN_CARET, 0));
        };
        if (!hDeep) {
            SendMessageW(hTree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(caret()));
            hDeep = reinterpret_cast<HTREEITEM>(
                SendMessageW(hTree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(caret())));
            RECT rc = {};
            *reinterpret_cast<HTREEITEM*>(&rc) = hDeep;
            if (hDeep && SendMessageW(hTree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rc))) {
                MapWindowPoints(hTree, nullptr, reinterpret_cast<POINT*>(&rc), 2);
                // Its name runs far past the tree's right edge: a click on its start.
                ClickThroughX({rc.left + 10, (rc.top + rc.bottom) / 2});
            }
            return false;
        }
        if (caret() != hDeep) {
            return false;
        }
        ClickMiddleThroughX(GetDlgItem(hDialog, IDOK));
        return true;
    });
    RemoveDirectoryW((L"\\\\?\\" + deep).c_str());
    ASSERT_TRUE(run.bChosen) << "the deep folder was not chosen";
    EXPECT_EQ(0, run.Result) << run.Out << " was kept";
    EXPECT_EQ(kPathTooLong, run.Told);
    EXPECT_TRUE(run.Out.empty()) << run.Out;
}

// A folder that went while the dialog showed it chosen: OK is refused as a
// folder that is not there, and the dialog stays until it is cancelled.
TEST_F(FileDialogTest, FolderDialogRefusesAFolderThatHasGone)
{
    const std::string start = m_Folder + "\\表ソ";
    ASSERT_TRUE(CreateDirectoryW(Cp932ToWide(start).c_str(), nullptr));
    const sFolderRun run = RunFolderDialog(start, [&](HWND hDialog, HWND hTree) {
        RemoveDirectoryW(Cp932ToWide(start).c_str());
        return PressOk(hDialog, hTree);
    });
    EXPECT_EQ(0, run.Result);
    EXPECT_EQ("選んだフォルダがありません。\n別のフォルダを選んでください。", run.Told);
    EXPECT_TRUE(run.Out.empty()) << run.Out;
}

// The path arithmetic must give what the shell's own functions give.
TEST(PathTextWineTest, MatchesTheShellFunctions)
{
    const char* folders[] = {"C:\\proj", "C:\\proj\\sub\\deep", "C:\\", "C:\\表", "C:\\ア"};
    const char* paths[] = {"C:\\proj\\data\\a.dat", "C:\\a.dat", "c:\\PROJ\\a.dat", "C:\\project\\a.dat",
                           "C:\\表\\ソ\\表.bmp", "C:\\ヂ\\a.dat", "D:\\x\\a.dat"};
    for (const char* folder : folders) {
        for (const char* path : paths) {
            wchar_t expected[MAX_PATH] = L"";
            BOOL bExpected = PathRelativePathToW(expected, Cp932ToWide(folder).c_str(), FILE_ATTRIBUTE_DIRECTORY,
                                                 Cp932ToWide(path).c_str(), FILE_ATTRIBUTE_NORMAL);
            std::string out;
            bool bOk = RelativePathFrom(out, folder, path);
            EXPECT_EQ(bExpected != FALSE, bOk) << folder << " -> " << path;
            if (bOk && bExpected) {
                EXPECT_EQ(WideToCp932(expected), out) << folder << " -> " << path;
            }
        }
    }

    const char* relatives[] = {"data\\a.dat", ".\\data\\..\\a.dat", "..\\..\\a.dat", "表/ソ\\", "a"};
    for (const char* folder : folders) {
        for (const char* relative : relatives) {
            std::string joined = std::string(folder) + "\\" + relative;
            wchar_t expected[MAX_PATH] = L"";
            ASSERT_NE(0u, GetFullPathNameW(Cp932ToWide(joined).c_str(), MAX_PATH, expected, nullptr));
            EXPECT_EQ(WideToCp932(expected), FullPathIn(folder, relative)) << folder << " + " << relative;
        }
    }
}

TEST(PathTextWineTest, CurrentFolderIsTheProcessDirectory)
{
    cTempDir dir;
    const std::string folder = LongPath(dir.Path()) + "\\表ソ";
    ASSERT_TRUE(CreateDirectoryW(Cp932ToWide(folder).c_str(), nullptr));
    wchar_t old[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, old);
    ASSERT_TRUE(SetCurrentDirectoryW(Cp932ToWide(folder).c_str()));

    std::string path = folder + "\\bmp\\普.bmp";
    EXPECT_EQ(1, MakeRelativePath(path));
    EXPECT_EQ("bmp\\普.bmp", path);
    EXPECT_EQ(1, MakeAbsolutePath(path));
    EXPECT_TRUE(SamePath(folder + "\\bmp\\普.bmp", path)) << path;

    ASSERT_TRUE(WriteFileBytes(folder + "\\ソ.bmp", {1}));
    std::vector<std::string> files;
    EXPECT_EQ(1, ListFiles(files, ".", "bmp"));
    EXPECT_EQ(std::vector<std::string>{".\\ソ.bmp"}, files);
    SetCurrentDirectoryW(old);
}

}  // namespace
