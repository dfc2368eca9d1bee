#pragma once
// The project options sheet's pages apart from their windows: which control
// edits which option, the general page's enabling, and the inheritance
// page's check boxes with the flags they stand for.

#include <array>
#include <cstdint>
#include <string>

#include "data/project/PrjOption.h"
#include "editor/database/Panel.h"
#include "editor/world/SettingsIds.h"


// The general page.

void BuildPrjGeneralPanel(cPanel& panel, cPrjOption& option);
// The game path is typed only while the program is not searched for.
void ApplyPrjGeneralRules(iPanelView& view);

// The inheritance page: the parent-kind combos by use (row) and kind.
extern const uint16_t PrjParentComboIds[kPrjInheritUseCount][kPaletteListCount];
// The check boxes by kind, then use, in flag order; ended by -1.
constexpr int32_t kPrjInheritCheckCount = 3 * (kBlockInheritCount + kCharaInheritCount + kItemInheritCount);
extern const int32_t PrjInheritCheckIds[kPrjInheritCheckCount + 1];

// The inheritance flags as the check boxes edit them, a byte each (the
// options keep them as bits), in the order of PrjInheritCheckIds.
class cPrjInheritShadow {
public:
    // False when the options' flag counts do not match the check boxes.
    bool Load(const cPrjOption& option);
    void Store(cPrjOption& option) const;

    std::array<uint8_t, kPrjInheritCheckCount> m_Flags{};
};

// The combos and the check boxes over shadow (loaded from option first).
// False, with nothing built, when the flag counts do not match.
bool BuildPrjInheritPanel(cPanel& panel, cPrjOption& option, cPrjInheritShadow& shadow);

// What is shown and logged when they do not.
extern const char kPrjInheritMismatch[];
extern const char kPrjInheritMismatchLog[];
