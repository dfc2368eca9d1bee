#pragma once
// The running stage: the play-wide values, the scroll axes, the block grid,
// the object lists, the stage variables, the flow context (current
// character, runtime flow and command), the requests commands leave for
// stage play, and the operations of stage play. It is the world the
// characters, commands and shots see (iStageWorld), handed to them by the
// calls of stage play. The play scene (cPlayScene) is one; tests build one
// of their own around the objects they try.
//
// Objects live in lists whose elements keep their addresses while others
// are added and removed (targets, faction lists and aim links are
// pointers); the players are sized once per stage set-up, before any link
// to them exists.
//
// Where it is filled:
//   PlayContext.cpp     lists, removal, lookups, variables, random
//   Conditions.cpp      condition lists of blocks, characters, items, flows
//   BlockCollision.cpp  collision with blocks, view clamps, free places
//   Spawn.cpp           placing and summoning characters, items and blocks
//   Interactions.cpp    shots, body hits and items between objects
//   Deaths.cpp          deaths and the zero-HP check
//   BlockCharas.cpp     block characters

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "framework/CheckedList.h"
#include "framework/CheckedVector.h"
#include "game/actors/Chara.h"
#include "game/actors/ItemActor.h"
#include "game/actors/LcgRandom.h"
#include "game/actors/Player.h"
#include "game/actors/ShotActor.h"
#include "game/actors/StageWorld.h"
#include "game/field/BlockGrid.h"
#include "game/field/CommandWait.h"
#include "game/field/EffectRun.h"
#include "game/field/PlayValues.h"
#include "game/field/ScrollAxis.h"
#include "game/play/PlayHost.h"
#include "game/play/PlayObjects.h"
#include "game/play/ScreenTint.h"

class cDatabase;
class cEdCond;
class cPalette;
class cStage;
class cSystemData;

using cCharaList = std::list<cChara>;
using cItemList = std::list<cItemActor>;
using cShotList = std::list<cShotActor>;
using cPlayerVector = cCheckedVector<cPlayer>;

// The project data a running stage reads (owned by the game, read-only
// during play).
struct sPlayProject {
    const cDatabase* pDatabase = nullptr;
    const cSystemData* pSystem = nullptr;
    const cPalette* pCommonPalette = nullptr;
    // Built from the database at start-up; made from it on first use when
    // none is given.
    const cEffectRunTables* pEffectRuns = nullptr;
    const AnimeList* pEffectAnimes = nullptr;  // one animation per Effect row
};

class cPlayContext : public iStageWorld {
public:
    explicit cPlayContext(cPlayHost* pHost = nullptr);
    ~cPlayContext() override;
    cPlayContext(const cPlayContext&) = delete;
    cPlayContext& operator=(const cPlayContext&) = delete;

    cPlayHost& Host() { return *m_pHost; }
    void SetHost(cPlayHost* pHost);

    // The stage being played and the project data.
    cStage& Stage() override { return *m_pStage; }
    const cStage& Stage() const { return *m_pStage; }
    void UseStage(cStage* pStage) { m_pStage = pStage; }
    const cSystemData& System() const override;
    const cDatabase& Database() const override;
    const cPalette* CommonPalette() const override { return m_Project.pCommonPalette; }
    const cEffectRunTables& EffectRuns() override;
    const AnimeList& EffectAnimes();
    sPlaySurfaces& Surfaces() override { return Host().Surfaces(); }

    // The field, the flow context, the requests and the clock as objects
    // see them.
    sFlowContext& Current() override { return m_Current; }
    sStageRequests& Requests() override { return m_Requests; }
    int32_t SubStep() const override { return m_SubStep; }
    bool Closing() const override { return m_bClosing; }
    int32_t& TimeLimit() override { return m_TimeLimit; }
    bool HasTimeLimit() const override { return !m_bNoTimeLimit; }

    // Objects.
    cPlayer& Hero() override { return m_Players.At(0); }
    bool HasHero() const override { return !m_Players.empty(); }
    cChara& AddChara(const cChara& chara);
    // Removal of a character: its links cleared, out of its faction list,
    // erased from the character list; the position of the next one.
    cCharaList::iterator RemoveChara(cCharaList::iterator it);
    void AddToFaction(cCharaBase& chara);
    void RemoveFromFaction(cCharaBase& chara);
    // A copy of the shot into the shot list and its faction's list.
    cShotActor& AddShot(const cShotActor& shot) override;
    cShotList::iterator RemoveShot(cShotList::iterator it);
    int32_t TakeShotId() override { return m_ShotCounter++; }
    // Empties every object list (characters and shots, faction lists, items).
    void ClearObjects();
    cCharaBase* FindCharaById(int32_t id) override;
    cCharaPtrList& FactionCharas(int32_t faction) override { return m_FactionCharas.At(faction); }
    cCheckedVector<cCharaPtrList>& AllFactionCharas() override { return m_FactionCharas; }

    // Variables: stage variable number 1 to 255 is entry number - 1; common
    // variable number 1 to 255 is entry number of the 256 common variables.
    // Other numbers read 0 and are not written.
    int32_t StageVar(int32_t number) const override;
    void SetStageVar(int32_t number, int32_t value) override;
    int32_t CommonVar(int32_t number) const override;
    void SetCommonVar(int32_t number, int32_t value) override;

    // The item of a palette (1 common, 2 the stage's) by number; null for
    // any other palette or a number outside the list.
    const cEdItem* ItemData(int32_t palette, int32_t index) const;
    int32_t Random() override { return m_Random.Next(); }

    // Conditions (Conditions.cpp).
    bool CheckBlockConditions(sBlockCell& cell);
    bool CheckCharaConditions(cCharaBase& chara);
    bool CheckItemConditions(cItemActor& item);
    bool CheckFlowConditions(cFlowRun& flow, cCharaBase& chara) override;
    bool EvalConditionList(cEdCondVector& conds, int32_t join, cCharaBase* pSubject);
    bool EvalCondition(cEdCond& cond, cCharaBase* pSubject);
    // The hit kind of a cell whose hit facts the grid does not hold (HitKind
    // asks it): its appearance conditions checked, its latch kept.
    int32_t CheckedHitKind(int32_t cell, int32_t faction) override;

    // Collision with blocks (BlockCollision.cpp): 0 go on, 2 the object dies.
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
    int IsPlaceBlocked(cCharaBase& obj);

    // Spawning (Spawn.cpp): characters and items of the stage's layers on
    // their cells, and the summons at a point (play-field dots, the top-left
    // corner of a 32 x 32 box) with the summon command's parameters.
    void SpawnChara(int32_t column, int32_t row, cEdChara& record, const cItemActor* pCarried);
    void SpawnItem(int32_t column, int32_t row, cEdItem& record);
    void SummonChara(double x, double y, int32_t faction, int32_t bFacing, const cEdShot& params,
                     cEdChara record) override;
    void SummonItem(double x, double y, const cEdShot& params, cEdItem record) override;
    eBlockSummon SummonBlock(double x, double y, const cEdShot& params, const cEdBlock& record) override;
    void ForgetToggledCells() override { m_ToggledCells.clear(); }
    // Spares the objects a block put into a grid cell would hit (their crush
    // grace); 1 when one of them makes the summon fail.
    int FlagSummonOverlaps(int32_t cell, int32_t column, int32_t row, const cEdShot& params);

    // Interactions (Interactions.cpp): 0 go on, 1 the stage ends, 2 the hero
    // dies.
    int InteractObjects();
    int TakeItems(cPlayer& hero);
    int TakeItem(cItemActor& item, cPlayer& hero) override;
    // An item of a palette taken at once (a block's or a shot's item).
    int TakeItemRecord(const cEdItem& record, cPlayer& hero);
    int KillActor(cCharaBase& obj);

    // Block characters (BlockCharas.cpp): 2 when the object dies (crushed,
    // buried, or a flier that dies on blocks touched one), else 0.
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
    bool TestBlockOverlap(const cCharaBase& obj) override;

    // Overlays (Pictures.cpp): the pictures of one layer (0 behind the
    // characters, 1 in front) drawn and timed; every picture and its surface
    // gone; every text window surface gone.
    void DrawPictures(DDSURFACEDATA* lpTarget, int32_t layer, int32_t bFrozen);
    void ClearPictures() override;
    void ClearTextSurfaces();
    // The overlays commands show (TextObjects.cpp, EffectObjects.cpp,
    // Pictures.cpp).
    void ShowText(const sTextObjSetup& setup) override;
    void DropLastText() override;
    void ShowItemIcon(int32_t charaId, int32_t kind, int32_t number, int32_t frame) override;
    void ShowEffect(int32_t effectNo, double x, double y, int32_t width, int32_t height, int32_t bWait) override;
    void ClearEffects() override { m_Effects.clear(); }
    bool LoadPicture(const std::string& path, int32_t& width, int32_t& height) override;
    void ShowPicture(const sPictureSetup& setup) override;
    void DropLastPicture() override;
    void StartScreenEffect(int32_t effectNo, int32_t runType, int32_t bLoop) override
    {
        m_ScreenEffect.StartScreen(EffectRuns(), effectNo, runType, bLoop);
    }
    // The screen colour change (ScreenTint.cpp): started by the command with
    // its parameters; one step of it per drawn frame.
    void SetScreenTint(const int32_t (&params)[kTintParamCount]) override;
    void StepScreenTint(int32_t bFrozen);

    // Sounds through the host: system sound n, or database sound n (0 none).
    void PlaySe(int32_t n) override { Host().PlaySe(n); }
    void PlayDbSe(int32_t n) override;
    void RequestMusic(int32_t musicNo, int32_t bLoop) override { Host().RequestMusic(musicNo, bLoop); }
    // The game around play, through the host.
    const cInputVector& Inputs() override { return Host().Inputs(); }
    int32_t Lives() override { return Host().Lives(); }
    void SetLives(int32_t lives) override { Host().SetLives(lives); }
    int32_t AreaNumber() override { return Host().AreaNumber(); }
    void WarpOnWorldMap(int32_t x, int32_t y) override { Host().WarpOnWorldMap(x, y); }
    void CloseGame() override { Host().CloseMainWindow(); }
    int32_t FrameRate() override { return Host().FrameRate(); }
    sBltColorPair ColourPair(int32_t colour) override { return Host().ColourPair(colour); }
    // The command wait set and run (the game holds meanwhile).
    void HoldGame(int32_t kind, int32_t bWaitKey, int32_t frames, int32_t bNoKeyDelay) override
    {
        m_CmdWait.Set(kind, bWaitKey, frames, bNoKeyDelay);
        RunCommandWait();
    }
    // Runs the pending command wait (the game holds meanwhile).
    virtual void RunCommandWait() {}
    // The sight pictures made again after the hero's sight range changed.
    void MakeSightSurface() override {}
    int32_t SightWidth() const override { return m_SightW; }
    int32_t SightHeight() const override { return m_SightH; }
    // A hit spark of the Effect table at the overlap of two boxes, enlarged
    // for a giant attacker (its size multiple).
    void AddHitEffect(int32_t effectNo, const sHitBox& a, const sHitBox& b, int32_t multiple) override;

    // Play-wide values and the field.
    sPlayValues m_Values;
    cScrollAxis m_ScrollX;
    cScrollAxis m_ScrollY;
    cBlockGrid m_Blocks;
    sPlayProject m_Project;
    cLcgRandom m_Random;
    uint32_t m_Seed = 0;

    // The flow context and what commands leave for the frame step.
    sFlowContext m_Current;
    sStageRequests m_Requests;
    int32_t m_bClosing = 0;          // the scene closes: commands show nothing
    int32_t m_bKeyUsed = 0;          // a wait ended on the advance key
    int32_t m_SubStep = 0;           // 1 to N within the frame
    int32_t m_SubStepCount = 0;      // since set-up
    int32_t m_CharaCounter = 0;      // object numbers of characters, items, shots
    int32_t m_ItemCounter = 0;
    int32_t m_ShotCounter = 0;
    int32_t m_TimeLimit = 0;         // seconds, 0 to 999
    int32_t m_bNoTimeLimit = 0;
    int32_t m_InputDir = 0;          // player 1's direction, 0 none to 8
    std::vector<int32_t> m_ShotSchedule;  // by sub-step: 1 where shots meet characters
    cCommandWait m_CmdWait;
    cEffectRun m_ScreenEffect;
    sScreenTint m_Tint;
    int32_t m_SightW = 0;
    int32_t m_SightH = 0;

    // Objects. Declared in this order so that characters and shots go
    // before the players they point at.
    cPlayerVector m_Players;
    cCharaList m_Charas;
    // Cleared only while no living active block character is on the stage,
    // so that characters skip looking for one; set by every new character.
    int32_t m_bBlockCharasPresent = 1;
    cItemList m_Items;
    cShotList m_Shots;
    cCheckedVector<std::list<cCharaBase*>> m_FactionCharas;
    cCheckedVector<std::list<cShotActor*>> m_FactionShots;
    std::list<cTextObj> m_Texts;
    std::list<cEffectObj> m_Effects;
    std::list<cPictureObj> m_Pictures;
    std::vector<int32_t> m_ToggledCells;   // cells a block summon toggled

    cCheckedVector<int32_t> m_StageVars;   // 255
    std::vector<uint8_t> m_GroupBits;      // one per group number

private:
    // The passes of the interactions: shots against the characters of the
    // other factions (a shot used up is flagged), body hits, shots against
    // shots.
    int HitCharasWithShots();
    int HitCharasWithShot(cShotActor& shot, std::list<cCharaBase*>& charas, bool& bUsedUp);
    int HitBodies();
    int HitBodyPair(cCharaBase& l, cCharaBase& n);
    void CancelShots();
    // On screen (while off-screen objects take no damage), active, alive.
    bool TakesPart(const cCharaBase& obj) const;
    void EraseShot(cShotActor* pShot);
    // The last picture surface released and gone from the lists.
    void DropLastPictureSurface();

    cPlayHost* m_pHost;
    std::unique_ptr<cPlayHost> m_pOwnHost;
    cStage* m_pStage;
    std::unique_ptr<cStage> m_pOwnStage;
    std::unique_ptr<cEffectRunTables> m_pOwnEffectRuns;
    std::unique_ptr<AnimeList> m_pOwnEffectAnimes;
};
