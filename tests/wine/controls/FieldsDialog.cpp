/*
 * Binds simple controls to the fields of m_Edit, a copy of the caller's record. The constructor
 * describes the bindings, and OnInitDialog attaches them to the windows and fills them. Nothing is
 * read back while the user works: OK has the controls write into m_Edit and then copies it to the
 * caller, while Cancel ends without either step.
 */
#include "FieldsDialog.h"

namespace {

const char* const kKinds[] = {"A", "B", "C", ""};
const char* const kSpeeds[] = {"遅い", "普通", "速い", ""};

}  // namespace

cFieldsDialog::cFieldsDialog(cApp* pApp, sFields* pFields, const cCheckedVector<cDbSound>* pSounds)
    : cDialog(kFieldsTemplate, nullptr, 0, pApp), m_pFields(pFields), m_Edit(*pFields), m_pSounds(pSounds)
{
    m_CharCombos.resize(1);
    // The offset of 1 maps the value 1 to the first item, so a field of 2 shows B.
    m_CharCombos[0].Init.Set(kKindComboId, &m_Edit.Kind, kKinds, nullptr, 1, nullptr);
    m_ShortCombos.resize(1);
    // The table turns item numbers into values: item 1 stands for 20.
    m_ShortCombos[0].Init.Set(kSpeedComboId, &m_Edit.Speed, kSpeeds, nullptr, 0, &m_SpeedTable);
    MakeNumberedNames(m_SoundNames, *pSounds, "なし", 0, 2, 0);
    m_IntCombos.resize(1);
    m_IntCombos[0].Init.Set(kSoundComboId, &m_Edit.Sound, nullptr, &m_SoundNames, 0, nullptr);
    m_CharChecks.resize(1);
    m_CharChecks[0].Init.Set(kFlag3CheckId, &m_Edit.Flag3);
    m_IntChecks.resize(1);
    m_IntChecks[0].Init.Set(kFlagCheckId, &m_Edit.Flag);
    m_UCharChecks.resize(1);
    m_UCharChecks[0].Init.Set(kUFlagCheckId, &m_Edit.UFlag);
    m_Texts.resize(1);
    m_Texts[0].Init.Set(kNameTextId, &m_Edit.Name, 8, true);
    m_Buttons.resize(1);
    m_Buttons[0].Init.Set(kPreviewButtonId);
    m_PlainButtons.resize(1);
    m_PlainButtons[0].Init.Set(kOtherButtonId);
    m_Bitmaps.resize(2);
    m_Bitmaps[0].Init.Set(kIconPictureId, 32, 32);
    m_Bitmaps[1].Init.Set(kViewPictureId, 0, 0);
    m_Preview.pSounds = pSounds;
}

void cFieldsDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    AttachCombos(this, m_CharCombos);
    AttachCombos(this, m_ShortCombos);
    AttachCombos(this, m_IntCombos);
    AttachChecks(this, m_CharChecks);
    AttachChecks(this, m_IntChecks);
    AttachChecks(this, m_UCharChecks);
    AttachTexts(this, m_Texts);
    AttachButtons(this, m_Buttons);
    AttachButtons(this, m_PlainButtons);
    AttachBitmaps(this, m_Bitmaps);
    UpdateControls();
    m_bReady = true;
}

void cFieldsDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    const uint16_t id = LOWORD(wParam);
    // Changes in combo boxes and edits need no handling here, since the fields are read on OK.
    if (HIWORD(wParam) != BN_CLICKED) {
        return;
    }
    if (id == kPreviewButtonId) {
        // The preview takes the item now chosen in the combo box, not the stored field.
        m_Previews += PreviewSoundById(m_hWnd, m_IntCombos, kSoundComboId, m_Preview);
    } else if (id == kIdOkButton) {
        // Must come before the copy, or the caller would get the values the dialog was opened
        // with.
        StoreControls();
        *m_pFields = m_Edit;
        End(IDOK);
    } else if (id == kIdCancelButton) {
        End(0);
    }
}
