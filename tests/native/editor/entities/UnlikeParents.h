#pragma once
// A palette entry and a parent unlike it in every inheritance group, each
// value one the data pages' controls take on the bundled project (whose
// database has two rows at least of the animation sets, character
// effects, effects, sounds and character-specific bitmaps). The entry's
// look narrows the ranges of the graphic number and frame, and its action
// the range of the action's X, below the parent's values.

#include "data/records/EdBlock.h"
#include "data/records/EdChara.h"
#include "data/records/EdItem.h"

template <class R>
struct sUnlike {
    R Own;
    R Parent;
};

// The parent as the heir holds it when it takes every group: its parent,
// its flags and its cell are the heir's own.
template <class R>
R AsParentOf(const R& parent, const R& heir)
{
    R r = parent;
    r.m_InheritKind = heir.m_InheritKind;
    r.m_InheritIndex = heir.m_InheritIndex;
    r.m_bbInherit = heir.m_bbInherit;
    r.m_CellX = heir.m_CellX;
    r.m_CellY = heir.m_CellY;
    return r;
}

namespace unlike {

inline void Appearance(cPaletteEntry& parent)
{
    cEdCond cond;
    cond.m_Kind = 1;  // a common variable
    cond.m_LeftVarNo = 2;
    cond.m_Value = 5;
    cond.m_Compare = 2;
    parent.m_CondList.push_back(cond);
    parent.m_CondJudge = 1;
    parent.m_CondLatch = 1;
}

// キャラ: frames 0 to 39; 専用bmp: numbers up to the bitmaps, frames to 239.
inline void Looks(cPaletteEntry& own, cPaletteEntry& parent)
{
    own.m_GraphicKind = 1;
    own.m_GraphicNo = 5;
    parent.m_GraphicKind = 4;
    parent.m_GraphicNo = 1;
    parent.m_Transparent = 1;
    parent.m_MarkMode = 1;
    parent.m_MarkNo = 7;
}

// The entry takes nothing yet from its parent, entry index of the common
// palette.
template <class R>
void Unflagged(R& own, int16_t index)
{
    own.m_InheritKind = kInheritCommon;
    own.m_InheritIndex = index;
    own.m_bbInherit.assign(own.m_bbInherit.size(), 0);
}

}  // namespace unlike

inline sUnlike<cEdBlock> UnlikeBlocks(int16_t parentIndex)
{
    sUnlike<cEdBlock> r;
    cEdBlock& own = r.Own;
    cEdBlock& parent = r.Parent;
    own.Reset();
    parent.Reset();
    own.m_Name = "子ブロック";
    parent.m_Name = "親ブロック";
    unlike::Appearance(parent);
    unlike::Looks(own, parent);
    own.m_Frame = 3;
    parent.m_Frame = 100;
    parent.m_FrontOfChara = 1;
    own.m_HitType = 1;
    parent.m_HitType = 2;
    own.m_NoHitFaction = -1;
    parent.m_NoHitFaction = 3;
    parent.m_Action = 1;  // a jump of X = 1 to 20
    parent.m_ActionX = 12;
    parent.m_ItemPalette = kInheritCommon;
    parent.m_ItemNo = 2;
    parent.m_NoSummon = 1;
    unlike::Unflagged(own, parentIndex);
    return r;
}

inline sUnlike<cEdChara> UnlikeCharas(int16_t parentIndex)
{
    sUnlike<cEdChara> r;
    cEdChara& own = r.Own;
    cEdChara& parent = r.Parent;
    own.Reset();
    parent.Reset();
    own.m_Name = "子キャラ";
    parent.m_Name = "親キャラ";
    own.m_Control = 0;  // the player
    parent.m_Control = 1;
    own.m_Faction = 0;
    parent.m_Faction = 3;
    parent.m_CharaId = 5;
    unlike::Appearance(parent);
    parent.m_FaceRight = 1;
    parent.m_CloneCount = 2;
    parent.m_OffsetX = 10;
    parent.m_OffsetXPerClone = 3;
    parent.m_FlipOffsetX = 1;
    parent.m_OffsetY = -10;
    parent.m_OffsetYPerClone = -3;
    parent.m_FlipOffsetY = 1;
    unlike::Looks(own, parent);
    own.m_GraphicShift = 0;  // キャラ: -19 to 19
    parent.m_GraphicShift = 100;
    parent.m_AnimeSet = 1;
    own.m_Z = 0;
    parent.m_Z = 3;
    own.m_StartEffectLoop = 0;
    parent.m_StartEffect = 1;
    parent.m_StartEffectMode = 1;
    parent.m_StartEffectLoop = 1;
    parent.m_DeathEffect = 1;
    parent.m_DeathEffectMode = 1;
    own.m_FixDir = 0;
    parent.m_FixDir = 1;
    parent.m_Fly = 2;
    parent.m_Invincible = 1;
    parent.m_InvincibleEffect = 3;
    parent.m_IsBlock = 1;
    own.m_Giant = 1;
    parent.m_Giant = 3;
    parent.m_ScrollSync = 1;
    parent.m_ViewMode = 1;
    parent.m_ViewRange = 5;
    own.m_HP = 10;
    parent.m_HP = 20;
    parent.m_SP = 5;
    parent.m_BodyHitArea = 2;
    own.m_BodyPower = 1;
    parent.m_BodyPower = 7;
    parent.m_BodyImpact = -3;
    parent.m_BodyEffect = 1;
    parent.m_Defense = 4;
    parent.m_ImpactResist = 6;
    own.m_Brake = 10;
    parent.m_Brake = 50;
    parent.m_ActRange = 1;
    parent.m_ActJudge = 2;
    own.m_HasGroup = 0;
    parent.m_HasGroup = 1;
    parent.m_GroupNo = 12;
    parent.m_Score = 300;
    own.m_HoldItem = 0;
    parent.m_HoldItem = 1;
    own.m_FlowList.assign(1, cEdFlow());
    parent.m_FlowList.assign(2, cEdFlow());
    parent.m_FlowList[0].m_Trigger = 3;  // 死亡した時
    parent.m_FlowList[0].m_Id = 2;
    parent.m_FlowList[1].m_Group = 2;
    parent.m_FlowList[1].m_CmdList.resize(1);
    parent.m_FlowList[1].m_CmdList[0].m_Kind = 1;
    unlike::Unflagged(own, parentIndex);
    return r;
}

inline sUnlike<cEdItem> UnlikeItems(int16_t parentIndex)
{
    sUnlike<cEdItem> r;
    cEdItem& own = r.Own;
    cEdItem& parent = r.Parent;
    own.Reset();
    parent.Reset();
    own.m_Name = "子アイテム";
    parent.m_Name = "親アイテム";
    unlike::Appearance(parent);
    parent.m_OffsetX = 10;
    parent.m_OffsetY = -10;
    unlike::Looks(own, parent);
    own.m_Frame = 3;
    parent.m_Frame = 100;
    own.m_Z = 0;
    parent.m_Z = 3;
    own.m_Giant = 1;
    parent.m_Giant = 3;
    own.m_TakeType = 0;
    parent.m_TakeType = 1;
    own.m_ShowOverHead = 0;
    parent.m_ShowOverHead = 1;
    own.m_SoundNo = 0;
    parent.m_SoundNo = 1;
    own.m_CmdList.clear();
    parent.m_CmdList.resize(1);
    parent.m_CmdList[0].m_Table = 1;
    parent.m_CmdList[0].m_Kind = 1;
    unlike::Unflagged(own, parentIndex);
    return r;
}
