/*
 * Draws a short sample in each requested height into a memory bitmap that is thrown away, on a
 * thread that Start creates and Wait joins.
 */
#include "game/shell/win32/FontWarmUp.h"

#include <windows.h>

#include <vector>

#include "framework/win32/WideText.h"

namespace {

// Half- and full-width characters of the kinds the game's texts use.
constexpr const wchar_t kSample[] = L"0Aaあア亜ー！";

void DrawSample(const std::wstring& face, const std::vector<int>& heights)
{
    HDC hdc = CreateCompatibleDC(nullptr);
    if (!hdc) {
        return;
    }
    HBITMAP hBitmap = CreateCompatibleBitmap(hdc, 64, 64);
    HGDIOBJ oldBitmap = hBitmap ? SelectObject(hdc, hBitmap) : nullptr;
    for (int height : heights) {
        LOGFONTW lf = {};
        lf.lfHeight = height;
        lf.lfWeight = FW_NORMAL;
        lf.lfCharSet = SHIFTJIS_CHARSET;
        // copy adds no terminator; the cleared structure supplies it, as at most 31 of the 32
        // places are filled.
        face.copy(lf.lfFaceName, LF_FACESIZE - 1);
        HFONT hFont = CreateFontIndirectW(&lf);
        if (!hFont) {
            continue;
        }
        HGDIOBJ oldFont = SelectObject(hdc, hFont);
        TextOutW(hdc, 0, 0, kSample, static_cast<int>(wcslen(kSample)));
        // A font cannot be deleted properly while it is selected, so the old one goes back first.
        SelectObject(hdc, oldFont);
        DeleteObject(hFont);
    }
    if (oldBitmap) {
        SelectObject(hdc, oldBitmap);
    }
    if (hBitmap) {
        DeleteObject(hBitmap);
    }
    DeleteDC(hdc);
}

}  // namespace

void cFontWarmUp::Start(const std::string& face, std::initializer_list<int> heights)
{
    // Assigning to a thread that is still joinable would end the program.
    Wait();
    // The thread gets its own copies, as the caller's face and heights may be gone before it has
    // finished.
    m_Thread = std::thread(DrawSample, Cp932ToWide(face), std::vector<int>(heights));
}

void cFontWarmUp::Wait()
{
    if (m_Thread.joinable()) {
        m_Thread.join();
    }
}
