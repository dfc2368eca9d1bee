/*
 * Builds a small project of generated bitmaps in a temporary folder and runs LoadProject on it.
 * The pictures share one palette and are filled with known entries, so a pixel of a preview tells
 * which source picture and cell it was drawn from. Project paths are relative, so the fixture
 * makes its folder the current directory before it writes or loads anything. The second test
 * removes files one after another and checks the message that each failed load leaves in the fake
 * prompt.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/files/DefaultData.h"
#include "editor/stage/ProjectData.h"
#include "editor/stage/win32/ProjectLoad.h"
#include "framework/DataVersion.h"
#include "support/BmpBuilder.h"
#include "support/FakePrompt.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;

// Palette entry i is (i, 255 - i, i / 2).
cBmpBuilder WithPalette(cBmpBuilder bmp)
{
    for (int32_t i = 0; i < 256; ++i) {
        bmp.Color(i, static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i / 2));
    }
    return bmp;
}

COLORREF PaletteColor(int32_t i) { return RGB(i, 255 - i, i / 2); }

class ProjectLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetCurrentDirectoryW(MAX_PATH, m_OldFolder);
        ASSERT_TRUE(SetCurrentDirectoryA(m_Dir.Path().c_str()));
        CreateProjectFolders();
        fs::create_directories("bmp/plt");
        Write("bmp/plt/Palette.bmp", WithPalette(cBmpBuilder(16, 16)));
        Write("bmp/plt/Palette2.bmp", WithPalette(cBmpBuilder(16, 16)));
        Write("bmp/Block.bmp", WithPalette(cBmpBuilder(64, 64)).Fill(3));
        for (int32_t j = 0; j < 8; ++j) {
            Write("bmp/Character" + std::to_string(j + 1) + ".bmp",
                  WithPalette(cBmpBuilder(64, 32)).Fill(static_cast<uint32_t>(20 + j)));
        }
        cBmpBuilder item = WithPalette(cBmpBuilder(512, 32));
        for (int32_t x = 0; x < 512; ++x) {
            // Eight bands of 64 dots take entries 40 to 47: x = 130 gives 40 + 130 / 64 = 42. The
            // item preview is expected to show band j in its 32-dot cell j.
            for (int32_t y = 0; y < 32; ++y) item.Pixel(x, y, static_cast<uint32_t>(40 + x / 64));
        }
        Write("bmp/Item.bmp", item);
        cBmpBuilder shot = WithPalette(cBmpBuilder(128, 480)).Fill(60);
        shot.Pixel(32, 16 * 15, 61);  // shot column 1, cell 15
        Write("bmp/Shot.bmp", shot);
        for (const char* name : {"Item_Mini", "Mark", "WorldMapChip", "WorldEvent", "Symbol", "Accessory"}) {
            Write(std::string("bmp/") + name + ".bmp", WithPalette(cBmpBuilder(32, 32)).Fill(5));
        }
    }
    void TearDown() override
    {
        // Leaves the temporary folder before m_Dir is destroyed, since Windows does not delete a
        // directory that is a process's current one.
        SetCurrentDirectoryW(m_OldFolder);
    }
    static void Write(const std::string& path, const cBmpBuilder& bmp) { ASSERT_TRUE(WriteFileBytes(path, bmp.Bytes())); }

    bool Load() { return LoadProject(m_Project, m_Images, m_Prompt, m_Unloaded); }

    cTempDir m_Dir;
    WCHAR m_OldFolder[MAX_PATH] = {};
    cFakePrompt m_Prompt;
    std::vector<sCharaBitmapFailure> m_Unloaded;
    cProjectData m_Project;
    // Has to stay below m_Project: members are constructed in declaration order, and this
    // initialiser uses the project's database.
    cEditorImages m_Images{m_Project.m_Database.m_cgBmpCharaExc};
};

// A complete project loads: the data files are written to data\, the missing
// stage and world backgrounds are accepted, and the previews are built.
TEST_F(ProjectLoadTest, LoadsAndBuildsPreviews)
{
    ASSERT_TRUE(Load());
    EXPECT_TRUE(m_Prompt.m_Errors.empty());
    EXPECT_TRUE(fs::exists("data/System.dat"));
    EXPECT_TRUE(fs::exists("data/GValInfo.dat"));

    const cEditorImages& images = m_Images;
    // GDI may batch drawing calls, so they are completed before pixels are read.
    GdiFlush();
    EXPECT_EQ(256, images[kImageCharaPreview].Width());
    EXPECT_EQ(PaletteColor(3), GetPixel(images[kImageBlockPreview].Dc(), 10, 10));
    for (int32_t j = 0; j < 8; ++j) {
        EXPECT_EQ(PaletteColor(20 + j), GetPixel(images[kImageCharaPreview].Dc(), 32 * j + 5, 5)) << j;
        EXPECT_EQ(PaletteColor(40 + j), GetPixel(images[kImageItemPreview].Dc(), 32 * j + 5, 5)) << j;
    }
    EXPECT_EQ(RGB(0, 0, 0), GetPixel(images[kImageCharaPreview].Dc(), 5, 100));
    // The single dot of entry 61, at (32, 240) in Shot.bmp, has to appear at (104, 8) here.
    EXPECT_EQ(PaletteColor(61), GetPixel(images[kImageShotPreview].Dc(), 64 + 32 + 8, 8));
    EXPECT_EQ(PaletteColor(60), GetPixel(images[kImageShotPreview].Dc(), 8, 8));
    EXPECT_EQ(RGB(0, 0, 0), GetPixel(images[kImageShotPreview].Dc(), 4, 4));
}

TEST_F(ProjectLoadTest, MissingBitmapsFailWithTheirMessage)
{
    DeleteFileA("bmp\\Shot.bmp");
    EXPECT_FALSE(Load());
    ASSERT_FALSE(m_Prompt.m_Errors.empty());
    EXPECT_EQ("bmp\\Shot.bmp が読み込めません！", m_Prompt.m_Errors.back());

    m_Prompt.m_Errors.clear();
    DeleteFileA("bmp\\plt\\Palette2.bmp");
    EXPECT_FALSE(Load());
    // Shot.bmp is still missing, yet the palette error is the only one: a failed palette ends the
    // load before the bitmaps are reported.
    ASSERT_EQ(1u, m_Prompt.m_Errors.size());
    EXPECT_EQ("パレットの生成に失敗！\nbmp\\plt\\Palette2.bmp が見つかりません！", m_Prompt.m_Errors[0]);

    m_Prompt.m_Errors.clear();
    DeleteFileA("bmp\\plt\\Palette.bmp");
    EXPECT_FALSE(Load());
    ASSERT_EQ(1u, m_Prompt.m_Errors.size());
    EXPECT_EQ("パレットの生成に失敗！\nbmp\\plt\\Palette.bmp が見つかりません！", m_Prompt.m_Errors[0]);
}

}  // namespace
