// Direct3D chosen on a Windows without the Direct3D helper library (no
// d3dx9_NN.dll: Wine's own switched off): the game starts all the same,
// tells the player in a box and in the report log, and shows its title
// through DirectDraw.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GameProcess.h"
#include "game/engine/win32/D3dxLibrary.h"
#include "support/TestFiles.h"

namespace {

// Every version of the library switched off for Game.exe while the object
// lives: Wine's own DLL overrides of the program (an empty value switches a
// DLL off). Windows itself has no such key and no such library.
class cNoD3dxLibraries {
public:
    cNoD3dxLibraries()
    {
        if (RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &m_hKey, nullptr) !=
            ERROR_SUCCESS) {
            m_hKey = nullptr;
            return;
        }
        for (int version = 24; version <= 43; ++version) {
            const std::wstring name = L"d3dx9_" + std::to_wstring(version);
            RegSetValueExW(m_hKey, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(L""), sizeof(wchar_t));
        }
    }
    ~cNoD3dxLibraries()
    {
        if (m_hKey) {
            RegCloseKey(m_hKey);
            RegDeleteKeyW(HKEY_CURRENT_USER, kKey);
        }
    }
    bool IsSet() const { return m_hKey != nullptr; }

private:
    static constexpr const wchar_t* kKey = L"Software\\Wine\\AppDefaults\\Game.exe\\DllOverrides";
    HKEY m_hKey = nullptr;
};

bool HasLine(const std::vector<std::string>& lines, const std::string& prefix)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.compare(0, prefix.size(), prefix) == 0; });
}

TEST(D3dxFallbackTest, WithoutTheHelperLibraryDirect3DIsToldAndTheTitleShowsThroughDirectDraw)
{
    cGameFolder folder;
    folder.WriteSystemIni("Direct3D=1\r\nWindowMode=1\r\nBpp=0\r\nVSync=2\r\nShowFps=1\r\nExit\r\n");
    cNoD3dxLibraries noLibraries;
    ASSERT_TRUE(noLibraries.IsSet());
    cGameProcess game;
    ASSERT_TRUE(game.Start(folder.Path()));
    HWND hBox = game.WaitForBox("エラー");
    ASSERT_NE(nullptr, hBox);
    const std::vector<std::string> texts = StaticTexts(hBox);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(kNoD3dxMessage, texts.back());
    PressOk(hBox);

    HWND hWnd = WaitUntilRunning(game);
    ASSERT_NE(nullptr, hWnd);
    EXPECT_FALSE(WaitForDaylight(hWnd, 2000));  // the title's night sky, not the first stage
    EXPECT_EQ(nullptr, game.WaitForBox("エラー", 0));
    CloseInOrder(game, hWnd);

    const std::vector<std::string> report = ReadLines(folder.File("Report_Game.txt"));
    EXPECT_TRUE(HasLine(report, "Direct3D の補助ライブラリ (d3dx9_43.dll) が見つかりません。")) << "no line in the log";
    // The display report of DirectDraw: its video memory and refresh rate,
    // none of Direct3D's diagnostics.
    EXPECT_TRUE(HasLine(report, "RR : "));
    EXPECT_FALSE(HasLine(report, "TextureMem : "));
}

// The same start with the library there opens Direct3D without a word.
TEST(D3dxFallbackTest, WithTheHelperLibraryDirect3DOpensWithoutABox)
{
    cGameFolder folder;
    folder.WriteSystemIni("Direct3D=1\r\nWindowMode=1\r\nBpp=0\r\nVSync=2\r\nShowFps=1\r\nExit\r\n");
    cGameProcess game;
    ASSERT_TRUE(game.Start(folder.Path()));
    HWND hWnd = WaitUntilRunning(game);
    ASSERT_NE(nullptr, hWnd);
    EXPECT_EQ(nullptr, game.WaitForBox("エラー", 0));
    CloseInOrder(game, hWnd);
    const std::vector<std::string> report = ReadLines(folder.File("Report_Game.txt"));
    EXPECT_TRUE(HasLine(report, "TextureMem : "));
    EXPECT_FALSE(HasLine(report, "Direct3D の補助ライブラリ"));
}

}  // namespace
