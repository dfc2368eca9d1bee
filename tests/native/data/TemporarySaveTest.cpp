// The temporary a save writes first: beside the file, named so that no file
// chooser lists it (a stage's "<name>.stg4_533.tmp" matched "*.stg4_*"),
// and known again when a save that did not finish left it.

#include <gtest/gtest.h>

#include "data/files/RecordTable.h"

namespace {

TEST(TemporarySaveTest, SitsBesideTheFileWithoutItsExtension)
{
    const std::pair<const char*, const char*> cases[] = {
        {"data\\stg4\\World1-1.stg4_533", "data\\stg4\\~World1-1_stg4_533.mqtmp"},
        {"user_data\\rpl4\\a.b.rpl4_533", "user_data\\rpl4\\~a_b_rpl4_533.mqtmp"},
        {"data\\plt4\\p.plt4", "data\\plt4\\~p_plt4.mqtmp"},
        // ソ and 表 end in the byte of a backslash: still one name.
        {"data\\stg4\\ソ表.stg4_533", "data\\stg4\\~ソ表_stg4_533.mqtmp"},
        {"Option.dat", "~Option_dat.mqtmp"},
    };
    for (const auto& [path, temporary] : cases) {
        EXPECT_EQ(temporary, TemporarySavePath(path)) << path;
    }
}

TEST(TemporarySaveTest, KnowsTheTemporariesOfSavesAndNothingElse)
{
    for (const char* name : {"~World1-1_stg4_533.mqtmp", "~Option_dat.mqtmp", "World1-1.stg4_533.tmp",
                             "Anime.dat.tmp", "CommonPalette.cplt4.tmp", "p.plt4.tmp"}) {
        EXPECT_TRUE(IsTemporarySaveName(name)) << name;
    }
    for (const char* name : {"World1-1.stg4_533", "notes.tmp", "~plan.txt", "a.bmp.tmp", ".mqtmp", "~.mqtmp x",
                             "World1-1.stg4_533.tmp.bak"}) {
        EXPECT_FALSE(IsTemporarySaveName(name)) << name;
    }
}

}  // namespace
