/*
 * Checks the data prompt's boxes by answering them from a second thread, since the calling thread
 * is blocked while a box is open. An answerer is therefore started before each prompt call, finds
 * the box by its caption, and is joined before its results are read.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "data/files/win32/Win32DataPrompt.h"
#include "framework/SteadyClock.h"

namespace {

// Waits for the message box with the given caption, notes its text and
// presses one of its buttons.
class cBoxAnswerer {
public:
    cBoxAnswerer(const wchar_t* szCaption, int button) : m_Caption(szCaption), m_Button(button)
    {
        m_Thread = std::thread([this] { Run(); });
    }
    // Destroying a std::thread that is still joinable would terminate the program.
    ~cBoxAnswerer() { Join(); }
    void Join()
    {
        if (m_Thread.joinable()) {
            m_Thread.join();
        }
    }

    std::wstring m_Text;
    std::atomic<bool> m_bFound{false};

private:
    void Run()
    {
        // 500 tries 20 ms apart give up after about ten seconds, leaving m_bFound false.
        for (int i = 0; i < 500 && !m_bFound; ++i) {
            HWND hBox = FindWindowW(L"#32770", m_Caption.c_str());
            if (hBox) {
                wchar_t text[256] = {};
                // 0xFFFF is the control id of a message box's text.
                GetDlgItemTextW(hBox, 0xFFFF, text, 256);
                m_Text = text;
                m_bFound = true;
                PostMessageW(hBox, WM_COMMAND, MAKEWPARAM(m_Button, BN_CLICKED), 0);
                return;
            }
            SleepMilliseconds(20);
        }
    }

    std::wstring m_Caption;
    int m_Button;
    std::thread m_Thread;
};

TEST(Win32DataPromptTest, BoxesShowJapaneseTextsAndReturnTheAnswer)
{
    cWin32DataPrompt prompt(nullptr);
    // デフォルトデータ作成の確認
    const std::wstring caption = L"\u30C7\u30D5\u30A9\u30EB\u30C8\u30C7\u30FC\u30BF\u4F5C\u6210\u306E\u78BA\u8A8D";
    for (int button : {IDYES, IDNO}) {
        cBoxAnswerer answer(caption.c_str(), button);
        EXPECT_EQ(button == IDYES, prompt.AskYesNo("データが存在しません！", "デフォルトデータ作成の確認"));
        // m_Text is a plain string, so it may be read only once the thread has ended.
        answer.Join();
        EXPECT_TRUE(answer.m_bFound);
        EXPECT_EQ(L"\u30C7\u30FC\u30BF\u304C\u5B58\u5728\u3057\u307E\u305B\u3093\uFF01", answer.m_Text);
    }
    cBoxAnswerer answer(L"\u30A8\u30E9\u30FC", IDOK);  // エラー
    prompt.ShowError("壊れています");
    answer.Join();
    EXPECT_TRUE(answer.m_bFound);
}

}  // namespace
