#pragma once
// A stage: its settings, its three layers of cells (blocks, characters,
// items), its own palette, background layers and stage-variable names, as
// kept in data\stg4\<name>.stg4_533.
//
// Each layer is a full grid of pitch x height cells; the pitch is the
// smallest power of two not below the width, so cell (x, y) is element
// x + (y << shift). Only occupied cells (picture number non-zero) are stored.

#include <functional>
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/EdBlock.h"
#include "data/records/EdChara.h"
#include "data/records/EdItem.h"
#include "data/stage/CellLayer.h"
#include "data/stage/StageRecords.h"
#include "framework/RecordBase.h"

using cBlockLayer = cCellLayer<cEdBlock>;
using cCharaLayer = cCellLayer<cEdChara>;
using cItemLayer = cCellLayer<cEdItem>;

constexpr int32_t kMaxStageSize = 512;     // blocks, each way
constexpr int32_t kCellDots = 32;
constexpr int32_t kStageEndMark = 123456789;
constexpr int32_t kRankingCount = 5;
constexpr int32_t kAutoVanishCount = 5;
constexpr int32_t kStageNameCount = 255;   // stage variables of a new stage
// The hit-check levels; a file's level outside them is brought into them.
constexpr int32_t kMinHitLevel = 1;
constexpr int32_t kMaxHitLevel = 19;

// The grid pitch for a width and its log2.
struct PitchShift {
    int32_t Pitch;
    int32_t Shift;
};
PitchShift CalcPitchShift(int32_t width);

// Hit-box settings: width and height in dots for walking and flying.
enum : int32_t { kHitWalkW, kHitWalkH, kHitFlyW, kHitFlyH };

class cStage : public cRecordBase {
public:
    cStage();

    const cFieldTable& Fields() const override;
    void Read(cDataFile& file) override;
    void Write(cDataFile& file) override;
    // The stage as a replay embeds it: the stage file's layout with every
    // cell index written as 0, each record placed by its own column and row
    // (read with sReadOptions::bCellsByPosition).
    void WriteImage(cDataFile& file);

    // Reads the file into a copy and takes it only when the whole file was
    // read, so a damaged file leaves the stage as it was. Records are
    // checked against the project context installed on the calling thread.
    eLoadResult Load(const std::string& path, const sReadOptions& options = {});
    // Writes a temporary file that replaces path only once complete, so a
    // failed write leaves the previous file intact.
    bool Save(const std::string& path);
    // Loads the newest version of a stage file (the path's extension
    // replaced, then _999 down to _000), as for the template
    // Default.stg4_***; Missing when there is none.
    eLoadResult LoadLatest(const std::string& path, const std::string& extension, const sReadOptions& options = {});

    // A new 20 x 15 stage.
    void SetDefaults();
    void Normalize();
    // Resizes the layers keeping their contents; anchor 0 grows or cuts at
    // the right (bottom) edge, 1 at the left (top). 0 for a size outside
    // 1 to kMaxStageSize, and then nothing changes.
    int SetSize(int32_t width, int32_t height, int32_t anchorX, int32_t anchorY);
    // Validates the palette entries and every cell; deep also drops
    // references that name nothing.
    void FixReferences(int32_t deep);
    // Sets the hit-check level (brought into kMinHitLevel to kMaxHitLevel)
    // and the sub-step speeds that follow from it and the gravity.
    void RecomputeSpeed(int32_t level);

    // A stage palette file (.plt4): the three lists. Loading takes them only
    // when the whole file was read, then refreshes the cells that inherit
    // from the stage palette.
    bool SavePalette(const std::string& path);
    eLoadResult LoadPalette(const std::string& path, const sReadOptions& options = {});
    // Re-apply inheritance to the cells whose parent is in the stage palette.
    void RefreshBlockCells();
    void RefreshCharaCells();
    void RefreshItemCells();
    // Re-apply inheritance after the common or stage palette changed: the
    // stage palette entries taking from the common palette, then the cells
    // taking from it, then the cells taking from the stage palette.
    void ApplyBlockInheritance();
    void ApplyCharaInheritance();
    void ApplyItemInheritance();

    // The player is the occupied character cell whose m_Control is 0.
    // The first player cell in row order; false (-1, -1) when there is none.
    bool FindPlayer(int32_t& x, int32_t& y) const;
    bool HasPlayer() const;
    // Empties every player cell but the last one in row order.
    void KeepOnePlayer();
    // Places a character keeping one player: placing the player empties
    // the previous one, placing over the player moves it aside. 0 for an
    // index outside the grid.
    int PutChara(int32_t index, cEdChara chara);
    // The layer's storage is freed, then filled with count reset records.
    void ResetBlockLayer(int32_t count);
    void ResetCharaLayer(int32_t count);
    void ResetItemLayer(int32_t count);

    int32_t CellIndex(int32_t x, int32_t y) const { return x + (y << m_Shift); }
    int32_t CellCount() const { return m_Pitch * m_Height; }
    bool IsCellIndex(int64_t index) const;

    std::string m_Name;
    cBlockLayer m_BlockLayer;
    cCharaLayer m_CharaLayer;
    cItemLayer m_ItemLayer;
    cEdBlockVector m_PaletteBlocks;
    cEdCharaVector m_PaletteCharas;
    cEdItemVector m_PaletteItems;
    cStageBackVector m_BackList;
    cNameRecordVector m_VarNames;
    cCheckedVector<int32_t> m_Ranking;   // 1: the ranking records that value
    cAutoVanish m_AutoVanish[kAutoVanishCount];

    std::string m_FilePath;              // not stored
    int32_t m_bSearchNewest = 0;         // not stored
    int32_t m_bLoaded = 0;               // not stored
    // Not stored: when set, reading asks it between cells and gives up
    // (Stopped) once it says so.
    std::function<bool()> m_StopRequested;

    // Settings, in file order.
    int32_t m_Width, m_Pitch, m_Shift, m_Height;
    int32_t m_bLimitLeft, m_bLimitRight, m_bLimitTop, m_bLimitBottom;
    int32_t m_LimitLeft, m_LimitRight, m_LimitTop, m_LimitBottom;
    int32_t m_FrameRate;
    int32_t m_bTimeLimit, m_TimeLimit, m_WarnTime;
    int32_t m_ScrollModeX, m_ScrollModeY;  // 0 follows the hero, 1 auto-scroll
    int32_t m_AutoScrollX, m_AutoScrollY;
    double m_Gravity;
    int32_t m_HitLevel;                    // 1 to 19
    int32_t m_ShotHitPrecision;
    int32_t m_BgmNo;                       // music table row
    int32_t m_bBgmLoop;
    int32_t m_bKeepSameBgm;
    int32_t m_bUseZ;
    int32_t m_bTakeStatus, m_bStoreStatus;
    int32_t m_bStatusWindow;
    int32_t m_bNoClearWait;
    int32_t m_bShowStage, m_bShowReady, m_bShowClear, m_bShowGameOver;
    int32_t m_PlayerBlockHit[4];
    int32_t m_PlayerCharaHit[4];
    int32_t m_PlayerShotHit[2];
    int32_t m_PlayerItemHit[2];
    int32_t m_PlayerBlockHitPos[2];        // walking, flying: 0 centre, 1 bottom
    int32_t m_PlayerCharaHitPos[2];
    int32_t m_PlayerHitShow[4];            // block, character, shot, item
    int32_t m_PlayerHitColor[4];
    int32_t m_EnemyBlockHit[4];
    int32_t m_EnemyCharaHit[4];
    int32_t m_EnemyShotHit[2];
    int32_t m_EnemyBlockHitPos[2];
    int32_t m_EnemyCharaHitPos[2];
    int32_t m_ItemCharaHit[2];
    int32_t m_PlayerShotCharaHit[2];
    int32_t m_PlayerShotShotHit[2];
    int32_t m_EnemyShotCharaHit[2];
    int32_t m_EnemyShotShotHit[2];
    int32_t m_UndoDepth;
    int32_t m_WidthDots, m_HeightDots;
    int32_t m_SubSteps;
    double m_SubStepsReal, m_SubStepsSquare, m_SpeedLimit, m_GravityPerStep, m_SpeedPerStep;
    int32_t m_HitStep;                     // 8 x sub-steps
    int32_t m_bNoDamageOffScreen;
    int32_t m_PlayerSameCharaGuard, m_PlayerDamageGuard;
    int32_t m_EnemySameCharaGuard, m_EnemyDamageGuard;

private:
    void ClampScrollLimits();
    void NormalizePalette();
    void ApplyOldFixes(int32_t version);
    bool ReadSize(cDataFile& file);
    void FillUnreadLayers();
    // The size, pitch and shift of a grid of width x height cells; the
    // layers are left as they are.
    void SetGrid(int32_t width, int32_t height);
    void CheckHitLevel(const cDataFile& file);
    void WriteWhole(cDataFile& file, bool bCellIndexes);
    void WriteBlockLayer(cDataFile& file, bool bCellIndexes);
    void WriteCharaLayer(cDataFile& file, bool bCellIndexes);
    void WriteItemLayer(cDataFile& file, bool bCellIndexes);
    void ResetLayers();
    void KeepPlayerInside(int32_t width, int32_t height);
    cStage CopyWithoutLayers();
    // Indexes of the player cells in row order.
    std::vector<int32_t> PlayerCells() const;
    int32_t FirstEmptyCharaCell(int32_t except) const;
};

// Frees a layer's storage, not only its contents.
template <class V>
void FreeRecordVector(V& layer)
{
    V().swap(layer);
}

// The context records see while they belong to this stage: the stage's own
// palette sizes and items.
cProjectContext StageContext(const cStage& stage);
