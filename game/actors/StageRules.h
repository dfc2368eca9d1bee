#pragma once
// What the characters and commands ask of the rules of stage play: whether
// a flow's conditions hold, whether a block or block character stops an
// object where it stands, the hero taking an item, and the summons of
// characters, items and blocks at a point.

#include <cstdint>

class cCharaBase;
class cEdBlock;
class cEdChara;
class cEdItem;
class cEdShot;
class cFlowRun;
class cItemActor;
class cPlayer;

// Results of the collision, interaction, item and death operations of
// stage play: go on, the stage ends, the object (the hero) dies.
enum : int32_t { kPlayGoOn = 0, kPlayEndStage = 1, kPlayDies = 2 };

// What a block summon did to its cell.
enum class eBlockSummon : int32_t {
    Unchanged,  // locked against summons, or already toggled by this command
    Put,
    Erased,
    Refused,    // a hero or an enemy stood where the block would be
};

class iStageRules {
public:
    virtual ~iStageRules() = default;

    // Whether a flow's conditions hold for its character.
    virtual bool CheckFlowConditions(cFlowRun& flow, cCharaBase& chara) = 0;
    // A block cell or a block character stops the object where it stands.
    virtual bool TestBlockOverlap(const cCharaBase& obj) = 0;
    // The hero takes an item: go on, the stage ends or the hero dies.
    virtual int TakeItem(cItemActor& item, cPlayer& hero) = 0;
};

class iSummons {
public:
    virtual ~iSummons() = default;

    // Summons at a point (play-field dots, the top-left corner of a 32 x 32
    // box) with the summon command's parameters.
    virtual void SummonChara(double x, double y, int32_t faction, int32_t bFacing, const cEdShot& params,
                             cEdChara record) = 0;
    virtual void SummonItem(double x, double y, const cEdShot& params, cEdItem record) = 0;
    virtual eBlockSummon SummonBlock(double x, double y, const cEdShot& params, const cEdBlock& record) = 0;
    // A toggling block summon starts: no cell is toggled yet.
    virtual void ForgetToggledCells() = 0;
};
