#pragma once
// The end of a stage and its results: the run's totals with the extra lives
// the score earns, the ranking places the results reach at the end of the
// stage's last area, the player's name entered into those rankings, the
// stage files of its further areas ("<stem>-<n>.stg4" in their newest saved
// version), and the scene that comes after the stage. And the rule of a
// cleared challenge world, applied to the challenge save by the game.
//
// Where it is filled:
//   StageFinish.cpp   finishing the stage, the next area's file
//   StageResults.cpp  ranking registration and the scene after a stage

#include <cstdint>
#include <string>
#include <vector>

class cPlayHost;
class cPlayOverlays;
struct sStageViews;

// What became of the next area of a finished stage.
enum class eNextArea : int32_t {
    None,        // the stage ends with this area
    Loaded,      // its stage file is the loaded stage now
    LoadFailed,  // its file exists but could not be loaded
};

class cStageResults {
public:
    cStageResults(const sStageViews& world, cPlayHost& host, cPlayOverlays& overlays)
        : m_World(world), m_Host(host), m_Overlays(overlays)
    {
    }

    // The stage's results added to the run's totals (with its play time in
    // 1/100 s) with the extra lives they earn, and the ranking places they
    // reach.
    void FinishStage(int32_t playTime);
    void AddStageTotals(int32_t playTime);
    // The newest stage file of area n of this stage: 1 and its path, or 0
    // and an empty path (no area numbers, no next area, or no such file).
    int NextAreaFile(std::string& out, int32_t n);
    // The stage file of the area the stage ends toward (the next-area
    // request), searched once per stage end: empty when there is none.
    const std::string& NextAreaPath();
    // True when the stage has no file for the area it ends toward.
    bool IsLastArea() { return NextAreaPath().empty(); }
    // The next area's stage file loaded into the loaded stage: none, loaded,
    // or a file that exists but failed to load (the loader reports it).
    eNextArea LoadNextArea();
    // The scene after the stage: 0 title, 1 world map, 3 stage select, 4
    // play (the next area, or the same stage again).
    int32_t DecideAfterStage();
    // The player's name entered into the rankings the results reached, once
    // per stage end; true when they were entered (the rankings are then
    // shown).
    bool RegisterRanking();
    // A new stage end: the next area not searched yet.
    void ForgetNextArea() { m_NextAreaSearched = 0; }

    int32_t m_bNewRanking = 0;
    std::vector<int32_t> m_RankPos;
    std::vector<int32_t> m_RankValue;
    int32_t m_bRegistered = 0;

private:
    // The next area made the stage to play: the area number set to it, its
    // file loaded, the replay logs emptied. Says whether there was none, it
    // loaded, or its file failed to load.
    eNextArea TakeNextArea();

    const sStageViews& m_World;
    cPlayHost& m_Host;
    cPlayOverlays& m_Overlays;
    // The next area's file as searched for area m_NextAreaSearched (0: not
    // searched since the stage was set up).
    std::string m_NextAreaPath;
    int32_t m_NextAreaSearched = 0;
};

struct sChallengeWorld {
    int32_t bCleared = 0;
    int32_t BestTotal = 0;
};

// The world's record cleared; a run total above its best becomes the best
// and raises the sum of best scores by the difference; the unlocked world
// count, when it is not above the world, becomes world + 1, at most the
// number of challenge worlds.
void CountChallengeClear(sChallengeWorld& record, int32_t& bestSum, int32_t& unlocked, int32_t world,
                         int32_t runTotal, int32_t worldCount);
