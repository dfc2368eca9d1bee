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
#include "game/actors/StageCast.h"
#include "game/actors/StageGame.h"
#include "game/actors/StageOverlays.h"
#include "game/actors/StageRules.h"
#include "game/actors/StageRun.h"
#include "game/actors/StageScreen.h"
#include "game/actors/StageViews.h"
#include "game/field/BlockGrid.h"
#include "game/field/CommandWait.h"
#include "game/field/EffectRun.h"
#include "game/field/PlayValues.h"
#include "game/field/ScrollAxis.h"
#include "game/field/StageData.h"
#include "game/field/StageField.h"
#include "game/play/PlayHost.h"
#include "game/play/PlayObjects.h"
#include "game/play/ScreenTint.h"

class cDatabase;
class cEdCond;
class cPalette;
class cStage;
class cSystemData;

// Results of the collision, interaction, item and death operations: go on,
// the stage ends, the object (the hero) dies.
enum : int32_t { kPlayGoOn = 0, kPlayEndStage = 1, kPlayDies = 2 };
constexpr int32_t kGroupCount = 60;

class cPlayContext : public iCellConditions,
                     public iStageRules,
                     public iSummons,
                     public iStageOverlays,
                     public iStageScreen,
                     public iStageGame {
public:
    explicit cPlayContext(cPlayHost* pHost = nullptr);
    ~cPlayContext() override;
    cPlayContext(const cPlayContext&) = delete;
    cPlayContext& operator=(const cPlayContext&) = delete;

    cPlayHost& Host() { return *m_pHost; }
    void SetHost(cPlayHost* pHost);
    operator const sStageViews&() const { return m_World; }
    const sStageViews& World() const { return m_World; }

    // The stage being played and the project data.
    cStage& Stage() { return m_Data.Stage(); }
    const cStage& Stage() const { return m_Data.Stage(); }
    void UseStage(cStage* pStage) { m_Data.UseStage(pStage); }
    const cSystemData& System() const { return m_Data.System(); }
    const cDatabase& Database() const { return m_Data.Database(); }
    const cPalette* CommonPalette() const { return m_Data.CommonPalette(); }
    const cEffectRunTables& EffectRuns() { return m_Data.EffectRuns(); }
    const AnimeList& EffectAnimes() { return m_Data.EffectAnimes(); }
    sPlaySurfaces& Surfaces() { return Host().Surfaces(); }

    int32_t HitKind(int32_t cell, int32_t faction) { return m_Field.HitKind(cell, faction); }

    // Objects.
    cPlayer& Hero() { return m_Cast.Hero(); }
    bool HasHero() const { return m_Cast.HasHero(); }
    cChara& AddChara(const cChara& chara) { return m_Cast.AddChara(chara); }
    cCharaList::iterator RemoveChara(cCharaList::iterator it) { return m_Cast.RemoveChara(it); }
    void AddToFaction(cCharaBase& chara) { m_Cast.AddToFaction(chara); }
    void RemoveFromFaction(cCharaBase& chara) { m_Cast.RemoveFromFaction(chara); }
    cShotActor& AddShot(const cShotActor& shot) { return m_Cast.AddShot(shot); }
    cShotList::iterator RemoveShot(cShotList::iterator it) { return m_Cast.RemoveShot(it); }
    void ClearObjects() { m_Cast.ClearObjects(); }
    cCharaBase* FindCharaById(int32_t id) { return m_Cast.FindCharaById(id); }

    int32_t StageVar(int32_t number) const { return m_Run.StageVar(number); }
    void SetStageVar(int32_t number, int32_t value) { m_Run.SetStageVar(number, value); }
    int32_t CommonVar(int32_t number) override;
    void SetCommonVar(int32_t number, int32_t value) override;
    int32_t Random() { return m_Run.Random(); }

    // The item of a palette (1 common, 2 the stage's) by number; null for
    // any other palette or a number outside the list.
    const cEdItem* ItemData(int32_t palette, int32_t index) const { return m_Data.ItemData(palette, index); }

    // Conditions (Conditions.cpp).
    bool CheckBlockConditions(sBlockCell& cell);
    bool CheckCharaConditions(cCharaBase& chara);
    bool CheckItemConditions(cItemActor& item);
    bool CheckFlowConditions(cFlowRun& flow, cCharaBase& chara) override;
    bool EvalConditionList(cEdCondVector& conds, int32_t join, cCharaBase* pSubject);
    bool EvalCondition(cEdCond& cond, cCharaBase* pSubject);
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

    // Spawning (Spawn.cpp).
    void SpawnChara(int32_t column, int32_t row, cEdChara& record, const cItemActor* pCarried);
    void SpawnItem(int32_t column, int32_t row, cEdItem& record);
    void SummonChara(double x, double y, int32_t faction, int32_t bFacing, const cEdShot& params,
                     cEdChara record) override;
    void SummonItem(double x, double y, const cEdShot& params, cEdItem record) override;
    eBlockSummon SummonBlock(double x, double y, const cEdShot& params, const cEdBlock& record) override;
    void ForgetToggledCells() override { m_ToggledCells.clear(); }
    int FlagSummonOverlaps(int32_t cell, int32_t column, int32_t row, const cEdShot& params);

    // Interactions (Interactions.cpp).
    int InteractObjects();
    int TakeItems(cPlayer& hero);
    int TakeItem(cItemActor& item, cPlayer& hero) override;
    int TakeItemRecord(const cEdItem& record, cPlayer& hero);
    int KillActor(cCharaBase& obj);

    // Block characters (BlockCharas.cpp).
    int CollideBlockCharas(cCharaBase& obj);
    void PushOutOfBlockCharas(cCharaBase& obj, bool bVertical);
    void RideMount(cCharaBase& obj);
    int OverlapsBlockChara(const cCharaBase& obj, int32_t excludedId);
    int OverlapsAnyBlockChara(const cCharaBase& obj);
    bool StandsOnMount(const cCharaBase& obj);
    bool StandsOnAnyBlockChara(const cCharaBase& obj);
    bool IsBuriedInBlockCharas(const cCharaBase& obj, const double before[4]);
    bool TestBlockOverlap(const cCharaBase& obj) override;

    // Overlays.
    void DrawPictures(DDSURFACEDATA* lpTarget, int32_t layer, int32_t bFrozen);
    void ClearPictures() override;
    void ClearTextSurfaces();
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
    void SetScreenTint(const int32_t (&params)[kTintParamCount]) override;
    void StepScreenTint(int32_t bFrozen);

    // The game around play, through the host.
    void PlaySe(int32_t n) override { Host().PlaySe(n); }
    void RequestMusic(int32_t musicNo, int32_t bLoop) override { Host().RequestMusic(musicNo, bLoop); }
    const cInputVector& Inputs() override { return Host().Inputs(); }
    int32_t Lives() override { return Host().Lives(); }
    void SetLives(int32_t lives) override { Host().SetLives(lives); }
    int32_t AreaNumber() override { return Host().AreaNumber(); }
    void WarpOnWorldMap(int32_t x, int32_t y) override { Host().WarpOnWorldMap(x, y); }
    int32_t FrameRate() override { return Host().FrameRate(); }
    sBltColorPair ColourPair(int32_t colour) override { return Host().ColourPair(colour); }
    void HoldGame(int32_t kind, int32_t bWaitKey, int32_t frames, int32_t bNoKeyDelay) override
    {
        m_CmdWait.Set(kind, bWaitKey, frames, bNoKeyDelay);
        RunCommandWait();
    }
    virtual void RunCommandWait() {}
    void MakeSightSurface() override {}
    int32_t SightWidth() const override { return m_SightW; }
    int32_t SightHeight() const override { return m_SightH; }
    void AddHitEffect(int32_t effectNo, const sHitBox& a, const sHitBox& b, int32_t multiple) override;

    cStageData m_Data;
    cStageField m_Field;
    cStageRun m_Run;
    cStageCast m_Cast;

    // Interim names of the parts' members.
    sPlayProject& m_Project = m_Data.m_Project;
    sPlayValues& m_Values = m_Field.m_Values;
    cScrollAxis& m_ScrollX = m_Field.m_ScrollX;
    cScrollAxis& m_ScrollY = m_Field.m_ScrollY;
    cBlockGrid& m_Blocks = m_Field.m_Blocks;
    cLcgRandom& m_Random = m_Run.m_Random;
    uint32_t m_Seed = 0;
    sFlowContext& m_Current = m_Run.m_Current;
    sStageRequests& m_Requests = m_Run.m_Requests;
    int32_t& m_bClosing = m_Run.m_bClosing;
    int32_t m_bKeyUsed = 0;          // a wait ended on the advance key
    int32_t& m_SubStep = m_Run.m_SubStep;
    int32_t m_SubStepCount = 0;      // since set-up
    int32_t& m_CharaCounter = m_Cast.m_CharaCounter;
    int32_t& m_ItemCounter = m_Cast.m_ItemCounter;
    int32_t& m_ShotCounter = m_Cast.m_ShotCounter;
    int32_t& m_TimeLimit = m_Run.m_TimeLimit;
    int32_t& m_bNoTimeLimit = m_Run.m_bNoTimeLimit;
    int32_t m_InputDir = 0;          // player 1's direction, 0 none to 8
    std::vector<int32_t> m_ShotSchedule;  // by sub-step: 1 where shots meet characters
    cCommandWait m_CmdWait;
    cEffectRun m_ScreenEffect;
    sScreenTint m_Tint;
    int32_t m_SightW = 0;
    int32_t m_SightH = 0;

    cPlayerVector& m_Players = m_Cast.m_Players;
    cCharaList& m_Charas = m_Cast.m_Charas;
    int32_t& m_bBlockCharasPresent = m_Cast.m_bBlockCharasPresent;
    cItemList& m_Items = m_Cast.m_Items;
    cShotList& m_Shots = m_Cast.m_Shots;
    cCheckedVector<cCharaPtrList>& m_FactionCharas = m_Cast.m_FactionCharas;
    cCheckedVector<cShotPtrList>& m_FactionShots = m_Cast.m_FactionShots;
    std::list<cTextObj> m_Texts;
    std::list<cEffectObj> m_Effects;
    std::list<cPictureObj> m_Pictures;
    std::vector<int32_t> m_ToggledCells;   // cells a block summon toggled

    cCheckedVector<int32_t>& m_StageVars = m_Run.m_StageVars;
    std::vector<uint8_t> m_GroupBits;      // one per group number

private:
    int HitCharasWithShots();
    int HitCharasWithShot(cShotActor& shot, std::list<cCharaBase*>& charas, bool& bUsedUp);
    int HitBodies();
    int HitBodyPair(cCharaBase& l, cCharaBase& n);
    void CancelShots();
    bool TakesPart(const cCharaBase& obj) const;
    void EraseShot(cShotActor* pShot) { m_Cast.EraseShot(pShot); }
    void DropLastPictureSurface();

    std::unique_ptr<cPlayHost> m_pOwnHost;
    cPlayHost* m_pHost;
    sStageViews m_World;
};
