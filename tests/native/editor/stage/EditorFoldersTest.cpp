#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/stage/EditorFolders.h"
#include "native/data/ProjectFolderFixture.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;

class EditorFoldersTest : public cProjectFolderTest {
protected:
    bool Logged(const std::string& text) const
    {
        const std::vector<std::string> lines = ReportLines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
};

// Started in a folder that is no project (a shortcut whose working folder is
// another one): the editor says so in one box that names the folder, and
// writes nothing there but its report log.
TEST_F(EditorFoldersTest, AWorkingFolderThatIsNoProjectIsToldByName)
{
    m_Platform.m_CurrentFolder = "C:\\Users\\me\\Desktop";
    EXPECT_FALSE(PrepareEditorFolders(m_Prompt));
    ASSERT_EQ(1u, m_Prompt.m_Errors.size());
    EXPECT_EQ("プロジェクトのロードに失敗しました！\n"
              "作業フォルダ C:\\Users\\me\\Desktop には「data」フォルダも「default」フォルダもありません。\n"
              "エディターはプロジェクトのフォルダで起動してください"
              "（ショートカットからは、その「作業フォルダー」をプロジェクトのフォルダにしてください）。",
              m_Prompt.m_Errors[0]);
    EXPECT_TRUE(Logged("作業フォルダ C:\\Users\\me\\Desktop には「data」フォルダも「default」フォルダもありません。"));
    EXPECT_TRUE(m_Prompt.m_Questions.empty());
    EXPECT_FALSE(fs::exists("e_data"));
    EXPECT_FALSE(fs::exists("user_data"));
}

// With default\ there: a refusal ends the start without a word, a copy that
// fails is told, and data\ made from it (or there before) lets the editor
// make its folders and go on.
TEST_F(EditorFoldersTest, ADataFolderMadeOrThereLetsTheEditorGoOn)
{
    ASSERT_TRUE(Platform().CreateFolder("default"));
    ASSERT_TRUE(WriteFileBytes("default\\System.dat", {1, 2, 3}));

    m_Prompt.m_bAnswer = false;
    EXPECT_FALSE(PrepareEditorFolders(m_Prompt));
    EXPECT_TRUE(m_Prompt.m_Errors.empty());

    // A file named data stands where the folder would be made.
    ASSERT_TRUE(WriteFileBytes("data", {0}));
    m_Prompt.m_bAnswer = true;
    EXPECT_FALSE(PrepareEditorFolders(m_Prompt));
    ASSERT_EQ(1u, m_Prompt.m_Errors.size());
    EXPECT_EQ("プロジェクトのロードに失敗しました！\n「default」フォルダを「data」フォルダへコピーできませんでした"
              "（できなかったこととその理由はレポートログに書かれています）。",
              m_Prompt.m_Errors[0]);
    EXPECT_TRUE(Logged("フォルダの作成に失敗 : data 理由："));
    EXPECT_FALSE(fs::exists("e_data"));

    ASSERT_TRUE(fs::remove("data"));
    EXPECT_TRUE(PrepareEditorFolders(m_Prompt));
    EXPECT_EQ(1u, m_Prompt.m_Errors.size());
    EXPECT_EQ((std::vector<uint8_t>{1, 2, 3}), ReadFileBytes("data\\System.dat"));
    EXPECT_TRUE(fs::is_directory("e_data"));
    EXPECT_TRUE(fs::is_directory("user_data/rpl4"));
}

}  // namespace
