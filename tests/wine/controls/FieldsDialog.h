#pragma once
// A dialog with one control of each simple kind bound to a record of its
// own: combo boxes by offset, by conversion table and by a name list, check
// boxes of three value types, a text edit, push buttons of both kinds and
// two pictures. OK stores the controls; Cancel stores nothing.

#include "controls/win32/CtrlEntry.h"
#include "ControlsTestIds.h"

struct sFields {
    char Kind = 1;
    short Speed = 10;
    int Sound = 0;
    char Flag3 = 0;
    int Flag = 0;
    unsigned char UFlag = 0;
    std::string Name;
};

class cFieldsDialog : public cDialog {
public:
    cFieldsDialog(cApp* pApp, sFields* pFields, const cCheckedVector<cDbSound>* pSounds);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

    HWND Item(int id) const { return GetDlgItem(m_hWnd, id); }

    sFields* m_pFields;
    sFields m_Edit;  // what the controls show; the record gets it on OK
    const cCheckedVector<cDbSound>* m_pSounds;
    std::vector<std::string> m_SoundNames;
    std::vector<short> m_SpeedTable = {10, 20, 30};
    sSoundPreview m_Preview;
    int m_Previews = 0;  // sounds started by the preview button

    cCtrlEntryVector<cCtrlCombo<char>> m_CharCombos;
    cCtrlEntryVector<cCtrlCombo<short>> m_ShortCombos;
    cCtrlEntryVector<cCtrlCombo<int>> m_IntCombos;
    cCtrlEntryVector<cCtrlCheck<char>> m_CharChecks;
    cCtrlEntryVector<cCtrlCheck<int>> m_IntChecks;
    cCtrlEntryVector<cCtrlCheck<unsigned char>> m_UCharChecks;
    cCtrlEntryVector<cCtrlText> m_Texts;
    cCtrlEntryVector<cCtrlButton> m_Buttons;
    cCtrlEntryVector<cCtrlPlainButton> m_PlainButtons;
    cCtrlEntryVector<cCtrlBitmap> m_Bitmaps;
};
