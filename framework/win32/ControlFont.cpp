/*
 * Finds out by drawing whether a font's underscore is visible, and gives controls a slightly
 * taller copy of the font where it is not. UnderscoreShows makes the trial, and
 * FontShowingUnderscore grows the font step by step and remembers the outcome in a table shared
 * under a lock. ShowUnderscoresIn applies the result to the controls of a window, while
 * ShowUnderscoresInBox also makes room for the taller text. The fonts in the table are never
 * deleted, so a control may keep its handle for as long as it likes.
 */
#include "framework/win32/ControlFont.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "framework/win32/DibCanvas.h"

namespace {

constexpr int kMaxGrowth = 3;

// What makes one font another: face, height, weight, slant and character
// set. (A dialog's font goes with the dialog, and its handle may come back
// for another font.)
struct sFontKey {
    std::wstring Face;
    LONG Height, Weight;
    BYTE Italic, CharSet;
    // Fields compare in the order listed, each one deciding only when those before it are equal. A
    // field left out of either tie would make fonts that differ only there share one entry.
    bool operator<(const sFontKey& other) const
    {
        return std::tie(Face, Height, Weight, Italic, CharSet) <
               std::tie(other.Face, other.Height, other.Weight, other.Italic, other.CharSet);
    }
};

// The fonts made taller, by the font they stand for (null: none shows
// "_"); they live as long as the program, as the controls given them may.
struct sTallerFonts {
    std::mutex Lock;
    std::map<sFontKey, HFONT> Made;
};

sTallerFonts& TallerFonts()
{
    static sTallerFonts s_Fonts;
    return s_Fonts;
}

// Compares the whole class name, ignoring case, so a control registered under a name of its own is
// not matched.
bool IsNameControl(HWND hWnd)
{
    static const wchar_t* const kClasses[] = {L"Edit", L"ListBox", L"ComboBox", L"SysListView32", L"SysTreeView32"};
    wchar_t name[32] = {};
    GetClassNameW(hWnd, name, 32);
    for (const wchar_t* pClass : kClasses) {
        if (lstrcmpiW(name, pClass) == 0) {
            return true;
        }
    }
    return false;
}

int LineHeight(HWND hWnd, HFONT hFont)
{
    HDC hDc = GetDC(hWnd);
    HGDIOBJ hOld = SelectObject(hDc, hFont);
    TEXTMETRICW metrics = {};
    GetTextMetricsW(hDc, &metrics);
    SelectObject(hDc, hOld);
    ReleaseDC(hWnd, hDc);
    return metrics.tmHeight;
}

// Whether every item of a combo box fits its field in the font.
bool ItemsFit(HWND hCombo, HFONT hFont)
{
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    if (!GetComboBoxInfo(hCombo, &info)) {
        return false;
    }
    // The width of the combo box's text field, without the drop-down button.
    const int room = info.rcItem.right - info.rcItem.left;
    HDC hDc = GetDC(hCombo);
    HGDIOBJ hOld = SelectObject(hDc, hFont);
    bool bFit = true;
    const int count = static_cast<int>(SendMessageW(hCombo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count && bFit; ++i) {
        const int length = static_cast<int>(SendMessageW(hCombo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0));
        // An empty item always fits, and a negative length is an error reply.
        if (length <= 0) {
            continue;
        }
        std::wstring text(static_cast<size_t>(length) + 1, L'\0');
        SendMessageW(hCombo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
        SIZE size = {};
        GetTextExtentPoint32W(hDc, text.c_str(), length, &size);
        bFit = size.cx <= room;
    }
    SelectObject(hDc, hOld);
    ReleaseDC(hCombo, hDc);
    return bFit;
}

// Returns TRUE on every path, since FALSE would end the enumeration and leave the remaining
// controls untouched.
BOOL CALLBACK GiveFont(HWND hWnd, LPARAM)
{
    if (!IsNameControl(hWnd)) {
        return TRUE;
    }
    const auto hFont = reinterpret_cast<HFONT>(SendMessageW(hWnd, WM_GETFONT, 0, 0));
    const HFONT hTaller = hFont ? FontShowingUnderscore(hFont) : nullptr;
    // Getting the same handle back means that the font already shows the underscore or that no
    // taller one helps.
    if (!hTaller || hTaller == hFont) {
        return TRUE;
    }
    // A combo box whose items the taller font would cut keeps its field's
    // font; its list takes the taller one.
    wchar_t name[16] = {};
    GetClassNameW(hWnd, name, 16);
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    // If the combo box's details can't be read, ItemsFit answers false, but the last test fails as
    // well, and the whole control takes the taller font below.
    if (lstrcmpiW(name, L"ComboBox") == 0 && !ItemsFit(hWnd, hTaller) && GetComboBoxInfo(hWnd, &info)) {
        SendMessageW(info.hwndList, WM_SETFONT, reinterpret_cast<WPARAM>(hTaller), FALSE);
        // Index 0 sets the row height of the list; the field has index -1 and keeps its height.
        // Without this the rows would stay as high as the old font needed.
        SendMessageW(hWnd, CB_SETITEMHEIGHT, 0, LineHeight(hWnd, hTaller));
        return TRUE;
    }
    SendMessageW(hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(hTaller), TRUE);
    return TRUE;
}

// The font a pixel taller, or null when it can't be made.
HFONT Taller(HFONT hFont, int pixels)
{
    LOGFONTW font = {};
    if (GetObjectW(hFont, sizeof font, &font) != sizeof font) {
        return nullptr;
    }
    // A height of 0 asks for a default size, so adding a pixel to it would give a tiny font. The
    // real character height is measured instead: a cell of 16 with 3 of internal leading gives
    // -13.
    if (font.lfHeight == 0) {
        HDC hDc = CreateCompatibleDC(nullptr);
        HGDIOBJ hOld = SelectObject(hDc, hFont);
        TEXTMETRICW metrics = {};
        GetTextMetricsW(hDc, &metrics);
        SelectObject(hDc, hOld);
        DeleteDC(hDc);
        font.lfHeight = -(metrics.tmHeight - metrics.tmInternalLeading);
    }
    // A negative height counts the character and a positive one the whole cell, so growth has to
    // move away from zero: two pixels turn -12 into -14, and 16 into 18.
    font.lfHeight += font.lfHeight < 0 ? -pixels : pixels;
    return CreateFontIndirectW(&font);
}

}  // namespace

bool UnderscoreShows(HFONT hFont)
{
    TEXTMETRICW metrics = {};
    {
        // A canvas of one pixel is enough here, as only its device context is needed to measure
        // the font.
        cDibCanvas probe(1, 1);
        HGDIOBJ hOld = SelectObject(probe.Dc(), hFont);
        GetTextMetricsW(probe.Dc(), &metrics);
        SelectObject(probe.Dc(), hOld);
    }
    // The text starts at 4, 4, so the extra 8 leaves a margin on every side for ink outside the
    // character cell. A font 12 wide and 16 high gets a canvas of 32 by 24.
    cDibCanvas canvas(metrics.tmMaxCharWidth * 2 + 8, metrics.tmHeight + 8);
    if (!canvas.IsReady()) {
        return true;  // what can't be tried is taken to show
    }
    HGDIOBJ hOld = SelectObject(canvas.Dc(), hFont);
    SetTextColor(canvas.Dc(), RGB(0, 0, 0));
    SetBkMode(canvas.Dc(), TRANSPARENT);
    TextOutW(canvas.Dc(), 4, 4, L"_", 1);
    const uint32_t* pPixels = canvas.Pixels();
    bool bShows = false;
    for (int i = 0; i < canvas.Width() * canvas.Height() && !bShows; ++i) {
        // Any colour but white counts as ink, so the test relies on the canvas starting out white.
        // The mask drops the top byte, which is not part of the colour.
        bShows = (pPixels[i] & 0xFFFFFF) != 0xFFFFFF;
    }
    SelectObject(canvas.Dc(), hOld);
    return bShows;
}

HFONT FontShowingUnderscore(HFONT hFont)
{
    LOGFONTW font = {};
    if (GetObjectW(hFont, sizeof font, &font) != sizeof font) {
        return hFont;
    }
    const sFontKey key{font.lfFaceName, font.lfHeight, font.lfWeight, font.lfItalic, font.lfCharSet};
    sTallerFonts& fonts = TallerFonts();
    // Held through the trials too, so that two threads can't both make the same font. The mutex is
    // not recursive: nothing called below may come back into this function.
    std::lock_guard<std::mutex> lock(fonts.Lock);
    const auto found = fonts.Made.find(key);
    if (found != fonts.Made.end()) {
        // A stored null is an answer as well, and spares repeating the trials. The caller then
        // gets its own handle back, not that of an equal font seen earlier.
        return found->second ? found->second : hFont;
    }
    HFONT hShowing = nullptr;
    if (!UnderscoreShows(hFont)) {
        for (int pixels = 1; pixels <= kMaxGrowth && !hShowing; ++pixels) {
            // Each try starts from the original font, so a height of -12 is tried as -13, -14 and
            // -15.
            HFONT hTaller = Taller(hFont, pixels);
            if (hTaller && UnderscoreShows(hTaller)) {
                hShowing = hTaller;
            } else if (hTaller) {
                DeleteObject(hTaller);
            }
        }
    }
    fonts.Made[key] = hShowing;
    return hShowing ? hShowing : hFont;
}

void ShowUnderscoresIn(HWND hWindow)
{
    if (hWindow) {
        EnumChildWindows(hWindow, &GiveFont, 0);
    }
}

namespace {

// The height the text of a static control takes at its width in the font.
int TextHeight(HWND hStatic, HFONT hFont, int width)
{
    const int length = GetWindowTextLengthW(hStatic);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    GetWindowTextW(hStatic, text.data(), length + 1);
    RECT rc = {0, 0, width, 0};
    HDC hDc = GetDC(hStatic);
    HGDIOBJ hOld = SelectObject(hDc, hFont);
    // DT_CALCRECT draws nothing and only extends the rectangle's bottom to fit the wrapped lines.
    // DT_NOPREFIX measures an ampersand as an ordinary character.
    DrawTextW(hDc, text.c_str(), length, &rc, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    SelectObject(hDc, hOld);
    ReleaseDC(hStatic, hDc);
    return rc.bottom - rc.top;
}

bool HoldsUnderscore(HWND hWnd)
{
    const int length = GetWindowTextLengthW(hWnd);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    GetWindowTextW(hWnd, text.data(), length + 1);
    return text.find(L'_') != std::wstring::npos;
}

// Moves the windows of the box below a line down.
void MoveBelow(HWND hBox, int line, int dy)
{
    for (HWND hChild = GetWindow(hBox, GW_CHILD); hChild; hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        RECT rc = {};
        GetWindowRect(hChild, &rc);
        // SetWindowPos places a child in its parent's client coordinates, so the screen rectangle
        // is converted first.
        MapWindowPoints(nullptr, hBox, reinterpret_cast<POINT*>(&rc), 2);
        if (rc.top >= line) {
            SetWindowPos(hChild, nullptr, rc.left, rc.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
}

}  // namespace

void ShowUnderscoresInBox(HWND hBox)
{
    for (HWND hChild = GetWindow(hBox, GW_CHILD); hChild; hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        wchar_t name[16] = {};
        GetClassNameW(hChild, name, 16);
        if (lstrcmpiW(name, L"Static") != 0 || !HoldsUnderscore(hChild)) {
            continue;
        }
        const auto hFont = reinterpret_cast<HFONT>(SendMessageW(hChild, WM_GETFONT, 0, 0));
        const HFONT hTaller = hFont ? FontShowingUnderscore(hFont) : nullptr;
        if (!hTaller || hTaller == hFont) {
            continue;
        }
        RECT rc = {};
        GetWindowRect(hChild, &rc);
        MapWindowPoints(nullptr, hBox, reinterpret_cast<POINT*>(&rc), 2);
        // Only growth counts: text needing 28 pixels in a control 24 high gives 4, while shorter
        // text gives 0 and leaves the layout alone.
        const int dy = std::max(0, TextHeight(hChild, hTaller, rc.right - rc.left) - static_cast<int>(rc.bottom - rc.top));
        SendMessageW(hChild, WM_SETFONT, reinterpret_cast<WPARAM>(hTaller), TRUE);
        if (dy == 0) {
            continue;
        }
        // Uses the text's bottom edge from before it grows: with a bottom of 50 and a growth of 4,
        // windows starting at 50 or lower move down by 4. The box then grows by the same amount,
        // which keeps its bottom margin. Later texts are measured after these moves, so several
        // growths add up.
        MoveBelow(hBox, rc.bottom, dy);
        SetWindowPos(hChild, nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top + dy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        RECT box = {};
        GetWindowRect(hBox, &box);
        SetWindowPos(hBox, nullptr, 0, 0, box.right - box.left, box.bottom - box.top + dy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

bool ShellDialogFontShowsUnderscore()
{
    // The trial runs on the first call only, and its answer serves for the rest of the program.
    static const bool s_bShows = [] {
        HDC hScreen = GetDC(nullptr);
        // Points become pixels at the screen's resolution: 8 points at 96 dots per inch give 11,
        // negated to ask for character height.
        const int height = -MulDiv(8, hScreen ? GetDeviceCaps(hScreen, LOGPIXELSY) : 96, 72);
        if (hScreen) {
            ReleaseDC(nullptr, hScreen);
        }
        HFONT hFont = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"MS Shell Dlg");
        const bool bShows = !hFont || UnderscoreShows(hFont);
        if (hFont) {
            DeleteObject(hFont);
        }
        return bShows;
    }();
    return s_bShows;
}
