// The per-stage surfaces a stage is played with, the rankings its results
// enter and the scene that follows it.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/files/ProjectPaths.h"
#include "game/play/StageResults.h"
#include "game/play/StageResources.h"
#include "native/game/play/DrawFixture.h"
#include "support/EngineBitmaps.h"
#include "support/TestFiles.h"

// Entry 0 of the character bitmaps and effects gets no surfaces, while sword types count from
// entry 0. A character bitmap or sword type takes a group of four surfaces, an effect a pair. The
// second half of each group refers back to the first half through lpAlias.
TEST(StageResources, DedicatedBitmapSwordAndEffectSurfaces)
{
    sDrawFixture f(std::vector<std::string>{"P"});
    // Only the unused entry 0 exists, so nothing may be made.
    f.Db.m_cgBmpCharaExc.resize(1);
    LoadCharaBitmaps(f.Scene.m_World.Surfaces, f.Scene.m_Data, f.Host);
    EXPECT_TRUE(f.CharaBmp.empty());
    f.Db.m_cgBmpCharaExc.resize(3);
    f.Db.m_cgBmpCharaExc[2].m_strPath = "bmp\\chara\\big.bmp";
    f.Db.m_cgBmpCharaExc[2].m_bGiant = 1;
    f.Db.m_cgBmpCharaExc[2].m_nGiantSize = 3;
    LoadCharaBitmaps(f.Scene.m_World.Surfaces, f.Scene.m_Data, f.Host);
    ASSERT_EQ(f.CharaBmp.size(), 8u);
    ASSERT_EQ(f.CharaBmpDefs.size(), 8u);
    // Entry 2 starts at (2 - 1) * 4 = 4, so rows 4 to 7 belong to it.
    EXPECT_STREQ(f.CharaBmpDefs[4].szFileName, "bmp\\chara\\big.bmp");
    EXPECT_EQ(f.CharaBmpDefs[1].nMirrorCellWidth, 32);
    // The mirror cell width grows with the giant size: 3 * 32 = 96, against 32 for the ordinary
    // bitmap of entry 1. The width must also be right on the aliased row 7.
    EXPECT_EQ(f.CharaBmpDefs[5].nMirrorCellWidth, 96);
    EXPECT_EQ(f.CharaBmpDefs[7].nMirrorCellWidth, 96);
    EXPECT_EQ(f.CharaBmpDefs[6].bDDSystemMemory, 1);
    EXPECT_EQ(f.CharaBmpDefs[4].bDDSystemMemory, 0);
    // The aliases are addresses of rows in the same list: row 6 stands for row 4 and row 7 for row
    // 5. Moving or reordering the rows after they are linked would break them.
    EXPECT_EQ(f.CharaBmp[6].lpAlias, &f.CharaBmp[4]);
    EXPECT_EQ(f.CharaBmp[7].lpAlias, &f.CharaBmp[5]);

    f.Db.m_cgSwordType.resize(2);
    f.Db.m_cgSwordType[0].m_strLeftBmp = "L.bmp";
    f.Db.m_cgSwordType[0].m_strRightBmp = "R.bmp";
    LoadSwordBitmaps(f.Scene.m_World.Surfaces, f.Scene.m_Data, f.Host);
    ASSERT_EQ(f.Sword.size(), 8u);
    // Within a group the left and right bitmaps take turns, so row 2 names the left one again and
    // row 3 is the alias of row 1.
    EXPECT_STREQ(f.SwordDefs[1].szFileName, "R.bmp");
    EXPECT_STREQ(f.SwordDefs[2].szFileName, "L.bmp");
    EXPECT_EQ(f.Sword[3].lpAlias, &f.Sword[1]);

    f.Db.m_cgEffect.resize(3);
    f.Db.m_cgEffect[1].m_strPath = "spark.bmp";
    LoadEffectBitmaps(f.Scene.m_World.Surfaces, f.Scene.m_Data, f.Host);
    // Entries 1 and 2 with two surfaces each.
    ASSERT_EQ(f.Effect.size(), 4u);
    EXPECT_STREQ(f.EffectDefs[0].szFileName, "spark.bmp");
    EXPECT_EQ(f.EffectDefs[0].bOptional, 1);
    EXPECT_EQ(f.Effect[1].lpAlias, &f.Effect[0]);
}

// Everything a stage made for play is released when the play scene ends:
// the play surface set, the dedicated character bitmaps, sword types and
// effects, and the surfaces of pictures and text objects. (Kept past the
// end, DirectDraw's count of them stays above 0 when the game quits.)
TEST(StageResources, TheSceneReleasesWhatItMadeWhenItEnds)
{
    cTempDir dir;
    const std::string picture = dir.File("pic.bmp");
    ASSERT_TRUE(WriteFileBytes(picture, MakeBitmap8(64, 32, {{0, 0, 0}, {255, 255, 255}},
                                                    [](int32_t x, int32_t) { return uint8_t(x & 1); })));
    // A software display whose backend can count its live surfaces, which is what shows a leak
    // here.
    cSoftwareDisplay display(eDisplayRegime::DirectDraw32, 1, 640, 480);
    sPlaySurfaceSet set;
    ASSERT_TRUE(set.Make(display));
    cDrawHost host;
    set.Fill(host.Surfaces());
    cStage stage = MakeTextStage({"P"});
    cSystemData system;
    cDatabase db;
    db.m_cgBmpCharaExc.resize(2);
    db.m_cgBmpCharaExc[1].m_strPath = picture;
    db.m_cgSwordType.resize(1);
    db.m_cgSwordType[0].m_strLeftBmp = picture;
    db.m_cgSwordType[0].m_strRightBmp = picture;
    db.m_cgEffect.resize(2);
    db.m_cgEffect[1].m_strPath = picture;
    // Held by pointer so that the scene can be ended in the middle of the test, while the display
    // and the surface set live on to be inspected.
    auto scene = std::make_unique<cPlayScene>(host);
    scene->m_Data.UseStage(&stage);
    scene->m_Data.m_Project.pSystem = &system;
    scene->m_Data.m_Project.pDatabase = &db;

    cSoftwareBackend& backend = display.Backend();
    // The rows that hold pixels were made by the set, before the scene loaded anything. They are
    // counted on their own because the scene releases them too when it ends.
    size_t tableRows = 0;
    for (DDSURFACEDATA& row : set.Table) {
        tableRows += backend.IsPixelSurface(&row) ? 1 : 0;
    }
    // Taken after the set was made, so it includes the table rows but none of the surfaces loaded
    // below.
    const size_t before = backend.SurfaceCount();
    LoadCharaBitmaps(scene->m_World.Surfaces, scene->m_Data, host);
    LoadSwordBitmaps(scene->m_World.Surfaces, scene->m_Data, host);
    LoadEffectBitmaps(scene->m_World.Surfaces, scene->m_Data, host);
    int32_t w = 0, h = 0;
    ASSERT_TRUE(scene->m_Overlays.LoadPicture(picture, w, h));
    ASSERT_TRUE(DDAddSurfaceToList(display, set.Texts, set.TextDefs, 32, 16, sSurfaceOptions()));
    // 4 of the character bitmap, 4 of the sword type, 2 of the effect, the
    // picture and the text object's window.
    EXPECT_EQ(backend.SurfaceCount(), before + 12);

    scene.reset();
    // The count falls below the starting value: the 12 loaded surfaces go, and so do the table
    // rows that were already part of it.
    EXPECT_EQ(backend.SurfaceCount(), before - tableRows);
    EXPECT_TRUE(set.CharaBmp.empty() && set.Sword.empty() && set.Effect.empty());
    EXPECT_TRUE(set.Pictures.empty() && set.Texts.empty());
    set.Release();
}

// Each loader asks the host between pictures whether the program is still open, and stops when it
// is not. The four entries would otherwise give three groups of four surfaces.
TEST(StageResources, AClosingProgramStopsLoadingBetweenPictures)
{
    sDrawFixture f(std::vector<std::string>{"P"});
    f.Db.m_cgBmpCharaExc.resize(4);
    f.Db.m_cgSwordType.resize(2);
    f.Db.m_cgEffect.resize(3);
    // The host answers "open" once, which the first character bitmap uses up. The loaders called
    // after that find the program closing from the start.
    f.Host.m_OpenAnswers = 1;
    LoadCharaBitmaps(f.Scene.m_World.Surfaces, f.Scene.m_Data, f.Host);
    EXPECT_EQ(f.CharaBmp.size(), 4u);  // the first bitmap's group, then the close is seen
    LoadSwordBitmaps(f.Scene.m_World.Surfaces, f.Scene.m_Data, f.Host);
    LoadEffectBitmaps(f.Scene.m_World.Surfaces, f.Scene.m_Data, f.Host);
    EXPECT_TRUE(f.Sword.empty());
    EXPECT_TRUE(f.Effect.empty());
    // The caller learns from the false result that the set was not fully loaded.
    EXPECT_FALSE(LoadPlaySurfaces(f.Scene.m_World.Surfaces, f.Scene.m_Data, f.Host, ePlaySurfaceSet::Backgrounds));
}

// Each frame is 16 dots wide and is copied into a cell of 32, which leaves a margin of (32 - 16) /
// 2 = 8 on each side. The 240 copies per sheet are 30 rows of 8.
TEST(StageResources, TheShotSheetsCentreEveryFrameInACell)
{
    sDrawFixture f(std::vector<std::string>{"P"});
    // Recording has to start before the sheets are built, since the checks read the recorded
    // copies.
    cRecordingBackend& recorder = f.Record();
    BuildShotSheets(f.Scene.m_World.Surfaces);
    EXPECT_EQ(recorder.Calls(eDrawOp::Fill).size(), 2u);
    const auto sheet = f.CopiesFrom(f.Row(kSurfaceShot));
    const auto mirrored = f.CopiesFrom(f.Row(kSurfaceShotMirrored));
    ASSERT_EQ(sheet.size(), 240u);
    ASSERT_EQ(mirrored.size(), 240u);
    // Row 2, column pair 1: both frames of shot graphic 32.
    const size_t k = 2 * 8 + 1 * 2;
    EXPECT_EQ(sheet[k].Dest, f.Row(kSurfaceShotSheet));
    // Column pair 1 covers cells 2 and 3. The first frame goes to 2 * 32 + 8 = 72 in both
    // directions; the second goes to 3 * 32 + 8 = 104 and is read 16 dots further right, at 48.
    EXPECT_EQ((std::vector<int32_t>{sheet[k].X, sheet[k].Y, sheet[k].SrcX, sheet[k].SrcY}),
              (std::vector<int32_t>{72, 72, 32, 32}));
    EXPECT_EQ((std::vector<int32_t>{sheet[k + 1].X, sheet[k + 1].SrcX}), (std::vector<int32_t>{104, 48}));
    EXPECT_EQ(mirrored[k].Dest, f.Row(kSurfaceShotSheetMirrored));
}

// Layer i names its bitmap in row 55 + i. Rows that the stage does not use are emptied as well,
// since a name left from an earlier stage would otherwise be loaded again.
TEST(StageResources, TheBackgroundLayersNameTheirBitmaps)
{
    cStage stage = MakeTextStage({"P"});
    cStageBack picture;
    picture.m_bUseColor = 0;
    picture.m_Picture = "sky.bmp";
    stage.m_BackList.assign({picture, cStageBack()});
    sDrawFixture f(stage);
    // Plays the part of a name left behind; the stage has only two layers, so row 57 has to be
    // emptied.
    std::strcpy(f.Defs[57].szFileName, "old.bmp");
    EXPECT_TRUE(LoadPlaySurfaces(f.Scene.m_World.Surfaces, f.Scene.m_Data, f.Host, ePlaySurfaceSet::Backgrounds));
    EXPECT_STREQ(f.Defs[55].szFileName, "sky.bmp");
    EXPECT_STREQ(f.Defs[56].szFileName, "");  // filled with a colour
    EXPECT_STREQ(f.Defs[57].szFileName, "");
}

namespace {

// A host that keeps what the results asked of the game.
class cResultsHost : public cDrawHost {
public:
    int32_t RankingMode() override { return m_Mode; }
    std::string RegistrationName() override { return m_OptionsName; }
    std::string LastUsedName() override { return m_LastName; }
    void SetLastUsedName(const std::string& name) override { m_LastName = name; }
    // The added mark shows whether a name went through the entry screen or was taken as it was.
    std::string EnterName(const std::string& start) override { return start + "!"; }
    void AddRanking(int32_t genre, const std::string& name, int32_t value) override
    {
        m_Log.push_back("rank " + std::to_string(genre) + " " + name + " " + std::to_string(value));
    }
    bool SaveRankings() override
    {
        m_Log.push_back("save");
        return true;
    }
    void ShowRankings(cPlayScene&) override { m_Log.push_back("show"); }
    bool AreaNumbered() override { return m_bAreas; }
    std::string StageStem() override { return m_Stem; }
    bool LoadAreaStage(const std::string& path) override
    {
        // The last 13 characters are the end of the file name, such as "ge-2.stg4_533", so the log
        // does not depend on the scratch folder. A path shorter than that would make substr throw.
        m_Log.push_back("load " + path.substr(path.size() - 13));
        return m_bLoads;
    }
    int32_t AreaNumber() override { return m_Area; }
    void SetAreaNumber(int32_t n) override { m_Area = n; }
    void ClearReplayLogs() override { m_Log.push_back("logs"); }
    void ClearWorld() override { m_Log.push_back("world"); }
    void RecordBestScore() override { m_Log.push_back("best"); }
    int32_t GameClearAction() override { return m_Action; }
    void CountGameClear() override { m_Log.push_back("clear"); }
    void FinishChallengeWorld() override { m_Log.push_back("challenge"); }
    void RestoreStageStart(int32_t all) override { m_Log.push_back("restore " + std::to_string(all)); }
    void StoreStock(int32_t, const cPlayer&, int32_t timeLeft, int32_t, int32_t) override
    {
        m_Log.push_back("stock " + std::to_string(timeLeft));
    }

    int32_t m_Mode = 0;
    std::string m_OptionsName;
    std::string m_LastName;
    bool m_bAreas = false;
    bool m_bLoads = true;
    std::string m_Stem;
    int32_t m_Area = 1;
    int32_t m_Action = 0;
    // One list for the different calls, so comparing it checks their order as well as their
    // presence.
    std::vector<std::string> m_Log;
};

// A scene that has just finished a stage with places in two of the five rankings. Its defaults let
// a test change only the setting it is about.
struct sResultsRoom {
    sResultsRoom()
    {
        Scene.m_Data.UseStage(&Stage);
        Scene.m_Data.m_Project.pSystem = &System;
        Scene.SetStage(0, 1);
        // Only -1 means no place; 0 is a real one. Rankings 0 and 2 are therefore entered, with
        // the values 5000 and 20 from the same positions below.
        Scene.m_Results.m_RankPos = {2, -1, 0, -1, -1};
        Scene.m_Results.m_RankValue = {5000, 10, 20, 30, 40};
        Scene.m_Results.m_bNewRanking = 1;
        Host.Flags().RankingOn = 1;
    }
    // The order of the members matters: the scene takes a reference to the host and uses the stage
    // and system data, so it is declared last, built after them and destroyed before them.
    cResultsHost Host;
    cStage Stage = MakeTextStage({"P"});
    cSystemData System;
    cPlayScene Scene{Host};
};

}  // namespace

// Mode 1 takes the name from the options, mode 2 lets the player enter one, starting from the last
// name used. With rankings switched off nothing is written, saved or shown.
TEST(StageResults, RankingsTakeTheOptionsNameOrTheEnteredOne)
{
    sResultsRoom room;
    room.Host.m_Mode = 1;
    room.Scene.RegisterRanking();
    // The options name is empty here, which is why two spaces follow each ranking number. Saving
    // comes once after all entries, and the list is shown only after that.
    EXPECT_EQ(room.Host.m_Log, (std::vector<std::string>{"rank 0  5000", "rank 2  20", "save", "show"}));
    EXPECT_EQ(room.Host.m_Sounds, std::vector<int32_t>{kSeRanking});
    // The first call marks the results as registered, so a second one adds nothing and the log
    // keeps its four lines.
    room.Scene.RegisterRanking();  // once per stage end
    EXPECT_EQ(room.Host.m_Log.size(), 4u);

    sResultsRoom asked;
    asked.Host.m_Mode = 2;
    asked.Host.m_LastName = "AB";
    asked.Scene.RegisterRanking();
    EXPECT_EQ(asked.Host.m_Log.front(), "rank 0 AB! 5000");
    // Two places were taken but the name was entered once; a second entry starting from the stored
    // name would have left "AB!!".
    EXPECT_EQ(asked.Host.m_LastName, "AB!");

    sResultsRoom off;
    off.Host.Flags().RankingOn = 0;
    off.Scene.RegisterRanking();
    EXPECT_TRUE(off.Host.m_Log.empty());
}

// In each case the world is cleared before the best score is recorded. The host's action then
// decides the rest: 1 also counts a game clear, and 2 leads to the title instead of the world map.
TEST(StageResults, TheSceneAfterAStoryStage)
{
    struct sCase {
        int32_t Action;
        int32_t Scene;
        std::vector<std::string> Log;
    };
    const sCase cases[] = {
        {0, kSceneWorldMap, {"world", "best"}},
        {1, kSceneWorldMap, {"world", "best", "clear"}},
        {2, kSceneTitle, {"world", "best"}},
    };
    for (const sCase& c : cases) {
        sResultsRoom room;
        room.Host.Flags().TitleItem = kTitleNew;
        room.Host.m_Action = c.Action;
        EXPECT_EQ(room.Scene.m_Results.DecideAfterStage(), c.Scene);
        EXPECT_EQ(room.Host.m_Log, c.Log);
    }
}

// With a further area the play scene comes again, and the steps of a finished world, such as
// recording the best score, are left out.
TEST(StageResults, TheNextAreaIsPlayedWhenItsFileLoads)
{
    cTempDir dir;
    const std::string stem = dir.File("stage.");
    // Only the name is used; the single byte is never read as a stage, because the test host
    // answers for the load.
    ASSERT_TRUE(WriteFileBytes(dir.File("stage-2.") + FileExtensions[kExtStage] + "_533", {0}));
    sResultsRoom room;
    room.Host.Flags().TitleItem = kTitleContinue;
    room.Host.m_bAreas = true;
    room.Host.m_Stem = stem;
    room.Host.m_Area = 1;
    room.Scene.m_Run.m_Requests.NextArea = 2;
    // Asks for the player's status to be stored, which adds the "stock" line to the log.
    room.Stage.m_bStoreStatus = 1;
    room.Scene.m_Run.m_TimeLimit = 77;
    EXPECT_EQ(room.Scene.m_Results.DecideAfterStage(), kScenePlay);
    EXPECT_EQ(room.Host.m_Area, 2);
    // The stock is stored before the load, while the run still holds the 77 of the area just
    // finished. The replay logs are emptied only after the load has succeeded.
    EXPECT_EQ(room.Host.m_Log,
              (std::vector<std::string>{"stock 77", std::string("load ge-2.") + FileExtensions[kExtStage] + "_533",
                                        "logs"}));
}

// After a failed load the scene is chosen by the way the game was started, just as if no further
// area existed. The area number must stay at 1 and the replay logs must stay as they are, because
// no new area begins.
TEST(StageResults, ANextAreaThatFailsToLoadEndsTheStageAsWithoutOne)
{
    struct sCase {
        int32_t TitleItem;
        int32_t Scene;
        std::vector<std::string> After;  // what follows the attempt to load
    };
    const sCase cases[] = {
        {kTitleNew, kSceneWorldMap, {"world", "best"}},
        {kTitleChallenge, kSceneStageSelect, {"challenge"}},
        {kTitleFree, kSceneTitle, {}},
    };
    cTempDir dir;
    const std::string name = std::string("stage-2.") + FileExtensions[kExtStage] + "_533";
    ASSERT_TRUE(WriteFileBytes(dir.File(name), {0}));
    for (const sCase& c : cases) {
        sResultsRoom room;
        room.Host.Flags().TitleItem = c.TitleItem;
        room.Host.m_bAreas = true;
        room.Host.m_bLoads = false;
        room.Host.m_Stem = dir.File("stage.");
        room.Scene.m_Run.m_Requests.NextArea = 2;
        EXPECT_EQ(room.Scene.m_Results.DecideAfterStage(), c.Scene) << c.TitleItem;
        // The attempt to load comes first in the log and appears once; what follows it is the
        // normal ending for that start.
        std::vector<std::string> log{"load ge-2." + std::string(FileExtensions[kExtStage]) + "_533"};
        log.insert(log.end(), c.After.begin(), c.After.end());
        EXPECT_EQ(room.Host.m_Log, log) << c.TitleItem;  // no replay logs emptied
        EXPECT_EQ(room.Host.m_Area, 1) << c.TitleItem;
    }
}

// Starts outside the story have endings of their own: a challenge goes back to stage select after
// its world is finished, and a replay restores the start of the stage and plays again.
TEST(StageResults, ChallengeFreeReplayAndOtherStarts)
{
    sResultsRoom challenge;
    challenge.Host.Flags().TitleItem = kTitleChallenge;
    EXPECT_EQ(challenge.Scene.m_Results.DecideAfterStage(), kSceneStageSelect);
    EXPECT_EQ(challenge.Host.m_Log, std::vector<std::string>{"challenge"});

    sResultsRoom commandLine;
    commandLine.Host.Flags().TitleItem = kTitleFree;
    commandLine.Host.m_bAreas = true;
    // A stage given at start-up is played again when no further area is found. The same room
    // without the flag goes to the title.
    commandLine.Host.Flags().StageTestPlay = 1;
    EXPECT_EQ(commandLine.Scene.m_Results.DecideAfterStage(), kScenePlay);
    commandLine.Host.Flags().StageTestPlay = 0;
    EXPECT_EQ(commandLine.Scene.m_Results.DecideAfterStage(), kSceneTitle);  // no next area

    sResultsRoom replay;
    replay.Host.Flags().TitleItem = kTitleReplay;
    EXPECT_EQ(replay.Scene.m_Results.DecideAfterStage(), kScenePlay);
    EXPECT_EQ(replay.Host.m_Log, std::vector<std::string>{"restore 1"});

    sResultsRoom other;
    other.Host.Flags().TitleItem = 5;
    EXPECT_EQ(other.Scene.m_Results.DecideAfterStage(), kSceneStageSelect);
}

// The sum of best totals is corrected by the difference and not added to: 10000 - 3000 + 5000 =
// 12000. Clearing world 2 unlocks world 3.
TEST(StageResults, AChallengeWorldCleared)
{
    sChallengeWorld record;
    record.BestTotal = 3000;
    int32_t bestSum = 10000;
    int32_t unlocked = 2;
    CountChallengeClear(record, bestSum, unlocked, 2, 5000, 3);
    EXPECT_EQ(record.bCleared, 1);
    EXPECT_EQ(record.BestTotal, 5000);
    EXPECT_EQ(bestSum, 12000);
    EXPECT_EQ(unlocked, 3);
    // Because 4000 is below the stored best of 5000, subtracting the old best and adding this
    // total would wrongly lower the sum to 11000.
    CountChallengeClear(record, bestSum, unlocked, 2, 4000, 3);  // below the best: no change
    EXPECT_EQ(bestSum, 12000);
    unlocked = 3;
    // World 3 is the last of three, so there is no world 4 to unlock and the count stays at 3.
    CountChallengeClear(record, bestSum, unlocked, 3, 0, 3);  // at most the worlds there are
    EXPECT_EQ(unlocked, 3);
}
