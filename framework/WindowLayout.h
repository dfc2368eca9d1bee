#pragma once
// Window size arithmetic of the editor's windows: the client area holds the
// toolbar rows, the view, the page scroll bars and the status bar; the
// window adds caption, frame, window scroll bars and menu. Style bits and
// metrics have the values of the Windows API.

#include <cstdint>

constexpr uint32_t kWsCaptionMask = 0x00C00000;  // WS_CAPTION (either bit)
constexpr uint32_t kWsDlgFrame = 0x00400000;
constexpr uint32_t kWsThickFrame = 0x00040000;
constexpr uint32_t kWsHScroll = 0x00100000;
constexpr uint32_t kWsVScroll = 0x00200000;
constexpr uint32_t kWsDisabled = 0x08000000;

constexpr int32_t kPageBarH = 1;  // page scroll-bar flags
constexpr int32_t kPageBarV = 2;

struct sSize {
    int32_t Width = 0;
    int32_t Height = 0;
};

struct sRect32 {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
};

// The system metrics the arithmetic needs (GetSystemMetrics).
struct sLayoutMetrics {
    int32_t CxVScroll = 0;
    int32_t CyHScroll = 0;
    int32_t CyCaption = 0;
    int32_t CxFrame = 0;
    int32_t CyFrame = 0;
    int32_t CxDlgFrame = 0;
    int32_t CyDlgFrame = 0;
    int32_t CyMenu = 0;
};

// Process-wide: toolbar row height and status-bar height in pixels, set by
// the editor at start-up before any window is laid out.
void SetBarMetrics(int32_t toolbarRowHeight, int32_t statusBarHeight);
int32_t ToolbarRowHeight();
int32_t StatusBarHeight();

// What a window asks of its layout: the wanted view size and its tracking
// limits, and what the client area holds besides the view.
struct sLayoutInit {
    sSize View;
    sSize MinView;
    sSize MaxView;
    uint32_t Style = 0;       // the window's style bits
    bool bMenu = false;
    int32_t ToolbarRows = 0;
    int32_t StatusKind = 0;   // 1 or 2: a status bar
    int32_t Stored = 0;
    int32_t PageBars = 0;     // kPageBarH | kPageBarV
};

class cWindowLayout {
public:
    // The toolbar rows, status bar and page bars are added to the view to
    // make the client size.
    void SetLayout(const sLayoutMetrics& m, const sLayoutInit& init);
    // Frame metrics, window size and view size from the client size and style.
    void CalcWindowRect(const sLayoutMetrics& m);

    int32_t ToolbarHeight() const { return m_ToolbarRows * ToolbarRowHeight(); }
    bool HasPageBar(int32_t flag) const { return (m_PageBars & flag) != 0; }

    sSize m_InitClient;
    sSize m_Client;
    sSize m_MinClient;
    sSize m_MaxClient;
    sSize m_WindowSize;
    sSize m_View;
    int32_t m_PageX = 0;
    int32_t m_PageY = 0;
    sRect32 m_Frame;  // additions of caption, frame, bars and menu on each side

    int32_t m_Width = 0;
    int32_t m_Height = 0;
    int32_t m_MinWidth = 0;
    int32_t m_MinHeight = 0;
    int32_t m_MaxWidth = 0;
    int32_t m_MaxHeight = 0;
    uint32_t m_Style = 0;
    bool m_bMenu = false;
    int32_t m_ToolbarRows = 0;
    int32_t m_StatusKind = 0;
    int32_t m_Stored = 0;
    int32_t m_PageBars = 0;
};

// A window position kept inside the work area: a negative coordinate becomes
// 0, and a window reaching the right or bottom edge is pulled back inside.
void ClampToWorkArea(int32_t& x, int32_t& y, const sSize& window, const sRect32& workArea);

// The position of a window placed by an owner window: the owner's top-left,
// or with bCentre the window centred on the owner's client size.
void PlaceByOwner(int32_t& x, int32_t& y, int32_t ownerX, int32_t ownerY, const sSize& ownerClient,
                  const sSize& client, bool bCentre);
