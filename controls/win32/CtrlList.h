#pragma once
// The record list control (kind 8): a list box of a dialog bound to a
// vector of records through the portable list model (controls/
// RecordListModel.h). This side sends the model's list-box messages to the
// real list box and keeps the list box's top line when it scrolls.

#include "controls/RecordListModel.h"
#include "framework/DialogRules.h"
#include "framework/win32/Ctrl.h"
#include "framework/win32/ItemSubclass.h"

inline constexpr wchar_t kListProperty[] = L"CTRL_LIST_CLASS";

// The list-box messages of the model, sent to a list box window.
class cListBoxView : public iListBox {
public:
    HWND m_hWnd = nullptr;

    void ResetContent() override;
    void AddString(const std::string& text) override;
    int32_t GetCount() const override;
    int32_t GetCurSel() const override;
    void SetCurSel(int32_t line) override;
    bool GetSel(int32_t line) const override;
    void SetSel(bool bSelect, int32_t line) override;
    int32_t GetCaretIndex() const override;
    void SetCaretIndex(int32_t line) override;
    int32_t GetAnchorIndex() const override;
    void SetAnchorIndex(int32_t line) override;
    int32_t GetTopIndex() const override;
    void SetTopIndex(int32_t line) override;
    void SetRedraw(bool bOn) override;
    void Beep() override;

private:
    LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const;
};

// The window side of every record list, whatever its record type.
class cListCtrlBase : public cCtrl {
public:
    cListCtrlBase() : cCtrl(kCtrlList) {}
    ~cListCtrlBase() override;

    virtual cListModel& Model() = 0;

    void DataToCtrl() override { Model().DataToCtrl(); }
    void CtrlToData() override { Model().CtrlToData(); }
    void SyncSelection() override { Model().SyncSelection(); }
    void OnKillFocus() override { Model().OnKillFocus(); }

protected:
    // Binds the list box: no sorting, and the list's window procedure
    // installed once however often the list is attached.
    void AttachBox(cWindow* pParent, uint16_t id);

    cListBoxView m_Box;

private:
    static LRESULT CALLBACK ListProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);

    cItemSubclass m_Subclass{kListProperty};
};

template <class T>
class cCtrlList : public cListCtrlBase {
public:
    using Init = cCtrlListInit<T>;

    void Attach(cWindow* pParent, const Init& init)
    {
        AttachBox(pParent, init.Id);
        m_Model.Attach(&m_Box, init);
    }

    cListModel& Model() override { return m_Model; }
    cRecordListModel<T>& List() { return m_Model; }

private:
    cRecordListModel<T> m_Model;
};
