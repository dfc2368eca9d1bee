#pragma once
// Stages for play: a stage file read on a worker thread into the stage being
// played, refused when an interrupted save damaged it or when it has no
// player; the stage's settings copied apart for replays; and the stage
// image a replay embeds, written and read back.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/records/ProjectContext.h"
#include "data/stage/Stage.h"
#include "data/stage/StageRead.h"
#include "framework/DataFile.h"

// What became of a stage load. The loader tells nobody: its caller reports
// it (ReportPlayStageLoad).
enum class ePlayStageLoad {
    Loaded,
    NotFound,    // no saved version of the name was found
    Damaged,     // an interrupted save: the game closes
    Unreadable,  // the file could not be opened or read whole
    Stopped,     // asked to stop before the file was read: nothing to tell
    NoPlayer,    // no player placed: the game closes
    NoMemory,    // memory ran out reading it, or too little is left to play it: refused, the game goes on
    MissingRow,  // a record names a database row play would look up and the table has not: the game closes
};

// The result closes the game once reported: its caller says nothing more.
inline bool ClosesTheGame(ePlayStageLoad result)
{
    return result == ePlayStageLoad::Damaged || result == ePlayStageLoad::NoPlayer ||
           result == ePlayStageLoad::MissingRow;
}

// The report of the result (ReportPlayStageLoad) tells the whole refusal
// with its reason: its caller adds no box of its own.
inline bool ReportTellsAll(ePlayStageLoad result)
{
    return ClosesTheGame(result) || result == ePlayStageLoad::NoMemory;
}

// A load's result and the file it read (the newest version found, made
// relative), for its report; Chosen is that file as the search gave it (the
// request's path when there was no search), what the game names the stage
// by.
struct sPlayStageOutcome {
    ePlayStageLoad Result = ePlayStageLoad::Unreadable;
    std::string Path;
    std::string Chosen;
    std::string Reason;  // MissingRow: which record names which row
};

// Which file a stage name stands for: the file named, or the newest saved
// version of it (stg4_999 down to _000).
enum class eStageVersion { Named, Newest };

struct sPlayStageRequest {
    std::string Path;
    eStageVersion Version = eStageVersion::Named;
    cStage* pStage = nullptr;    // takes the stage (the stage in play)
    cStage* pSettings = nullptr; // takes its settings alone (what replays store), or none
    const cProjectContext* pContext = nullptr;  // what records are read against (the game project's)
    sReadOptions Options;        // how the file is read (the game project's)
    // Memory the game may still take (FreeMemoryForProgram); none: not asked.
    std::function<uint64_t()> FreeMemory;
    // What play makes of each computer character placed: its actor.
    uint64_t BytesPerCharacter = 0;
};

// What playing a stage takes beyond the stage itself and its actors: the
// play scene, its pictures and the shots and effects of play.
constexpr uint64_t kPlayMemoryMargin = uint64_t(64) << 20;
// An actor keeps its character's record with what it holds several times
// over (measured in the 32-bit game: some four times, its flows' running
// state included).
constexpr uint64_t kActorRecordCopies = 4;
// Whether freeMemory, measured with the stage read, holds its play: the
// stage kept as read for a retry (StageBytes.h), each computer character's
// actor of bytesPerCharacter with its copies of the record, and the
// margin.
bool PlayFitsMemory(const cStage& stage, uint64_t freeMemory, uint64_t bytesPerCharacter);

// The stage file was left whole by its last save (as far as its end mark
// tells; a file that cannot be opened counts as whole, its load fails).
bool CheckStageIntact(const std::string& path);

// Tells the player of a load that was damaged, unreadable, without a player
// or naming a row play would miss (logged and in a box, path being the file
// the loader read, reason the outcome's), and closes the main window where
// the result closes the game. A file not found is the caller's to word;
// nothing for the other results.
void ReportPlayStageLoad(ePlayStageLoad result, const std::string& path, const std::string& reason = {});

// What a play was set up from, as its refusal names it: a stage file, or a
// replay (the stage it embeds).
enum class ePlayFile { Stage, Replay };
// A play memory had no room for: "<ステージファイル|リプレイファイル> path
// をプレイできません！" with the want of memory as its reason, logged and
// in a box (ReportPlayStageLoad's NoMemory for a stage file).
void ReportPlayNoMemory(ePlayFile file, const std::string& path);
// A play refused for a row it would miss: the same text with the reason
// (PlayReferences.h), logged and in a box (ReportPlayStageLoad's MissingRow
// for a stage file).
void ReportMissingRow(ePlayFile file, const std::string& path, const std::string& reason);

// One load, in three steps: Prepare and Finish on the calling thread, Run on
// the worker. Until Finish the request's stages are not touched: the file
// is read into a new stage of the loader's own, so nothing of the stage
// played before stays behind where an older file lacks a setting.
class cPlayStageLoader : public iStageRead {
public:
    explicit cPlayStageLoader(sPlayStageRequest request);

    // Finds the file and checks it; false when there is nothing to read
    // (Result tells why).
    bool Prepare();
    // The worker's procedure. stopCheck (when given) is asked between
    // cells, as RequestStop is.
    void Run(const std::function<bool()>& stopCheck = {}) override;
    // May be called from any thread.
    void RequestStop() override { m_bStop.store(true); }
    // After the worker has ended: refuses a failed read, a stage without a
    // player and one whose records name a row play would miss (against the
    // request's context, PlayReferences.h), and hands the stage over.
    ePlayStageLoad Finish();

    ePlayStageLoad Result() const { return m_Result; }
    const std::string& Path() const { return m_Path; }
    const std::string& Chosen() const { return m_Chosen; }
    sPlayStageOutcome Outcome() const { return {m_Result, m_Path, m_Chosen, m_Reason}; }

private:
    sPlayStageRequest m_Request;
    std::string m_Path;
    std::string m_Chosen;
    cStage m_Read;
    std::atomic<bool> m_bStop{false};
    eLoadResult m_Loaded = eLoadResult::Missing;
    ePlayStageLoad m_Result = ePlayStageLoad::Unreadable;
    std::string m_Reason;
};

// The settings of a stage alone: its record, background layers, variable
// names, auto-vanish areas and ranking items; no layers, no palette.
void CopyStageSettings(const cStage& from, cStage& to);

// The stage as a replay embeds it, in the stage file's layout: the settings
// from the settings copy, the palette and layers from the stage (normalised
// first).
void WriteStageImage(cDataFile& file, cStage& stage, const cStage& settings);
// How a stage image is read: as options say, its cells placed by their own
// positions (an image stores no cell indexes).
sReadOptions StageImageReadOptions(sReadOptions options);
// Reads a stage image held in memory, stored by data version version, into
// a new stage that stage takes only when the image was read whole.
eLoadResult ReadStageImage(const std::vector<uint8_t>& bytes, int32_t version, cStage& stage,
                           const cProjectContext& context, const sReadOptions& options);
