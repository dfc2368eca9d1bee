#pragma once
// A page of the database window: the cycle every table page shares (its
// record list over a working copy with 新規, クリア and データ数, the edit
// target the controls show, the commit after every change of a control, the
// file picker) and the hooks through which each page adds its own controls
// and rules.

#include <windows.h>

#include <cstdint>
#include <vector>

#include "controls/win32/CtrlEntry.h"
#include "controls/win32/Prompts.h"
#include "editor/database/DbTablePage.h"
#include "editor/database/win32/PanelDialog.h"
#include "framework/DialogRules.h"

class cDatabaseSheet;

class cDbPage : public cPanelDialog, public iDbPageCommit {
public:
    cDbPage(const sDbPageSpec& spec, cDatabaseSheet& sheet, cWindow* pParent, cApp* pApp);

    // The page's own drawing in the idle redraw (step 1: the previews move
    // on one tick).
    virtual void DrawPage(int32_t) {}
    bool IsShown() const { return m_bShown; }

    const sDbPageSpec& m_Spec;
    cDatabaseSheet& m_Sheet;

protected:
    INT_PTR DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    // The page's own rules, after every command and at initialisation.
    virtual void UpdateCtrls() {}
    // A command that is not one of the table page's own; true when handled.
    virtual bool OnPageCommand(uint16_t, uint16_t) { return false; }
    // The page's rules after the controls showed a newly loaded target,
    // whichever way it came: a click, 新規, クリア, データ数, a list command.
    virtual void OnTargetLoaded() {}
    // Fields of the page (not of the target) follow the target.
    virtual void TargetToPage() {}
    virtual void PageToTarget() {}
    // After every handled message.
    virtual void AfterMessage() {}
    // The record lists a right click is offered to, the record list first.
    virtual std::vector<cListCtrlBase*> RightClickLists() = 0;
    // The lists of the target's own rows (an effect's frames): another
    // record's rows whenever the target is loaded anew.
    virtual std::vector<cListCtrlBase*> ChildLists() { return {}; }
    virtual void OnDestroyPage() {}

    // "参照" of a path: the page's picker, the relative path into the edit.
    bool BrowseInto(uint16_t textId, const sDbFilePicker& picker);

    bool m_bShown = false;
};

template <class T>
class cDbTablePage : public cDbPage {
public:
    using ItemText = typename cCtrlListInit<T>::ItemText;

    cDbTablePage(eDbPage page, cCheckedVector<T>& table, cDatabaseSheet& sheet, cWindow* pParent, cApp* pApp,
                 ItemText text = &RowNameText<T>)
        : cDbPage(DbPageSpec(page), sheet, pParent, pApp), m_Data(table, m_Spec, text)
    {
        m_List.Init = m_Data.m_ListInit;
    }

    eDbCommit Commit() override
    {
        m_Data.Commit(List().List(), m_hWnd != nullptr);
        return eDbCommit::Stored;
    }
    cCtrlList<T>& List() { return m_List.Ctrl; }
    const cCtrlEntry<cCtrlList<T>>& ListEntry() const { return m_List; }
    T& Target() { return m_Data.m_Target; }

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        cDbPage::OnInitDialog(wParam, lParam);
        HideBasePicture();
        AttachList(this, m_List);
        AttachOwnLists();
        AttachPanel();
        List().SetupCommands(kListAccelClear1, kListPopupClear1, kCmdModeClear, 1);
        LoadCurrent();
        List().List().SetCurIndex(0, true);
        TargetToPage();
        UpdateControls();
        UpdateCtrls();
        m_bShown = true;
        m_bReady = true;  // a right click on the page counts from now on
        AfterInit();
    }

    void OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        cDbPage::OnCommand(wParam, lParam);
        const uint16_t id = LOWORD(wParam);
        const uint16_t code = HIWORD(wParam);
        const bool bClick = code == BN_CLICKED;
        cRecordListModel<T>& list = List().List();
        if (bClick && id == kIdDbNew) {
            Loaded(list.Append());
        } else if (bClick && id == kIdDbClear) {
            Loaded(list.ClearData());
        } else if (id == m_Spec.ListId && code == LBN_SELCHANGE) {
            list.ReadSelection();
            Loaded(1);
        } else if (bClick && id == kIdDbCount) {
            Loaded(PromptCount());
        } else if (bClick && id == kIdDbBrowse && m_Spec.pPicker) {
            BrowseInto(kIdDbPath, *m_Spec.pPicker);
        } else {
            OnPageCommand(id, code);
        }
        if (List().OnAccelCommand(wParam) || List().OnMenuCommand(wParam)) {
            Loaded(1);
        }
        if (m_bShown) {
            UpdateRecordCtrls();
            if (LOWORD(GetCommandCtrlId(wParam))) {
                CommitControls();
            }
        }
        SyncLists();
        AfterCommand();
        if (IsEditNotification(code)) {
            TellSheetChanged(*this);
        }
    }

protected:
    // The working-copy row of the current row (the first shown row when
    // none is current, a blank record on the end line) into the edit
    // target; on PSN_SETACTIVE.
    void LoadCurrent()
    {
        cRecordListModel<T>& list = List().List();
        const int32_t line = list.GetCurSel();
        if (line >= 0 && list.IsEndLine(line)) {
            Target() = T();
            return;
        }
        int32_t index = list.GetCurIndex();
        if (!m_Data.m_Working.IsValidIndex(index)) {
            index = m_Spec.Hidden;
        }
        if (m_Data.m_Working.IsValidIndex(index)) {
            Target() = m_Data.m_Working.At(index);
        }
    }
    // Every control shows the target again (the record list keeps its
    // working copy).
    void ShowTarget()
    {
        TargetToPage();
        RefreshControlsExcept(&List());
    }
    bool HasRecord() { return List().List().GetCurIndex() >= 0; }
    // The page's own rules are those of a record: none run on the end line.
    void UpdateRecordCtrls()
    {
        if (HasRecord()) {
            UpdateCtrls();
        }
    }
    // The controls into the target, the target into its row.
    void CommitControls()
    {
        StoreNonListControls();
        PageToTarget();
        List().List().CommitCurrent();
    }
    virtual void AttachOwnLists() {}
    virtual void AfterInit() {}
    virtual void AfterCommand() {}

    INT_PTR DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        if (msg == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == PSN_SETACTIVE && m_bShown) {
            LoadCurrent();
            HoldFields(!HasRecord(), List(), &IsTableListButton);
            ShowTarget();
            UpdateRecordCtrls();
        }
        return cDbPage::DlgProc(hWnd, msg, wParam, lParam);
    }

    cDbTableData<T> m_Data;
    cCtrlEntry<cCtrlList<T>> m_List;

private:
    // The target was loaded anew: the page shows it, a record with the
    // page's rules for it, the end line's blank record with the fields held.
    void Loaded(int bChanged)
    {
        if (!bChanged) {
            return;
        }
        for (cListCtrlBase* pChild : ChildLists()) {
            pChild->Model().SetCurIndex(0, false);
        }
        const bool bRecord = HasRecord();
        HoldFields(!bRecord, List(), &IsTableListButton);
        ShowTarget();
        if (bRecord) {
            OnTargetLoaded();
        }
    }
    int PromptCount()
    {
        int32_t count = List().List().ShownRecords();
        cCtrl* pButton = m_PanelCtrls.Ctrl(kIdDbCount);
        if (PromptValue(this, m_pApp, &count, 1, m_Spec.MaxRows, "データ数", sPromptPlace::By(pButton, false)) !=
            IDOK) {
            return 0;
        }
        return List().List().SetCount(count);
    }
};
