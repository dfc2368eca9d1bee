#pragma once
// The base of the pages of the block, character and item data editors: a
// work record that every control is bound to, the inheritance source and
// entry combos, one check box "継承→" per property group of the page with
// the controls it disables, the browse buttons with the entry number, and
// the property sheet notifications (the first page commits on Apply).

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <commctrl.h>
#include <prsht.h>

#include "controls/win32/CtrlEntry.h"
#include "editor/entities/DataEdit.h"
#include "data/vocabulary/FlowVocabulary.h"
#include "editor/entities/PageRules.h"
#include "editor/entities/win32/EntityParts.h"
#include "editor/database/win32/GraphicChooser.h"
#include "framework/DialogRules.h"
#include "framework/win32/PropSheet.h"

template <class R>
class cEntitySheet;

template <class R>
class cEntityPage : public cDialog {
public:
    cEntityPage(uint16_t templateId, cWindow* pParent, cApp* pApp, cEntitySheet<R>* pSheet,
                const std::vector<sInheritGroup>& groups, bool bFirst)
        : cDialog(templateId, pParent, kWindowKindPage, pApp), m_pSheet(pSheet), m_Groups(groups), m_bFirst(bFirst)
    {
    }

    // The record the controls edit.
    R m_Work;

    // The page's property groups, one check box "継承→" each.
    const std::vector<sInheritGroup>& Groups() const { return m_Groups; }

    // The controls into the work record.
    void Store()
    {
        StoreControls();
        StoreInheritBoxes(m_Work, m_Groups, m_Flags);
        StoreLists();
    }

    // The work record into the controls, with the enabling that follows.
    void LoadControls()
    {
        const bool bWasLoading = m_bLoading;
        m_bLoading = true;
        for (size_t i = 0; i < m_Flags.size(); ++i) {
            m_Flags[i] = m_Work.m_bbInherit[i];
        }
        LoadLists();
        FillParentEntries();
        ShowRecord();
        ShowNumber();
        Draw();
        m_bLoading = bWasLoading;
    }

    INT_PTR DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        if (msg == WM_NOTIFY) {
            const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
            // OK or Cancel closes the sheet; the application destroys it
            // when its loop takes the next message, so one is sent at once.
            if (pHeader && pHeader->hwndFrom == m_hSheet && m_bFirst &&
                (pHeader->code == PSN_RESET ||
                 (pHeader->code == PSN_APPLY && reinterpret_cast<const PSHNOTIFY*>(lParam)->lParam))) {
                PostMessageW(hWnd, WM_NULL, 0, 0);
            }
            if (pHeader && pHeader->hwndFrom == m_hSheet && OnSheetNotify(pHeader->code)) {
                SetWindowLongPtrW(hWnd, DWLP_MSGRESULT, PSNRET_NOERROR);
                return TRUE;
            }
        }
        if (msg == WM_DESTROY) {
            OnDestroyPage();
        }
        const INT_PTR result = cDialog::DlgProc(hWnd, msg, wParam, lParam);
        if (msg == WM_DRAWITEM && m_bReady) {
            Draw();  // the pictures are owner-drawn: shown again whenever they are painted
        }
        if (m_bReady && m_hWnd && msg != WM_DESTROY && msg != WM_NCDESTROY && IsRightClick()) {
            OfferRightClick(*this, m_MenuPos, RightClickLists());
        }
        return result;
    }

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        cDialog::OnInitDialog(wParam, lParam);
        AttachControls();
        const int32_t context = m_pSheet->Session().Context();
        if (m_bFirst) {
            m_KindTexts = InheritKindTexts(context);
            if (auto* pKind = FindCtrlById(m_CharCombos, kIdInheritKind)) {
                pKind->SetItemVector(&m_KindTexts);
            }
            if (context == kEditCommonPalette || context == kEditDefault) {
                EnableId(kIdInheritKind, false);
                EnableId(kIdInheritEntry, false);
            }
        }
        const bool bBrowse = m_pSheet->Session().IsBrowsing();
        for (uint16_t id : {kIdBrowseBack, kIdBrowseNext, kIdEntryNumber}) {
            if (HWND hItem = GetDlgItem(m_hWnd, id)) {
                ShowWindow(hItem, bBrowse ? SW_SHOW : SW_HIDE);
            }
        }
        m_bReady = true;
        LoadControls();
        m_bJustMade = true;
    }

    void OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        cDialog::OnCommand(wParam, lParam);
        if (!m_bReady) {
            return;
        }
        const uint16_t id = LOWORD(wParam);
        const uint16_t code = HIWORD(wParam);
        bool bChanged = true;
        if (id == kIdInheritKind && code == CBN_SELCHANGE) {
            OnInheritKind();
        } else if (id == kIdInheritEntry && code == CBN_SELCHANGE) {
            ApplyInheritance();
        } else if ((id == kIdBrowseBack || id == kIdBrowseNext) && code == BN_CLICKED) {
            m_pSheet->Browse(*this, id == kIdBrowseBack ? -1 : 1);
        } else if (const sInheritGroup* pGroup = GroupOfCheck(id); pGroup && code == BN_CLICKED) {
            m_Flags[static_cast<size_t>(pGroup->Flag)] = IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED ? 1 : 0;
            ApplyInheritance();
        } else {
            bChanged = OnPageCommand(id, code);
        }
        // Showing the record sets the edits' texts, whose change notices
        // are no edit of the user's.
        if (bChanged && !m_bLoading && IsEditNotification(code) && m_hSheet) {
            SendMessageW(m_hSheet, PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
        }
        // The dialog base stopped every list's drawing for the command.
        SyncLists();
    }

    // Enables or disables the control of an id, whatever its class.
    void EnableId(uint16_t id, bool bEnable)
    {
        for (cCtrl* pCtrl : m_Ctrls) {
            if (pCtrl->m_Id == id) {
                pCtrl->Enable(bEnable);
                return;
            }
        }
        if (HWND hItem = GetDlgItem(m_hWnd, id)) {
            EnableWindow(hItem, bEnable);
        }
    }

    bool IsInherited(int32_t flag) const
    {
        return m_Work.m_InheritKind != 0 && flag >= 0 && static_cast<size_t>(flag) < m_Flags.size() &&
               m_Flags[static_cast<size_t>(flag)] != 0;
    }

    // Runs the handlers of the page's own controls, as after loading.
    virtual void RunHandlers() {}

    // The work record shown with the enabling and ranges that follow from
    // it. The values are shown twice: the ranges of the record shown before
    // would clamp them the first time. The rules enable the controls as
    // they stand, none held for a list's end line: a page that holds them
    // holds them again as it shows that line.
    void ShowRecord()
    {
        ReleaseFields();
        UpdateControls();
        ApplyInheritEnabling();
        RunHandlers();
        UpdateControls();
    }

protected:
    // Binds the page's own controls (the vectors below) to m_Work.
    virtual void AttachControls() = 0;
    // A command of the page's own controls; false when nothing changed.
    virtual bool OnPageCommand(uint16_t id, uint16_t code) = 0;
    // The page's record lists to and from the work record.
    virtual void StoreLists() {}
    virtual void LoadLists() {}
    // A browse step was made: the per-entry state starts afresh.
    virtual void OnBrowsed() {}
    virtual void OnDestroyPage() {}
    // The page's record lists a right click is offered to, in order.
    virtual std::vector<cListCtrlBase*> RightClickLists() { return {}; }

    // The inheritance combos and check boxes, for the page's constructor.
    void BindInheritance()
    {
        if (m_bFirst) {
            m_CharCombos.push_back({});
            m_CharCombos.back().Init.Set(kIdInheritKind, reinterpret_cast<char*>(&m_Work.m_InheritKind), nullptr,
                                         &m_KindTexts, 0, nullptr);
            m_ShortCombos.push_back({});
            m_ShortCombos.back().Init.Set(kIdInheritEntry, &m_Work.m_InheritIndex, nullptr, &m_ParentNames, 1,
                                          nullptr);
        }
        for (const sInheritGroup& g : m_Groups) {
            m_Checks.push_back({});
            m_Checks.back().Init.Set(g.CheckId, &m_Flags[static_cast<size_t>(g.Flag)]);
        }
        for (uint16_t id : {kIdBrowseBack, kIdBrowseNext, kIdEntryNumber}) {
            m_Buttons.push_back({});
            m_Buttons.back().Init.Set(id);
        }
    }

    // Set-up blocks, for the pages' constructors.
    static char* Byte(uint8_t* pField) { return reinterpret_cast<char*>(pField); }
    void AddCombo(uint16_t id, char* pField, const char* const* items, int32_t offset = 0)
    {
        m_CharCombos.push_back({});
        m_CharCombos.back().Init.Set(id, pField, items, nullptr, offset, nullptr);
    }
    void AddNameCombo(uint16_t id, short* pField, const std::vector<std::string>* pNames, int32_t offset)
    {
        m_ShortCombos.push_back({});
        m_ShortCombos.back().Init.Set(id, pField, nullptr, pNames, offset, nullptr);
    }
    void AddCheck(uint16_t id, uint8_t* pField)
    {
        m_Checks.push_back({});
        m_Checks.back().Init.Set(id, pField);
    }
    template <class T>
    static void AddEdit(cCtrlEntryVector<cCtrlEditVal<T>>& edits, uint16_t id, T* pField, T min, T max, uint16_t spin)
    {
        edits.push_back({});
        edits.back().Init.Set(id, pField, min, max, spin, 1);
    }
    void AddButtons(std::initializer_list<uint16_t> ids)
    {
        for (uint16_t id : ids) {
            m_Buttons.push_back({});
            m_Buttons.back().Init.Set(id);
        }
    }
    void AddPictures(std::initializer_list<uint16_t> ids)
    {
        for (uint16_t id : ids) {
            m_Bitmaps.push_back({});
            m_Bitmaps.back().Init.Set(id, 32, 32);
        }
    }
    // The name and the appearance conditions' judge type, latch and
    // buttons.
    void BindAppearance()
    {
        m_Texts.push_back({});
        m_Texts.back().Init.Set(kIdEntryName, &m_Work.m_Name.Edit(), 20, false);
        AddCombo(kIdCondJudge, Byte(&m_Work.m_CondJudge), CondJudgeNames.Names());
        AddCheck(kIdCondLatch, &m_Work.m_CondLatch);
        AddButtons({kIdCondInsert, kIdCondEdit, kIdCondDelete});
    }
    // The look: graphic kind, number, frame (or frame shift), "一覧",
    // transparency, mark display, number and "一覧".
    void BindLook(int16_t R::*frame)
    {
        AddCombo(kIdGraphicKind, Byte(&m_Work.m_GraphicKind), GraphicKindTexts());
        AddCombo(kIdTransparent, Byte(&m_Work.m_Transparent), OffOnTexts());
        AddCombo(kIdMarkMode, Byte(&m_Work.m_MarkMode), MarkModeTexts());
        AddEdit<short>(m_ShortEdits, kIdGraphicNo, &m_Work.m_GraphicNo, 1, kMaxGraphicNo, kIdGraphicNoSpin);
        AddEdit<short>(m_ShortEdits, kIdFrame, &(m_Work.*frame), -999, 999, kIdFrameSpin);
        AddEdit<short>(m_ShortEdits, kIdMarkNo, &m_Work.m_MarkNo, 0, kMaxGraphicNo, kIdMarkNoSpin);
        AddButtons({kIdGraphicList, kIdMarkList});
    }

    void AttachAllControls()
    {
        AttachCombos(this, m_CharCombos);
        AttachCombos(this, m_ShortCombos);
        AttachChecks(this, m_Checks);
        AttachTexts(this, m_Texts);
        AttachEditVals(this, m_CharEdits);
        AttachEditVals(this, m_ShortEdits);
        AttachEditVals(this, m_IntEdits);
        AttachButtons(this, m_Buttons);
        AttachBitmaps(this, m_Bitmaps);
    }

    void ShowNumber()
    {
        if (m_pSheet->Session().IsBrowsing()) {
            if (cCtrlButton* pLabel = FindCtrlById(m_Buttons, kIdEntryNumber)) {
                SetNumberText(*pLabel, m_pSheet->Session().Index());
            }
        }
    }

    // The names of the parent palette's entries 1 ... n - 1 in the entry
    // combo.
    void FillParentEntries()
    {
        if (!m_bFirst) {
            return;
        }
        sStageDocument& doc = m_pSheet->Document();
        const auto& list = m_Work.m_InheritKind == kInheritStage ? sEntityKind<R>::StageList(doc.Stage)
                                                                 : sEntityKind<R>::CommonList(doc.Palette);
        SetComboNames(m_ShortCombos, kIdInheritEntry, m_ParentNames, list);
    }

    void ApplyInheritEnabling()
    {
        std::vector<uint8_t> flags(m_Flags.begin(), m_Flags.end());
        const int32_t parent = m_Work.m_InheritKind;
        for (const auto& [id, bEnabled] : InheritEnabling(m_Groups, parent, flags)) {
            if (id == kIdInheritEntry && !m_bFirst) {
                continue;
            }
            const bool bFixed = id == kIdInheritEntry && (m_pSheet->Session().Context() == kEditCommonPalette ||
                                                          m_pSheet->Session().Context() == kEditDefault);
            EnableId(id, bEnabled && !bFixed);
        }
        ApplyRules();
    }

    // What the page's own settings allow beyond inheritance: controls it
    // disables after the inheritance enabling.
    virtual void ApplyRules() {}

    // The parent kind was chosen: no parent clears the flags of the whole
    // record; a parent offers its palette's entries.
    void OnInheritKind()
    {
        StoreControls();
        if (m_Work.m_InheritKind == kInheritNone) {
            m_Work.m_bbInherit.assign(m_Work.m_bbInherit.size(), 0);
            std::fill(m_Flags.begin(), m_Flags.end(), 0);
            // The check boxes show the cleared flags before the store that
            // follows reads them back.
            UpdateControls();
        } else if (m_Work.m_InheritIndex < 1) {
            m_Work.m_InheritIndex = 1;
        }
        FillParentEntries();
        ApplyInheritance();
    }

    // The flagged groups taken from the parent into the work record, which
    // every control of the page then shows, its lists too.
    void ApplyInheritance()
    {
        Store();
        ApplyPageInheritance(m_Work, m_Groups, m_Flags);
        LoadControls();
    }

    const sInheritGroup* GroupOfCheck(uint16_t id) const
    {
        for (const sInheritGroup& g : m_Groups) {
            if (g.CheckId == id) {
                return &g;
            }
        }
        return nullptr;
    }

    bool OnSheetNotify(UINT code)
    {
        switch (code) {
        case PSN_APPLY:
            if (m_bFirst) {
                m_pSheet->OnApply();
            }
            return true;
        case PSN_RESET:
            if (m_bFirst) {
                m_pSheet->OnCancel();
            }
            return true;
        case PSN_KILLACTIVE:
            Store();
            m_pSheet->SyncPages(*this);
            return true;
        case PSN_SETACTIVE:
            // A page just made shows its record already.
            if (!m_bJustMade) {
                LoadControls();
            }
            m_bJustMade = false;
            return true;
        default:
            return false;
        }
    }

    // The look of the pages that show one: graphic kind, number, frame
    // (frame shift with bShift), "一覧"; mark display, number, "一覧". The
    // ranges follow the kind shown, a parent's too (whose values they would
    // clamp otherwise); the enabling is left alone while the group (flag)
    // is taken from the parent.
    void ShowGraphicKind(int32_t flag, bool bShift)
    {
        auto* pKind = FindCtrlById(m_CharCombos, kIdGraphicKind);
        const int32_t kind = pKind ? pKind->GetData() : 0;
        const cDatabase& db = m_pSheet->Parts().Editor.Project.m_Database;
        const int32_t bitmaps = static_cast<int32_t>(db.m_cgBmpCharaExc.size());
        const sGraphicRanges ranges = bShift ? CharaGraphicRanges(kind, bitmaps) : GraphicRanges(kind, bitmaps);
        if (auto* pNumber = FindCtrlById(m_ShortEdits, kIdGraphicNo)) {
            pNumber->SetRange(ranges.NumberMin, ranges.NumberMax);
        }
        if (auto* pFrame = FindCtrlById(m_ShortEdits, kIdFrame)) {
            pFrame->SetRange(ranges.FrameMin, ranges.FrameMax);
        }
        if (!IsInherited(flag)) {
            EnableId(kIdFrame, ranges.bFrame);
            EnableId(kIdGraphicList, ranges.bChooser);
        }
        Draw();
    }

    void ShowMarkMode(int32_t flag)
    {
        if (IsInherited(flag)) {
            return;
        }
        auto* pMode = FindCtrlById(m_CharCombos, kIdMarkMode);
        const bool bShown = pMode && pMode->GetData() != 0;
        EnableId(kIdMarkNo, bShown);
        EnableId(kIdMarkList, bShown);
        Draw();
    }

    // The graphic chooser of the kind shown, or of the marks; the chosen
    // cell goes into the number's edit.
    void ChooseGraphic(bool bMark)
    {
        int32_t cell = 0;
        INT_PTR result = 0;
        const sEditorParts& parts = m_pSheet->Parts().Editor;
        if (bMark) {
            result = RunGraphicChooser(&cell, 4, this, parts, FindCtrlById(m_Buttons, kIdMarkList));
        } else {
            auto* pKind = FindCtrlById(m_CharCombos, kIdGraphicKind);
            result = ChooseGraphicOfType(&cell, pKind ? pKind->GetData() : 0, this, parts,
                                         FindCtrlById(m_Buttons, kIdGraphicList));
        }
        if (result == IDOK) {
            if (auto* pEdit = FindCtrlById(m_ShortEdits, bMark ? kIdMarkNo : kIdGraphicNo)) {
                pEdit->SetValue(static_cast<short>(cell));
            }
            Draw();
        }
    }

    // The look as the controls show it, into look (frame: the record's
    // frame or frame shift member).
    void LookFromControls(R& look, int16_t R::*frame)
    {
        if (auto* p = FindCtrlById(m_CharCombos, kIdGraphicKind)) {
            look.m_GraphicKind = static_cast<uint8_t>(p->GetData());
        }
        if (auto* p = FindCtrlById(m_CharCombos, kIdMarkMode)) {
            look.m_MarkMode = static_cast<uint8_t>(p->GetData());
        }
        if (auto* p = FindCtrlById(m_ShortEdits, kIdGraphicNo)) {
            look.m_GraphicNo = p->ReadText();
        }
        if (auto* p = FindCtrlById(m_ShortEdits, kIdFrame)) {
            look.*frame = p->ReadText();
        }
        if (auto* p = FindCtrlById(m_ShortEdits, kIdMarkNo)) {
            look.m_MarkNo = p->ReadText();
        }
    }

    // Every picture of the page cleared and showing the record's look.
    using DrawLookFn = void (*)(cGdiSurface& surface, const cEditorImages& images, int32_t x, int32_t y,
                                const R& record, bool bHalf);
    void DrawPictures(const R& look, DrawLookFn draw)
    {
        if (!m_bReady) {
            return;
        }
        for (cCtrlEntry<cCtrlBitmap>& picture : m_Bitmaps) {
            cGdiSurface& surface = picture.Ctrl.m_Surface;
            if (surface.Dc()) {
                surface.Fill(RGB(0, 0, 0));
                draw(surface, m_pSheet->Parts().Editor.Images, 0, 0, look, false);
                picture.Ctrl.Present();
            }
        }
    }

    // A command of the look's controls; false when it was none of theirs.
    bool OnLookCommand(uint16_t id, uint16_t code, int32_t graphicFlag, int32_t markFlag, bool bShift)
    {
        if (id == kIdGraphicKind && code == CBN_SELCHANGE) {
            ShowGraphicKind(graphicFlag, bShift);
        } else if (id == kIdMarkMode && code == CBN_SELCHANGE) {
            ShowMarkMode(markFlag);
        } else if ((id == kIdGraphicList || id == kIdMarkList) && code == BN_CLICKED) {
            ChooseGraphic(id == kIdMarkList);
        } else if ((id == kIdGraphicNo || id == kIdFrame || id == kIdMarkNo) && code == EN_CHANGE) {
            Draw();
        } else {
            return false;
        }
        return true;
    }

    friend class cEntitySheet<R>;

    cEntitySheet<R>* m_pSheet;
    const std::vector<sInheritGroup>& m_Groups;
    bool m_bFirst;
    bool m_bLoading = false;  // the record is being shown
    bool m_bJustMade = false;  // made and not yet shown by the sheet
    cInheritBoxes m_Flags{};
    std::vector<std::string> m_KindTexts;
    std::vector<std::string> m_ParentNames;

    cCtrlEntryVector<cCtrlCombo<char>> m_CharCombos;
    cCtrlEntryVector<cCtrlCombo<short>> m_ShortCombos;
    cCtrlEntryVector<cCtrlCheck<unsigned char>> m_Checks;
    cCtrlEntryVector<cCtrlText> m_Texts;
    cCtrlEntryVector<cCtrlEditVal<char>> m_CharEdits;
    cCtrlEntryVector<cCtrlEditVal<short>> m_ShortEdits;
    cCtrlEntryVector<cCtrlEditVal<int>> m_IntEdits;
    cCtrlEntryVector<cCtrlButton> m_Buttons;
    cCtrlEntryVector<cCtrlBitmap> m_Bitmaps;
};
