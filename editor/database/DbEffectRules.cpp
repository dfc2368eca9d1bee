/*
 * Binds the effect page, its frame dialog and the two effect-type pages to the record fields they
 * edit, and refits the five parameter edits when the type changes. The Build functions put
 * pointers to the caller's record into the panel, so that record must stay in place while the
 * panel is used. cKindEffectPanel works on the live controls through iPanelView and keeps the type
 * last shown from one Apply to the next, which tells a change of type from a first showing.
 */
#include "editor/database/DbEffectRules.h"

#include "editor/database/DbTablePage.h"
#include "framework/FormatString.h"

namespace {

constexpr double kWideLimit = 9999;

}  // namespace

void BuildEffectPanel(cPanel& panel, cDbEffect& effect)
{
    panel.AddText(kIdDbName, &effect.m_strName, kDbNameChars, true);
    panel.AddCheck(kIdDbNameFromFile, &effect.m_bNameIsFile);
    panel.AddText(kIdDbPath, &effect.m_strPath, kDbPathChars, false);
    panel.AddEdit(kIdEffectWidth, kIdEffectWidthSpin, &effect.m_nWidth, 1, 640);
    panel.AddEdit(kIdEffectHeight, kIdEffectHeightSpin, &effect.m_nHeight, 1, 480);
    panel.AddCheck(kIdEffectEnlarge, &effect.m_bEnlarge);
    for (uint16_t id : {kIdDbBrowse, kIdEffectInsert, kIdEffectEdit, kIdEffectDelete, kIdDbCount, kIdDbNew,
                        kIdDbClear}) {
        panel.AddButton(id);
    }
}

void EffectFrameText(std::string& text, int32_t, const cDbEffectFrame& frame)
{
    FormatString(text, "%d-%d", static_cast<int>(frame.m_nCell), static_cast<int>(frame.m_nTime));
}

void BuildEffectFramePanel(cPanel& panel, cDbEffectFrame& frame)
{
    panel.AddEdit(kIdFrameCell, kIdFrameCellSpin, &frame.m_nCell, 0, 640);
    panel.AddEdit(kIdFrameTime, kIdFrameTimeSpin, &frame.m_nTime, 0, 999);
}

void BuildKindEffectPanel(cPanel& panel, cDbKindEffect& effect, const cEffectKindTable& kinds, bool bColourSample)
{
    panel.AddText(kIdDbName, &effect.m_strName, kDbNameChars, true);
    // Offset 1 makes a stored kind of 1 select the first name; the combo reads 0 when nothing is
    // selected.
    panel.AddCombo(kIdKindType, &effect.m_nKind, kinds.Names(), 1);
    // Wide before the first panel run too: the first record shown loads
    // unclamped, as every record selected later does.
    for (int32_t k = 0; k < kEffectParamCount; ++k) {
        panel.AddEdit(kKindParamIds[k], kKindParamSpins[k], &effect.m_nnParam[k], -kWideLimit, kWideLimit);
    }
    if (bColourSample) {
        panel.AddPicture(kIdKindColour, 32, 32);
    }
    for (uint16_t id : {kIdDbCount, kIdDbNew, kIdDbClear}) {
        panel.AddButton(id);
    }
}

void cKindEffectPanel::Apply(iPanelView& view, bool bRanges, bool bDefaults)
{
    const int32_t type = view.ComboValue(kIdKindType);
    view.SetLabel(kIdKindNote, m_Kinds.Note(type));
    for (int32_t k = 0; k < kEffectParamCount; ++k) {
        const EffectParamSpec& spec = m_Kinds.Param(type, k);
        const bool bUsed = spec.szLabel && *spec.szLabel;
        view.SetLabel(kKindParamLabels[k], bUsed ? spec.szLabel : "");
        view.Enable(kKindParamIds[k], bUsed);
        if (bRanges) {
            // Ranges go in before the defaults below, since SetEditValue shows its value within
            // the range in force: a default of 50 would show as 10 under a previous type's maximum
            // of 10.
            view.SetRange(kKindParamIds[k], spec.Min, spec.Max);
        }
    }
    if (m_bColour) {
        view.Show(kIdKindColour, type == kColourChangeType);
    }
    // The first Apply finds kNoPanelType here and leaves the loaded values alone. Going from type
    // 13 to 5 puts in the defaults of 5, with 0 for unused parameters; applying 5 again puts in
    // none.
    if (bDefaults && m_LastType != kNoPanelType && m_LastType != type) {
        for (int32_t k = 0; k < kEffectParamCount; ++k) {
            const EffectParamSpec& spec = m_Kinds.Param(type, k);
            const bool bUsed = spec.szLabel && *spec.szLabel;
            view.SetEditValue(kKindParamIds[k], bUsed ? spec.Default : 0);
        }
    }
    m_LastType = static_cast<uint8_t>(type);
}

void cKindEffectPanel::Widen(iPanelView& view)
{
    for (uint16_t id : kKindParamIds) {
        view.SetRange(id, -kWideLimit, kWideLimit);
    }
}
