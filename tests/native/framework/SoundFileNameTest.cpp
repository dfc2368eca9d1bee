#include <gtest/gtest.h>

#include "framework/SoundFileName.h"

namespace {

TEST(SoundFileNameTest, ExtensionIsTheTextAfterTheLastDot)
{
    struct Case {
        const char* path;
        bool bHas;
        const char* extension;
        const char* asMid;
    };
    const Case cases[] = {
        {"bgm\\a.MID", true, "MID", "bgm\\a.mid"},
        {"bgm.d\\a.b.ogg", true, "ogg", "bgm.d\\a.b.mid"},
        {"bgm\\表.wav", true, "wav", "bgm\\表.mid"},  // 表 ends in 0x5C
        {"bgm\\none", false, "", "bgm\\none"},
        {"dot.", true, "", "dot.mid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string extension = "x";
        EXPECT_EQ(c.bHas, SoundFileExtension(c.path, extension));
        EXPECT_EQ(c.extension, extension);
        EXPECT_EQ(c.asMid, WithSoundFileExtension(c.path, "mid"));
    }
}

}  // namespace
