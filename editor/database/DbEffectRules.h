#pragma once
// The effect page of the database window with its frame dialog, and the
// character and screen effect pages, whose five parameter edits take their
// labels, ranges and defaults from the effect type shown.

#include <cstdint>
#include <string>

#include "data/database/DbEffect.h"
#include "data/database/DbKindEffect.h"
#include "editor/database/DatabaseIds.h"
#include "editor/database/Panel.h"

// The effect page.
constexpr int32_t kEffectMaxFrames = 99;
// The character and screen effect pages: the parameters' edits, spins and labels.
constexpr uint16_t kKindParamIds[kEffectParamCount] = {kIdKindParam1, kIdKindParam2, kIdKindParam3, kIdKindParam4,
                                                       kIdKindParam5};
constexpr uint16_t kKindParamSpins[kEffectParamCount] = {kIdKindParam1Spin, kIdKindParam2Spin, kIdKindParam3Spin,
                                                         kIdKindParam4Spin, kIdKindParam5Spin};
constexpr uint16_t kKindParamLabels[kEffectParamCount] = {kIdKindParam1Label, kIdKindParam2Label, kIdKindParam3Label,
                                                          kIdKindParam4Label, kIdKindParam5Label};
// 色変化, the type whose colour the character effect page shows.
constexpr int32_t kColourChangeType = 13;
constexpr uint8_t kNoPanelType = 255;

void BuildEffectPanel(cPanel& panel, cDbEffect& effect);
// "3-5": a frame and its time.
void EffectFrameText(std::string& text, int32_t index, const cDbEffectFrame& frame);
void BuildEffectFramePanel(cPanel& panel, cDbEffectFrame& frame);

// The controls of a character or screen effect page; the colour sample is
// the character effect page's only.
void BuildKindEffectPanel(cPanel& panel, cDbKindEffect& effect, const cEffectKindTable& kinds, bool bColourSample);

// The parameter panel of a character or screen effect page.
class cKindEffectPanel {
public:
    cKindEffectPanel(const cEffectKindTable& kinds, bool bColourSample) : m_Kinds(kinds), m_bColour(bColourSample) {}

    // For the type shown: its note, the labels and enabling of the five
    // parameters, their ranges (bRanges), and their defaults (bDefaults)
    // when the panel showed another type before. The type is remembered.
    void Apply(iPanelView& view, bool bRanges, bool bDefaults);
    // Every parameter takes -9999 to 9999, so that a record loads unclamped.
    void Widen(iPanelView& view);

private:
    const cEffectKindTable& m_Kinds;
    bool m_bColour;
    uint8_t m_LastType = kNoPanelType;
};
