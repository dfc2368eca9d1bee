#pragma once
// What a record list needs of its list box: the list-box messages it sends
// (LB_...), and the beep with which it refuses an edit. The Windows view
// sends them to a real list box; tests give a list box of their own.

#include <cstdint>
#include <string>

class iListBox {
public:
    virtual void ResetContent() = 0;
    virtual void AddString(const std::string& text) = 0;
    virtual int32_t GetCount() const = 0;
    // Single selection.
    virtual int32_t GetCurSel() const = 0;
    virtual void SetCurSel(int32_t line) = 0;
    // Extended selection.
    virtual bool GetSel(int32_t line) const = 0;
    virtual void SetSel(bool bSelect, int32_t line) = 0;
    virtual int32_t GetCaretIndex() const = 0;
    virtual void SetCaretIndex(int32_t line) = 0;
    virtual int32_t GetAnchorIndex() const = 0;
    virtual void SetAnchorIndex(int32_t line) = 0;
    // Both.
    virtual int32_t GetTopIndex() const = 0;
    virtual void SetTopIndex(int32_t line) = 0;
    virtual void SetRedraw(bool bOn) = 0;
    // The refusal of an edit (MessageBeep with MB_OK).
    virtual void Beep() = 0;

protected:
    ~iListBox() = default;
};
