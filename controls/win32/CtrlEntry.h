#pragma once
// Control entries and what dialogs do with them: a dialog holds one checked
// vector of entries (a control and its set-up block) per control class,
// fills the blocks in its constructor, attaches them all when its window
// initialises, and later finds, enables or shows a control by its item id.

#include <cstdint>

#include "controls/ComboNames.h"
#include "controls/CtrlDigits.h"
#include "controls/win32/CtrlButton.h"
#include "controls/win32/CtrlCheck.h"
#include "controls/win32/CtrlCombo.h"
#include "controls/win32/CtrlEditVal.h"
#include "controls/win32/CtrlList.h"
#include "data/database/DbFileRows.h"
#include "framework/CheckedVector.h"
#include "framework/win32/CtrlText.h"
#include "framework/win32/Dialog.h"
#include "framework/win32/MciSound.h"

// A control with its set-up block; the block type is the control's Init.
template <class C, class I = typename C::Init>
struct cCtrlEntry {
    C Ctrl;
    I Init;
};

template <class C, class I = typename C::Init>
using cCtrlEntryVector = cCheckedVector<cCtrlEntry<C, I>>;

// Appends a control to the dialog's control list (which never owns it).
inline void PushCtrlPtr(cDialog* pDialog, cCtrl* pCtrl)
{
    pDialog->AddCtrl(pCtrl);
}

// Attaches every entry in vector order and lists it with the dialog; the
// vector must not change size afterwards. Returns the number of entries.
template <class C, class I>
int32_t AttachAll(cDialog* pDialog, cCtrlEntryVector<C, I>& entries)
{
    for (cCtrlEntry<C, I>& entry : entries) {
        entry.Ctrl.Attach(pDialog, entry.Init);
        PushCtrlPtr(pDialog, &entry.Ctrl);
    }
    return static_cast<int32_t>(entries.size());
}

template <class T>
int32_t AttachEditVals(cDialog* pDialog, cCtrlEntryVector<cCtrlEditVal<T>>& entries)
{
    return AttachAll(pDialog, entries);
}

inline int32_t AttachSliders(cDialog* pDialog, cCtrlEntryVector<cCtrlSlider>& entries)
{
    return AttachAll(pDialog, entries);
}

inline int32_t AttachTexts(cDialog* pDialog, cCtrlEntryVector<cCtrlText>& entries)
{
    return AttachAll(pDialog, entries);
}

template <class T>
int32_t AttachCombos(cDialog* pDialog, cCtrlEntryVector<cCtrlCombo<T>>& entries)
{
    return AttachAll(pDialog, entries);
}

// Check boxes of every value type (int, char, unsigned char).
template <class T>
int32_t AttachChecks(cDialog* pDialog, cCtrlEntryVector<cCtrlCheck<T>>& entries)
{
    return AttachAll(pDialog, entries);
}

// Push buttons of both kinds.
template <class C>
int32_t AttachButtons(cDialog* pDialog, cCtrlEntryVector<C, cCtrlButtonInit>& entries)
{
    return AttachAll(pDialog, entries);
}

inline int32_t AttachBitmaps(cDialog* pDialog, cCtrlEntryVector<cCtrlBitmap>& entries)
{
    return AttachAll(pDialog, entries);
}

// One list (a single control, not a vector).
template <class T>
void AttachList(cDialog* pDialog, cCtrlEntry<cCtrlList<T>>& entry)
{
    entry.Ctrl.Attach(pDialog, entry.Init);
    PushCtrlPtr(pDialog, &entry.Ctrl);
}

// Binds a list again (to the records of another element, say) after its
// dialog has listed it: its subclassing and its place in the control list
// stay, everything else is taken afresh from its block.
template <class T>
void AttachListOnly(cDialog* pDialog, cCtrlEntry<cCtrlList<T>>& entry)
{
    entry.Ctrl.Attach(pDialog, entry.Init);
}

// A missing id is a programming error of the dialog: reported (only while
// the error log is on) and the editor's main window is closed.
void ReportMissingCtrl(uint16_t id);

// The control of the first entry with that id, or null.
template <class C, class I>
C* FindCtrlById(cCtrlEntryVector<C, I>& entries, uint16_t id)
{
    for (cCtrlEntry<C, I>& entry : entries) {
        if (entry.Ctrl.m_Id == id) {
            return &entry.Ctrl;
        }
    }
    ReportMissingCtrl(id);
    return nullptr;
}

template <class C, class I>
int EnableCtrlById(cCtrlEntryVector<C, I>& entries, uint16_t id, bool bEnable)
{
    C* pCtrl = FindCtrlById(entries, id);
    return pCtrl ? pCtrl->Enable(bEnable) : 0;
}

template <class C, class I>
void ShowCtrlById(cCtrlEntryVector<C, I>& entries, uint16_t id, bool bShow)
{
    if (C* pCtrl = FindCtrlById(entries, id)) {
        pCtrl->Show(bShow);
    }
}

// Fills a combo with one text per row of list from row 1 ("<three-digit
// number> <name>": the common variables' names, blocks, items) through out,
// which the dialog keeps while the combo shows it.
template <class T, class V>
void SetComboNames(cCtrlEntryVector<cCtrlCombo<T>>& entries, uint16_t id, std::vector<std::string>& out,
                   const V& list)
{
    MakeNumberedNames1(out, list);
    if (cCtrlCombo<T>* pCombo = FindCtrlById(entries, id)) {
        pCombo->SetItemVector(&out);
    }
}

// Where a sound combo's choice is heard: the editor's sound device and the
// database's sound rows.
struct sSoundPreview {
    cMciSound* pDevice = nullptr;
    int32_t DeviceIndex = 0;
    const cCheckedVector<cDbSound>* pSounds = nullptr;
};

// Plays the sound row of value on the device, with a box naming the file
// and why when it cannot play or the game would not (PreviewSoundFile); 1
// when a sound was started, 0 for the "なし" row and rows the table does
// not have.
int PreviewSound(HWND hNotify, int32_t value, const sSoundPreview& preview);

template <class T>
int PreviewSoundById(HWND hNotify, cCtrlEntryVector<cCtrlCombo<T>>& entries, uint16_t id,
                     const sSoundPreview& preview)
{
    cCtrlCombo<T>* pCombo = FindCtrlById(entries, id);
    return pCombo ? PreviewSound(hNotify, static_cast<int32_t>(pCombo->GetData()), preview) : 0;
}

// "No.%d" into a label.
void SetNumberText(cCtrl& label, int32_t number);

