#pragma once
// The running game's progress, kept by the game session: where the hero
// stands on the world map, the cleared worlds, the common variables, lives
// and scores, the best score of each stage, the challenge results, the
// hero's status carried from stage to stage (the stock) and the ranking
// display. The same record
// is the file of the story save slots (Story01.dat to Story99.dat in
// user_data\story) and of the challenge record (Challenge.dat in
// user_data\challenge): the data version, the record's numbers and
// strings, the save's time, then its lists.
//
// Saves are passed between players and may be cut short by a crash: a file
// is taken only when it reads whole and every count in it has the size its
// list must have; a damaged one leaves the progress as it was. Writing goes
// through a temporary file that replaces the save only once it is complete.
//
// Where it is filled:
//   SaveData.cpp      the record, its file layout, loading and saving
//   SaveProgress.cpp  the progress operations of the scenes and of play
//   SaveStock.cpp     the stock: the hero's status kept between stages

#include <cstdint>
#include <string>

#include "data/records/EdChara.h"
#include "framework/CheckedVector.h"
#include "framework/RecordBase.h"
#include "game/data/SaveRecords.h"

class cProjectContext;
class cSystemData;
class cWorldEventEntry;
class cWorldMap;

constexpr int32_t kStockItemCount = 25;
constexpr int32_t kWorldFlagCount = 1000;   // world numbers 0 to 999
constexpr int32_t kSaveVariableCount = 256;    // common variables 1 to 255 (entry 0 unused)
constexpr int32_t kStorySlotCount = 99;
constexpr int32_t kNoStorySlot = -1;
constexpr int32_t kInfiniteLives = 999999;
// Players whose status a save may hold (one is used).
constexpr int32_t kMaxSavedPlayers = 8;

// The local time of a story save, stored as the eight 16-bit words year,
// month, day of the week, day, hour, minute, second, milliseconds.
struct sSaveTime {
    uint16_t Year = 0;
    uint16_t Month = 0;
    uint16_t DayOfWeek = 0;
    uint16_t Day = 0;
    uint16_t Hour = 0;
    uint16_t Minute = 0;
    uint16_t Second = 0;
    uint16_t Milliseconds = 0;
};

// What a save is read and kept against: the world map its positions lie on
// (a position off the map goes back to the map's start), the system
// settings (challenge worlds, stock switches, lives of the play modes), and
// the project context and read options of the hero's character record.
struct sSaveProject {
    const cWorldMap* pWorldMap = nullptr;
    const cSystemData* pSystem = nullptr;
    const cProjectContext* pContext = nullptr;
    const sReadOptions* pOptions = nullptr;  // null: the default options
};

class cGameProject;
// The game's: its project's world map, context and read options, and
// SystemData.
sSaveProject SaveProjectOf(const cGameProject& project);

// What became of loading a save.
enum class eSaveLoad {
    Loaded,
    Missing,  // no file: nothing changed
    Damaged,  // there, but not read whole or inconsistent: nothing changed
};

class cSaveData : public cRecordBase {
public:
    explicit cSaveData(const sSaveProject& project);

    const cFieldTable& Fields() const override;
    // The parts of the file in order, laid out for the file's version, then
    // the conversions of older files and Normalize. A count that is not the
    // size its list must have fails the file.
    void Read(cDataFile& file) override;
    // Normalize, then the parts in order; every list with its count.
    void Write(cDataFile& file) override;

    // A fresh record: no stock, one default status, no world cleared but
    // world 0, variables 0, no best scores or challenge results, one
    // challenge world open, no story slot, the ranking name "aaa". The map
    // position, clear count and lives are left to the one who starts a game.
    void Reset();
    void ResizeStatusRecords(int32_t n);
    // The map position back onto the map (to its start), the challenge list
    // brought to the project's number of challenge worlds and the open
    // worlds to at most that many.
    void Normalize();

    // Files. The story slot's and the challenge record's paths; loads that
    // take a file only when it was read whole (lives then follow the mode's
    // setting); saves that replace a file only once written whole, Ok when
    // done, else why not.
    eSaveLoad LoadFile(const std::string& path);
    sFileResult SaveFile(const std::string& path);
    eSaveLoad LoadStory(int32_t slot);
    // Stamps the record with the time, then writes the slot's file.
    sFileResult SaveStory(int32_t slot, const sSaveTime& now);
    eSaveLoad LoadChallenge();
    sFileResult SaveChallenge();
    // After a load: infinite lives in a mode that has them; a save's
    // infinite lives become the mode's starting lives in a mode that has
    // not.
    void AdjustLives(int32_t mode);

    // Worlds and variables; numbers outside their lists read 0 and are not
    // written.
    bool IsWorldCleared(int32_t world) const;
    void SetWorldCleared(int32_t world, bool bCleared);
    int32_t Variable(int32_t n) const;

    // The stage stem and the area-numbered flag from a stage path: the
    // characters before the last "-1" and a full stop, or the path up to
    // its last full stop.
    void SetStagePath(const std::string& path);
    // The best score of the current stem; 0 when none is recorded.
    int32_t GetBestScore() const;
    void RecordBestScore(const std::string& stem, int32_t score);
    void KeepStageStart();
    // all: variables, lives and run score; otherwise the run score and, when
    // bVariables, the variables.
    void RestoreStageStart(bool bAll, bool bVariables);
    // Another round: one more clear, every world flag 0, the map's start.
    void CountGameClear();
    // The ranking genre moved by steps among the mode's enabled genres (0:
    // onto an enabled one); nothing when none is enabled.
    void StepRankingGenre(int32_t mode, int32_t steps);

    // The stock (SaveStock.cpp). StoreStock keeps, for every item switched
    // on in the system settings, the hero's value in the player's status.
    struct sStockValues {
        int32_t Hp = 0;
        int32_t Sp = 0;
        int16_t EffectNo = 0;      // character effect row
        uint8_t EffectMode = 0;
        uint8_t EffectLoop = 0;
        int32_t TimeLeft = 0;
        int32_t Lives = 0;
        int32_t MusicNo = 0;
    };
    void StoreStock(int32_t player, const cEdChara& hero, const sStockValues& values);
    // What ApplyStock sets outside the character record.
    struct sStockApplied {
        bool bTimeLeft = false;
        int32_t TimeLeft = 0;
        bool bMusic = false;
        int32_t MusicNo = 0;
    };
    // The stored items back into the hero's character record (lives into
    // this record); nothing before anything was stored.
    sStockApplied ApplyStock(int32_t player, cEdChara& hero);
    // The stored remaining HP and SP when those items apply; unchanged
    // otherwise.
    void ApplyStockHpSp(int32_t player, int32_t& hp, int32_t& sp) const;
    void ForgetStockOnDeath();

    // Stored, in file order.
    int32_t m_bStockStored;
    int32_t m_nMapX;
    int32_t m_nMapY;
    int32_t m_nWorldPageStored;  // the running world's page; meaningless in a file (written 0)
    int32_t m_nClearCount;
    int32_t m_nWorldNo;
    int32_t m_nAreaNo;
    int32_t m_nStartLives;  // kInfiniteLives: infinite
    int32_t m_nLives;
    int32_t m_nStageScore;
    int32_t m_nRunScore;
    int32_t m_nBestTotal;   // the total of the best scores
    int32_t m_nRunTimeLeft;
    int32_t m_nRunClearTime;
    int32_t m_nRunHpLeft;
    int32_t m_nRunSpLeft;
    int32_t m_bAreaNumbered;
    int32_t m_nStageBgm;
    int32_t m_bStageBgmLoop;
    int32_t m_nMapFacing;   // 0 down, 1 up, 2 left, 3 right
    int32_t m_bBackToMap;
    int32_t m_nPrevMapX;    // before the last step
    int32_t m_nPrevMapY;
    int32_t m_nChallengeUnlocked;
    int32_t m_nStorySlot;   // kNoStorySlot: none
    int32_t m_bAutoSave;
    int32_t m_bShowRanking;
    int32_t m_nRankingGenre;
    std::string m_strStageStem;
    std::string m_strRankingName;

    // Stored after the record.
    sSaveTime m_Time;
    cCheckedVector<int32_t> m_nnStockFlags;  // by stock item: 1 when it holds a value
    cCheckedVector<cSaveCharaEntry> m_cgStatus;
    cCheckedVector<cSaveTextEntry> m_cgBestScores;  // stem and best score
    cCheckedVector<cSavePairEntry> m_cgChallenge;   // cleared and best score, by challenge world
    cCheckedVector<int32_t> m_nnWorldFlags;
    cCheckedVector<int32_t> m_nnVars;

    // Not stored.
    cCheckedVector<int32_t> m_nnKeptVars;
    int32_t m_nKeptLives = 0;
    int32_t m_nKeptRunScore = 0;
    // The world-map page of the world being played (set when a world
    // starts; none after a load).
    const cWorldEventEntry* m_pWorldPage = nullptr;

    const sSaveProject& Project() const { return m_Project; }

private:
    bool ReadLists(cDataFile& file);
    void ConvertOld(int32_t version);

    sSaveProject m_Project;
};

// "user_data\story\Story" + the slot's number from 1, two digits at least,
// + ".dat".
std::string StorySlotPath(int32_t slot);

