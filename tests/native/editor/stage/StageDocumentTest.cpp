/*
 * Drives the stage editor's file commands (save, open, close, palette files, clearing layers) on
 * real files, with a fake host that plays the user: it hands out queued answers and chosen paths
 * and records the questions and errors. Most tests start from OpenAt, which leaves a file with
 * block 0 at (1, 1) and a modified stage in memory with 9 there, so that one cell tells whether
 * the old or the new stage is on disk. Saves are also made to fail or die at chosen steps, to
 * check what remains in the stage folder and in data\work.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/files/DefaultData.h"
#include "editor/stage/ProjectData.h"
#include "editor/stage/StageCommands.h"
#include "FakeStageHost.h"
#include "framework/Platform.h"
#include "native/data/ProjectFolderFixture.h"
#include "native/data/SaveFaults.h"
#include "native/data/StageFixture.h"
#include "support/ReadOnlyFile.h"
#include "support/TestFiles.h"

namespace {

const char kStagePath[] = "data\\stg4\\a.stg4_533";
// The same stage name under an older version's extension. Saving such a document leads to a new
// file name instead of overwriting this one.
const char kOldPath[] = "data\\stg4\\a.stg4_200";
// Where a save keeps its copy of the old file while it replaces it; after a finished save it must
// be gone.
const char kBackupPath[] = "data\\work\\a.stg4_533";
const char kAskStage[] = "ステージが変更された可能性があります。\n保存しますか？";
const char kAskPalette[] = "コモンパレットが変更された可能性があります。\n保存しますか？";

// Turns a project path into one the standard file functions accept outside Windows, where a
// backslash does not separate folders.
std::string Host(const std::string& projectPath)
{
    std::string p = projectPath;
    for (char& c : p) {
        if (c == '\\') c = '/';
    }
    return p;
}

bool Exists(const std::string& projectPath) { return Platform().PathExists(projectPath); }
std::vector<uint8_t> Bytes(const std::string& projectPath) { return ReadFileBytes(Host(projectPath)); }

// Holds the open document and the fake user for one test. The host's queues and records carry over
// between the rounds of a loop, so loops clear or refill them each time.
class StageDocumentTest : public cProjectFolderTest {
protected:
    void SetUp() override
    {
        cProjectFolderTest::SetUp();
        CreateProjectFolders();
        // A stage without a player brings up a warning when saved. This one keeps that message out
        // of the tests that are not about it.
        PutChara(m_Doc.Stage, 0, 0, 3, true);
    }

    // The open stage, saved at path and then changed.
    void OpenAt(const std::string& path)
    {
        // Written through cStage directly and not through the document's save, so no question,
        // backup or policy plays a part in the starting state. The file gets 0 here, and the 9 set
        // after the save exists only in memory.
        PutBlock(m_Doc.Stage, 1, 1, 0);
        ASSERT_TRUE(m_Doc.Stage.Save(path));
        m_Doc.Current.m_FilePath = path;
        PutBlock(m_Doc.Stage, 1, 1, 9);
        // The edit went straight into the stage, so the flag has to be set by hand; a save of an
        // unmodified stage writes nothing.
        m_Doc.Current.m_bModified = true;
    }

    eSaveResult Save(bool bOverwrite) { return SaveStageDocument(m_Doc.Doc, bOverwrite, m_Host); }

    sTestDocument m_Doc;
    cFakeStageHost m_Host;
};

TEST_F(StageDocumentTest, SavingOverTheFileKeepsNoBackupAndAnUnchangedStageWritesNothing)
{
    OpenAt(kStagePath);
    EXPECT_EQ(eSaveResult::Saved, Save(true));
    EXPECT_FALSE(m_Doc.Current.m_bModified);
    EXPECT_FALSE(Exists(kBackupPath));
    cStage loaded;
    ASSERT_EQ(eLoadResult::Loaded, loaded.Load(kStagePath));
    EXPECT_EQ(9, BlockAt(loaded, 1, 1));

    // With the file removed, a second save that wrote anything would bring it back. The first save
    // cleared the modified flag, so this one has nothing to do.
    ASSERT_TRUE(Platform().RemoveFile(kStagePath));
    EXPECT_EQ(eSaveResult::Unchanged, Save(true));
    EXPECT_FALSE(Exists(kStagePath));
    EXPECT_TRUE(m_Host.m_Choosers.empty());
    EXPECT_TRUE(m_Host.m_Errors.empty());
}

// Whichever step of the save fails, the user is told why, the file stays as
// it was, the stage stays modified, and nothing is left behind: neither the
// temporary nor the copy in data\work (the file it kept is still there).
TEST_F(StageDocumentTest, AFailedSaveSaysWhyAndLeavesOnlyTheFileAsItWas)
{
    // The steps of a save that can fail outright, with the cause given to the platform and the
    // sentence the user must see for it.
    const struct {
        eSaveStep Step;
        sFileResult Why;
        const char* Reason;
    } cases[] = {
        {eSaveStep::CreateTemporary, FileResultFromWindows(5), "アクセスが拒否されました（読み取り専用か、権限がありません）。"},
        {eSaveStep::WriteTemporary, {}, "ディスクの空き容量が足りません。"},
        {eSaveStep::ReplaceFile, FileResultFromWindows(32), "ほかのプログラムが使用中です。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(SaveStepName(c.Step));
        // Starts each round afresh: the retry at the end of the round before has saved the 9 and
        // cleared the modified flag.
        OpenAt(kStagePath);
        const std::vector<uint8_t> before = Bytes(kStagePath);
        m_Host.m_Errors.clear();
        {
            // The fault lasts only for this block, so the retry below runs on a working disk.
            cSaveFaults faults(c.Step, false, c.Why);
            EXPECT_EQ(eSaveResult::Failed, Save(true));
        }
        EXPECT_TRUE(m_Doc.Current.m_bModified);
        EXPECT_EQ(before, Bytes(kStagePath));
        EXPECT_EQ(std::vector<std::string>{"a.stg4_533"}, FileNamesIn("data\\stg4"));
        EXPECT_TRUE(FileNamesIn("data\\work").empty());
        const std::string told = std::string("ステージファイル data\\stg4\\a.stg4_533 の保存に失敗しました！\n理由：") + c.Reason;
        EXPECT_EQ(std::vector<std::string>{told}, m_Host.m_Errors);
        // The report log gets the same message on one line, with a space where the message box
        // breaks it.
        const std::vector<std::string> lines = ReportLines();
        EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(),
                                         "ステージファイル data\\stg4\\a.stg4_533 の保存に失敗しました！ 理由：" +
                                             std::string(c.Reason)));

        // The failed save must leave the document able to be saved again once the cause is gone,
        // without any further step by the user.
        EXPECT_EQ(eSaveResult::Saved, Save(true));
        EXPECT_FALSE(Exists(kBackupPath));
        EXPECT_NE(before, Bytes(kStagePath));
    }
}

// A file marked read-only is not saved over, whichever of the stage
// editor's saves meets it: the user is told why as for any failed save,
// the file keeps its bytes and its mark, the work stays modified, and
// nothing is left beside the file or in data\\work.
TEST_F(StageDocumentTest, AReadOnlyFileIsRefusedAndLeftAsItWas)
{
    const std::string reason = "\n理由：アクセスが拒否されました（読み取り専用か、権限がありません）。";
    // Save is a plain function pointer, so the lambdas capture nothing and get the document and
    // the host as arguments. This lets four different saves run through the same checks.
    const struct {
        const char* Path;
        const char* Chosen;  // the file chooser's answer, when the save asks
        bool (*Save)(sTestDocument& doc, cFakeStageHost& host);
        const char* Told;
    } cases[] = {
        {kStagePath, nullptr,
         [](sTestDocument& doc, cFakeStageHost& host) { return IsSaved(SaveStageDocument(doc.Doc, true, host)); },
         "ステージファイル data\\stg4\\a.stg4_533 の保存に失敗しました！"},
        {"data\\stg4\\b.stg4_533", "data\\stg4\\b.stg4_533",
         [](sTestDocument& doc, cFakeStageHost& host) { return IsSaved(SaveStageDocument(doc.Doc, false, host)); },
         "ステージファイル data\\stg4\\b.stg4_533 の保存に失敗しました！"},
        {"data\\CommonPalette.cplt4", nullptr,
         [](sTestDocument& doc, cFakeStageHost& host) { return SaveCommonPalette(doc.Doc, host); },
         "コモンパレット data\\CommonPalette.cplt4 の保存に失敗しました！"},
        {"data\\plt4\\p.plt4", "data\\plt4\\p.plt4",
         [](sTestDocument& doc, cFakeStageHost& host) { return SaveStagePaletteFile(doc.Doc, host); },
         "ステージパレットファイル data\\plt4\\p.plt4 の保存に失敗しました！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        // Must come before the file is marked read-only: it saves to kStagePath, which in the
        // first case is that very file.
        OpenAt(kStagePath);
        // Both flags are set in each round, so a refused save of one kind is also shown not to
        // clear the mark of the other.
        m_Doc.Current.m_bPaletteModified = true;
        cReadOnlyFile file(c.Path);
        ASSERT_TRUE(file.IsReady());
        m_Host.m_Errors.clear();
        // Only the saves that ask for a name use up a chosen path. One queued for the others would
        // be left over for the next round.
        if (c.Chosen) {
            m_Host.m_Chosen = {c.Chosen};
        }

        EXPECT_FALSE(c.Save(m_Doc, m_Host));
        EXPECT_EQ(std::vector<std::string>{c.Told + reason}, m_Host.m_Errors);
        file.ExpectUntouched();
        EXPECT_TRUE(FileNamesIn("data\\work").empty());
        EXPECT_TRUE(m_Doc.Current.m_bModified);
        EXPECT_TRUE(m_Doc.Current.m_bPaletteModified);
    }
}

// A copy of the old file that fails part way is no backup: the save goes on
// and nothing of the copy stays.
TEST_F(StageDocumentTest, ACopyThatFailedIsNotLeftBehind)
{
    OpenAt(kStagePath);
    {
        // The backup is only a precaution, so its failure does not stop the save. This differs
        // from the other steps, where a fault makes the save fail.
        cSaveFaults faults(eSaveStep::CopyBackup, false, FileResultFromWindows(112));
        EXPECT_EQ(eSaveResult::Saved, Save(true));
    }
    EXPECT_TRUE(FileNamesIn("data\\work").empty());
    cStage loaded;
    ASSERT_EQ(eLoadResult::Loaded, loaded.Load(kStagePath));
    EXPECT_EQ(9, BlockAt(loaded, 1, 1));
}

#ifndef _WIN32
// The editor ended at each step of a save (as a kill or a power cut ends
// it): the stage file is the old one or the new one, whole, and the next
// start removes what the save left (noting each in the report log), so no
// temporary lies beside the stages and no copy in data\work.
TEST_F(StageDocumentTest, WhatAKilledSaveLeavesIsGoneAtTheNextStart)
{
    for (eSaveStep step : {eSaveStep::CopyBackup, eSaveStep::CreateTemporary, eSaveStep::WriteTemporary,
                           eSaveStep::ReplaceFile, eSaveStep::RemoveBackup}) {
        SCOPED_TRACE(SaveStepName(step));
        Platform().RemoveFile(kStagePath);
        OpenAt(kStagePath);
        const std::vector<uint8_t> before = Bytes(kStagePath);
        // The save runs in a child process. What it did to the files stays, but its changes to
        // m_Doc are lost, so the document here is still the modified one.
        EXPECT_EXIT(
            {
                cSaveFaults faults(step, true);
                SaveStageDocument(m_Doc.Doc, true, m_Host);
                std::exit(0);
            },
            testing::KilledBySignal(SIGKILL), "");
        // Taken before the clean-up, to show below that removing the leftovers does not touch the
        // stage file itself.
        const std::vector<uint8_t> after = Bytes(kStagePath);
        cStage loaded;
        EXPECT_EQ(eLoadResult::Loaded, loaded.Load(kStagePath));
        // By the time the backup is removed the new file is already in place, so only that step
        // leaves the 9. A kill at an earlier step leaves the old file with 0.
        EXPECT_EQ(step == eSaveStep::RemoveBackup ? 9 : 0, BlockAt(loaded, 1, 1));

        // Stands for the next start of the editor, given the stage that was last open.
        RemoveSaveLeftovers(kStagePath);
        EXPECT_EQ(std::vector<std::string>{"a.stg4_533"}, FileNamesIn("data\\stg4"));
        EXPECT_TRUE(FileNamesIn("data\\work").empty());
        EXPECT_EQ(after, Bytes(kStagePath));
    }
    // The temporary bears the id of the process that was killed.
    const std::vector<std::string> lines = ReportLines();
    const std::string removedStart = "前回の保存で残った一時ファイル data\\stg4\\~a_stg4_533.mqsave";
    const std::string removedEnd = ".tmp を削除しました";
    EXPECT_NE(lines.end(), std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
                  // The length test demands at least one character between the two parts, where
                  // the process id stands; its value cannot be known here.
                  return line.size() > removedStart.size() + removedEnd.size() && line.rfind(removedStart, 0) == 0 &&
                         line.compare(line.size() - removedEnd.size(), removedEnd.size(), removedEnd) == 0;
              }));
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(),
                                     "前回の保存で残ったバックアップ data\\work\\a.stg4_533 を削除しました"
                                     "（data\\stg4\\a.stg4_533 は無事です）"));
}
#endif

// Only what saves leave is removed: the temporaries of files beside them.
// Other files stay, also those named as temporaries were before, and so
// does the copy of a stage that is damaged (it is what the stage is put
// back from) or that is not among the stages.
TEST_F(StageDocumentTest, TheStartKeepsWhatIsNotASavesLeftover)
{
    OpenAt(kStagePath);
    OpenAt("data\\stg4\\b.stg4_533");
    const std::vector<uint8_t> sound = Bytes(kStagePath);
    std::vector<uint8_t> cut = Bytes("data\\stg4\\b.stg4_533");
    // Ten bytes short, so b no longer loads as a stage and its copy in data\work is the only whole
    // one.
    cut.resize(cut.size() - 10);
    ASSERT_TRUE(WriteFileBytes("data/stg4/b.stg4_533", cut));
    // Three copies with different fates: a has a sound stage, so its copy goes; b is damaged and c
    // has no stage at all, so theirs stay.
    for (const char* name : {"data/work/a.stg4_533", "data/work/b.stg4_533", "data/work/c.stg4_533"}) {
        ASSERT_TRUE(WriteFileBytes(name, sound));
    }
    // The files that the temporaries below belong to. A temporary is recognized as a leftover by
    // the file it lies beside.
    for (const char* name : {"data/CommonPalette.cplt4", "data/Memo.dat", "data/database/Anime.dat"}) {
        ASSERT_TRUE(WriteFileBytes(name, {1}));
    }
    // Names that resemble a temporary in one way or another, by a leading ~ or by the ending,
    // without having the full form that TemporarySavePath gives.
    const std::string users[] = {"data\\stg4\\notes.tmp", "data\\stg4\\~plan.txt", "data\\stg4\\a.stg4_533.tmp",
                                 "data\\~CommonPalette_cplt4.mqtmp", "data\\Memo.dat.tmp",
                                 "data\\database\\Anime.dat.tmp", "data\\~keep_this.mqtmp"};
    // Real temporary names, made by the same function as the saves use, for a stage, the common
    // palette and a database table. The number takes the place of a process id.
    const std::string leftovers[] = {TemporarySavePath(kStagePath, 4321), TemporarySavePath("data\\CommonPalette.cplt4", 4321),
                                     TemporarySavePath("data\\database\\Anime.dat", 4321)};
    for (const std::string& name : users) {
        ASSERT_TRUE(WriteFileBytes(name, {1}));
    }
    for (const std::string& name : leftovers) {
        ASSERT_TRUE(WriteFileBytes(name, {1}));
    }
    // Called without a last stage, so the clean-up must find the leftovers in the folders by
    // itself.
    RemoveSaveLeftovers("");
    for (const std::string& name : users) {
        EXPECT_TRUE(Exists(name)) << name;
    }
    for (const std::string& name : leftovers) {
        EXPECT_FALSE(Exists(name)) << name;
    }
    EXPECT_EQ((std::vector<std::string>{"b.stg4_533", "c.stg4_533"}), FileNamesIn("data\\work"));
}

TEST_F(StageDocumentTest, AnOlderVersionFileIsSavedUnderTheCurrentExtensionThenMovedKeptOrDeleted)
{
    struct Case {
        int32_t Policy;
        bool bOldStays;
        bool bMoved;
    } cases[] = {{kOldVersionMove, false, true}, {kOldVersionKeep, true, false}, {kOldVersionDelete, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Policy);
        // The round with the move policy leaves this file behind, which would spoil the check in
        // the rounds after it.
        Platform().RemoveFile("data\\stg4\\old_ver\\a.stg4_200");
        OpenAt(kOldPath);
        m_Doc.Option.m_nOldVersionPolicy = c.Policy;
        // Even a save over the file has to ask here, because the old extension cannot be kept. The
        // host is offered the same name with the current extension and answers with just that.
        m_Host.m_Chosen = {kStagePath};
        EXPECT_EQ(eSaveResult::Saved, Save(true));
        EXPECT_EQ(kStagePath, m_Host.m_Suggested.back());
        EXPECT_EQ(kStagePath, m_Doc.Current.m_FilePath);
        EXPECT_TRUE(Exists(kStagePath));
        // The policy applies to the old file only after the new one was saved: it is moved into
        // old_ver, left in place or deleted.
        EXPECT_EQ(c.bOldStays, Exists(kOldPath));
        EXPECT_EQ(c.bMoved, Exists("data\\stg4\\old_ver\\a.stg4_200"));
    }
}

TEST_F(StageDocumentTest, AnotherNameOrANewSaveLeavesTheOlderFileAlone)
{
    // The harshest policy, so a save that wrongly treats the old file as replaced would show by
    // its disappearance.
    m_Doc.Option.m_nOldVersionPolicy = kOldVersionDelete;
    OpenAt(kOldPath);
    // A different name makes the new file a copy and not the successor of the old one, so the
    // policy does not apply.
    m_Host.m_Chosen = {"data\\stg4\\b.stg4_533"};
    EXPECT_EQ(eSaveResult::Saved, Save(true));
    EXPECT_TRUE(Exists(kOldPath));

    OpenAt(kOldPath);
    m_Host.m_Chosen = {kStagePath};
    // Saved as a new file, it does not replace the old one even under the matching name, and no
    // name is suggested.
    EXPECT_EQ(eSaveResult::Saved, Save(false));  // "ステージの新規保存"
    EXPECT_EQ("", m_Host.m_Suggested.back());
    EXPECT_TRUE(Exists(kOldPath));

    OpenAt(kOldPath);
    // No chosen path is queued any more, which the host passes on as a cancelled dialog. The
    // document must then keep its path and its modified flag.
    EXPECT_EQ(eSaveResult::Cancelled, Save(true));
    EXPECT_TRUE(m_Doc.Current.m_bModified);
    EXPECT_EQ(kOldPath, m_Doc.Current.m_FilePath);
}

TEST_F(StageDocumentTest, AStageWithoutPlayerIsSavedAfterAWarning)
{
    OpenAt(kStagePath);
    // Takes away the player from SetUp. The warning only informs, and the stage is still saved.
    m_Doc.Stage.ResetCharaLayer(m_Doc.Stage.CellCount());
    EXPECT_EQ(eSaveResult::Saved, Save(true));
    ASSERT_EQ(1u, m_Host.m_Told.size());
    EXPECT_EQ("まだプレイヤーが配置されていないので遊ぶことはできません！", m_Host.m_Told[0]);
}

TEST_F(StageDocumentTest, ClosingAsksForTheStageThenThePaletteAndStaysOpenUnlessAllWent)
{
    struct Case {
        std::vector<int> Answers;
        bool bFailingDisk;
        bool bAllowed;
        size_t Questions;
        bool bStageSaved;
    } cases[] = {
        {{kIdCancel}, false, false, 1, false},
        {{kIdNo, kIdCancel}, false, false, 2, false},
        {{kIdNo, kIdNo}, false, true, 2, false},
        {{kIdYes, kIdYes}, false, true, 2, true},
        {{kIdYes}, true, false, 1, false},  // the save failed: the editor stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Answers.size());
        Platform().RemoveFile(kStagePath);
        OpenAt(kStagePath);
        const std::vector<uint8_t> before = Bytes(kStagePath);
        m_Doc.Current.m_bPaletteModified = true;
        m_Host.m_Asked.clear();
        m_Host.m_Answers.assign(c.Answers.begin(), c.Answers.end());
        bool bAllowed = false;
        {
            // Held by a pointer so that the failing disk exists only in the case that wants it,
            // yet lasts through the whole call of ConfirmSave.
            std::unique_ptr<cFailingWrites> disk;
            if (c.bFailingDisk) {
                disk = std::make_unique<cFailingWrites>(cFailingWrites::DiskFull);
            }
            bAllowed = ConfirmSave(m_Doc.Doc, m_Host);
        }
        EXPECT_EQ(c.bAllowed, bAllowed);
        ASSERT_EQ(c.Questions, m_Host.m_Asked.size());
        EXPECT_EQ(kAskStage, m_Host.m_Asked[0]);
        if (c.Questions > 1) {
            EXPECT_EQ(kAskPalette, m_Host.m_Asked[1]);
        }
        // The bytes on disk and the modified flag must agree: the file changes exactly when the
        // stage counts as saved.
        EXPECT_EQ(c.bStageSaved, before != Bytes(kStagePath));
        EXPECT_EQ(!c.bStageSaved, m_Doc.Current.m_bModified);
    }
}

TEST_F(StageDocumentTest, OpeningAnotherStageAsksFirstAndAFileThatCannotBeReadKeepsTheStage)
{
    OpenAt(kStagePath);
    m_Host.m_Answers = {kIdCancel};
    m_Host.m_Chosen = {"data\\stg4\\b.stg4_533"};
    EXPECT_FALSE(OpenStageDocument(m_Doc.Doc, m_Host));
    // The question comes before the file dialog, so a cancel means no dialog is shown. The path
    // queued above is still unused and serves the next attempt.
    EXPECT_TRUE(m_Host.m_Choosers.empty());

    m_Host.m_Answers = {kIdNo};
    m_Host.m_bLoads = false;
    // Built by hand so that its survival can be checked: an open that fails must not have thrown
    // away the history before it knew the result.
    m_Doc.Current.m_Undo.Build(1, m_Doc.Stage, uint64_t(1) << 40);
    EXPECT_FALSE(OpenStageDocument(m_Doc.Doc, m_Host));
    EXPECT_EQ(kStagePath, m_Doc.Current.m_FilePath);
    EXPECT_EQ(9, BlockAt(m_Doc.Stage, 1, 1));
    EXPECT_TRUE(m_Doc.Current.m_bModified);
    EXPECT_TRUE(m_Doc.Current.m_Undo.IsBuilt());
    EXPECT_TRUE(m_Platform.m_Closes.empty());
    EXPECT_EQ(0, m_Host.m_Waits);
    EXPECT_EQ(std::vector<std::string>{"ステージファイル data\\stg4\\b.stg4_533 の読み込みに失敗しました！\n"
                                       "理由：ファイルが見つかりません。"},
              m_Host.m_Errors);

    m_Host.m_bLoads = true;
    m_Host.m_Answers = {kIdNo};
    m_Host.m_Chosen = {kStagePath};
    EXPECT_TRUE(OpenStageDocument(m_Doc.Doc, m_Host));
    // The saved file has 0 here and the edited stage had 9, so the stage really was read again and
    // the edit dropped, as the answer No allows.
    EXPECT_EQ(0, BlockAt(m_Doc.Stage, 1, 1));
    EXPECT_FALSE(m_Doc.Current.m_bModified);
    EXPECT_EQ(1, m_Doc.bStageOpen);
}

// A stroke undone and one still to undo: an open that fails leaves both
// steps to take, a successful one starts a new history.
TEST_F(StageDocumentTest, AStageThatCannotBeOpenedLeavesTheUndoAndRedoHistory)
{
    OpenAt(kStagePath);
    // RebuildUndo takes its number of steps from the stage, so this must be set before the call.
    m_Doc.Stage.m_UndoDepth = 3;
    RebuildUndo(m_Doc.Doc, m_Host);
    // A snapshot is taken before each edit and holds the state to go back to. The two edits take
    // the cell from 0 to 5 to 6, and the undo afterwards returns it to 5 with one step left in
    // each direction.
    PushUndo(m_Doc.Doc, kUndoBlocks);
    PutBlock(m_Doc.Stage, 2, 2, 5);
    PushUndo(m_Doc.Doc, kUndoBlocks);
    PutBlock(m_Doc.Stage, 2, 2, 6);
    ASSERT_TRUE(UndoEdit(m_Doc.Doc));

    m_Host.m_Answers = {kIdNo};
    m_Host.m_bLoads = false;
    m_Host.m_Chosen = {"data\\stg4\\b.stg4_533"};
    EXPECT_FALSE(OpenStageDocument(m_Doc.Doc, m_Host));
    EXPECT_EQ(1u, m_Host.m_Errors.size());
    EXPECT_EQ(1, m_Doc.Current.m_Undo.UndoCount());
    EXPECT_EQ(1, m_Doc.Current.m_Undo.RedoCount());
    EXPECT_TRUE(m_Doc.Current.m_bModified);
    EXPECT_EQ(5, BlockAt(m_Doc.Stage, 2, 2));
    // Walks the kept history to both ends, 0 and then 5 and 6, since the counts alone would not
    // show that the snapshots still hold the right cells.
    EXPECT_TRUE(UndoEdit(m_Doc.Doc));
    EXPECT_EQ(0, BlockAt(m_Doc.Stage, 2, 2));
    EXPECT_TRUE(RedoEdit(m_Doc.Doc));
    EXPECT_TRUE(RedoEdit(m_Doc.Doc));
    EXPECT_EQ(6, BlockAt(m_Doc.Stage, 2, 2));

    m_Host.m_Answers = {kIdNo};
    m_Host.m_bLoads = true;
    m_Host.m_Chosen = {kStagePath};
    EXPECT_TRUE(OpenStageDocument(m_Doc.Doc, m_Host));
    EXPECT_TRUE(m_Doc.Current.m_Undo.IsBuilt());
    // The old snapshots belong to the stage that was replaced, so the history starts empty but
    // ready for use.
    EXPECT_EQ(0, m_Doc.Current.m_Undo.UndoCount());
    EXPECT_EQ(0, m_Doc.Current.m_Undo.RedoCount());
}

TEST_F(StageDocumentTest, ClosingTheStageAsksFirstAndLeavesANewStage)
{
    OpenAt(kStagePath);
    m_Host.m_Answers = {kIdCancel};
    EXPECT_FALSE(CloseStageDocument(m_Doc.Doc, m_Host));
    EXPECT_EQ(1, m_Doc.bStageOpen);
    m_Host.m_Answers = {kIdNo};
    EXPECT_TRUE(CloseStageDocument(m_Doc.Doc, m_Host));
    EXPECT_EQ(0, m_Doc.bStageOpen);
    EXPECT_EQ("", m_Doc.Current.m_FilePath);
    // The new stage after closing is 20 cells wide, unlike the one put in place at startup, which
    // has kStartupStageSize.
    EXPECT_EQ(20, m_Doc.Stage.m_Width);
    EXPECT_FALSE(m_Doc.Current.m_bModified);
}

TEST_F(StageDocumentTest, AStagePaletteFileThatCannotBeReadIsReportedAndTheEditorGoesOn)
{
    m_Host.m_Chosen = {"data\\plt4\\missing.plt4"};
    EXPECT_FALSE(LoadStagePaletteFile(m_Doc.Doc, m_Host));
    ASSERT_EQ(1u, m_Host.m_Errors.size());
    EXPECT_EQ("ステージパレットファイル data\\plt4\\missing.plt4 の読み込みに失敗しました！\n理由：ファイルが見つかりません。", m_Host.m_Errors[0]);
    // An unreadable palette is no reason to end the editor, so nothing may have asked for it to
    // close.
    EXPECT_TRUE(m_Platform.m_Closes.empty());

    m_Doc.Stage.m_PaletteBlocks.resize(3);
    // Two answers, one for the save and one for the load, because each of them opens its own
    // dialog.
    m_Host.m_Chosen = {"data\\plt4\\p.plt4", "data\\plt4\\p.plt4"};
    ASSERT_TRUE(SaveStagePaletteFile(m_Doc.Doc, m_Host));
    // Makes the palette in memory differ from the file, so getting 3 back proves that the load
    // replaced it.
    m_Doc.Stage.m_PaletteBlocks.resize(2);
    EXPECT_TRUE(LoadStagePaletteFile(m_Doc.Doc, m_Host));
    EXPECT_EQ(3u, m_Doc.Stage.m_PaletteBlocks.size());
    // The palette is part of the stage, so loading one is an edit that still has to be saved.
    EXPECT_TRUE(m_Doc.Current.m_bModified);
}

// The file dialogs give full paths: a stage palette file is named from the
// project folder in the box of a failed load or save, as the project's files
// are named.
TEST_F(StageDocumentTest, AStagePaletteFileChosenByItsFullPathIsNamedFromTheProjectFolder)
{
    m_Platform.m_CurrentFolder = "C:\\ゲーム\\表";
    const std::string data = m_Platform.m_CurrentFolder + "\\data\\";
    // The first path is a missing file in an existing folder and the second lies in a folder that
    // does not exist, so the two failures give different reasons. Both begin with the current
    // folder, which the messages must leave out.
    m_Host.m_Chosen = {data + "plt4\\missing.plt4", data + "nowhere\\p.plt4"};
    EXPECT_FALSE(LoadStagePaletteFile(m_Doc.Doc, m_Host));
    EXPECT_FALSE(SaveStagePaletteFile(m_Doc.Doc, m_Host));
    ASSERT_EQ(2u, m_Host.m_Errors.size());
    EXPECT_EQ("ステージパレットファイル data\\plt4\\missing.plt4 の読み込みに失敗しました！\n理由：ファイルが見つかりません。",
              m_Host.m_Errors[0]);
    EXPECT_EQ("ステージパレットファイル data\\nowhere\\p.plt4 の保存に失敗しました！\n理由：フォルダが見つかりません。",
              m_Host.m_Errors[1]);
}

TEST_F(StageDocumentTest, ClearingALayerAsksAndCanBeUndone)
{
    // The history has to exist before the clearing, or there would be nothing to take its
    // snapshot.
    RebuildUndo(m_Doc.Doc, m_Host);
    PutBlock(m_Doc.Stage, 2, 2, 4);
    m_Host.m_Answers = {kIdNo};
    EXPECT_FALSE(ClearLayers(m_Doc.Doc, m_Host, kUndoBlocks));
    EXPECT_EQ(4, BlockAt(m_Doc.Stage, 2, 2));
    m_Host.m_Answers = {kIdYes};
    // The clearing takes its own snapshot just before it empties the layer. The block was placed
    // without one, so the single undo below brings back the 4.
    EXPECT_TRUE(ClearLayers(m_Doc.Doc, m_Host, kUndoBlocks));
    EXPECT_EQ("全てのブロックをクリアしますか？", m_Host.m_Asked.back());
    EXPECT_EQ(0, BlockAt(m_Doc.Stage, 2, 2));
    // Only the layer named by the flag is cleared; the character placed in SetUp stays.
    EXPECT_EQ(3, CharaAt(m_Doc.Stage, 0, 0));
    EXPECT_TRUE(UndoEdit(m_Doc.Doc));
    EXPECT_EQ(4, BlockAt(m_Doc.Stage, 2, 2));
    EXPECT_TRUE(RedoEdit(m_Doc.Doc));
    EXPECT_EQ(0, BlockAt(m_Doc.Stage, 2, 2));
}

}  // namespace
