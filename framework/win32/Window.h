#pragma once
// The base of every window object of the editor: turns the window procedure
// into virtual handlers, sizes the window from a wanted view size plus
// toolbar rows, status bar, page bars and frame, places it in the work area,
// keeps its mouse state, and hosts a toolbar with tooltips and accelerator
// tables.

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/MouseState.h"
#include "framework/WindowLayout.h"
#include "framework/win32/GdiSurface.h"

class cApp;

constexpr int32_t kWindowKindPage = 2;  // a page of a property sheet
constexpr int32_t kNoPosition = -1000;

struct sAccelEntry {
    HACCEL hAccel;
    HWND hFocus;  // the window that must have the focus for the table
};

// A toolbar button: image index in its strip (ignored for separators),
// command id, state and style (TBSTATE_/BTNS_), tooltip text (CP932).
struct sToolButton {
    int32_t Image;
    int32_t Command;
    BYTE State;
    BYTE Style;
    const char* Tip;
};

// The system metrics of the layout arithmetic.
sLayoutMetrics SystemLayoutMetrics();

// Registers the common control classes (toolbar, status bar, tooltips,
// spin buttons, property sheets) once per process.
void EnsureCommonControls();

// The module instance of the program's windows: the main window's, or the
// executable's while there is none.
HINSTANCE MainInstance();

// The desktop's work area (the screen less the task bars).
sRect32 WorkArea();
// A window reaching past the work area is moved back inside it.
void KeepInWorkArea(HWND hWnd);

class cWindow {
public:
    cWindow();
    cWindow(int32_t x, int32_t y);
    cWindow(cWindow* pOwner, bool bCentre);
    // Placed by a control of another window (its item window).
    cWindow(HWND hPlaceOwner, bool bCentre);
    virtual ~cWindow();

    void Init();
    void SetTemplate(uint16_t templateId, HWND hParent, cApp* pApp);
    void AttachParent(uint16_t templateId, cWindow* pParent, cApp* pApp);

    void SetLayout(const sLayoutInit& init);
    void CalcWindowRect();
    void RefreshStyle();
    void AddStyle(DWORD bits);
    void RemoveStyle(DWORD bits);
    void Enable(bool bEnable);
    void Show(bool bShow);
    // Shown without taking the activation from the window the user works
    // in (a tool window beside it); every activation costs the display a
    // round trip.
    void ShowInactive(bool bShow);
    void GetPos(int32_t& x, int32_t& y) const;
    bool GetClientRect(RECT& rect) const;
    void SetClientSize(int32_t width, int32_t height);
    void Move(int32_t x, int32_t y);
    void Place();
    void OnGetMinMaxInfo(MINMAXINFO* pInfo) const;
    int UpdateMousePos(bool bForce, uint32_t flags);
    int IsRightClick();
    void PopupMenu(HMENU hMenu);

    // Creates the toolbar and status bar that the layout asks for.
    void CreateBars();
    void AddToolButtons(const sToolButton* pButtons, int32_t count);
    void AddToolBitmapButtons(const sToolButton* pButtons, int32_t count, const std::string& bitmapFile);
    void AddToolTip(int32_t buttonIndex, const char* text);
    void AddAccelerators(HWND hFocus, uint16_t tableId);

    // The two drawing surfaces of a window with a view: an off-screen
    // surface of the given size to draw into, and the view window's own
    // device context to show it in. 1/0.
    int CreateViewSurfaces(HWND hView, int32_t width, int32_t height);
    // Shows the top-left width x height of the off-screen surface.
    void PresentView(int32_t width, int32_t height);

    virtual void OnCommand(WPARAM, LPARAM) {}
    virtual void OnMouseMove(WPARAM, LPARAM) {}
    virtual void OnLButtonDown(WPARAM, LPARAM) {}
    virtual void OnRButtonDown(WPARAM, LPARAM) {}
    virtual void OnLButtonDblClk(WPARAM, LPARAM) {}
    virtual void OnRButtonDblClk(WPARAM, LPARAM) {}
    virtual void OnLButtonUp(WPARAM, LPARAM) {}
    virtual void OnRButtonUp(WPARAM, LPARAM) {}
    virtual INT_PTR DlgProc(HWND, UINT, WPARAM, LPARAM) { return 0; }
    virtual INT_PTR OnMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
    virtual void SyncLists() {}
    virtual void Draw() {}

    HWND m_hWnd = nullptr;
    int32_t m_Kind = 0;
    HINSTANCE m_hInstance = nullptr;
    uint16_t m_TemplateId = 0;
    HWND m_hParent = nullptr;
    HWND m_hSheet = nullptr;
    cApp* m_pApp = nullptr;
    int32_t m_PosX = 0;
    int32_t m_PosY = 0;
    cWindowLayout m_Layout;
    cMouseState m_Mouse;
    cMouseState m_InitMouse;
    POINT m_MenuPos = {};
    bool m_bRightArmed = false;
    HWND m_hToolBar = nullptr;
    HWND m_hStatusBar = nullptr;
    HMENU m_hMenu = nullptr;
    std::vector<sAccelEntry> m_Accels;
    HWND m_hToolTip = nullptr;  // one tooltip window holds every button's tip
    bool m_bCommandBusy = false;
    std::string m_Name;
    bool m_bTrace = false;
    bool m_bReady = false;
    int32_t m_InitX = kNoPosition;
    int32_t m_InitY = kNoPosition;
    cWindow* m_pCentreOwner = nullptr;
    HWND m_hPlaceOwner = nullptr;
    bool m_bCentre = false;
    cGdiSurface m_ViewSurface;
    cGdiSurface m_WindowSurface;

private:
    // When the buttons are read: as they stood when the input of the
    // message being handled came (the thread's key state), or as they are
    // now (the live state: the idle tick's reads, between messages).
    enum class eButtonsAt { Message, Now };
    int UpdateMouse(bool bForce, uint32_t flags, eButtonsAt at);
    void AddButtons(const sToolButton* pButtons, int32_t count, int32_t firstImage);
    void OnSize();
};

// A top-level window of the editor, created from its own window class.
class cTopWnd : public cWindow {
public:
    using cWindow::cWindow;
    // Creates the window with the layout's window size at (x, y), or at the
    // platform's default place when x is kNoPosition. Null on failure.
    HWND CreateTop(const std::string& title, int32_t x, int32_t y);
    virtual void OnCreate(WPARAM, LPARAM) {}
    INT_PTR OnMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    // The top window's procedure: cTopWnd::OnMessage, then the default.
    static LRESULT CALLBACK TopWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
};
