#pragma once
// The running stage as the characters, items, shots and commands see it:
// the play-wide values, the scroll axes and the block grid, the project data
// and the stage being played, the other objects they look for, the
// variables, summons and shots they add, the overlays and waits commands
// show, the sounds and music they ask for, and the flow context while flows
// are fired and stepped. Stage play implements it (cPlayContext) and hands
// it to every thinking, stepping, firing and command executor; nothing of
// it is reached any other way.

#include <cstdint>
#include <list>
#include <string>

#include "framework/CheckedVector.h"
#include "game/engine/DrawTypes.h"
#include "game/engine/Input.h"
#include "game/field/BlockGrid.h"
#include "game/field/OverlaySetups.h"
#include "game/field/PlaySurfaces.h"
#include "game/field/PlayValues.h"
#include "game/field/ScrollAxis.h"

class cCharaBase;
class cCmdRun;
class cDatabase;
class cEdBlock;
class cEdChara;
class cEdItem;
class cEdShot;
class cEffectRunTables;
class cFlowRun;
class cItemActor;
class cPalette;
class cPlayer;
class cShotActor;
class cStage;
class cSystemData;
struct sHitBox;

// Results of the collision, interaction, item and death operations: go on,
// the stage ends, the object (the hero) dies.
enum : int32_t { kPlayGoOn = 0, kPlayEndStage = 1, kPlayDies = 2 };
// System sounds of play.
enum : int32_t {
    kSeCursor = 0, kSeDecide = 1, kSeCancel = 2, kSeError = 3, kSeMenu = 4, kSeSave = 5, kSePage = 6,
    kSeDamage = 7, kSeHeroDeath = 8, kSeEnemyDeath = 9, kSeBlockJump = 10, kSeMessage = 11,
    kSeMessageNext = 12, kSeWarning = 13, kSeStageClear = 14, kSeOneUp = 15, kSeRanking = 16,
};
constexpr int32_t kFactionCount = 8;
constexpr int32_t kStageVarCount = 255;
constexpr int32_t kCommonVarCount = 256;
constexpr int32_t kGroupCount = 60;
constexpr int32_t kNoId = -1;

// What a block summon did to its cell.
enum class eBlockSummon : int32_t {
    Unchanged,  // locked against summons, or already toggled by this command
    Put,
    Erased,
    Refused,    // a hero or an enemy stood where the block would be
};

using cCharaPtrList = std::list<cCharaBase*>;

// The flow context: set while flows are fired and stepped.
struct sFlowContext {
    cCharaBase* pChara = nullptr;
    cFlowRun* pFlow = nullptr;
    cCmdRun* pCmd = nullptr;
};

// What commands and deaths leave for the frame step of stage play.
struct sStageRequests {
    bool bZeroHpCheck = false;   // a command brought some HP to 0
    bool bRemoveRequest = false; // a command made another character vanish
    bool bFirstMessage = false;  // of item command lists
    int32_t EndRequest = 0;      // 1 stage cleared, 2 the hero dies
    int32_t NextArea = 0;        // 0 none
};

class iStageWorld {
public:
    virtual ~iStageWorld() = default;
    iStageWorld(const iStageWorld&) = delete;
    iStageWorld& operator=(const iStageWorld&) = delete;

    // The play-wide values, the scroll axes (0 x, 1 y) and the block grid:
    // asked many times a sub-step for every object, so they are read here.
    sPlayValues& Values() { return m_Field.Values; }
    cScrollAxis& Scroll(int32_t axis) { return axis == 0 ? m_Field.ScrollX : m_Field.ScrollY; }
    cScrollAxis& ScrollX() { return m_Field.ScrollX; }
    cScrollAxis& ScrollY() { return m_Field.ScrollY; }
    const cBlockGrid& Blocks() const { return m_Field.Grid; }
    // The hit kind of a grid cell for a faction: 0 when its appearance
    // conditions fail or the faction is let through, else its block type.
    // Asked many times a sub-step for every object, so a cell without
    // conditions is answered here from the grid's hit facts, and only the
    // others are asked of the stage.
    int32_t HitKind(int32_t cell, int32_t faction)
    {
        const uint16_t facts = m_Field.Grid.HitFacts(cell);
        if (facts != cBlockGrid::kAskTheCell) {
            return static_cast<int8_t>(facts >> 8) == faction ? kHitNone : (facts & 0xFF);
        }
        return CheckedHitKind(cell, faction);
    }
    virtual int32_t CheckedHitKind(int32_t cell, int32_t faction) = 0;
    // A block cell or a block character stops the object where it stands.
    virtual bool TestBlockOverlap(const cCharaBase& obj) = 0;

    // The stage being played and the project data (read-only during play).
    virtual cStage& Stage() = 0;
    virtual const cDatabase& Database() const = 0;
    virtual const cSystemData& System() const = 0;
    virtual const cPalette* CommonPalette() const = 0;  // null when none is loaded
    virtual const cEffectRunTables& EffectRuns() = 0;

    // The flow context and the requests left for the frame step; the
    // sub-step of the frame (1 to N); the scene closes (commands show
    // nothing).
    virtual sFlowContext& Current() = 0;
    virtual sStageRequests& Requests() = 0;
    virtual int32_t SubStep() const = 0;
    virtual bool Closing() const = 0;
    // The time limit in seconds (0 to 999), none for a stage without one.
    virtual int32_t& TimeLimit() = 0;
    virtual bool HasTimeLimit() const = 0;

    // Objects.
    virtual bool HasHero() const = 0;
    virtual cPlayer& Hero() = 0;
    virtual cCharaBase* FindCharaById(int32_t id) = 0;
    // The living characters of one faction (a bad faction is reported), and
    // of all factions.
    virtual cCharaPtrList& FactionCharas(int32_t faction) = 0;
    virtual cCheckedVector<cCharaPtrList>& AllFactionCharas() = 0;
    // The object number of the next shot (counted on).
    virtual int32_t TakeShotId() = 0;
    // A copy of the shot into the shot list and its faction's list.
    virtual cShotActor& AddShot(const cShotActor& shot) = 0;
    // Summons at a point (play-field dots, the top-left corner of a 32 x 32
    // box) with the summon command's parameters.
    virtual void SummonChara(double x, double y, int32_t faction, int32_t bFacing, const cEdShot& params,
                             cEdChara record) = 0;
    virtual void SummonItem(double x, double y, const cEdShot& params, cEdItem record) = 0;
    virtual eBlockSummon SummonBlock(double x, double y, const cEdShot& params, const cEdBlock& record) = 0;
    // A toggling block summon starts: no cell is toggled yet.
    virtual void ForgetToggledCells() = 0;
    // The hero takes an item: 0 go on, 1 the stage ends, 2 the hero dies.
    virtual int TakeItem(cItemActor& item, cPlayer& hero) = 0;
    // Whether a flow's conditions hold for its character.
    virtual bool CheckFlowConditions(cFlowRun& flow, cCharaBase& chara) = 0;

    // Variables: stage variable 1 to 255, common variable 1 to 255; other
    // numbers read 0 and are not written. The stage's random numbers.
    virtual int32_t StageVar(int32_t number) const = 0;
    virtual void SetStageVar(int32_t number, int32_t value) = 0;
    virtual int32_t CommonVar(int32_t number) const = 0;
    virtual void SetCommonVar(int32_t number, int32_t value) = 0;
    virtual int32_t Random() = 0;

    // The game around play: the players' input records, the lives, the
    // area number of the stage, a move on the world map, closing the game,
    // the frame rate and the blend pair of an animated colour number.
    virtual const cInputVector& Inputs() = 0;
    virtual int32_t Lives() = 0;
    virtual void SetLives(int32_t lives) = 0;
    virtual int32_t AreaNumber() = 0;
    virtual void WarpOnWorldMap(int32_t x, int32_t y) = 0;
    virtual void CloseGame() = 0;
    virtual int32_t FrameRate() = 0;
    virtual sBltColorPair ColourPair(int32_t colour) = 0;

    // Sounds: system sound n, database sound n (0 none); music.
    virtual void PlaySe(int32_t n) = 0;
    virtual void PlayDbSe(int32_t n) = 0;
    virtual void RequestMusic(int32_t musicNo, int32_t bLoop) = 0;

    // What the play screen is drawn from.
    virtual sPlaySurfaces& Surfaces() = 0;
    // Overlays: a text object (a message window is measured and drawn into
    // its window surface), and the last one gone with its surface; an effect
    // object at a stage position, and every one gone; a hit spark at the
    // overlap of two boxes; a picture file loaded at the end of the picture
    // lists (false: it could not be read, the game closes), shown, the last
    // one gone with its surface, every one gone.
    virtual void ShowText(const sTextObjSetup& setup) = 0;
    virtual void DropLastText() = 0;
    // A 16 x 16 icon of a graphic rising over a character for a while.
    virtual void ShowItemIcon(int32_t charaId, int32_t kind, int32_t number, int32_t frame) = 0;
    virtual void ShowEffect(int32_t effectNo, double x, double y, int32_t width, int32_t height, int32_t bWait) = 0;
    virtual void ClearEffects() = 0;
    virtual void AddHitEffect(int32_t effectNo, const sHitBox& a, const sHitBox& b, int32_t multiple) = 0;
    virtual bool LoadPicture(const std::string& path, int32_t& width, int32_t& height) = 0;
    virtual void ShowPicture(const sPictureSetup& setup) = 0;
    virtual void DropLastPicture() = 0;
    virtual void ClearPictures() = 0;
    // The screen effect and the screen colour change the commands start.
    virtual void StartScreenEffect(int32_t effectNo, int32_t runType, int32_t bLoop) = 0;
    virtual void SetScreenTint(const int32_t (&params)[kTintParamCount]) = 0;
    // The sight pictures made again after the hero's sight range changed;
    // their size.
    virtual void MakeSightSurface() = 0;
    virtual int32_t SightWidth() const = 0;
    virtual int32_t SightHeight() const = 0;
    // The game holds for a command (a wait of a kind, for the key or for a
    // number of frames) while the play screen is drawn.
    virtual void HoldGame(int32_t kind, int32_t bWaitKey, int32_t frames, int32_t bNoKeyDelay) = 0;

protected:
    // Where the world's field lives: members of the class that plays it.
    struct sFieldRefs {
        sPlayValues& Values;
        cScrollAxis& ScrollX;
        cScrollAxis& ScrollY;
        const cBlockGrid& Grid;
    };
    explicit iStageWorld(const sFieldRefs& field) : m_Field(field) {}

private:
    sFieldRefs m_Field;
};
