// Every file the programs' loaders name is there, in the format and at the
// size they expect: the pictures of the game's surface table and the
// editor's image table, the palette pictures and blend tables, the sound
// effects of the system settings and the database, and the music.

#include "SampleFixture.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "data/database/DbFileRows.h"
#include "data/files/RecordTable.h"
#include "data/project/SystemData.h"
#include "framework/BmpFile.h"
#include "framework/MidiFile.h"
#include "sample/SampleIds.h"

namespace {

struct sPictureSize {
    const char* Path;
    int32_t Width;
    int32_t Height;
};

// Every picture file of the game's surface table (rows 0 to 53; 54 is the
// world map's background, 55 to 62 the stage's) and of the editor, with the
// sizes their drawing expects.
const sPictureSize kPictures[] = {
    {"bmp\\plt\\Palette.bmp", 16, 24},   // 256 colours, one pixel each, from row 8
    {"bmp\\plt\\Palette2.bmp", 16, 24},  // the bitmap tool's palette
    {"bmp\\Debug.bmp", 256, 16},
    {"bmp\\Block.bmp", 256, 480},        // 32 x 32 blocks, 15 down a column
    {"bmp\\Character1.bmp", 256, 480},   // one character a row, frames across
    {"bmp\\Character2.bmp", 256, 480},
    {"bmp\\Character3.bmp", 256, 480},
    {"bmp\\Character4.bmp", 256, 480},
    {"bmp\\Character5.bmp", 256, 480},
    {"bmp\\Character6.bmp", 256, 480},
    {"bmp\\Character7.bmp", 256, 480},
    {"bmp\\Character8.bmp", 256, 480},
    {"bmp\\Shot.bmp", 128, 480},         // four strips of thirty 16 x 16 shots
    {"bmp\\Item.bmp", 512, 480},         // two 32-dot frames an item, 15 down a column
    {"bmp\\Item_Mini.bmp", 256, 240},    // the same at 16 x 16
    {"bmp\\Mark.bmp", 256, 480},
    {"bmp\\Window.bmp", 640, 480},       // boxes take its top-left corner
    {"bmp\\StatusWindow.bmp", 640, 20},
    {"bmp\\Title.bmp", 640, 480},
    {"bmp\\GameMode.bmp", 160, 224},     // one 32-dot row per title menu item
    {"bmp\\Accessory.bmp", 128, 208},    // gauge strips 16 apart from y 128
    {"bmp\\Symbol.bmp", 416, 16},        // a to z, 16 dots each
    {"bmp\\Word.bmp", 320, 192},         // banners, digits at y 128 and 160
    {"bmp\\WorldMapChip.bmp", 160, 64},  // 32 x 32 chips, five a row
    {"bmp\\WorldEvent.bmp", 64, 128},    // uncleared and cleared, a row each
    {"bmp\\WorldBack.bmp", 640, 480},    // the world map's background
    {"bmp\\back\\Forest.bmp", 640, 480}, // the stages' background
    {"bmp\\effect\\Spark.bmp", 128, 32}, // the hit effect, four 32 x 32 frames
    {"bmp\\picture\\Sign.bmp", 96, 64},  // the picture table's one picture
    // The editor's toolbars: 16 x 15 dots a button.
    {"e_bmp\\ToolBar_Palette.bmp", 48, 15},
    {"e_bmp\\ToolBar_TestPlay.bmp", 32, 15},
    {"e_bmp\\ToolBar_Pen.bmp", 80, 15},
    {"e_bmp\\ToolBar_PltEdit.bmp", 32, 15},
    {"e_bmp\\ToolBar_WorldPalette.bmp", 32, 15},
};

using SampleFilesTest = cSampleTest;

TEST_F(SampleFilesTest, PicturesAreEightBitInTheProjectPalette)
{
    std::vector<uint8_t> bytes;
    ASSERT_EQ(eBmpResult::Ok, ReadBmpBytes("bmp\\plt\\Palette.bmp", bytes));
    sPaletteEntry palette[256];
    ASSERT_TRUE(ReadBmpColorTable(bytes.data(), bytes.size(), palette));
    for (const sPictureSize& picture : kPictures) {
        ASSERT_EQ(eBmpResult::Ok, ReadBmpBytes(picture.Path, bytes)) << picture.Path;
        sBmpInfo info;
        ASSERT_EQ(eBmpResult::Ok, ReadBmpInfo(bytes, info)) << picture.Path;
        EXPECT_EQ(8, info.Bits) << picture.Path;
        EXPECT_EQ(picture.Width, info.Width) << picture.Path;
        EXPECT_EQ(picture.Height, info.Height) << picture.Path;
        sPaletteEntry colors[256];
        ASSERT_TRUE(ReadBmpColorTable(bytes.data(), bytes.size(), colors)) << picture.Path;
        EXPECT_EQ(0, std::memcmp(palette, colors, sizeof palette)) << picture.Path;
    }
}

// The game takes the palette from the picture's pixels, colour 0 (the
// transparent colour) from its top-left one; no other colour may look the
// same.
TEST_F(SampleFilesTest, PalettePictureHoldsEachColourOnceWithTransparentFirst)
{
    std::vector<uint8_t> bytes;
    ASSERT_EQ(eBmpResult::Ok, ReadBmpBytes("bmp\\plt\\Palette.bmp", bytes));
    sBmpPicture picture;
    ASSERT_EQ(eBmpResult::Ok, DecodeBmp(bytes, picture));
    const cPixelImage& image = picture.Image;
    ASSERT_EQ(8, image.Bits());
    EXPECT_EQ(0u, image.Pixel(0, 0));
    for (uint32_t i = 0; i < 256; ++i) {
        EXPECT_EQ(i, image.Pixel(static_cast<int32_t>(i % 16), static_cast<int32_t>(8 + i / 16)));
    }
    sPaletteEntry colors[256];
    ASSERT_TRUE(ReadBmpColorTable(bytes.data(), bytes.size(), colors));
    for (int32_t i = 1; i < 256; ++i) {
        const bool bBlack = colors[i].Red == 0 && colors[i].Green == 0 && colors[i].Blue == 0;
        EXPECT_FALSE(bBlack) << i;
    }
}

struct sWordCell {
    int32_t X, Y, W, H;

    bool Holds(int32_t left, int32_t top, int32_t right, int32_t bottom) const
    {
        return left >= X && top >= Y && right < X + W && bottom < Y + H;
    }
};

// The cells play takes from Word.bmp: the banners STAGE, READY, REPLAY,
// CLEAR and GAME OVER, and the digits of the area number (y 128) and of
// the time limit (y 160).
std::vector<sWordCell> WordCells()
{
    std::vector<sWordCell> cells = {{0, 0, 128, 32}, {160, 0, 80, 32}, {0, 32, 128, 32}, {0, 64, 128, 32},
                                {0, 96, 144, 32}};
    for (int32_t digit = 0; digit < 10; ++digit) {
        cells.push_back({digit * 32, 128, 32, 32});
        cells.push_back({digit * 32, 160, 32, 32});
    }
    return cells;
}

// The bounds of each patch of drawn (not transparent) pixels, pixels that
// touch (diagonals too) making one patch.
std::vector<sWordCell> DrawnPatches(const cPixelImage& image)
{
    const int32_t width = image.Width();
    const int32_t height = image.Height();
    std::vector<bool> seen(static_cast<size_t>(width * height));
    std::vector<sWordCell> patches;
    for (int32_t y0 = 0; y0 < height; ++y0) {
        for (int32_t x0 = 0; x0 < width; ++x0) {
            if (seen[static_cast<size_t>(y0 * width + x0)] || image.Pixel(x0, y0) == 0) {
                continue;
            }
            int32_t left = x0, top = y0, right = x0, bottom = y0;
            std::vector<std::pair<int32_t, int32_t>> open = {{x0, y0}};
            seen[static_cast<size_t>(y0 * width + x0)] = true;
            while (!open.empty()) {
                const auto [x, y] = open.back();
                open.pop_back();
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
                for (int32_t ny = std::max(0, y - 1); ny <= std::min(height - 1, y + 1); ++ny) {
                    for (int32_t nx = std::max(0, x - 1); nx <= std::min(width - 1, x + 1); ++nx) {
                        const size_t at = static_cast<size_t>(ny * width + nx);
                        if (!seen[at] && image.Pixel(nx, ny) != 0) {
                            seen[at] = true;
                            open.push_back({nx, ny});
                        }
                    }
                }
            }
            patches.push_back({left, top, right - left + 1, bottom - top + 1});
        }
    }
    return patches;
}

// Each letter and digit with its shadow lies whole in the cell play shows
// it from: nothing of it is cut off there or shows in another cell.
TEST_F(SampleFilesTest, WordPictureDrawsEachBannerAndDigitInsideItsCell)
{
    std::vector<uint8_t> bytes;
    ASSERT_EQ(eBmpResult::Ok, ReadBmpBytes("bmp\\Word.bmp", bytes));
    sBmpPicture picture;
    ASSERT_EQ(eBmpResult::Ok, DecodeBmp(bytes, picture));
    const std::vector<sWordCell> cells = WordCells();
    const std::vector<sWordCell> patches = DrawnPatches(picture.Image);
    EXPECT_GE(patches.size(), 20u);
    for (const sWordCell& p : patches) {
        const bool bInside = std::any_of(cells.begin(), cells.end(), [&](const sWordCell& cell) {
            return cell.Holds(p.X, p.Y, p.X + p.W - 1, p.Y + p.H - 1);
        });
        EXPECT_TRUE(bInside) << "pixels from (" << p.X << ", " << p.Y << ") to (" << p.X + p.W - 1 << ", "
                             << p.Y + p.H - 1 << ")";
    }
}

TEST_F(SampleFilesTest, BlendTablesForEveryColourVariant)
{
    for (int32_t n = 0; n < 24; ++n) {
        char path[32];
        std::snprintf(path, sizeof path, "bmp\\hbt\\hbt%02d.dat", static_cast<int>(n));
        EXPECT_EQ(65536u, ReadFileBytes(path).size()) << path;
    }
}

// A RIFF WAVE file of 22050 Hz, one channel, 8-bit PCM, at most two seconds.
void ExpectShortWave(const std::string& path)
{
    const std::vector<uint8_t> bytes = ReadFileBytes(path);
    ASSERT_GE(bytes.size(), 44u) << path;
    EXPECT_EQ(0, std::memcmp(bytes.data(), "RIFF", 4)) << path;
    EXPECT_EQ(bytes.size() - 8, U32At(bytes, 4)) << path;
    EXPECT_EQ(0, std::memcmp(bytes.data() + 8, "WAVEfmt ", 8)) << path;
    EXPECT_EQ(16u, U32At(bytes, 16)) << path;
    EXPECT_EQ(0x00010001u, U32At(bytes, 20)) << path;  // PCM, one channel
    EXPECT_EQ(22050u, U32At(bytes, 24)) << path;
    EXPECT_EQ(0x00080001u, U32At(bytes, 32)) << path;  // block of 1 byte, 8 bits
    EXPECT_EQ(0, std::memcmp(bytes.data() + 36, "data", 4)) << path;
    const uint32_t samples = U32At(bytes, 40);
    EXPECT_GT(samples, 0u) << path;
    EXPECT_LE(samples, 2u * 22050u) << path;
}

TEST_F(SampleFilesTest, SoundEffectsAreShortPcmWaves)
{
    cSystemData system;
    ASSERT_EQ(eLoadResult::Loaded, system.Load("data\\System.dat"));
    ASSERT_EQ(static_cast<size_t>(kSystemSoundCount), system.m_strlSound.size());
    for (const std::string& path : system.m_strlSound) {
        ExpectShortWave(path);
    }
    cCheckedVector<cDbSound> sounds;
    ASSERT_EQ(eLoadResult::Loaded, LoadRecordTable(sounds, "data\\database\\Sound.dat"));
    ASSERT_EQ(static_cast<size_t>(kSampleSoundRows), sounds.size());
    EXPECT_TRUE(sounds[0].m_strPath.empty());
    for (size_t row = 1; row < sounds.size(); ++row) {
        ExpectShortWave(sounds[row].m_strPath);
    }
}

// The music table's rows: a MIDI tune the player reads, and the OGG tune.
TEST_F(SampleFilesTest, MusicIsAMidiTuneAndAnOggTune)
{
    cCheckedVector<cDbBgm> music;
    ASSERT_EQ(eLoadResult::Loaded, LoadRecordTable(music, "data\\database\\Bgm.dat"));
    ASSERT_EQ(static_cast<size_t>(kSampleBgmRows), music.size());
    cMidiFile midi;
    ASSERT_TRUE(midi.Load(music[kBgmTitle].m_strPath));
    EXPECT_FLOAT_EQ(16.0f, midi.PlayTime());

    if (!OggEncoder()) {
        GTEST_SKIP() << "no OGG encoder here";
    }
    const std::vector<uint8_t> ogg = ReadFileBytes(music[kBgmStage].m_strPath);
    ASSERT_GT(ogg.size(), 64u);
    EXPECT_EQ(0, std::memcmp(ogg.data(), "OggS", 4));
    EXPECT_EQ(0, std::memcmp(ogg.data() + 29, "vorbis", 6));
}

}  // namespace
