/*
 * Checks the CP932 conversion and the Win32 file and main-window services against the real system.
 * The file tests work in a temporary folder, hand CP932 names to the platform layer and look at
 * what is then on disk. The window tests register a main window and cause index errors: whether it
 * is destroyed at once or gets a WM_CLOSE depends on the container's template argument, the
 * calling thread and the always-post switch. The registered window and the switch outlive a test,
 * so TearDown resets both.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <thread>
#include <vector>

#include "support/IndexErrorGuard.h"
#include "support/TestFiles.h"
#include "framework/CheckedVector.h"
#include "framework/DataFile.h"
#include "framework/Log.h"
#include "framework/RecordBase.h"
#include "framework/win32/WideText.h"
#include "framework/win32/Win32Platform.h"

namespace {

TEST(WideTextTest, Cp932RoundTrip)
{
    const std::string text = "表示エラー";  // 95 5C ...: trail byte 0x5C
    // The known code points are checked first, because a round trip alone would also pass if both
    // directions shared the same wrong mapping.
    EXPECT_EQ(L"\u8868\u793A\u30A8\u30E9\u30FC", Cp932ToWide(text));
    EXPECT_EQ(text, WideToCp932(Cp932ToWide(text)));
}

TEST(Win32PlatformTest, JapaneseFileNamesReachTheFileSystem)
{
    cTempDir dir;
    const std::string path = dir.File("表ソ.stg4_533");
    ASSERT_TRUE(WriteFileBytes(path, {1, 2, 3}));
    EXPECT_TRUE(Platform().PathExists(path));

    WIN32_FIND_DATAW found;
    // Reads the name back through the wide API rather than the platform layer, so a name garbled
    // the same way on writing and on looking up would still show.
    HANDLE h = FindFirstFileW((Cp932ToWide(dir.Path()) + L"\\*.stg4_533").c_str(), &found);
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    FindClose(h);
    EXPECT_STREQ(L"\u8868\u30BD.stg4_533", found.cFileName);

    std::string latest;
    // The search gets the name without its version suffix and has to come back with the _533 file,
    // the only one there.
    ASSERT_EQ(1, FindLatestVersionFile(latest, dir.File("表ソ.stg4"), "stg4"));
    EXPECT_EQ(path, latest);
}

// A save replaces its file while another program reads it (a virus
// scanner, the game reading its settings): the save waits for the reader
// to let go instead of failing.
TEST(Win32PlatformTest, AFileHeldOpenByAReaderIsReplacedOnceItLetsGo)
{
    cTempDir dir;
    const std::string target = dir.File("System.dat");
    const std::string fresh = dir.File("System.dat.tmp");
    ASSERT_TRUE(WriteFileBytes(target, {1}));
    ASSERT_TRUE(WriteFileBytes(fresh, {2}));
    FILE* reader = Win32Platform().OpenFile(target, "rb");
    ASSERT_NE(nullptr, reader);
    std::thread letGo([reader] {
        Sleep(300);
        std::fclose(reader);
    });
    const bool bReplaced = Win32Platform().MoveFileTo(fresh, target, true);
    // Joined before anything is checked, since destroying a std::thread that is still joinable
    // ends the program.
    letGo.join();
    EXPECT_TRUE(bReplaced);
    EXPECT_EQ(std::vector<uint8_t>{2}, ReadFileBytes(target));
}

// The read-only attribute as Windows keeps it, on a file and not on a
// folder (where Windows gives it no meaning for the files inside).
TEST(Win32PlatformTest, TheReadOnlyAttributeMarksAFile)
{
    cTempDir dir;
    const std::string marked = dir.File("表.dat");
    const std::string plain = dir.File("plain.dat");
    const std::string folder = dir.File("folder");
    ASSERT_TRUE(WriteFileBytes(marked, {1}));
    ASSERT_TRUE(WriteFileBytes(plain, {1}));
    ASSERT_TRUE(CreateDirectoryW(Cp932ToWide(folder).c_str(), nullptr));
    ASSERT_TRUE(SetFileAttributesW(Cp932ToWide(marked).c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(SetFileAttributesW(Cp932ToWide(folder).c_str(), FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY));
    EXPECT_TRUE(Win32Platform().IsReadOnlyFile(marked));
    EXPECT_FALSE(Win32Platform().IsReadOnlyFile(plain));
    EXPECT_FALSE(Win32Platform().IsReadOnlyFile(folder));
    EXPECT_FALSE(Win32Platform().IsReadOnlyFile(dir.File("missing.dat")));
    EXPECT_EQ(GetCurrentProcessId(), Win32Platform().ProcessId());
    // Windows does not delete a read-only file, so the attribute is cleared for the temporary
    // folder to be removable.
    SetFileAttributesW(Cp932ToWide(marked).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A file made new ("wbx"): a name already there, a file's or a folder's,
// is refused as such and left as it was; a new one is made and written.
TEST(Win32PlatformTest, AFileMadeNewTakesNoNameThatIsThere)
{
    cTempDir dir;
    const std::string file = dir.File("表.tmp");
    const std::string folder = dir.File("folder.tmp");
    ASSERT_TRUE(WriteFileBytes(file, {1}));
    ASSERT_TRUE(CreateDirectoryW(Cp932ToWide(folder).c_str(), nullptr));
    for (const std::string& taken : {file, folder}) {
        EXPECT_EQ(nullptr, Win32Platform().OpenFile(taken, "wbx")) << taken;
        // Asked for directly after the refused open, before another file operation can replace the
        // stored error.
        EXPECT_EQ(eFileError::Exists, Win32Platform().LastError().Error) << taken;
    }
    EXPECT_EQ(std::vector<uint8_t>{1}, ReadFileBytes(file));

    const std::string fresh = dir.File("ソ.tmp");
    FILE* fp = Win32Platform().OpenFile(fresh, "wbx");
    ASSERT_NE(nullptr, fp);
    EXPECT_EQ(nullptr, Win32Platform().OpenFile(fresh, "wbx"));  // also while it is written
    EXPECT_EQ(1u, std::fwrite("\x02", 1, 1, fp));
    EXPECT_EQ(0, std::fclose(fp));
    EXPECT_EQ(std::vector<uint8_t>{2}, ReadFileBytes(fresh));
}

// Every test here makes index errors on purpose.
class MainWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Created on the test's own thread, because DestroyWindow works only on the thread that
        // owns the window; the tests below turn on that difference.
        m_hWnd = CreateWindowExW(0, L"STATIC", L"main", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(nullptr, m_hWnd);
        Win32Platform().SetMainWindow(m_hWnd);
    }
    void TearDown() override
    {
        Win32Platform().SetMainWindow(nullptr);
        Win32Platform().SetAlwaysPostClose(false);
        // The handle may be dead by now, as one test expects its window to be destroyed.
        if (IsWindow(m_hWnd)) {
            DestroyWindow(m_hWnd);
        }
    }
    bool ClosePosted()
    {
        MSG msg;
        // PM_REMOVE takes the message out, so a second call in the same test answers for a new
        // close and not for the one already seen.
        return PeekMessageW(&msg, m_hWnd, WM_CLOSE, WM_CLOSE, PM_REMOVE) != 0;
    }
    HWND m_hWnd = nullptr;
    const cExpectedIndexErrors m_Expected;
};

TEST_F(MainWindowTest, RecordContainerErrorDestroysTheWindowAtOnce)
{
    cCheckedVector<int32_t> rows(1);
    // Index 3 in a vector of one element. With the template's default close mode, on the window's
    // own thread, the window is gone when the call returns.
    rows.At(3);
    EXPECT_FALSE(IsWindow(m_hWnd));
}

TEST_F(MainWindowTest, FrameworkTableErrorPostsClose)
{
    cCheckedVector<int32_t, eIndexClose::PostClose> table(1);
    table.At(3);
    EXPECT_TRUE(IsWindow(m_hWnd));
    EXPECT_TRUE(ClosePosted());
}

TEST_F(MainWindowTest, OtherThreadsAndTheGamePostClose)
{
    std::thread worker([] {
        // The same container type as in the first test, but the error comes from a thread that
        // does not own the window, so a close is posted instead.
        cCheckedVector<int32_t> rows(1);
        rows.At(-1);
    });
    worker.join();
    EXPECT_TRUE(IsWindow(m_hWnd));
    EXPECT_TRUE(ClosePosted());

    // With the switch on, even the window's own thread only posts, where the same error destroyed
    // the window in the first test.
    Win32Platform().SetAlwaysPostClose(true);
    cCheckedVector<int32_t> rows(1);
    rows.At(2);
    EXPECT_TRUE(IsWindow(m_hWnd));
    EXPECT_TRUE(ClosePosted());
}

}  // namespace
