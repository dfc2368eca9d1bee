// Message boxes shown for real: Japanese texts under the caption "エラー",
// and the shutdown paths behind them.

#include <gtest/gtest.h>

#include <cwchar>

#include "support/win32/TestWindows.h"
#include "support/win32/UiHelpers.h"
#include "framework/Log.h"
#include "framework/win32/MessageBoxes.h"
#include "framework/win32/Win32Platform.h"

namespace {

struct sSeenBox {
    std::vector<std::string> texts;
};

// Presses a button of the box with that caption once it is up.
cWindowWatcher AnswerBox(const std::string& caption, int button, sSeenBox& seen)
{
    return cWindowWatcher(caption, [button, &seen](HWND hBox) {
        seen.texts = StaticTexts(hBox);
        PauseToLook();
        PostMessageW(hBox, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    });
}

bool ContainsText(const std::vector<std::string>& texts, const std::string& text)
{
    for (const std::string& t : texts) {
        if (t == text) {
            return true;
        }
    }
    return false;
}

}  // namespace

TEST(MessageBoxWineTest, ErrorBoxShowsTheJapaneseTextUnderTheErrorCaption)
{
    sSeenBox seen;
    cWindowWatcher watcher = AnswerBox("エラー", IDOK, seen);
    EXPECT_EQ(IDOK, ErrorBoxF("%s の読み込みに失敗！", "bmp\\表示.bmp"));
    ASSERT_TRUE(watcher.Join());
    EXPECT_TRUE(ContainsText(seen.texts, "bmp\\表示.bmp の読み込みに失敗！"));
}

TEST(MessageBoxWineTest, ConfirmExitIsTrueOnlyOnYes)
{
    for (int answer : {IDYES, IDNO}) {
        sSeenBox seen;
        cWindowWatcher watcher = AnswerBox("終了確認", answer, seen);
        EXPECT_EQ(answer == IDYES, ConfirmExit(nullptr));
        ASSERT_TRUE(watcher.Join());
        EXPECT_TRUE(ContainsText(seen.texts, "終了しますか？\n"));
    }
}

TEST(MessageBoxWineTest, OutOfMemoryAndOutOfResourcesCloseTheMainWindow)
{
    cTestMainWnd main;
    Win32Platform().SetMainWindow(main.m_hWnd);
    sSeenBox seen;
    {
        cWindowWatcher watcher = AnswerBox("エラー", IDOK, seen);
        OutOfMemory();
        ASSERT_TRUE(watcher.Join());
    }
    EXPECT_TRUE(ContainsText(seen.texts, "メモリが不足しています！"));
    PumpFor(50);
    EXPECT_EQ(1, main.m_Closes);

    // With the error log off nothing is shown: the call returns at once.
    SetErrorLog(false, "");
    OutOfResources();
    PumpFor(50);
    EXPECT_EQ(2, main.m_Closes);
    Win32Platform().SetMainWindow(nullptr);
}

TEST(MessageBoxWineTest, AFullscreenDisplayShowsTheBoxItself)
{
    struct sRecordingBox final : cDisplayMessageBox {
        int Show(HWND, const std::string& text, const std::string&, UINT) override
        {
            Text = text;
            return IDOK;
        }
        std::string Text;
    } box;
    SetDisplayMessageBox(&box);
    EXPECT_EQ(IDOK, ErrorBox("画面の上に表示"));
    SetDisplayMessageBox(nullptr);
    EXPECT_EQ("画面の上に表示", box.Text);
}

// A name of the system's own texts holds "_": the box shows it, a face
// whose underscore falls between rows of pixels set a little taller, and
// the text's lines keep their room above the button.
TEST(MessageBoxWineTest, UnderscoresOfABoxTextShow)
{
    int dark = -1;
    bool bAbove = false;
    cWindowWatcher watcher("エラー", [&](HWND hBox) {
        for (HWND hChild = GetWindow(hBox, GW_CHILD); hChild; hChild = GetWindow(hChild, GW_HWNDNEXT)) {
            wchar_t text[32] = {};
            GetWindowTextW(hChild, text, 32);
            if (std::wcscmp(text, L"________\n________") == 0) {
                dark = DarkPixels(hChild);
                RECT line = {};
                RECT button = {};
                GetWindowRect(hChild, &line);
                GetWindowRect(GetDlgItem(hBox, IDOK), &button);
                bAbove = line.bottom <= button.top;
            }
        }
        PauseToLook();
        PostMessageW(hBox, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    EXPECT_EQ(IDOK, ErrorBoxF("%s", "________\n________"));
    ASSERT_TRUE(watcher.Join());
    EXPECT_GT(dark, 0);
    EXPECT_TRUE(bAbove);
}

// A title bar shows nothing of a caption it has no room for: a box with a
// short text is as wide as its caption needs, with the room of the icon and
// buttons on both sides of a title that a window manager centres, and its
// button still in the middle. "二重起動" is the one-instance guard's box,
// which showed "二… 動" under a window manager.
TEST(MessageBoxWineTest, ABoxWithAShortTextIsWideEnoughForItsCaption)
{
    struct sCase {
        const char* pCaption;
        const wchar_t* pWide;
        const char* pText;
    };
    const sCase cases[] = {{"変換完了！", L"変換完了！", "完了"}, {"二重起動", L"二重起動", "既に起動しています"}};
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    for (const sCase& c : cases) {
        LONG width = 0;
        LONG buttonCentre = 0;
        LONG boxCentre = 0;
        cWindowWatcher watcher(c.pCaption, [&](HWND hBox) {
            RECT box = {};
            GetWindowRect(hBox, &box);
            width = box.right - box.left;
            boxCentre = (box.left + box.right) / 2;
            RECT button = {};
            GetWindowRect(GetDlgItem(hBox, IDOK), &button);
            buttonCentre = (button.left + button.right) / 2;
            PostMessageW(hBox, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
        EXPECT_EQ(IDOK, MessageBoxDirect(nullptr, c.pText, c.pCaption, MB_OK));
        ASSERT_TRUE(watcher.Join());

        HFONT hFont = CreateFontIndirectW(&metrics.lfCaptionFont);
        HDC hdc = GetDC(nullptr);
        HGDIOBJ hOld = SelectObject(hdc, hFont);
        SIZE text = {};
        GetTextExtentPoint32W(hdc, c.pWide, static_cast<int>(std::wcslen(c.pWide)), &text);
        SelectObject(hdc, hOld);
        ReleaseDC(nullptr, hdc);
        DeleteObject(hFont);
        EXPECT_GE(width, text.cx + 6 * GetSystemMetrics(SM_CXSIZE)) << c.pCaption;
        EXPECT_NEAR(boxCentre, buttonCentre, 3) << c.pCaption;
    }
}
