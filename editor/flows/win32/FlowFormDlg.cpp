/*
 * Turns a form's control descriptions into Windows controls and is the view and the set of
 * services that the form works through. The constructor makes one typed entry per description and
 * records in m_Refs where it is; OnInitDialog attaches the entries and then starts the form. After
 * that, commands go to the form's OnNotify or OnButton, which read and change controls by id. OK
 * runs CanStore, StoreControls and AfterStore in that order, while cancelling skips them.
 * m_bInitialised is true from the end of Init to BeforeEnd, and outside that span the form gets
 * neither notifications nor drawing.
 */
#include "editor/flows/win32/FlowFormDlg.h"

#include <algorithm>
#include <limits>

#include "controls/win32/Prompts.h"
#include "data/database/Database.h"
#include "data/expression/ExprChecker.h"
#include "data/files/win32/Win32DataPrompt.h"
#include "editor/flows/FlowsIds.h"
#include "editor/stage/EditorImages.h"
#include "framework/MessageBoxes.h"
#include "framework/win32/WideText.h"

namespace {

constexpr int32_t kGraphicRows = 15;

// A value for an edit of type T: within the type, converted.
template <class T>
T ValueOf(double value)
{
    // lowest() is used because min() of double is its smallest positive number. Clamping comes
    // before the conversion: 999999 for an int16_t edit becomes 32767, and -5 for a uint8_t one
    // becomes 0.
    const double lowest = static_cast<double>(std::numeric_limits<T>::lowest());
    const double highest = static_cast<double>(std::numeric_limits<T>::max());
    return ToValueType<T>(std::clamp(value, lowest, highest));
}

const cGdiSurface* EditorImage(const cEditorImages* pImages, int32_t index)
{
    // Null stands for no image set as well as for an index outside it, so callers need one test.
    return pImages && index >= 0 && index < kEditorImageCount ? &(*pImages)[index] : nullptr;
}

}  // namespace

// The template id is read for the base class before the form is moved. Members are initialised in
// their declared order, so m_pDatabase must stay declared before m_pForm, or it would read from an
// emptied pointer.
cFlowFormDlg::cFlowFormDlg(std::unique_ptr<cFlowForm> pForm, const sFlowWindows& windows, cWindow* pParent,
                           cApp* pApp, cCtrl* pOwnerCtrl)
    : cDialog(pForm->TemplateId(), pParent, 1, pApp, pOwnerCtrl, true),
      m_Windows(windows),
      m_pDatabase(pForm->Env().pDatabase),
      m_pForm(std::move(pForm))
{
    m_pForm->SetServices(this);
    for (const sFormCtrl& spec : m_pForm->Ctrls()) {
        AddEntry(spec);
    }
}

cFlowFormDlg::~cFlowFormDlg() = default;

// Returns an index and not a reference, since the index stays right when the vector grows.
template <class E>
static size_t Push(E& entries)
{
    entries.emplace_back();
    return entries.size() - 1;
}

// An edit of type T on the form control's field, its range and step within the type.
template <class T>
static size_t PushEdit(cCtrlEntryVector<cCtrlEditVal<T>>& entries, const sFormCtrl& s)
{
    const size_t index = Push(entries);
    // Field.p is untyped, so the cast relies on Field.Type naming the field's real type; a wrong
    // one would misread the field or write past it.
    entries[index].Init.Set(s.Id, static_cast<T*>(s.Field.p), ValueOf<T>(s.Min), ValueOf<T>(s.Max), s.BuddyId,
                            ValueOf<T>(s.Step));
    return index;
}

template <class T>
static size_t PushCombo(cCtrlEntryVector<cCtrlCombo<T>>& entries, const sFormCtrl& s)
{
    const size_t index = Push(entries);
    entries[index].Init.Set(s.Id, static_cast<T*>(s.Field.p), s.pItems, s.pList, s.Offset, nullptr);
    return index;
}

template <class T>
static size_t PushCheck(cCtrlEntryVector<cCtrlCheck<T>>& entries, const sFormCtrl& s)
{
    const size_t index = Push(entries);
    entries[index].Init.Set(s.Id, static_cast<T*>(s.Field.p));
    return index;
}

size_t cFlowFormDlg::AddEdit(const sFormCtrl& s)
{
    switch (s.Field.Type) {
    case eFieldType::I8: return PushEdit(m_EditsI8, s);
    case eFieldType::U8: return PushEdit(m_EditsU8, s);
    case eFieldType::I16: return PushEdit(m_EditsI16, s);
    case eFieldType::I32: return PushEdit(m_EditsI32, s);
    default: {
        const size_t index = Push(m_EditsF64);
        m_EditsF64[index].Init.Set(s.Id, static_cast<double*>(s.Field.p), s.Min, s.Max, s.BuddyId, s.Step);
        return index;
    }
    }
}

size_t cFlowFormDlg::AddCombo(const sFormCtrl& s)
{
    switch (s.Field.Type) {
    case eFieldType::I8: return PushCombo(m_CombosI8, s);
    case eFieldType::U8: return PushCombo(m_CombosU8, s);
    case eFieldType::I16: return PushCombo(m_CombosI16, s);
    // The fallback is int32_t here, not double as for edits; WithCombo must choose in the same
    // way, or an index would point into the wrong vector.
    default: return PushCombo(m_CombosI32, s);
    }
}

size_t cFlowFormDlg::AddText(const sFormCtrl& s)
{
    const size_t index = Push(m_Texts);
    const sTextLimits limits = TextLimitsOf(s);
    cCtrlTextInit& init = m_Texts[index].Init;
    init.Id = s.Id;
    init.pText = static_cast<std::string*>(s.Field.p);
    init.TotalLimit = limits.TotalLimit;
    init.LineLimit = limits.LineLimit;
    init.LineCountLimit = limits.LineCountLimit;
    init.bDoubleAsOne = limits.bDoubleAsOne;
    return index;
}

void cFlowFormDlg::AddEntry(const sFormCtrl& s)
{
    size_t index = 0;
    switch (s.Kind) {
    case eFormCtrl::Edit: index = AddEdit(s); break;
    case eFormCtrl::Combo: index = AddCombo(s); break;
    case eFormCtrl::Check:
        index = s.Field.Type == eFieldType::U8 ? PushCheck(m_ChecksU8, s) : PushCheck(m_ChecksI32, s);
        break;
    case eFormCtrl::Text: index = AddText(s); break;
    case eFormCtrl::Slider:
        index = Push(m_Sliders);
        m_Sliders[index].Init.Set(s.Id, static_cast<int32_t*>(s.Field.p), static_cast<int32_t>(s.Min),
                                  static_cast<int32_t>(s.Max), static_cast<int32_t>(s.Step), s.LineSize, s.BuddyId);
        break;
    case eFormCtrl::Picture:
        index = Push(m_Bitmaps);
        m_Bitmaps[index].Init.Set(s.Id, s.Width, s.Height);
        break;
    case eFormCtrl::Button:
    // Buttons and labels share one vector. The kind kept in m_Refs tells them apart, so that a
    // label never gets OnButton.
    case eFormCtrl::Label:
        index = Push(m_Buttons);
        m_Buttons[index].Init.Set(s.Id);
        break;
    }
    m_Refs[s.Id] = {s.Kind, s.Field.Type, index};
}

void cFlowFormDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    if (HWND hDecoration = GetDlgItem(m_hWnd, kIdFlowDecoration)) {
        ShowWindow(hDecoration, SW_HIDE);
    }
    AttachEditVals(this, m_EditsI8);
    AttachEditVals(this, m_EditsU8);
    AttachEditVals(this, m_EditsI16);
    AttachEditVals(this, m_EditsI32);
    AttachEditVals(this, m_EditsF64);
    AttachCombos(this, m_CombosI8);
    AttachCombos(this, m_CombosU8);
    AttachCombos(this, m_CombosI16);
    AttachCombos(this, m_CombosI32);
    AttachChecks(this, m_ChecksU8);
    AttachChecks(this, m_ChecksI32);
    AttachTexts(this, m_Texts);
    AttachSliders(this, m_Sliders);
    AttachButtons(this, m_Buttons);
    AttachBitmaps(this, m_Bitmaps);
    // The map is built after the attaching above, so it has the controls added there; Enable, Show
    // and SetLabel find them through it.
    m_ById.clear();
    for (cCtrl* pCtrl : m_Ctrls) {
        m_ById.emplace(pCtrl->m_Id, pCtrl);
    }
    UpdateControls();
    const std::string caption = m_pForm->Caption();
    if (!caption.empty()) {
        SetCaption(caption);
    }
    m_pForm->Init(*this);
    // Set after Init so that notifications caused by its own changes do not come back to the form
    // through OnCommand.
    m_bInitialised = true;
    Draw();
}

void cFlowFormDlg::EndWith(INT_PTR result)
{
    // BeforeEnd runs while the controls still exist. With the flag cleared, a message that arrives
    // during End neither draws nor reaches OnNotify.
    m_pForm->BeforeEnd();
    m_bInitialised = false;
    End(result);
}

void cFlowFormDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    const uint16_t id = LOWORD(wParam);
    const uint32_t code = HIWORD(wParam);
    if (id == kIdOkButton && code == BN_CLICKED) {
        // A refusal leaves the dialog open with the controls not stored. AfterStore follows
        // StoreControls so that the form sees the stored fields.
        if (m_pForm->CanStore(*this)) {
            StoreControls();
            m_pForm->AfterStore();
            EndWith(IDOK);
        }
        return;
    }
    if ((id == kIdCancelButton && code == BN_CLICKED) || id == IDCANCEL) {
        EndWith(0);
        return;
    }
    // IsBound also guards the lookup below, since operator[] would add an empty entry for an
    // unknown id.
    if (!m_bInitialised || !m_pForm->IsBound(id)) {
        return;
    }
    if (m_Refs[id].Kind == eFormCtrl::Button) {
        if (code == BN_CLICKED) {
            m_pForm->OnButton(*this, id);
        }
    } else {
        m_pForm->OnNotify(*this, id, code);
    }
}

INT_PTR cFlowFormDlg::DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_CLOSE && m_bInitialised) {
        m_pForm->BeforeEnd();
        m_bInitialised = false;
    }
    const INT_PTR result = cDialog::DlgProc(hWnd, msg, wParam, lParam);
    // The flag and the window are tested after the base call, because the message may have ended
    // the dialog.
    if (result && m_bInitialised && m_hWnd) {
        Draw();
    }
    return result;
}

void cFlowFormDlg::Draw()
{
    if (m_bInitialised) {
        m_pForm->Draw(*this);
    }
}

// An id counts as found when its kind matches too, so the index in the result fits the vector of
// that kind. Otherwise the id is reported and the callers fall back to 0, an empty text or no
// action.
const cFlowFormDlg::sCtrlRef* cFlowFormDlg::Ref(uint16_t id, eFormCtrl kind)
{
    auto it = m_Refs.find(id);
    if (it == m_Refs.end() || it->second.Kind != kind) {
        ReportMissingCtrl(id);
        return nullptr;
    }
    return &it->second;
}

cCtrl* cFlowFormDlg::FindCtrl(uint16_t id)
{
    auto it = m_ById.find(id);
    if (it == m_ById.end()) {
        ReportMissingCtrl(id);
        return nullptr;
    }
    return it->second;
}

// Calls f with the edit of the right value type. f is a generic lambda compiled once per type,
// which lets one body serve all five vectors.
template <class F>
void cFlowFormDlg::WithEdit(const sCtrlRef& ref, F&& f)
{
    switch (ref.Type) {
    case eFieldType::I8: f(m_EditsI8[ref.Index].Ctrl); break;
    case eFieldType::U8: f(m_EditsU8[ref.Index].Ctrl); break;
    case eFieldType::I16: f(m_EditsI16[ref.Index].Ctrl); break;
    case eFieldType::I32: f(m_EditsI32[ref.Index].Ctrl); break;
    default: f(m_EditsF64[ref.Index].Ctrl); break;
    }
}

template <class F>
void cFlowFormDlg::WithCombo(const sCtrlRef& ref, F&& f)
{
    switch (ref.Type) {
    case eFieldType::I8: f(m_CombosI8[ref.Index].Ctrl); break;
    case eFieldType::U8: f(m_CombosU8[ref.Index].Ctrl); break;
    case eFieldType::I16: f(m_CombosI16[ref.Index].Ctrl); break;
    default: f(m_CombosI32[ref.Index].Ctrl); break;
    }
}

int32_t cFlowFormDlg::Selected(uint16_t id)
{
    int32_t value = 0;
    if (const sCtrlRef* pRef = Ref(id, eFormCtrl::Combo)) {
        WithCombo(*pRef, [&](auto& combo) { value = static_cast<int32_t>(combo.GetData()); });
    }
    return value;
}

int32_t cFlowFormDlg::Checked(uint16_t id)
{
    const sCtrlRef* pRef = Ref(id, eFormCtrl::Check);
    if (!pRef) {
        return 0;
    }
    return pRef->Type == eFieldType::U8 ? m_ChecksU8[pRef->Index].Ctrl.GetCheck()
                                        : m_ChecksI32[pRef->Index].Ctrl.GetCheck();
}

// Reads the text in the edit, not the bound field. A double holds each int32_t exactly, so one
// return type serves all edits.
double cFlowFormDlg::Typed(uint16_t id)
{
    double value = 0;
    if (const sCtrlRef* pRef = Ref(id, eFormCtrl::Edit)) {
        WithEdit(*pRef, [&](auto& edit) { value = static_cast<double>(edit.ReadText()); });
    }
    return value;
}

std::string cFlowFormDlg::TextOf(uint16_t id)
{
    std::string text;
    if (const sCtrlRef* pRef = Ref(id, eFormCtrl::Text)) {
        m_Texts[pRef->Index].Ctrl.GetText(text);
    }
    return text;
}

int32_t cFlowFormDlg::SliderPos(uint16_t id)
{
    const sCtrlRef* pRef = Ref(id, eFormCtrl::Slider);
    return pRef ? m_Sliders[pRef->Index].Ctrl.GetPos() : 0;
}

void cFlowFormDlg::Enable(uint16_t id, bool bEnable)
{
    if (cCtrl* pCtrl = FindCtrl(id)) {
        pCtrl->Enable(bEnable);
    }
}

void cFlowFormDlg::Show(uint16_t id, bool bShow)
{
    if (cCtrl* pCtrl = FindCtrl(id)) {
        pCtrl->Show(bShow);
    }
}

void cFlowFormDlg::SetCheck(uint16_t id, int32_t state)
{
    if (const sCtrlRef* pRef = Ref(id, eFormCtrl::Check)) {
        if (pRef->Type == eFieldType::U8) {
            m_ChecksU8[pRef->Index].Ctrl.SetCheck(state);
        } else {
            m_ChecksI32[pRef->Index].Ctrl.SetCheck(state);
        }
    }
}

void cFlowFormDlg::SetRange(uint16_t id, double min, double max)
{
    if (const sCtrlRef* pRef = Ref(id, eFormCtrl::Edit)) {
        WithEdit(*pRef, [&](auto& edit) {
            using T = std::remove_pointer_t<decltype(edit.m_pValue)>;
            // The shown number is read and set again so that it passes through the new range at
            // once, not at the next input.
            edit.SetRange(ValueOf<T>(min), ValueOf<T>(max));
            edit.SetValue(edit.ReadText());
        });
    }
}

void cFlowFormDlg::SetValue(uint16_t id, double value)
{
    if (const sCtrlRef* pRef = Ref(id, eFormCtrl::Edit)) {
        WithEdit(*pRef, [&](auto& edit) {
            using T = std::remove_pointer_t<decltype(edit.m_pValue)>;
            edit.SetValue(ValueOf<T>(value));
        });
    }
}

void cFlowFormDlg::SetItems(uint16_t id, const char* const* items)
{
    if (const sCtrlRef* pRef = Ref(id, eFormCtrl::Combo)) {
        WithCombo(*pRef, [&](auto& combo) { combo.SetItems(items); });
    }
}

void cFlowFormDlg::SetItemList(uint16_t id, const std::vector<std::string>* items)
{
    if (const sCtrlRef* pRef = Ref(id, eFormCtrl::Combo)) {
        WithCombo(*pRef, [&](auto& combo) { combo.SetItemVector(items); });
    }
}

void cFlowFormDlg::SetComboMin(uint16_t id, int32_t min)
{
    if (const sCtrlRef* pRef = Ref(id, eFormCtrl::Combo)) {
        WithCombo(*pRef, [&](auto& combo) {
            using T = std::remove_pointer_t<decltype(combo.Model().Bound())>;
            // Asked before SetMin. With nothing selected, the bound value had no entry under the
            // old minimum and is tried again under the new one; an existing selection is left to
            // SetMin, so the stored value does not replace the user's choice.
            const bool bSelected = SendMessageW(combo.m_hWnd, CB_GETCURSEL, 0, 0) != CB_ERR;
            combo.SetMin(static_cast<T>(min));
            if (!bSelected) {
                combo.DataToCtrl();
            }
        });
    }
}

void cFlowFormDlg::SetLabel(uint16_t id, const std::string& text)
{
    if (cCtrl* pCtrl = FindCtrl(id)) {
        pCtrl->SetText(text);
    }
}

void cFlowFormDlg::SetCaption(const std::string& text)
{
    if (m_hWnd) {
        SetWindowTextW(m_hWnd, Cp932ToWide(text).c_str());
    }
}

void cFlowFormDlg::FillPicture(uint16_t id, uint8_t red, uint8_t green, uint8_t blue)
{
    if (const sCtrlRef* pRef = Ref(id, eFormCtrl::Picture)) {
        cCtrlBitmap& picture = m_Bitmaps[pRef->Index].Ctrl;
        picture.m_Surface.FillRGB(red, green, blue);
        picture.Present();
    }
}

// Shot image n: strip n / 30 of the shot sheet, 16 x 16 at row n mod 30.
void cFlowFormDlg::DrawShotImage(uint16_t id, int32_t n)
{
    const sCtrlRef* pRef = Ref(id, eFormCtrl::Picture);
    if (!pRef) {
        return;
    }
    cCtrlBitmap& picture = m_Bitmaps[pRef->Index].Ctrl;
    picture.m_Surface.Fill(RGB(0, 0, 0));
    const cGdiSurface* pShots = EditorImage(m_Windows.pImages, kImageShot);
    // 120 images are 4 strips of 30. Image 47 is in strip 1, row 17, so it is copied from x 32, y
    // 272.
    if (pShots && n >= 0 && n < 120) {
        picture.m_Surface.Blt(0, 0, 16, 16, *pShots, n / 30 * 32, n % 30 * 16);
    }
    picture.Present();
}

// The graphic as a character facing left shows it: its cell of the block,
// character, item or shot sheet, or of the character's own bitmap.
void cFlowFormDlg::DrawGraphic(uint16_t id, int32_t kind, int32_t n, int32_t shift)
{
    const sCtrlRef* pRef = Ref(id, eFormCtrl::Picture);
    if (!pRef) {
        return;
    }
    cGdiSurface& surface = m_Bitmaps[pRef->Index].Ctrl.m_Surface;
    surface.Fill(RGB(0, 0, 0));
    const cGdiSurface* pSource = nullptr;
    int32_t x = 0;
    int32_t y = 0;
    int32_t size = 32;
    switch (kind) {
    case 0:
        pSource = EditorImage(m_Windows.pImages, kImageBlock);
        // Numbers run down columns of 15: 17 is in column 1, row 2, at x 32, y 64.
        x = n / kGraphicRows * 32;
        y = n % kGraphicRows * 32;
        break;
    case 1:
        // Images for characters are 2 indices apart, one per 15 numbers, and shift picks the
        // column. Number 20 with shift 3 takes the image at kImageCharaFirst + 2, x 96, y 160.
        pSource = EditorImage(m_Windows.pImages,
                              kImageCharaFirst + 2 * std::clamp(n / kGraphicRows, 0, kCharaBitmapCount - 1));
        x = std::max(0, shift) * 32;
        y = n % kGraphicRows * 32;
        break;
    case 2:
        pSource = EditorImage(m_Windows.pImages, kImageItem);
        x = n / kGraphicRows * 64;
        y = n % kGraphicRows * 32;
        break;
    case 3:
        if (const cGdiSurface* pShots = EditorImage(m_Windows.pImages, kImageShot); pShots && n >= 0 && n < 120) {
            // The offset of 8 centres 16 pixels in 32. pSource stays null, so the common copy
            // below is skipped and, unlike the other kinds, number 0 is drawn.
            surface.Blt(8, 8, 16, 16, *pShots, n / 30 * 32, n % 30 * 16);
        }
        break;
    case 4: {
        const std::vector<cGdiSurface>* pOwn = m_Windows.pImages ? &m_Windows.pImages->CharaBitmaps() : nullptr;
        if (pOwn && m_pDatabase && n > 0 && static_cast<size_t>(2 * n) < pOwn->size() &&
            m_pDatabase->m_cgBmpCharaExc.IsValidIndex(n)) {
            const cDbBmpCharaExc& row = m_pDatabase->m_cgBmpCharaExc[static_cast<size_t>(n)];
            // The clamp keeps k from 1 to 16, so perRow is never 0 and the divisions below are
            // valid. With size 3, cells are 96 wide and 5 fit a row; shift 7 gives x 192, y 96.
            const int32_t k = row.m_bGiant ? std::clamp(row.m_nGiantSize, 1, 16) : 1;
            const int32_t perRow = 16 / k;
            const int32_t e = std::max(0, shift);
            pSource = &(*pOwn)[static_cast<size_t>(2 * n)];
            size = 32 * k;
            x = e % perRow * size;
            y = e / perRow * size;
        }
        break;
    }
    default: break;
    }
    // Number 0 or below leaves the picture black here. A giant cell is shrunk to the 32 x 32
    // picture.
    if (pSource && n > 0) {
        surface.StretchBlt(0, 0, 32, 32, *pSource, x, y, size, size);
    }
    m_Bitmaps[pRef->Index].Ctrl.Present();
}

void cFlowFormDlg::Beep()
{
    MessageBeep(0);
}

bool cFlowFormDlg::PromptName(std::string& name, uint16_t buttonId)
{
    // A copy is edited, so cancelling leaves the caller's name unchanged.
    std::string text = name;
    const INT_PTR result =
        PromptString(this, m_pApp, &text, 12, true, "変数名の入力", sPromptPlace::By(FindCtrl(buttonId), false));
    if (result != IDOK) {
        return false;
    }
    name = text;
    return true;
}

void cFlowFormDlg::ShowError(const std::string& text)
{
    ErrorBox(text);
}

bool cFlowFormDlg::CheckExpression(const std::string& text)
{
    cWin32DataPrompt prompt(m_hWnd);
    return ::CheckExpression(text, 0, &prompt) != 0;
}

void cFlowFormDlg::PreviewSound(int32_t row)
{
    if (!m_pDatabase) {
        return;
    }
    sSoundPreview preview;
    preview.pDevice = m_Windows.pSounds;
    preview.DeviceIndex = m_Windows.SoundIndex;
    preview.pSounds = &m_pDatabase->m_cgSound;
    ::PreviewSound(m_hWnd, row, preview);
}

bool cFlowFormDlg::PlayMusic(int32_t row)
{
    // A missing player, database or row gives false before anything is played; the form can then
    // ask MusicFailure for the text.
    if (!m_Windows.pMusic || !m_pDatabase || !m_pDatabase->m_cgBgm.IsValidIndex(row)) {
        return false;
    }
    if (!m_Windows.pMusic->SetFile(0, m_pDatabase->m_cgBgm[static_cast<size_t>(row)].m_strPath)) {
        return false;
    }
    return m_Windows.pMusic->Play(0, 0, true, false, true) != 0;
}

std::string cFlowFormDlg::MusicFailure()
{
    return m_Windows.pMusic ? MusicFailureMessage(*m_Windows.pMusic) : iFlowServices::MusicFailure();
}

void cFlowFormDlg::StopMusic()
{
    if (m_Windows.pMusic) {
        m_Windows.pMusic->Stop();
    }
}

bool cFlowFormDlg::ChooseGraphic(int32_t kind, int32_t& cell, uint16_t buttonId)
{
    // The picker is an optional callback; without one the form gets a beep and false, as if
    // nothing was chosen.
    if (!m_Windows.ChooseGraphic) {
        MessageBeep(0);
        return false;
    }
    return m_Windows.ChooseGraphic(*this, FindCtrl(buttonId), kind, cell);
}

int32_t cFlowFormDlg::EditItemFlows(sItemFlowEdit& edit)
{
    if (!m_Windows.EditItemFlows) {
        MessageBeep(0);
        return 0;
    }
    // This window is disabled while the item's flows are edited, so its controls can't be used
    // under the open editor, and enabled again before the result goes back.
    EnableWindow(m_hWnd, FALSE);
    const INT_PTR result = m_Windows.EditItemFlows(*this, edit);
    EnableWindow(m_hWnd, TRUE);
    return static_cast<int32_t>(result);
}
