#pragma once
// The record list control (kind 8): a list box of a dialog bound to a
// vector of records through the portable list model (controls/
// RecordListModel.h). This side sends the model's list-box messages to the
// real list box, keeps the list box's top line when it scrolls, turns the
// list's command ids, keys and right clicks into the model's operations,
// and runs the child dialogs that edit one record.

#include <functional>
#include <new>
#include <vector>

#include "controls/EditContext.h"
#include "controls/ListCommands.h"
#include "controls/RecordListModel.h"
#include "framework/DeleteAndNull.h"
#include "framework/DialogRules.h"
#include "framework/MessageBoxes.h"
#include "framework/win32/App.h"
#include "framework/win32/Ctrl.h"
#include "framework/win32/Dialog.h"
#include "framework/win32/ItemSubclass.h"

inline constexpr wchar_t kListProperty[] = L"CTRL_LIST_CLASS";

// Hide modes of the child dialogs: the application's other windows hidden
// or disabled while the dialog runs.
constexpr int32_t kChildHideOthers = 1;
constexpr int32_t kChildDisableOthers = 2;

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

    // The standard command set of a mode (0 clear, 1 delete) and type (1 to
    // 4): the accelerator table, registered with the parent window for this
    // list box, and the pop-up menu. 1 when the tables have both id sets.
    int SetupCommands(uint16_t accelTable, uint16_t menu, int32_t mode, int32_t type);
    int SetAccelTable(uint16_t table, int32_t mode, int32_t type);
    int SetPopupMenu(uint16_t menu, int32_t mode, int32_t type);
    // Explicit ids (slot order cut, copy, paste, append, insert, clear,
    // delete; 0 switches a slot off), with their table or menu.
    void SetAccelIds(uint16_t table, const sListCmdIds& ids);
    void SetMenuIds(uint16_t menu, const sListCmdIds& ids);
    // The ids alone, in slot order: the accelerator ids, the menu ids.
    void SetCmdIds(const sListCmdIds& accelIds) { m_AccelIds = accelIds; }
    void SetMenuCmdIds(const sListCmdIds& menuIds) { m_MenuIds = menuIds; }
    const sListCmdIds& AccelIds() const { return m_AccelIds; }
    const sListCmdIds& MenuIds() const { return m_MenuIds; }
    // The first sub-menu of the list's menu; null before set-up.
    HMENU PopupMenuHandle() const { return m_hPopup; }
    // The resources the set-up asked for; 0 before.
    uint16_t AccelTableId() const { return m_AccelTableId; }
    uint16_t PopupMenuId() const { return m_PopupMenuId; }

    // In a modal dialog: the focused list sends the command of the key to
    // its parent window (one command at most).
    void OnKeyDown(WPARAM key, LPARAM keyData, int32_t bControl) override;
    // The command in wParam, when it is one of the list's own and its list
    // box has the focus: 1 when the operation ran and succeeded.
    int OnAccelCommand(WPARAM wParam);
    int OnMenuCommand(WPARAM wParam);
    // A right click at a screen point: the list takes the focus, the line
    // under it becomes current and the owner is told of the selection
    // change as after a left click; 1 when a line was hit.
    int SelectAtPoint(POINT screenPoint);

protected:
    // Binds the list box: no sorting, and the list's window procedure
    // installed once however often the list is attached.
    void AttachBox(cWindow* pParent, uint16_t id);
    int RunCommand(const sListCmdIds& ids, WPARAM wParam);
    // Runs a child dialog made by make: the other windows hidden or
    // disabled meanwhile (hide mode), the object kept in the holder while
    // it runs. Its end code; 0 when it could not be made.
    int RunChildDialog(cDialog*& pHolder, cApp* pApp, int32_t hideMode, const std::function<cDialog*()>& make);

    cListBoxView m_Box;

private:
    static LRESULT CALLBACK ListProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
    // The table goes to the parent window's accelerators, tied to this
    // list box.
    void RegisterAccelerators(uint16_t table);
    void LoadPopupMenu(uint16_t menu);

    cItemSubclass m_Subclass{kListProperty};
    sListCmdIds m_AccelIds = kDefaultAccelIds;
    sListCmdIds m_MenuIds = kDefaultMenuIds;
    HMENU m_hMenu = nullptr;   // the loaded menu resource, owned
    HMENU m_hPopup = nullptr;  // its first sub-menu
    uint16_t m_AccelTableId = 0;
    uint16_t m_PopupMenuId = 0;
};

// A right click of an owner window at a screen point, offered to its lists
// in the owner's order: the first list that takes it shows its pop-up menu
// (owned by the owner, whose command handling then gets the choice); no
// further list is asked. True when a list took it.
bool OfferRightClick(cWindow& owner, POINT screenPoint, const std::vector<cListCtrlBase*>& lists);

// A holder of a child dialog (one per kind of child dialog of its owner)
// holds the dialog object while it runs and is null otherwise.
template <class D>
void SafeDeleteDialog(D*& pDialog)
{
    DeleteAndNull(pDialog);
}

// Lets go of the dialog object without deleting it.
template <class D>
void ClearPtr(D*& pDialog)
{
    pDialog = nullptr;
}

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

    // A child dialog of class D on the current record, constructed as
    // D(template, parent, application, placement control or null, centre):
    // placed centred on this list when bCentre is set. Its end code, or 0
    // when there is no current record.
    template <class D>
    int OpenEditDialog(cDialog*& pHolder, uint16_t templateId, cApp* pApp, int32_t hideMode, bool bCentre)
    {
        return m_Model.EditWith([&] { return RunPlain<D>(pHolder, templateId, pApp, hideMode, bCentre); });
    }
    template <class D>
    int EditByDialog(cDialog*& pHolder, uint16_t templateId, cApp* pApp, int32_t hideMode, bool bCentre)
    {
        return OpenEditDialog<D>(pHolder, templateId, pApp, hideMode, bCentre);
    }
    // A default record before the current line, edited in the dialog: kept
    // (1) when confirmed, removed again (0) when not; 1 without a dialog
    // when the list is full.
    template <class D>
    int InsertByDialog(cDialog*& pHolder, uint16_t templateId, cApp* pApp, int32_t hideMode, bool bCentre)
    {
        return m_Model.InsertWith([&] { return RunPlain<D>(pHolder, templateId, pApp, hideMode, bCentre); });
    }

    // The form with an edit context, constructed as D(template, parent,
    // context, application, placement control or null, centre). The
    // placement control is pPlace when given, else this list when bCentre
    // is set.
    template <class D>
    int OpenEditDialog(cDialog*& pHolder, uint16_t templateId, sEditContext* pContext, cApp* pApp,
                       int32_t hideMode, bool bCentre, cCtrl* pPlace)
    {
        return m_Model.EditWith(
            [&] { return RunWithContext<D>(pHolder, templateId, pContext, pApp, hideMode, bCentre, pPlace); });
    }
    template <class D>
    int EditByDialog(cDialog*& pHolder, uint16_t templateId, sEditContext* pContext, cApp* pApp,
                     int32_t hideMode, bool bCentre, cCtrl* pPlace)
    {
        return OpenEditDialog<D>(pHolder, templateId, pContext, pApp, hideMode, bCentre, pPlace);
    }

    // The owners' paths with an edit context (the record's address exists
    // only once it is inserted): editing the current record, and inserting
    // a default record before the current line (when bNeedsLine, only while
    // a line is selected) that the dialog then edits, kept when confirmed
    // and removed again when not. ownerFlag goes to the context for the
    // condition chooser. The dialog's end code; 0 when nothing opened.
    template <class D>
    int OwnerEditByDialog(cDialog*& pHolder, uint16_t templateId, int32_t ownerFlag, cApp* pApp, int32_t hideMode,
                          bool bCentre, cCtrl* pPlace)
    {
        sEditContext context;
        context.pRecord = m_Model.CurrentRecord();
        context.OwnerFlag = ownerFlag;
        return OpenEditDialog<D>(pHolder, templateId, &context, pApp, hideMode, bCentre, pPlace);
    }
    template <class D>
    int OwnerInsertByDialog(cDialog*& pHolder, uint16_t templateId, int32_t ownerFlag, cApp* pApp,
                            int32_t hideMode, bool bCentre, cCtrl* pPlace, bool bNeedsLine)
    {
        sEditContext context;
        context.bNew = true;
        context.OwnerFlag = ownerFlag;
        return m_Model.InsertWithOwner(
            [&] {
                context.pRecord = m_Model.CurrentRecord();
                return RunWithContext<D>(pHolder, templateId, &context, pApp, hideMode, bCentre, pPlace);
            },
            bNeedsLine);
    }

    void SelectNext(bool bFetch) { m_Model.SelectNext(bFetch); }

private:
    template <class D>
    int RunPlain(cDialog*& pHolder, uint16_t templateId, cApp* pApp, int32_t hideMode, bool bCentre)
    {
        return RunChildDialog(pHolder, pApp, hideMode, [&]() -> cDialog* {
            return new (std::nothrow) D(templateId, m_pParent, pApp, bCentre ? this : nullptr, bCentre);
        });
    }
    template <class D>
    int RunWithContext(cDialog*& pHolder, uint16_t templateId, sEditContext* pContext, cApp* pApp,
                       int32_t hideMode, bool bCentre, cCtrl* pPlace)
    {
        cCtrl* pAt = pPlace ? pPlace : (bCentre ? this : nullptr);
        return RunChildDialog(pHolder, pApp, hideMode, [&]() -> cDialog* {
            return new (std::nothrow) D(templateId, m_pParent, pContext, pApp, pAt, bCentre);
        });
    }

    cRecordListModel<T> m_Model;
};
