/*
 * Holds the player's progress and moves it to and from the story and challenge save files. A load
 * goes through a fresh object: the field table is read first, then the lists, then ConvertOld
 * fills in what an older version lacked and Normalize fits the numbers to the project. Only a
 * complete load replaces the current progress, after which the lives are matched to the mode's
 * settings. Writing normalizes as well and must keep the same order of fields and lists as
 * reading.
 */
#include "game/shell/SaveData.h"

#include <algorithm>
#include <memory>

#include "data/FormatVersions.h"
#include "data/files/ProjectPaths.h"
#include "data/files/RecordFile.h"
#include "data/records/ProjectContext.h"
#include "data/project/SystemData.h"
#include "data/project/SystemDataLists.h"
#include "data/project/WorldMap.h"
#include "framework/FormatString.h"
#include "framework/RecordVector.h"
#include "game/data/GameProject.h"


namespace {

constexpr const char* kDefaultRankingName = "aaa";

// The smallest stored status: its record (two counts and five numbers),
// then a character record (two counts).
constexpr uint32_t kMinStatusBytes = 8 + 5 * 4 + 8;

// A list that must hold exactly count values.
bool ReadFixedIntList(cDataFile& file, cCheckedVector<int32_t>& list, size_t count, const char* what)
{
    // Read into a local list, so the caller's list changes only when the count is right.
    cCheckedVector<int32_t> values;
    if (!ReadIntList(file, values)) {
        return false;
    }
    if (values.size() != count) {
        file.Fail("%s: %zu values where a save holds %zu", what, values.size(), count);
        return false;
    }
    list = std::move(values);
    return true;
}

// A list of records whose count lies in [least, most].
template <class V>
bool ReadBoundedRecords(cDataFile& file, V& list, uint32_t least, uint32_t most, uint32_t minBytes,
                        const char* what)
{
    // The count is checked twice before the list is sized by it: against the smallest record size,
    // 36 bytes for a status, and against the caller's limits. Otherwise a damaged count could ask
    // for a huge allocation.
    uint32_t count = 0;
    if (!file.ReadU32(count) || !file.CheckCount(count, minBytes, what)) {
        return false;
    }
    if (count < least || count > most) {
        file.Fail("%s: %u records, not %u to %u", what, count, least, most);
        return false;
    }
    // Records are read into a new list that replaces the caller's only when all of them were read.
    V records(count);
    for (auto& record : records) {
        record.Read(file);
        if (file.Failed()) {
            return false;
        }
    }
    list = std::move(records);
    return true;
}

}  // namespace

sSaveProject SaveProjectOf(const cGameProject& game)
{
    // Only pointers are kept, so the game project has to outlive every save made from this.
    sSaveProject project;
    project.pWorldMap = &game.m_WorldMap;
    project.pSystem = &SystemData;
    project.pContext = &game.m_Context;
    project.pOptions = &game.m_ReadOptions;
    return project;
}

cSaveData::cSaveData(const sSaveProject& project) : m_Project(project)
{
    Reset();
}

const cFieldTable& cSaveData::Fields() const
{
    // Built once, by the first save that asks, and shared by all saves after it. Each field marked
    // From has a branch in ConvertOld that sets its value for older files; a new one needs the
    // same if its value after Reset does not suit them.
    static const cFieldTable s_Fields(*this, {
        Num(m_bStockStored),
        Num(m_nMapX),
        Num(m_nMapY),
        Num(m_nWorldPageStored),
        Num(m_nClearCount),
        Num(m_nWorldNo),
        Num(m_nAreaNo),
        Num(m_nStartLives),
        Num(m_nLives),
        Num(m_nStageScore),
        Num(m_nRunScore),
        Num(m_nBestTotal),
        Num(m_nRunTimeLeft),
        Num(m_nRunClearTime),
        Num(m_nRunHpLeft).From(kVersionSaveHpSpTotals),
        Num(m_nRunSpLeft).From(kVersionSaveHpSpTotals),
        Num(m_bAreaNumbered),
        Num(m_nStageBgm),
        Num(m_bStageBgmLoop).From(kVersionSaveMusicLoop),
        Num(m_nMapFacing).From(kVersionSaveFacing),
        Num(m_bBackToMap).From(kVersionSaveBackToMap),
        Num(m_nPrevMapX).From(kVersionSavePrevPosition),
        Num(m_nPrevMapY).From(kVersionSavePrevPosition),
        Num(m_nChallengeUnlocked),
        Num(m_nStorySlot),
        Num(m_bAutoSave).From(kVersionSaveAutoSave),
        Num(m_bShowRanking),
        Num(m_nRankingGenre),
        Str(m_strStageStem),
        Str(m_strRankingName),
    });
    return s_Fields;
}

void cSaveData::Reset()
{
    // Clear comes first, because the lines after it set values that differ from plain zero, such
    // as the first world flag and the unlocked count of 1.
    Clear();
    m_Time = sSaveTime();
    m_nnStockFlags.assign(kStockItemCount, 0);
    m_cgStatus.clear();
    // One status record at the start, which is also the fewest that ReadLists accepts.
    ResizeStatusRecords(1);
    m_nnWorldFlags.assign(kWorldFlagCount, 0);
    m_nnWorldFlags[0] = 1;
    m_nnVars.assign(kSaveVariableCount, 0);
    // The kept values are in neither the field table nor the lists written, so they do not reach
    // the file. After a load they hold what is set here.
    m_nnKeptVars.assign(kSaveVariableCount, 0);
    m_nKeptLives = 0;
    m_nKeptRunScore = 0;
    m_cgBestScores.clear();
    m_cgChallenge.clear();
    m_nChallengeUnlocked = 1;
    m_nStorySlot = kNoStorySlot;
    m_strRankingName = kDefaultRankingName;
    m_pWorldPage = nullptr;
}

void cSaveData::ResizeStatusRecords(int32_t n)
{
    // A negative number would become a huge size in the cast, so it counts as 0.
    m_cgStatus.resize(static_cast<size_t>(std::max(n, 0)));
}

void cSaveData::Normalize()
{
    // A position past the right or bottom edge goes back to the map's start, one axis at a time:
    // on a map 20 wide, 19 stays and 20 becomes the start column. Without a map the position is
    // left as it is.
    if (const cWorldMap* map = m_Project.pWorldMap) {
        if (m_nMapX >= map->m_nWidth) {
            m_nMapX = map->m_nStartX;
        }
        if (m_nMapY >= map->m_nHeight) {
            m_nMapY = map->m_nStartY;
        }
    }
    // The project decides how many challenge worlds there are. A save with 5 worlds and 5
    // unlocked, in a project with 3, keeps the first 3 and has 3 unlocked; one with fewer worlds
    // gets new records added. Without system settings the list becomes empty.
    const int32_t worlds = m_Project.pSystem ? std::max(m_Project.pSystem->m_nChallengeWorlds, 0) : 0;
    m_cgChallenge.resize(static_cast<size_t>(worlds));
    m_nChallengeUnlocked = std::clamp(m_nChallengeUnlocked, 0, worlds);
    // Numbers that choose entries of lists, from a file passed between
    // players: outside their lists they would choose nothing.
    m_nRankingGenre = std::clamp(m_nRankingGenre, 0, kRankingGenreCount - 1);
    // kNoStorySlot is itself a valid value here, meaning that no slot is chosen, so it is kept.
    if (m_nStorySlot < kNoStorySlot || m_nStorySlot >= kStorySlotCount) {
        m_nStorySlot = kNoStorySlot;
    }
}

void cSaveData::Read(cDataFile& file)
{
    // Held through a pointer because the scope is optional and must last until the end of the
    // function, over the fields and the lists alike.
    std::unique_ptr<cProjectContextScope> scope;
    if (m_Project.pContext) {
        scope = std::make_unique<cProjectContextScope>(*m_Project.pContext);
    }
    cRecordBase::Read(file);
    if (file.Failed() || !ReadLists(file)) {
        return;
    }
    // ConvertOld runs before Normalize, so the values it sets are range-checked too. After a
    // failure neither runs and the object stays half filled, which is why LoadFile reads into a
    // separate one.
    ConvertOld(file.Version());
    Normalize();
}

bool cSaveData::ReadLists(cDataFile& file)
{
    uint8_t time[16];
    if (!file.Read(time, sizeof time)) {
        return false;
    }
    // The order of the words in the file, with the day of the week between month and day; Write
    // lists them the same way. Each is stored low byte first, so E8 07 is the year 2024.
    uint16_t* words[8] = {&m_Time.Year, &m_Time.Month, &m_Time.DayOfWeek, &m_Time.Day,
                          &m_Time.Hour, &m_Time.Minute, &m_Time.Second, &m_Time.Milliseconds};
    for (size_t i = 0; i < 8; ++i) {
        *words[i] = static_cast<uint16_t>(time[2 * i] | (time[2 * i + 1] << 8));
    }
    // An older file has no such list, and reading one would take the bytes of the status records.
    // ConvertOld fills the flags instead.
    if (file.Version() >= kVersionSaveStockFlags &&
        !ReadFixedIntList(file, m_nnStockFlags, kStockItemCount, "stock flags")) {
        return false;
    }
    // The && chain reads in file order and stops at the first failure. Best scores and challenge
    // worlds have no upper limit of their own here; Normalize later cuts the worlds to the
    // project's number.
    return ReadBoundedRecords(file, m_cgStatus, 1, kMaxSavedPlayers, kMinStatusBytes, "status records") &&
           ReadBoundedRecords(file, m_cgBestScores, 0, UINT32_MAX, kMinRecordBytes, "best scores") &&
           ReadBoundedRecords(file, m_cgChallenge, 0, UINT32_MAX, kMinRecordBytes, "challenge worlds") &&
           ReadFixedIntList(file, m_nnWorldFlags, kWorldFlagCount, "world flags") &&
           ReadFixedIntList(file, m_nnVars, kSaveVariableCount, "variables");
}

void cSaveData::ConvertOld(int32_t version)
{
    // The tests are independent of each other, so a very old file passes through several of them.
    // They test the file's version and not the values, since a 0 in a newer file is a real
    // setting.
    if (version < kVersionSaveMusicLoop) {
        m_bStageBgmLoop = 1;
    }
    if (version < kVersionSaveAutoSave) {
        m_bAutoSave = 0;
    }
    if (version < kVersionSaveHpSpTotals) {
        m_nRunHpLeft = 0;
        m_nRunSpLeft = 0;
    }
    if (version < kVersionSaveBackToMap) {
        m_bBackToMap = 0;
    }
    if (version < kVersionSavePrevPosition) {
        m_nPrevMapX = 0;
        m_nPrevMapY = 0;
    }
    if (version < kVersionSaveFacing) {
        m_nMapFacing = 0;
    }
    if (version < kVersionSaveStockFlags) {
        // Older files get every stock flag set, whereas a new save from Reset starts with none
        // set.
        m_nnStockFlags.assign(kStockItemCount, 1);
    }
}

void cSaveData::Write(cDataFile& file)
{
    // This changes the save in memory as well, not just what goes into the file.
    Normalize();
    m_nWorldPageStored = 0;
    cRecordBase::Write(file);
    const uint16_t words[8] = {m_Time.Year, m_Time.Month,  m_Time.DayOfWeek, m_Time.Day,
                               m_Time.Hour, m_Time.Minute, m_Time.Second,    m_Time.Milliseconds};
    for (uint16_t w : words) {
        const uint8_t b[2] = {static_cast<uint8_t>(w), static_cast<uint8_t>(w >> 8)};
        file.Write(b, 2);
    }
    // The same version test as in ReadLists; if the two differed, everything after the flags would
    // be read from the wrong place.
    if (file.Version() >= kVersionSaveStockFlags) {
        WriteIntList(file, m_nnStockFlags);
    }
    WriteRecordVector(file, m_cgStatus);
    WriteRecordVector(file, m_cgBestScores);
    WriteRecordVector(file, m_cgChallenge);
    WriteIntList(file, m_nnWorldFlags);
    WriteIntList(file, m_nnVars);
}

eSaveLoad cSaveData::LoadFile(const std::string& path)
{
    // Read into a copy: a damaged file leaves the progress as it was.
    cSaveData loaded(m_Project);
    // Without options from the project the default ones are used.
    const eLoadResult result = loaded.cRecordBase::Load(path, m_Project.pOptions ? *m_Project.pOptions : sReadOptions());
    if (result == eLoadResult::Missing) {
        return eSaveLoad::Missing;
    }
    if (result != eLoadResult::Loaded) {
        return eSaveLoad::Damaged;
    }
    *this = std::move(loaded);
    return eSaveLoad::Loaded;
}

sFileResult cSaveData::SaveFile(const std::string& path)
{
    return SaveRecordFile(*this, path);
}

void cSaveData::AdjustLives(int32_t mode)
{
    const cSystemData* system = m_Project.pSystem;
    if (!system) {
        return;
    }
    // Three cases: a mode with infinite lives sets both counts to the infinite mark; a save that
    // carries the mark into a mode without them gets the mode's normal number; a save with an
    // ordinary count keeps it.
    if (system->m_nnInfinite.At(mode)) {
        m_nStartLives = kInfiniteLives;
        m_nLives = kInfiniteLives;
    } else if (m_nLives == kInfiniteLives) {
        m_nLives = system->m_nnLives.At(mode);
    }
}

eSaveLoad cSaveData::LoadStory(int32_t slot)
{
    const eSaveLoad result = LoadFile(StorySlotPath(slot));
    // After a failed load the progress is still the one from before, so its lives must not be
    // touched.
    if (result == eSaveLoad::Loaded) {
        AdjustLives(kModeStory);
    }
    return result;
}

sFileResult cSaveData::SaveStory(int32_t slot, const sSaveTime& now)
{
    // The time has to be set before writing, as it is stored in the file.
    m_Time = now;
    return SaveFile(StorySlotPath(slot));
}

eSaveLoad cSaveData::LoadChallenge()
{
    const eSaveLoad result = LoadFile(ProjectPaths[kPathChallengeSave]);
    if (result == eSaveLoad::Loaded) {
        AdjustLives(kModeChallenge);
    }
    return result;
}

sFileResult cSaveData::SaveChallenge()
{
    return SaveFile(ProjectPaths[kPathChallengeSave]);
}

std::string StorySlotPath(int32_t slot)
{
    std::string path;
    // Slots count from 0 and file names from 1, with two digits: slot 0 ends in 01.dat and slot 11
    // in 12.dat.
    FormatString(path, "%s%02d.dat", ProjectPaths[kPathStorySave], slot + 1);
    return path;
}
