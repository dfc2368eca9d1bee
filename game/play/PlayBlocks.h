#pragma once
// Collision of the hero and the characters with the blocks of the grid and
// with the block characters, the view's edges for the hero, and whether a
// block or block character stops an object where it stands. The operations
// answer kPlayGoOn, or kPlayDies when the object dies (crushed, buried, on
// a deadly block, or a flier that dies on blocks touched one).
//
// Where it is filled:
//   BlockCollision.cpp  collision with blocks, view clamps, free places
//   BlockCharas.cpp     block characters

#include <cstdint>

class cCharaBase;
class cPlayer;
class cStageCast;
class cStageField;
struct sStageViews;

class cPlayBlocks {
public:
    explicit cPlayBlocks(const sStageViews& world);

    // The cell of the most solid kind at a few points of one edge (x1 = x2:
    // down the edge; y1 = y2: along it), under the feet, at the corners.
    int32_t PickEdgeCell(const cCharaBase& obj, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    int32_t PickFootCell(const cCharaBase& obj);
    int32_t PickCornerCell(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t faction);
    int HitSideBlock(cCharaBase& obj, bool bRight);
    int HitLeftBlock(cCharaBase& obj);
    int HitRightBlock(cCharaBase& obj);
    int CollideX(cCharaBase& obj);
    int RecheckX(cCharaBase& obj);
    int HitFloorBlock(cCharaBase& obj);
    int HitCeilingBlock(cCharaBase& obj);
    int CollideY(cCharaBase& obj);
    int RecheckY(cCharaBase& obj);
    void ClampViewX(cPlayer& hero);
    int ClampViewY(cPlayer& hero);
    // 1 when a block or block character stands where the object is.
    int IsPlaceBlocked(cCharaBase& obj);

    int CollideBlockCharas(cCharaBase& obj);
    // Pushes the object out of the block characters it overlaps, up or down
    // (bVertical) or to a side.
    void PushOutOfBlockCharas(cCharaBase& obj, bool bVertical);
    // Moves a rider with its mount's displacement since it last stood on it.
    void RideMount(cCharaBase& obj);
    // The object's box overlaps a block character other than itself (and
    // other than the one with the excluded id); never for an object that
    // passes through blocks.
    int OverlapsBlockChara(const cCharaBase& obj, int32_t excludedId);
    int OverlapsAnyBlockChara(const cCharaBase& obj);
    // Within 5 dots below its feet: its mount, or any block character.
    bool StandsOnMount(const cCharaBase& obj);
    bool StandsOnAnyBlockChara(const cCharaBase& obj);
    // Every corner of the object lies inside some block character, now or in
    // the earlier box (left, top, right, bottom).
    bool IsBuriedInBlockCharas(const cCharaBase& obj, const double before[4]);
    // A block cell or a block character stops the object where it stands.
    bool TestBlockOverlap(const cCharaBase& obj);

    const sStageViews& World() const { return m_World; }
    cStageField& Field() const { return m_Field; }
    cStageCast& Cast() const { return m_Cast; }

private:
    const sStageViews& m_World;
    cStageField& m_Field;
    cStageCast& m_Cast;
};
