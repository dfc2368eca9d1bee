#pragma once
// Taking property groups from a parent palette entry ("継承"): the copy of
// each group, one table per element kind, and the setters that give an
// element a parent and the project's default flags.

#include <cstdint>

#include "data/records/ProjectContext.h"
#include "data/records/InheritFlags.h"

class cEdBlock;
class cEdChara;
class cEdItem;

// Number of property groups of each kind; flags past them are ignored.
int32_t BlockInheritGroupCount();
int32_t CharaInheritGroupCount();
int32_t ItemInheritGroupCount();

// Copies one property group from the parent; nothing for a group outside
// the table.
void CopyInheritGroup(cEdBlock& element, const cEdBlock& parent, int32_t group);
void CopyInheritGroup(cEdChara& element, const cEdChara& parent, int32_t group);
void CopyInheritGroup(cEdItem& element, const cEdItem& parent, int32_t group);

// Sets the parent (kind, index) and the flags, then applies the inheritance.
// A parent that is no entry of the list chosen by kind and list (index taken
// unsigned) leaves the element without parent and with every flag 0; kinds
// other than the two palettes are not checked. Flags of another count than
// the element's are reported to the error log and taken as they are.
void SetBlockInherit(cEdBlock& block, ePaletteList list, int32_t parentKind, int16_t parentIndex,
                     const cInheritFlags& defaultFlags, const cProjectContext& context = CurrentProjectContext());
void SetCharaInherit(cEdChara& chara, ePaletteList list, int32_t parentKind, int16_t parentIndex,
                     const cInheritFlags& defaultFlags, const cProjectContext& context = CurrentProjectContext());
void SetItemInherit(cEdItem& item, ePaletteList list, int32_t parentKind, int16_t parentIndex,
                    const cInheritFlags& defaultFlags, const cProjectContext& context = CurrentProjectContext());
