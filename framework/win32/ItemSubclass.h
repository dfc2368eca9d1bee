#pragma once
// A control's own window procedure on its item window: the control is kept
// as a window property of the item, what the control passes on goes to the
// item's previous procedure, and both are put back when the item is
// destroyed or the control goes first.

#include <windows.h>

class cItemSubclass {
public:
    explicit cItemSubclass(const wchar_t* pProperty) : m_pProperty(pProperty) {}

    // Once per item: a control attached again keeps its first installation.
    void Install(HWND hWnd, void* pOwner, WNDPROC proc);
    // Puts the previous procedure back while the item still names pOwner.
    void Remove(HWND hWnd, const void* pOwner);
    bool IsInstalled() const { return m_PrevProc != nullptr; }
    WNDPROC Previous() const { return m_PrevProc; }

private:
    const wchar_t* m_pProperty;
    WNDPROC m_PrevProc = nullptr;
};
