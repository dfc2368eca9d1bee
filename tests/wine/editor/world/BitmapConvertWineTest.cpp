// The bitmap conversion tool on the bundled project: pictures dropped on
// it (a folder, a file twice, a file in the project folder itself, a file
// with a capital extension), converted into an output folder with the
// transparent and line options, the result read back; a picture in another
// form converted, the ones it can't take told file by file and counted in
// the closing box.

#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/stage/EditConfig.h"
#include "editor/stage/EditorSettings.h"
#include "editor/world/win32/BitmapConvertDialog.h"
#include "framework/BmpFile.h"
#include "framework/GdiPalette.h"
#include "framework/PathText.h"
#include "sample/PixelCanvas.h"
#include "sample/SampleColors.h"
#include "support/BmpBuilder.h"
#include "support/LongPath.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"
#include "wine/editor/database/BundledProject.h"

namespace {

constexpr size_t kPixelsAt = 54 + 1024;

// A drop of the given paths (absolute), as the shell sends it.
HDROP MakeDrop(const std::vector<std::wstring>& paths)
{
    size_t chars = 1;
    for (const std::wstring& p : paths) {
        chars += p.size() + 1;
    }
    HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + chars * sizeof(wchar_t));
    auto* pDrop = static_cast<DROPFILES*>(GlobalLock(hMem));
    pDrop->pFiles = sizeof(DROPFILES);
    pDrop->fWide = TRUE;
    auto* pText = reinterpret_cast<wchar_t*>(pDrop + 1);
    for (const std::wstring& p : paths) {
        std::copy(p.begin(), p.end(), pText);
        pText += p.size() + 1;
    }
    GlobalUnlock(hMem);
    return static_cast<HDROP>(hMem);
}

std::wstring Absolute(const std::string& relative)
{
    wchar_t full[MAX_PATH] = {};
    GetFullPathNameW(Cp932ToWide(relative).c_str(), MAX_PATH, full, nullptr);
    return full;
}

// Ticks a check box with a click unless it is ticked.
void Tick(HWND hDlg, int id)
{
    if (IsDlgButtonChecked(hDlg, id) != BST_CHECKED) {
        SendMessageW(GetDlgItem(hDlg, id), BM_CLICK, 0, 0);
    }
}

class BitmapConvertTest : public cBundledProject {
protected:
    void SetUp() override
    {
        cBundledProject::SetUp();
        cPixelCanvas canvas(3, 1, 40);
        canvas.Set(1, 0, 14);
        canvas.Set(2, 0, 0);
        m_Picture = canvas.EncodeBmp(SampleColors());
        std::filesystem::create_directories("bmp\\in");
        std::filesystem::create_directories("bmp\\out");
        for (const char* name : {"bmp\\in\\a.bmp", "bmp\\in\\b.bmp", "top.bmp", "bmp\\in\\c.BMP"}) {
            ASSERT_TRUE(WriteFileBytes(name, m_Picture));
        }
    }

    std::vector<uint8_t> m_Picture;
};

TEST_F(BitmapConvertTest, DroppedPicturesAreConvertedIntoTheOutputFolder)
{
    std::vector<std::string> lines;
    std::atomic<bool> bDone{false};
    cWindowWatcher tool("ビットマップ変換ツール", [&](HWND hDlg) {
        PostMessageW(hDlg, WM_DROPFILES,
                     reinterpret_cast<WPARAM>(MakeDrop({Absolute("bmp\\in"), Absolute("bmp\\in\\a.bmp"),
                                                        Absolute("top.bmp"), Absolute("bmp\\in\\c.BMP")})),
                     0);
        Sleep(300);
        Tick(hDlg, kIdConvertUseTransparent);
        SetDlgItemString(hDlg, kIdConvertTransparent, "0");
        Tick(hDlg, kIdConvertReplaceLine);
        SetDlgItemString(hDlg, kIdConvertLineIn, "14");
        SetDlgItemString(hDlg, kIdConvertLineOut, "11");
        SetDlgItemString(hDlg, kIdConvertFolder, "bmp\\out");
        const int count = static_cast<int>(SendDlgItemMessageW(hDlg, kIdConvertList, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            lines.push_back(Line(hDlg, kIdConvertList, i));
        }
        SaveScreenshot("bitmap_convert");
        ClickButton(hDlg, kIdConvertRun);
        if (HWND hBox = WaitForWindow("変換完了！", 10000)) {
            PostMessageW(hBox, WM_COMMAND, IDOK, 0);
            bDone = true;
        }
        Sleep(300);
        PostMessageW(hDlg, WM_CLOSE, 0, 0);
    });
    RunBitmapConvertTool(nullptr, m_Editor.Parts());
    ASSERT_TRUE(tool.Join());
    EXPECT_TRUE(bDone);

    // The folder's pictures whatever their extension's case, the dropped
    // copy of a.bmp once; C.BMP dropped alone would not count.
    ASSERT_EQ(4u, lines.size());
    EXPECT_EQ(1, std::count(lines.begin(), lines.end(), "bmp\\in\\a.bmp"));
    EXPECT_EQ(1, std::count(lines.begin(), lines.end(), "bmp\\in\\c.BMP"));
    EXPECT_EQ(1, std::count(lines.begin(), lines.end(), "top.bmp"));
    for (const char* name : {"bmp\\out\\a.bmp", "bmp\\out\\b.bmp", "bmp\\out\\top.bmp"}) {
        const std::vector<uint8_t> out = ReadFileBytes(name);
        ASSERT_EQ(m_Picture.size(), out.size()) << name;
        EXPECT_EQ(0, out[kPixelsAt + 2]) << name;   // transparent
        EXPECT_EQ(11, out[kPixelsAt + 1]) << name;  // line colour
        EXPECT_GE(out[kPixelsAt], 16) << name;
        EXPECT_LE(out[kPixelsAt], 207) << name;
        const sPaletteEntry& line = GdiPalette().Entries[11];
        EXPECT_EQ(line.Red, out[54 + 11 * 4 + 2]) << name;
    }
    EXPECT_EQ(1, m_Editor.Config().m_bUseTransparent);
    EXPECT_EQ("bmp\\out", m_Editor.Config().m_strOutputFolder);
}

// Whether the keyboard goes to the dialog: it is the active window of its
// thread and one of its controls has the focus.
bool TakesKeys(HWND hDlg)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(hDlg, nullptr), &info) && info.hwndActive == hDlg &&
           info.hwndFocus && IsChild(hDlg, info.hwndFocus);
}

// Escape is pressed until the tool leaves the screen (a key can come
// before the dialog takes the keyboard on a loaded machine). Without a
// window manager Wine holds a hidden window up to 2 s for the manager's
// answer before it goes, so its end is waited for with room to spare.
TEST_F(BitmapConvertTest, EscapeClosesTheTool)
{
    std::atomic<bool> bClosed{false};
    cWindowWatcher tool("ビットマップ変換ツール", [&](HWND hDlg) {
        SetForegroundWindow(hDlg);
        const DWORD start = GetTickCount();
        auto within = [start](DWORD ms) { return GetTickCount() - start < ms; };
        while (within(10000) && !TakesKeys(hDlg)) {
            Sleep(50);
        }
        while (within(10000) && IsWindowVisible(hDlg)) {
            keybd_event(VK_ESCAPE, 0, 0, 0);
            keybd_event(VK_ESCAPE, 0, KEYEVENTF_KEYUP, 0);
            for (int i = 0; i < 10 && IsWindowVisible(hDlg); ++i) {
                Sleep(50);
            }
        }
        while (within(20000) && IsWindow(hDlg)) {
            Sleep(50);
        }
        bClosed = !IsWindow(hDlg);
        if (!bClosed) {
            PostMessageW(hDlg, WM_CLOSE, 0, 0);
        }
    });
    RunBitmapConvertTool(nullptr, m_Editor.Parts());
    ASSERT_TRUE(tool.Join());
    EXPECT_TRUE(bClosed);
}

// An output folder that is there, its name in the field longer than the
// path limit in the program's bytes (each full-width character two): it is
// kept whole, and the conversion into it says the path is too long and
// writes nothing, there or in the folders above.
TEST_F(BitmapConvertTest, AnOutputFolderTooLongIsKeptWholeAndToldAsTooLong)
{
    const std::string out = "bmp\\out";
    const std::vector<std::string> before = FileNamesIn(out);
    const std::string folder = MakeFolderTooLongToKeep(out);
    ASSERT_FALSE(folder.empty());
    std::string told;
    cWindowWatcher tool("ビットマップ変換ツール", [&](HWND hDlg) {
        PostMessageW(hDlg, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({Absolute("bmp\\in\\a.bmp")})), 0);
        Sleep(300);
        SetDlgItemString(hDlg, kIdConvertFolder, folder);
        ClickButton(hDlg, kIdConvertRun);
        if (HWND hBox = WaitForWindow("エラー", 10000)) {
            const std::vector<std::string> texts = StaticTexts(hBox);
            told = texts.empty() ? std::string() : texts.back();
            PostMessageW(hBox, WM_COMMAND, IDOK, 0);
        }
        if (HWND hBox = WaitForWindow("変換完了！", 10000)) {
            PostMessageW(hBox, WM_COMMAND, IDOK, 0);
        }
        Sleep(300);
        PostMessageW(hDlg, WM_CLOSE, 0, 0);
    });
    RunBitmapConvertTool(nullptr, m_Editor.Parts());
    ASSERT_TRUE(tool.Join());

    EXPECT_EQ(folder + "\\a.bmp のオープンに失敗！\nパスが長すぎます。", told);
    EXPECT_EQ(folder, m_Editor.Config().m_strOutputFolder);
    EXPECT_EQ(before, FileNamesIn(out));
    for (std::string level = folder; level.size() > out.size(); level.resize(FindLastSeparator(level))) {
        EXPECT_TRUE(FileNamesIn(level).empty()) << level;
    }
}

// An RLE8 picture with a version 5 header is converted, leaving the user's
// file beside it alone; a 24-bit one and one whose RLE stream is cut short
// are told with their reasons, each in its own box, left as they are, and
// the closing box counts them.
TEST_F(BitmapConvertTest, AnotherFormIsConvertedAndWhatCannotBeIsToldAndCounted)
{
    std::filesystem::create_directories("bmp\\forms");
    cBmpBuilder picture(9, 4, 8);
    picture.Fill(40).Pixel(3, 1, 14).Color(40, 200, 40, 40).Color(14, 40, 40, 200);
    const std::vector<uint8_t> rle = picture.Rle().HeaderSize(124).Bytes();
    std::vector<uint8_t> cut = cBmpBuilder(9, 4, 8).Fill(40).Rle().Bytes();
    cut.resize(cut.size() - 6);
    ASSERT_TRUE(WriteFileBytes("bmp\\forms\\rle.bmp", rle));
    ASSERT_TRUE(WriteFileBytes("bmp\\forms\\deep.bmp", cBmpBuilder(2, 2, 24).Bytes()));
    ASSERT_TRUE(WriteFileBytes("bmp\\forms\\cut.bmp", cut));
    // A file of the user's beside the output, named as a temporary file would be.
    const std::vector<uint8_t> users = {'k', 'e', 'e', 'p'};
    ASSERT_TRUE(WriteFileBytes("bmp\\out\\rle.bmp.tmp", users));
    std::vector<std::string> boxes;
    std::string closing;
    cWindowWatcher tool("ビットマップ変換ツール", [&](HWND hDlg) {
        PostMessageW(hDlg, WM_DROPFILES,
                     reinterpret_cast<WPARAM>(MakeDrop({Absolute("bmp\\forms\\rle.bmp"), Absolute("bmp\\forms\\deep.bmp"),
                                                        Absolute("bmp\\forms\\cut.bmp")})),
                     0);
        Sleep(300);
        SetDlgItemString(hDlg, kIdConvertFolder, "bmp\\out");
        ClickButton(hDlg, kIdConvertRun);
        for (int i = 0; i < 2; ++i) {
            if (HWND hBox = WaitForWindow("エラー", 10000)) {
                const std::vector<std::string> texts = StaticTexts(hBox);
                boxes.push_back(texts.empty() ? std::string() : texts.back());
                PostMessageW(hBox, WM_COMMAND, IDOK, 0);
                Sleep(300);
            }
        }
        if (HWND hBox = WaitForWindow("変換完了！", 10000)) {
            SaveScreenshot("bitmap_convert_counted");
            const std::vector<std::string> texts = StaticTexts(hBox);
            closing = texts.empty() ? std::string() : texts.back();
            PostMessageW(hBox, WM_COMMAND, IDOK, 0);
        }
        Sleep(300);
        PostMessageW(hDlg, WM_CLOSE, 0, 0);
    });
    RunBitmapConvertTool(nullptr, m_Editor.Parts());
    ASSERT_TRUE(tool.Join());

    EXPECT_EQ((std::vector<std::string>{"bmp\\forms\\deep.bmp は256色ではありません！",
                                        "bmp\\forms\\cut.bmp のロードに失敗！\n圧縮された画素データが壊れています。"}),
              boxes);
    EXPECT_EQ("変換完了\n（3 個のうち 2 個は変換できませんでした）", closing);
    sBmpPicture converted;
    ASSERT_EQ(eBmpResult::Ok, DecodeBmp(ReadFileBytes("bmp\\out\\rle.bmp"), converted));
    EXPECT_EQ(kBmpInfoHeaderSize, converted.Info.HeaderSize);
    EXPECT_EQ(kBmpUncompressed, converted.Info.Compression);
    EXPECT_EQ(9, converted.Image.Width());
    EXPECT_NE(converted.Image.Pixel(3, 1), converted.Image.Pixel(4, 1));
    EXPECT_EQ(cut, ReadFileBytes("bmp\\forms\\cut.bmp"));
    EXPECT_FALSE(std::filesystem::exists("bmp\\out\\cut.bmp"));
    EXPECT_FALSE(std::filesystem::exists("bmp\\out\\deep.bmp"));
    EXPECT_EQ(users, ReadFileBytes("bmp\\out\\rle.bmp.tmp"));
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator("bmp\\out")) {
        files += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(2u, files);  // the converted picture and the user's file, nothing left behind
}

}  // namespace
