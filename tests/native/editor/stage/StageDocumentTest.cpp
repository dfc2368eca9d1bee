#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/files/DefaultData.h"
#include "editor/stage/StageCommands.h"
#include "FakeStageHost.h"
#include "framework/Platform.h"
#include "native/data/ProjectFolderFixture.h"
#include "native/data/StageFixture.h"
#include "support/TestFiles.h"

namespace {

const char kStagePath[] = "data\\stg4\\a.stg4_533";
const char kOldPath[] = "data\\stg4\\a.stg4_200";
const char kBackupPath[] = "data\\work\\a.stg4_533";
const char kAskStage[] = "ステージが変更された可能性があります。\n保存しますか？";
const char kAskPalette[] = "コモンパレットが変更された可能性があります。\n保存しますか？";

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

class StageDocumentTest : public cProjectFolderTest {
protected:
    void SetUp() override
    {
        cProjectFolderTest::SetUp();
        CreateProjectFolders();
        PutChara(m_Doc.Stage, 0, 0, 3, true);
    }

    // The open stage, saved at path and then changed.
    void OpenAt(const std::string& path)
    {
        PutBlock(m_Doc.Stage, 1, 1, 0);
        ASSERT_TRUE(m_Doc.Stage.Save(path));
        m_Doc.Current.m_FilePath = path;
        PutBlock(m_Doc.Stage, 1, 1, 9);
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

    ASSERT_TRUE(Platform().RemoveFile(kStagePath));
    EXPECT_EQ(eSaveResult::Unchanged, Save(true));
    EXPECT_FALSE(Exists(kStagePath));
    EXPECT_TRUE(m_Host.m_Choosers.empty());
    EXPECT_TRUE(m_Host.m_Errors.empty());
}

TEST_F(StageDocumentTest, AFailedWriteIsReportedAndLosesNothing)
{
    OpenAt(kStagePath);
    const std::vector<uint8_t> before = Bytes(kStagePath);
    {
        cFailingWrites disk(cFailingWrites::DiskFull);
        EXPECT_EQ(eSaveResult::Failed, Save(true));
    }
    EXPECT_TRUE(m_Doc.Current.m_bModified);
    EXPECT_EQ(before, Bytes(kStagePath));
    EXPECT_EQ(before, Bytes(kBackupPath));  // kept until a save succeeds
    ASSERT_EQ(1u, m_Host.m_Errors.size());
    EXPECT_EQ("ステージファイル data\\stg4\\a.stg4_533 の保存に失敗しました！", m_Host.m_Errors[0]);

    EXPECT_EQ(eSaveResult::Saved, Save(true));
    EXPECT_FALSE(Exists(kBackupPath));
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
        Platform().RemoveFile("data\\stg4\\old_ver\\a.stg4_200");
        OpenAt(kOldPath);
        m_Doc.Option.m_nOldVersionPolicy = c.Policy;
        m_Host.m_Chosen = {kStagePath};
        EXPECT_EQ(eSaveResult::Saved, Save(true));
        EXPECT_EQ(kStagePath, m_Host.m_Suggested.back());
        EXPECT_EQ(kStagePath, m_Doc.Current.m_FilePath);
        EXPECT_TRUE(Exists(kStagePath));
        EXPECT_EQ(c.bOldStays, Exists(kOldPath));
        EXPECT_EQ(c.bMoved, Exists("data\\stg4\\old_ver\\a.stg4_200"));
    }
}

TEST_F(StageDocumentTest, AnotherNameOrANewSaveLeavesTheOlderFileAlone)
{
    m_Doc.Option.m_nOldVersionPolicy = kOldVersionDelete;
    OpenAt(kOldPath);
    m_Host.m_Chosen = {"data\\stg4\\b.stg4_533"};
    EXPECT_EQ(eSaveResult::Saved, Save(true));
    EXPECT_TRUE(Exists(kOldPath));

    OpenAt(kOldPath);
    m_Host.m_Chosen = {kStagePath};
    EXPECT_EQ(eSaveResult::Saved, Save(false));  // "ステージの新規保存"
    EXPECT_EQ("", m_Host.m_Suggested.back());
    EXPECT_TRUE(Exists(kOldPath));

    OpenAt(kOldPath);
    EXPECT_EQ(eSaveResult::Cancelled, Save(true));
    EXPECT_TRUE(m_Doc.Current.m_bModified);
    EXPECT_EQ(kOldPath, m_Doc.Current.m_FilePath);
}

TEST_F(StageDocumentTest, AStageWithoutPlayerIsSavedAfterAWarning)
{
    OpenAt(kStagePath);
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
    EXPECT_TRUE(m_Host.m_Choosers.empty());

    m_Host.m_Answers = {kIdNo};
    m_Host.m_bLoads = false;
    m_Doc.Current.m_Undo.Build(1, m_Doc.Stage.m_Pitch, m_Doc.Stage.m_Height, uint64_t(1) << 40);
    EXPECT_FALSE(OpenStageDocument(m_Doc.Doc, m_Host));
    EXPECT_EQ(kStagePath, m_Doc.Current.m_FilePath);
    EXPECT_EQ(9, BlockAt(m_Doc.Stage, 1, 1));
    EXPECT_TRUE(m_Doc.Current.m_bModified);
    EXPECT_TRUE(m_Doc.Current.m_Undo.IsBuilt());
    EXPECT_TRUE(m_Platform.m_Closes.empty());
    EXPECT_EQ(0, m_Host.m_Waits);

    m_Host.m_bLoads = true;
    m_Host.m_Answers = {kIdNo};
    m_Host.m_Chosen = {kStagePath};
    EXPECT_TRUE(OpenStageDocument(m_Doc.Doc, m_Host));
    EXPECT_EQ(0, BlockAt(m_Doc.Stage, 1, 1));
    EXPECT_FALSE(m_Doc.Current.m_bModified);
    EXPECT_EQ(1, m_Doc.bStageOpen);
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
    EXPECT_EQ(20, m_Doc.Stage.m_Width);
    EXPECT_FALSE(m_Doc.Current.m_bModified);
}

TEST_F(StageDocumentTest, AStagePaletteFileThatCannotBeReadIsReportedAndTheEditorGoesOn)
{
    m_Host.m_Chosen = {"data\\plt4\\missing.plt4"};
    EXPECT_FALSE(LoadStagePaletteFile(m_Doc.Doc, m_Host));
    ASSERT_EQ(1u, m_Host.m_Errors.size());
    EXPECT_EQ("ステージパレットファイル data\\plt4\\missing.plt4 の読み込みに失敗しました！", m_Host.m_Errors[0]);
    EXPECT_TRUE(m_Platform.m_Closes.empty());

    m_Doc.Stage.m_PaletteBlocks.resize(3);
    m_Host.m_Chosen = {"data\\plt4\\p.plt4", "data\\plt4\\p.plt4"};
    ASSERT_TRUE(SaveStagePaletteFile(m_Doc.Doc, m_Host));
    m_Doc.Stage.m_PaletteBlocks.resize(2);
    EXPECT_TRUE(LoadStagePaletteFile(m_Doc.Doc, m_Host));
    EXPECT_EQ(3u, m_Doc.Stage.m_PaletteBlocks.size());
    EXPECT_TRUE(m_Doc.Current.m_bModified);
}

TEST_F(StageDocumentTest, ClearingALayerAsksAndCanBeUndone)
{
    RebuildUndo(m_Doc.Doc, m_Host);
    PutBlock(m_Doc.Stage, 2, 2, 4);
    m_Host.m_Answers = {kIdNo};
    EXPECT_FALSE(ClearLayers(m_Doc.Doc, m_Host, kUndoBlocks));
    EXPECT_EQ(4, BlockAt(m_Doc.Stage, 2, 2));
    m_Host.m_Answers = {kIdYes};
    EXPECT_TRUE(ClearLayers(m_Doc.Doc, m_Host, kUndoBlocks));
    EXPECT_EQ("全てのブロックをクリアしますか？", m_Host.m_Asked.back());
    EXPECT_EQ(0, BlockAt(m_Doc.Stage, 2, 2));
    EXPECT_EQ(3, CharaAt(m_Doc.Stage, 0, 0));
    EXPECT_TRUE(UndoEdit(m_Doc.Doc));
    EXPECT_EQ(4, BlockAt(m_Doc.Stage, 2, 2));
    EXPECT_TRUE(RedoEdit(m_Doc.Doc));
    EXPECT_EQ(0, BlockAt(m_Doc.Stage, 2, 2));
}

}  // namespace
