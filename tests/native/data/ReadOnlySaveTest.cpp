// The project's files meeting the read-only mark a user gave them: every
// save of them is refused before anything is written, with the reason
// Windows gives for a read-only file, and the file keeps its bytes and its
// mark with nothing left beside it or in data\work.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/database/Database.h"
#include "data/files/DefaultData.h"
#include "data/files/ProjectPaths.h"
#include "data/files/RecordFile.h"
#include "data/files/RecordTable.h"
#include "data/project/Palette.h"
#include "data/project/PrjOption.h"
#include "data/project/SystemData.h"
#include "data/project/WorldMap.h"
#include "data/stage/Stage.h"
#include "data/stage/StageRecords.h"
#include "data/stage/StageRecovery.h"
#include "framework/Platform.h"
#include "ProjectFolderFixture.h"
#include "support/ReadOnlyFile.h"
#include "support/TestFiles.h"

namespace {

class ReadOnlySaveTest : public cProjectFolderTest {
protected:
    void SetUp() override
    {
        cProjectFolderTest::SetUp();
        CreateProjectFolders();
    }
};

TEST_F(ReadOnlySaveTest, EverySaveOfTheProjectsFilesRefusesAReadOnlyFile)
{
    cStage stage;
    stage.SetDefaults();
    stage.SetSize(4, 3, 0, 0);
    cPalette palette;
    cPrjOption option;
    cSystemData system;
    cWorldMap map;
    cNameRecordVector names(3);
    cDatabase db;
    ASSERT_TRUE(db.Save());
    std::string failed;
    const struct {
        const char* Path;
        std::function<sFileResult()> Save;
    } cases[] = {
        {"data\\stg4\\World1-1.stg4_533", [&] { return SaveStageOver(stage, "data\\stg4\\World1-1.stg4_533"); }},
        {"data\\stg4\\World1-2.stg4_533", [&] { return stage.Save("data\\stg4\\World1-2.stg4_533"); }},
        {"data\\plt4\\p.plt4", [&] { return stage.SavePalette("data\\plt4\\p.plt4"); }},
        {"data\\CommonPalette.cplt4", [&] { return palette.Save("data\\CommonPalette.cplt4"); }},
        {"data\\PrjOption.dat", [&] { return SavePrjOption(option, "data\\PrjOption.dat"); }},
        {"data\\System.dat", [&] { return SaveRecordFile(system, "data\\System.dat"); }},
        {"data\\WorldMap.dat", [&] { return SaveRecordFile(map, "data\\WorldMap.dat"); }},
        {"data\\GValInfo.dat", [&] { return SaveRecordTable(names, "data\\GValInfo.dat"); }},
        {"data\\database\\Sound.dat", [&] { return db.Save(&failed); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        cReadOnlyFile file(c.Path);
        ASSERT_TRUE(file.IsReady());
        EXPECT_EQ(eFileError::AccessDenied, c.Save().Error);
        file.ExpectUntouched();
        EXPECT_TRUE(FileNamesIn("data\\work").empty());
    }
    // The database names the table it could not write.
    EXPECT_EQ("data\\database\\Sound.dat", failed);
}

}  // namespace
