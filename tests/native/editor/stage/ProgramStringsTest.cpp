/*
 * Builds small program images in memory, writes each to a temporary file and reads a string
 * resource back by its id. The tests cover the lookup by id, the choice between languages and the
 * refusal of images cut short or changed in one byte. ReadString joins the write and the read, so
 * a false result can come from either step.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "editor/stage/ProgramStrings.h"
#include "support/TestFiles.h"
#include "tests/support/PeImageBuilder.h"

namespace {

// The bytes as a program file.
bool ReadString(const std::vector<uint8_t>& bytes, uint32_t id, std::u16string& text)
{
    cTempDir dir;
    const std::string path = dir.File("Program.exe");
    return WriteFileBytes(path, bytes) && ReadProgramStringFile(path, id, text);
}

TEST(ProgramStringsTest, StringsAreFoundByIdInEitherKindOfProgram)
{
    // Resource strings lie in blocks of 16. Ids 0, 1 and 15 share the first block, 16 opens the
    // second, and 40 is slot 8 of the third (40 = 2 * 16 + 8). Id 2 is thus an empty slot of an
    // existing block, while 100 falls in a block that was not built.
    const std::vector<sPeString> strings = {
        {1, u"GAME"}, {0, u"ゼロ"}, {15, u"fifteen"}, {16, u"次のブロック"}, {40, u"x", 0x411}};
    for (bool b64 : {false, true}) {
        SCOPED_TRACE(b64);
        const std::vector<uint8_t> image = BuildPeImage(strings, b64);
        for (const sPeString& s : strings) {
            std::u16string text;
            EXPECT_TRUE(ReadString(image, s.Id, text)) << s.Id;
            EXPECT_EQ(s.Text, text);
        }
        std::u16string text;
        EXPECT_FALSE(ReadString(image, 2, text));   // empty in its block
        EXPECT_FALSE(ReadString(image, 100, text));  // no such block
    }
}

TEST(ProgramStringsTest, TheUsersDefaultLanguageComesFirstThenNeutralThenTheFirst)
{
    struct Case {
        std::vector<sPeString> Strings;
        std::u16string Expected;
    } cases[] = {
        {{{1, u"en", 0x409}, {1, u"def", 0x400}, {1, u"neu", 0}}, u"def"},
        {{{1, u"en", 0x409}, {1, u"neu", 0}}, u"neu"},
        {{{1, u"ja", 0x411}, {1, u"en", 0x409}}, u"en"},  // entries sorted by language
    };
    for (const Case& c : cases) {
        std::u16string text;
        ASSERT_TRUE(ReadString(BuildPeImage(c.Strings), 1, text));
        EXPECT_EQ(c.Expected, text);
    }
}

TEST(ProgramStringsTest, DamagedFilesAreRefusedWithinTheirBytes)
{
    const std::vector<uint8_t> good = BuildPeImage({{1, u"GAME"}});
    std::u16string text;
    // The untouched image must read first, or the refusals below would prove nothing about the
    // damage.
    ASSERT_TRUE(ReadString(good, 1, text));
    for (size_t size = 0; size < good.size(); size += 7) {
        std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_FALSE(ReadString(cut, 1, text)) << size;
    }
    // Offsets count from the PE signature at 0x40. The optional header starts 24 bytes on, and the
    // resource entry is the third 8-byte directory, at 96 + 16; the + 3 hits the top byte of its
    // address.
    struct Damage {
        size_t At;
        uint8_t Value;
    } damages[] = {
        {0, 'X'},                                  // no MZ
        {0x40, 'Q'},                               // no PE signature
        {0x40 + 24, 0x07},                         // unknown optional header
        {0x40 + 6, 0},                             // no sections
        {0x40 + 24 + 96 + 16 + 3, 0x7F},           // resource directory far away
        {kPeSectionFileOffset + 14, 0},            // root without entries
        {kPeSectionFileOffset + 16, 5},            // no string table
        {kPeSectionFileOffset + 79, 0x7F},         // a string block of 2 GiB
    };
    for (const Damage& d : damages) {
        std::vector<uint8_t> bad = good;
        bad[d.At] = d.Value;
        EXPECT_FALSE(ReadString(bad, 1, text)) << d.At;
    }
    EXPECT_FALSE(ReadProgramString(nullptr, 1, text));
}

}  // namespace
