// System.ini as the game reads it: keys matched by their place in the
// project's key list, values ended by blanks and slashes, the "Exit" line,
// failures that leave the caller to restore the defaults, and the bounds of
// the start file and of overlong texts.

#include <gtest/gtest.h>

#include <string>

#include "data/project/SystemData.h"
#include "game/shell/SystemIni.h"
#include "support/TestFiles.h"

namespace {

// Gives each test its own copy of the default key list and settings filled from it, so a test can
// rename keys or change defaults without touching another. Parse feeds a text straight to the
// parser, with no file involved.
class SystemIniTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_Keys = cSystemData().m_cgIniKeys;
        SetIniDefaults(m_Settings, m_Keys);
    }
    // Passes the size along, so a NUL inside the text reaches the parser. Settings the text does
    // not name keep their values from an earlier call.
    int Parse(const std::string& text)
    {
        return ParseSystemIni(reinterpret_cast<const uint8_t*>(text.data()), text.size(), m_Settings, m_Keys);
    }

    IniKeyList m_Keys;
    sSystemIniSettings m_Settings;
};

TEST_F(SystemIniTest, DefaultsComeFromTheKeyList)
{
    EXPECT_EQ(2, m_Settings.Direct3D);
    EXPECT_EQ(0, m_Settings.WindowMode);
    EXPECT_EQ(0, m_Settings.Bpp);
    EXPECT_EQ(2, m_Settings.VSync);
    EXPECT_EQ(1, m_Settings.ShowFps);
    EXPECT_EQ("", m_Settings.FreeStage);
    // Entry 5 of the key list belongs to FreeStage.
    m_Keys[5].m_strDefault = "data\\stg4\\a.stg4_533";
    SetIniDefaults(m_Settings, m_Keys);
    EXPECT_EQ("data\\stg4\\a.stg4_533", m_Settings.FreeStage);
}

// Holds one text with the result and the three settings expected of it. The defaults are 2, 0 and
// 1 in this order, so a case that expects them shows that its line changed nothing.
struct sIniCase {
    const char* Name;
    std::string Text;
    int Result;
    int32_t Direct3D;
    int32_t Bpp;
    int32_t ShowFps;
};

TEST_F(SystemIniTest, LinesAndTheirEnds)
{
    // The result is 1 when an Exit line with its line feed, or a NUL, ends the reading, and 0 when
    // the text runs out first. Lines read before that still count: "Direct3D=0\n" alone gives 0
    // but sets Direct3D. A value needs its end too, so "Bpp=16" at the end of the text leaves Bpp
    // at 0.
    const sIniCase cases[] = {
        {"Exit line", "Direct3D=0\nExit\n", 1, 0, 0, 1},
        {"Windows line ends", "Direct3D=1\r\nBpp=16\r\nExit\r\n", 1, 1, 16, 1},
        {"no Exit line", "Direct3D=0\n", 0, 0, 0, 1},
        {"Exit without line feed", "Direct3D=0\nExit", 0, 0, 0, 1},
        {"NUL ends the file", std::string("Direct3D=0\n") + '\0' + "Bpp=8\n", 1, 0, 0, 1},
        {"blanks in the key are skipped", "Dir ect\t3D=0\nExit\n", 1, 0, 0, 1},
        {"a blank after = ends an empty value", "Bpp = 16\nExit\n", 1, 2, 0, 1},
        {"comment after the value", "ShowFps=0 //off\nExit\n", 1, 2, 0, 0},
        {"slash ends the value", "Bpp=32/16\nExit\n", 1, 2, 32, 1},
        {"leading integer only", "Bpp=16bits\nExit\n", 1, 2, 16, 1},
        {"sign and no digits", "Direct3D=-1\nBpp=x\nExit\n", 1, -1, 0, 1},
        {"huge number stops at its limit", "Bpp=99999999999\nExit\n", 1, 2, INT32_MAX, 1},
        {"keys are case-sensitive", "bpp=16\nExit\n", 1, 2, 0, 1},
        {"unknown key", "Colour=3\nExit\n", 1, 2, 0, 1},
        {"file ends inside a value", "Bpp=16", 0, 2, 0, 1},
        {"empty file", "", 0, 2, 0, 1},
    };
    for (const sIniCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Without this, a value set by one case would still stand in the next.
        SetIniDefaults(m_Settings, m_Keys);
        EXPECT_EQ(c.Result, Parse(c.Text));
        EXPECT_EQ(c.Direct3D, m_Settings.Direct3D);
        EXPECT_EQ(c.Bpp, m_Settings.Bpp);
        EXPECT_EQ(c.ShowFps, m_Settings.ShowFps);
    }
}

TEST_F(SystemIniTest, KeysMatchByTheirPlaceInTheProjectList)
{
    // Entry 1 sets WindowMode whatever its text is, so after the renaming the old name matches
    // nothing.
    m_Keys[1].m_strKey = "Fenster";
    EXPECT_EQ(1, Parse("WindowMode=1\nExit\n"));
    EXPECT_EQ(0, m_Settings.WindowMode);
    EXPECT_EQ(1, Parse("Fenster=1\nExit\n"));
    EXPECT_EQ(1, m_Settings.WindowMode);
    // The first entry of equal text decides.
    m_Keys[2].m_strKey = "Direct3D";
    EXPECT_EQ(1, Parse("Direct3D=0\nExit\n"));
    // Entry 0 comes before entry 2, so the value goes to Direct3D, which drops from 2 to 0.
    EXPECT_EQ(0, m_Settings.Direct3D);
    EXPECT_EQ(0, m_Settings.Bpp);
}

TEST_F(SystemIniTest, FreeStageKeepsTwoTo259Bytes)
{
    EXPECT_EQ(1, Parse("FreeStage=a\nExit\n"));
    EXPECT_EQ("", m_Settings.FreeStage);
    const std::string longest(259, 'x');
    EXPECT_EQ(1, Parse("FreeStage=" + longest + "\nExit\n"));
    EXPECT_EQ(longest, m_Settings.FreeStage);
    // One byte too many: the whole value is refused, not cut, and the 259 bytes from before stay.
    EXPECT_EQ(1, Parse("FreeStage=" + std::string(260, 'y') + "\nExit\n"));
    EXPECT_EQ(longest, m_Settings.FreeStage);
    // A carriage return before the line feed stays in the value.
    EXPECT_EQ(1, Parse("FreeStage=data\\s.stg4\r\nExit\r\n"));
    EXPECT_EQ("data\\s.stg4\r", m_Settings.FreeStage);
}

TEST_F(SystemIniTest, OverlongKeysAndValuesKeepTheirStart)
{
    // A key of 3000 bytes is cut to 2047 and matches nothing; a value of
    // 3000 digits keeps 2047 of them.
    EXPECT_EQ(1, Parse(std::string(3000, 'B') + "=1\nBpp=" + std::string(3000, '1') + "\nExit\n"));
    // Even 2047 digits are far beyond int32_t, so the number stops at its limit.
    EXPECT_EQ(INT32_MAX, m_Settings.Bpp);
}

TEST_F(SystemIniTest, ReadingStopsAfter10000Keys)
{
    std::string text;
    // These lines use up the passes, so the Bpp line after them is not reached; the result is 1
    // all the same.
    for (int i = 0; i < kIniMaxPasses; ++i) {
        text += "x\n";
    }
    EXPECT_EQ(1, Parse(text + "Bpp=8\n"));
    EXPECT_EQ(0, m_Settings.Bpp);
}

TEST_F(SystemIniTest, ReadsAFileAndFailsWithoutOne)
{
    cTempDir dir;
    const std::string path = dir.File("System.ini");
    EXPECT_EQ(0, ReadSystemIni(path, m_Settings, m_Keys));
    const std::string text = "Direct3D=0\r\nWindowMode=1\r\nExit\r\n";
    ASSERT_TRUE(WriteFileBytes(path, std::vector<uint8_t>(text.begin(), text.end())));
    EXPECT_EQ(1, ReadSystemIni(path, m_Settings, m_Keys));
    // Both values differ from the defaults 2 and 0, so they come from the file.
    EXPECT_EQ(0, m_Settings.Direct3D);
    EXPECT_EQ(1, m_Settings.WindowMode);
}

}  // namespace
