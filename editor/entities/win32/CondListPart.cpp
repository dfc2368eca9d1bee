/*
 * Runs a condition list on behalf of the page that owns it. The page calls Attach once its window
 * exists, fills the list with Load, hands its commands to OnCommand and collects the rows with
 * Store. KeepClipboard has to be called before the list goes, or what was copied is not shared.
 */
#include "editor/entities/win32/CondListPart.h"

#include "data/vocabulary/CondVocabulary.h"
#include "editor/entities/DataEdit.h"
#include "framework/MessageBoxes.h"

cCondListPart::cCondListPart(const sEntityParts& parts, const cNameList& subjects) : m_Parts(parts)
{
    const sCondTextNames names = parts.CondNames(subjects);
    // The names are captured by value, since the lines are written after the constructor has
    // returned.
    auto line = [names](std::string& text, int32_t, const cEdCond& cond) { text = CondText(cond, names); };
    m_List.Init.Set(kIdCondList, nullptr, &m_Conds, nullptr, line,
                    {.bExtended = true, .MaxCount = 99, .bEndLine = true});
}

void cCondListPart::Attach(cDialog* pOwner)
{
    AttachList(pOwner, m_List);
    m_List.Ctrl.SetAccelIds(kListAccelDelete1, {kListCut1, kListCopy1, kListPaste1, 0, 0, 0, kListDelete1});
    m_List.Ctrl.SetMenuIds(kListPopupDelete1,
                           {kListMenuCut1, kListMenuCopy1, kListMenuPaste1, 0, 0, 0, kListMenuDelete1});
    m_List.Ctrl.List().SetClipboard(m_Parts.Memory.CondClipboard);
}

void cCondListPart::KeepClipboard()
{
    m_Parts.Memory.CondClipboard = m_List.Ctrl.List().Clipboard();
}

void cCondListPart::Load(const cEdCondVector& conds)
{
    m_Conds.assign(conds.begin(), conds.end());
    // The conditions can be loaded before the list has a window; they then just wait in m_Conds.
    if (m_List.Ctrl.m_hWnd) {
        m_List.Ctrl.List().Refresh();
    }
}

void cCondListPart::Store(cEdCondVector& conds) const
{
    conds.clear();
    for (const cEdCond& cond : m_Conds) {
        conds.push_back(cond);
    }
}

void cCondListPart::SelectFirst()
{
    if (m_List.Ctrl.m_hWnd) {
        m_List.Ctrl.List().SetCurIndex(0, true);
    }
}

bool cCondListPart::PasteAllowed() const
{
    // One distance condition refuses the whole clipboard: with three conditions copied and one of
    // them kCondDistance, nothing is pasted. The cast is there for reading only.
    for (const cEdCond& cond : const_cast<cCtrlList<cEdCond>&>(m_List.Ctrl).List().Clipboard()) {
        if (cond.m_Kind == kCondDistance) {
            return false;
        }
    }
    return true;
}

bool cCondListPart::OnCommand(cDialog* pOwner, uint16_t id, uint16_t code, WPARAM wParam)
{
    // Tested before all else, because the list's own handlers at the end would carry out the
    // paste. Returning true keeps the refused command from going further.
    if ((id == kListPaste1 || id == kListMenuPaste1) && !PasteAllowed()) {
        ++m_Refusals;
        ErrorBoxF("「距離条件」の貼り付けはできません！");
        return true;
    }
    if (id == kIdCondList) {
        if (code == LBN_SELCHANGE) {
            m_List.Ctrl.List().ReadSelection();
        } else if (code == LBN_DBLCLK) {
            EditListRecord(m_List.Ctrl, m_Parts.Hooks.Condition, pOwner, false, false, 0);
        }
        // Any notification of the list counts as handled, also those without an effect here.
        return true;
    }
    if ((id == kIdCondInsert && code == BN_CLICKED) || (id == kListMenuInsert1 && code == 0)) {
        EditListRecord(m_List.Ctrl, m_Parts.Hooks.Condition, pOwner, true, false, 0);
        return true;
    }
    if (id == kIdCondEdit && code == BN_CLICKED) {
        EditListRecord(m_List.Ctrl, m_Parts.Hooks.Condition, pOwner, false, false, 0);
        return true;
    }
    if (id == kIdCondDelete && code == BN_CLICKED) {
        m_List.Ctrl.List().Delete(-1, true);
        return true;
    }
    return m_List.Ctrl.OnAccelCommand(wParam) || m_List.Ctrl.OnMenuCommand(wParam);
}
