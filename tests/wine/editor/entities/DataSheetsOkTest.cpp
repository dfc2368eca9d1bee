// The block, character and item sheets on the bundled project, opened on
// every entry of the common palette, on the project's default record, and
// on every entry of each stage's palette and every record placed in it
// (each different record once), every page shown, then closed with OK with
// no edit: once the stages, the common palette and the project options are
// saved, the project's files keep every byte.

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "EntityFixture.h"
#include "data/files/ProjectPaths.h"
#include "data/project/PrjOption.h"
#include "editor/entities/DataEdit.h"
#include "editor/entities/win32/BlockDataWnd.h"
#include "editor/entities/win32/CharaDataSheet.h"
#include "editor/entities/win32/ItemDataSheet.h"
#include "editor/stage/ProjectData.h"
#include "sample/SampleIds.h"

namespace {

using OpenFn = cPropSheet* (*)(std::unique_ptr<cPropSheet>&, cWindow*, const sEntityParts&);

cEdBlock& DefaultRecord(cPrjOption& option, const cEdBlock*)
{
    return option.m_DefBlock;
}
cEdChara& DefaultRecord(cPrjOption& option, const cEdChara*)
{
    return option.m_DefChara;
}
cEdItem& DefaultRecord(cPrjOption& option, const cEdItem*)
{
    return option.m_DefItem;
}

class DataSheetsOkTest;

struct sKindCase {
    const char* Name;
    void (*Run)(DataSheetsOkTest& test);
};

void PrintTo(const sKindCase& kind, std::ostream* pOut)
{
    *pOut << kind.Name;
}

class DataSheetsOkTest : public cEntityWineTest, public ::testing::WithParamInterface<sKindCase> {
public:
    // Every record of the kind the sheet edits, each closed with OK; then
    // what holds them saved.
    template <class R>
    void OkOnEveryRecord(OpenFn open)
    {
        using Kind = sEntityKind<R>;
        sStageDocument& doc = *m_pDoc;
        for (int32_t index = 1; index < static_cast<int32_t>(Kind::CommonList(doc.Palette).size()); ++index) {
            ASSERT_TRUE(BeginPaletteEdit<R>(doc, false, index));
            OkWithoutEdit(open, "common palette entry " + std::to_string(index));
        }
        cPrjOption& option = m_Editor.Project().m_Option;
        BeginDefaultEdit(doc.Current, DefaultRecord(option, static_cast<const R*>(nullptr)));
        OkWithoutEdit(open, "default record");
        std::vector<R> seen;
        for (const char* stage : {kWorldStage1, kWorldStage2, kChallengeStage1, kChallengeStage2}) {
            OpenStage(stage);
            for (int32_t index = 1; index < static_cast<int32_t>(Kind::StageList(doc.Stage).size()); ++index) {
                ASSERT_TRUE(BeginPaletteEdit<R>(doc, true, index));
                OkWithoutEdit(open, std::string(stage) + " palette entry " + std::to_string(index));
            }
            for (int32_t y = 0; y < doc.Stage.m_Height; ++y) {
                for (int32_t x = 0; x < doc.Stage.m_Width; ++x) {
                    doc.Current.m_ActiveLayer = Kind::Layer;
                    if (FindCellEditorLayer(doc.Stage, x, y, Kind::Layer) != Kind::Layer ||
                        !IsNew(Kind::Cells(doc.Stage).At(doc.Stage.CellIndex(x, y)), seen)) {
                        continue;
                    }
                    ASSERT_EQ(Kind::Layer, BeginCellEdit(doc, x, y));
                    OkWithoutEdit(open, std::string(stage) + " placed at " + std::to_string(x) + ", " +
                                            std::to_string(y));
                }
            }
            EXPECT_TRUE(IsSaved(SaveStageDocument(doc, true, m_Editor))) << stage;
        }
        EXPECT_TRUE(SaveCommonPalette(doc, m_Editor));
        EXPECT_TRUE(SavePrjOption(option, ProjectPaths[kPathPrjOption]).Ok());
    }

protected:
    // A stage of the project as the stage editor opens it.
    void OpenStage(const char* path)
    {
        cProjectData& project = m_Editor.Project();
        ASSERT_EQ(eLoadResult::Loaded, project.m_Stage.Load(path));
        UpdateProjectContext(project);
        project.m_Current.m_Undo.Build(8, project.m_Stage, uint64_t(1) << 32);
        project.m_Current.m_FilePath = path;
        project.m_Current.m_bModified = false;
    }
    // Placed records repeat: each different one is opened once.
    template <class R>
    static bool IsNew(const R& record, std::vector<R>& seen)
    {
        for (const R& other : seen) {
            if (other.IsEqual(record)) {
                return false;
            }
        }
        seen.push_back(record);
        return true;
    }
    // The sheet on the record the editing state points at, every page
    // shown, then OK.
    void OkWithoutEdit(OpenFn open, const std::string& what)
    {
        SCOPED_TRACE(what);
        cPropSheet* pSheet = open(m_Holder, nullptr, Parts());
        ASSERT_NE(nullptr, pSheet);
        Loop();
        for (int page = static_cast<int>(pSheet->m_Pages.size()) - 1; page >= 0; --page) {
            pSheet->SetCurPage(page);
            Loop(1);
        }
        SendMessageW(pSheet->m_hWnd, PSM_PRESSBUTTON, PSBTN_OK, 0);
        Loop();
        ASSERT_EQ(nullptr, m_Holder.get());
    }

    std::unique_ptr<cPropSheet> m_Holder;
};

cPropSheet* OpenBlockSheet(std::unique_ptr<cPropSheet>& holder, cWindow* pOwner, const sEntityParts& parts)
{
    return OpenBlockDataWnd(holder, pOwner, parts);
}
cPropSheet* OpenCharaSheet(std::unique_ptr<cPropSheet>& holder, cWindow* pOwner, const sEntityParts& parts)
{
    return OpenCharaDataSheet(holder, pOwner, parts);
}
cPropSheet* OpenItemSheet(std::unique_ptr<cPropSheet>& holder, cWindow* pOwner, const sEntityParts& parts)
{
    return OpenItemDataSheet(holder, pOwner, parts);
}

TEST_P(DataSheetsOkTest, OkWithoutAnEditWritesNoByte)
{
    const auto before = FolderFiles("data");
    GetParam().Run(*this);
    EXPECT_EQ(std::vector<std::string>{}, ChangedFiles(before, FolderFiles("data")));
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, DataSheetsOkTest,
    ::testing::Values(sKindCase{"Block", [](DataSheetsOkTest& t) { t.OkOnEveryRecord<cEdBlock>(&OpenBlockSheet); }},
                      sKindCase{"Chara", [](DataSheetsOkTest& t) { t.OkOnEveryRecord<cEdChara>(&OpenCharaSheet); }},
                      sKindCase{"Item", [](DataSheetsOkTest& t) { t.OkOnEveryRecord<cEdItem>(&OpenItemSheet); }}),
    [](const ::testing::TestParamInfo<sKindCase>& info) { return info.param.Name; });

}  // namespace
