#pragma once
// The rules of the block, character and item data pages that need no
// window: which controls an inheritance group covers, what is enabled
// with a parent and what a page's group boxes do to its record, the texts
// of the inheritance and reward-item sources by context, the ranges of the
// graphic number and frame by graphic kind, and the block actions with the
// range and default of their parameter.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class cPaletteEntry;
class cStage;

#include "data/records/InheritFlags.h"
#include "data/records/ProjectContext.h"
#include "editor/entities/EntitiesIds.h"
#include "framework/CompactVector.h"

// One property group of a record kind: its inheritance flag, the check box
// "継承→" of the page that shows it, and the controls that edit it.
struct sInheritGroup {
    int32_t Flag;
    uint16_t CheckId;
    std::vector<uint16_t> Ctrls;
};

const std::vector<sInheritGroup>& BlockInheritGroups();       // flags 0-10
const std::vector<sInheritGroup>& ItemBasicInheritGroups();   // page "1", flags 0-7
const std::vector<sInheritGroup>& ItemEffectInheritGroups();  // page "2", flags 8-12

// The enabled state of a page's inheritance controls for a parent kind
// (0 none) and the record's flags: with a parent the entry combo and every
// check box are enabled and a flagged group's controls disabled; without,
// the combo and the check boxes are disabled and every group's controls
// enabled.
std::map<uint16_t, bool> InheritEnabling(const std::vector<sInheritGroup>& groups, int32_t parentKind,
                                         const std::vector<uint8_t>& flags);
// Whether the group of a flag is taken from the parent (its controls off).
bool IsGroupInherited(int32_t parentKind, const std::vector<uint8_t>& flags, int32_t flag);

// What a page's check boxes "継承→" show, by flag.
using cInheritBoxes = std::array<uint8_t, cInheritFlags::kMaxCount>;
// The page's boxes into the flags of its own groups; the flags of the
// other pages' groups stay as the record holds them.
void StoreInheritBoxes(cPaletteEntry& work, const std::vector<sInheritGroup>& groups, const cInheritBoxes& boxes);
// A box of any page ticked or cleared, or the parent chosen: the page's
// boxes into the record's flags, then every group the record flags taken
// from its parent, so that the page shows what the game will play. A
// cleared group keeps what it holds, now the record's own to edit.
void ApplyPageInheritance(cPaletteEntry& work, const std::vector<sInheritGroup>& groups, const cInheritBoxes& boxes,
                          const cProjectContext& context = CurrentProjectContext());

// The texts of the parent-kind combo in a context: "継承しない",
// then "コモンパレット" (contexts 0 and 1), then "ステージパレット" (0).
std::vector<std::string> InheritKindTexts(int32_t context);
// The texts of the block's reward-item palette combo: "なし",
// "コモンパレット", and "ステージパレット" in contexts 0 and 1.
std::vector<std::string> RewardPaletteTexts(int32_t context);

// The graphic number and frame edits for a graphic kind.
struct sGraphicRanges {
    int16_t NumberMin;
    int16_t NumberMax;
    bool bChooser;      // the "一覧" button
    bool bFrame;        // the frame edit
    int16_t FrameMin;
    int16_t FrameMax;
};
// Kind 1 (キャラ) has frames 0 to 39, kind 4 (専用bmp) graphic numbers 1
// to the character-specific bitmaps - 1 and frames 0 to 239 and no
// chooser; the others graphic numbers 1 to 119, no frame.
sGraphicRanges GraphicRanges(int32_t graphicKind, int32_t charaBmpCount);

constexpr int32_t kBlockActionCount = 6;
struct sBlockAction {
    const char* Text;
    int32_t Min;
    int32_t Max;
    int32_t Default;
};
// The actions of the action combo; position outside them: "なし".
const sBlockAction& BlockAction(int32_t position);
const char* const* BlockActionTexts();

// What choosing an action does to the parameter X.
struct sActionChange {
    bool bEnableX;
    int32_t Min;
    int32_t Max;
    bool bSetDefault;  // X takes the default
    int32_t Default;
};
// previous is the action chosen before (-1 after loading a record or a
// browse step: the first choice keeps the stored X); it becomes action.
sActionChange ChooseBlockAction(int32_t& previous, int32_t action);

// Combo texts shared by the pages: the graphic kinds, "OFF"/"ON", and the
// mark display.
const char* const* GraphicKindTexts();
const char* const* OffOnTexts();
const char* const* MarkModeTexts();

// The enlargement combo of items and characters ("しない", "×4" ... "×100"):
// the stored factor k (×k²) is the position + 1.
const char* const* EnlargementTexts();
constexpr int32_t kEnlargementOffset = 1;
// The excluded-faction combo of blocks ("なし", "0" ... "7"): the stored
// faction is the position - 1, "なし" is -1.
const char* const* FactionExclusionTexts();
constexpr int32_t kFactionExclusionOffset = -1;

// The character pages: "1" flags 0-8, "2" flags 9-22, "3" flags 23-35.
const std::vector<sInheritGroup>& CharaBasicInheritGroups();
const std::vector<sInheritGroup>& CharaGraphicInheritGroups();
const std::vector<sInheritGroup>& CharaAbilityInheritGroups();

// The character graphic page's frame shift: -19 to 19 for キャラ, -239 to
// 239 for 専用bmp, off for the other kinds.
sGraphicRanges CharaGraphicRanges(int32_t graphicKind, int32_t charaBmpCount);

// What a character's operation and settings allow on one of its pages
// (template 140, 200 or 143), over what inheritance allows: the
// controls listed here are disabled when their value is false.
struct sCharaRuleInput {
    uint16_t Page = 0;
    int32_t Context = 0;
    bool bComputer = false;
    int32_t ViewShape = 0;    // 0 "画面内全て"
    int32_t ActionArea = 0;   // 3 "全範囲"
    bool bGroup = false;      // "グループあり"
};
std::map<uint16_t, bool> CharaOperationRule(const sCharaRuleInput& input);
// The action area "全範囲" takes the character out of its group.
constexpr int32_t kActionAreaAll = 3;

// The flow page's one group (flag 36, its "継承" box): the whole flow area.
const std::vector<sInheritGroup>& CharaFlowInheritGroups();

// The character group information window: group numbers 0 to 59, the
// check box of each (two rows of 30), and which groups the characters
// placed on a stage belong to ("グループあり" set).
constexpr int32_t kCharaGroupCount = 60;
uint16_t CharaGroupBoxId(int32_t group);
std::vector<bool> CharaGroupMarks(const cStage& stage);
