// Input logs and replay files: runs of equal frames, the file's layout with
// the progress laid out by the replay's own version, and replays refused
// whole when they are cut short or inconsistent.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/data/PlayStage.h"
#include "game/shell/ReplayFile.h"
#include "native/game/PlayFixture.h"
#include "support/ByteBuilder.h"
#include "support/ReportLogFixture.h"
#include "support/TestFiles.h"

namespace {

// A progress record with a member that only newer files store.
class cTestProgress : public cRecordBase {
public:
    cTestProgress() { Clear(); }
    const cFieldTable& Fields() const override
    {
        static const cFieldTable s_Fields(*this, {Num(m_Lives), Num(m_Score).From(200), Str(m_Name)});
        return s_Fields;
    }
    int32_t m_Lives;
    int32_t m_Score;
    std::string m_Name;
};

cStage SmallStage()
{
    return MakeTextStage({"......", ".P..E.", "######"});
}

cInputLog LogOf(const std::vector<std::pair<uint16_t, uint16_t>>& frames, int32_t seed = 7)
{
    cInputLog log;
    log.m_Seed = seed;
    for (const auto& frame : frames) {
        log.Append(frame.first, frame.second);
    }
    return log;
}

std::vector<std::pair<uint16_t, uint16_t>> FetchAll(cInputLog& log)
{
    std::vector<std::pair<uint16_t, uint16_t>> frames;
    uint16_t dir = 0, buttons = 0;
    while (log.Fetch(dir, buttons)) {
        frames.push_back({dir, buttons});
    }
    return frames;
}

// What a writer puts into a data file of the given version.
template <class Fn>
std::vector<uint8_t> Written(int32_t version, Fn write)
{
    cTempDir dir;
    const std::string path = dir.File("bytes");
    DataFilePtr file = OpenDataWrite(path, version);
    write(*file);
    CloseFile(file);
    std::vector<uint8_t> bytes = ReadFileBytes(path);
    return std::vector<uint8_t>(bytes.begin() + 4, bytes.end());
}

}  // namespace

TEST(InputLog, EqualFramesMakeOneRun)
{
    cInputLog held;
    for (int i = 0; i < 600; ++i) {
        held.Append(kDirRight, 1);
    }
    EXPECT_EQ(held.m_Dirs, std::vector<int16_t>{kDirRight});
    EXPECT_EQ(held.m_DirRuns, std::vector<int32_t>{600});
    EXPECT_EQ(held.m_Buttons, std::vector<int16_t>{1});
    EXPECT_EQ(held.m_ButtonRuns, std::vector<int32_t>{600});

    cInputLog alternating;
    for (int i = 0; i < 5; ++i) {
        alternating.Append(i % 2 ? kDirLeft : kDirRight, 0);
    }
    EXPECT_EQ(alternating.m_Dirs.size(), 5u);
    EXPECT_EQ(alternating.m_DirRuns, std::vector<int32_t>(5, 1));
    EXPECT_EQ(alternating.m_ButtonRuns, std::vector<int32_t>{5});  // the buttons held 0 throughout
}

TEST(InputLog, FetchGivesTheFramesInOrderThenTheEnd)
{
    const std::vector<std::pair<uint16_t, uint16_t>> frames = {{1, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}, {0, 0xFFFF}};
    cInputLog log = LogOf(frames);
    EXPECT_EQ(FetchAll(log), frames);
    uint16_t dir = 9, buttons = 9;
    EXPECT_FALSE(log.Fetch(dir, buttons));
    EXPECT_FALSE(log.Fetch(dir, buttons));
    log.Rewind();
    EXPECT_EQ(FetchAll(log), frames);
    EXPECT_EQ(log.FrameCount(), 6);
}

TEST(InputLog, StoredAsTheSeedAndFourCountedStreams)
{
    cInputLog log = LogOf({{2, 0}, {2, 0}, {2, 16}, {-1 & 0xFFFF, 16}}, -5);
    const std::vector<uint8_t> bytes = Written(kDataVersion, [&log](cDataFile& f) { log.Write(f); });
    cByteBuilder expect;
    expect.I32(1).I32(-5).I32(0);              // one numeric field (the seed), no strings
    expect.I32(2).I16(2).I16(-1);              // direction words
    expect.I32(2).I16(0).I16(16);              // button words
    expect.I32(2).I32(3).I32(1);               // direction runs
    expect.I32(2).I32(2).I32(2);               // button runs
    EXPECT_EQ(bytes, expect.Bytes()) << DescribeDifference(expect.Bytes(), bytes);

    cDataFile file(bytes, "log", kDataVersion);
    cInputLog back;
    back.Read(file);
    ASSERT_FALSE(file.Failed());
    EXPECT_EQ(back.m_Seed, -5);
    EXPECT_EQ(FetchAll(back), FetchAll(log));
}

TEST(InputLog, InconsistentLogsAreRefused)
{
    struct sCase {
        const char* What;
        cByteBuilder Bytes;
    };
    auto head = [] { return cByteBuilder().I32(1).I32(0).I32(0); };
    std::vector<sCase> cases = {
        {"more runs than words", head().I32(1).I16(1).I32(1).I16(0).I32(2).I32(1).I32(1).I32(1).I32(2)},
        {"a run of no frames", head().I32(1).I16(1).I32(1).I16(0).I32(1).I32(0).I32(1).I32(0)},
        {"a negative run", head().I32(1).I16(1).I32(1).I16(0).I32(1).I32(-3).I32(1).I32(-3)},
        {"words of different lengths", head().I32(1).I16(1).I32(1).I16(0).I32(1).I32(4).I32(1).I32(5)},
        {"a count beyond the file", head().I32(0x7FFFFFFF).I16(1)},
        {"cut short", head().I32(1).I16(1).I32(1).I16(0).I32(1).I32(4).I32(1)},
    };
    for (const sCase& c : cases) {
        cDataFile file(c.Bytes.Bytes(), "log", kDataVersion);
        cInputLog log = LogOf({{1, 1}});
        log.Read(file);
        EXPECT_TRUE(file.Failed()) << c.What;
        EXPECT_TRUE(log.IsEmpty()) << c.What;
        uint16_t dir = 0, buttons = 0;
        EXPECT_FALSE(log.Fetch(dir, buttons)) << c.What;
    }
}

// A log of the given runs, the same in both streams (alternate runs differ
// in their words).
cInputLog LogOfRuns(const std::vector<int32_t>& runs)
{
    cInputLog log;
    for (size_t i = 0; i < runs.size(); ++i) {
        log.m_Dirs.push_back(static_cast<int16_t>(i % 2));
        log.m_Buttons.push_back(static_cast<int16_t>(i % 2));
    }
    log.m_DirRuns = runs;
    log.m_ButtonRuns = runs;
    return log;
}

// The longest log is 24 hours: one a frame longer is refused, whether its
// runs are long or one frame each (a file that holds every run), and a
// recording stops there.
TEST(InputLog, LogsLongerThan24HoursAreRefusedAndNotRecorded)
{
    const int32_t day = static_cast<int32_t>(kMaxInputLogFrames);
    struct sCase {
        const char* What;
        cInputLog Log;
        bool bTaken;
    };
    std::vector<sCase> cases;
    cases.push_back({"24 hours", LogOfRuns({day - 1, 1}), true});
    cases.push_back({"a frame more in long runs", LogOfRuns({day, 1}), false});
    cases.push_back({"a frame more in one-frame runs", LogOfRuns(std::vector<int32_t>(size_t(day) + 1, 1)), false});
    for (sCase& c : cases) {
        const std::vector<uint8_t> bytes = Written(kDataVersion, [&c](cDataFile& f) { c.Log.Write(f); });
        cDataFile file(bytes, "log", kDataVersion);
        cInputLog back;
        back.Read(file);
        EXPECT_EQ(!file.Failed(), c.bTaken) << c.What;
        EXPECT_EQ(back.FrameCount(), c.bTaken ? kMaxInputLogFrames : 0) << c.What;
    }

    cInputLog recorded;
    for (int64_t frame = 0; frame < kMaxInputLogFrames + 5; ++frame) {
        recorded.Append(kDirRight, 0);
    }
    EXPECT_EQ(recorded.FrameCount(), kMaxInputLogFrames);
    recorded.Empty();
    recorded.Append(kDirRight, 0);
    EXPECT_EQ(recorded.FrameCount(), 1);
}

class cReplayFileTest : public cReportLogTest {
protected:
    // A replay written by this program.
    std::string WriteSample(const std::string& name, cTestProgress progress)
    {
        const std::string path = m_Dir.File(name);
        cStage stage = SmallStage();
        cStage settings;
        CopyStageSettings(stage, settings);
        EXPECT_TRUE(WriteReplay(path, m_Log, stage, settings, progress));
        return path;
    }
    sReplayReadConfig m_Config;
    cInputLog m_Log = LogOf({{2, 0}, {2, 0}, {0, 1}, {8, 1}}, 1234);
};

TEST_F(cReplayFileTest, ReadBackGivesTheStageTheLogAndTheProgress)
{
    cTestProgress progress;
    progress.m_Lives = 4;
    progress.m_Score = 250;
    progress.m_Name = "\x83\x73\x83\x62\x83\x76";  // ピップ
    const std::string path = WriteSample("a.rpl4_533", progress);

    sReplay replay;
    cTestProgress back;
    ASSERT_EQ(ReadReplay(path, m_Config, replay, &back), eReplayRead::Loaded);
    EXPECT_EQ(replay.Version, kDataVersion);
    EXPECT_TRUE(back.IsEqual(progress));
    EXPECT_EQ(replay.Log.m_Seed, 1234);
    EXPECT_EQ(FetchAll(replay.Log), FetchAll(m_Log));
    cStage original = SmallStage();
    cStage settings;
    CopyStageSettings(original, settings);
    const std::vector<uint8_t> image = Written(kDataVersion, [&](cDataFile& f) { WriteStageImage(f, original, settings); });
    const std::vector<uint8_t> again =
        Written(kDataVersion, [&](cDataFile& f) { WriteStageImage(f, replay.Stage, replay.Stage); });
    EXPECT_EQ(again, image);
}

// The file is the version, the stage image, the log and then the progress
// record's own block: no second version stands before the progress.
TEST_F(cReplayFileTest, TheProgressFollowsTheLogWithoutAVersionOfItsOwn)
{
    cTestProgress progress;
    progress.m_Lives = 3;
    progress.m_Score = 9;
    progress.m_Name = "aaa";
    const std::string path = WriteSample("b.rpl4_533", progress);

    cStage stage = SmallStage();
    cStage settings;
    CopyStageSettings(stage, settings);
    cByteBuilder expect;
    expect.I32(kDataVersion);
    expect.Raw(Written(kDataVersion, [&](cDataFile& f) { WriteStageImage(f, stage, settings); }));
    expect.Raw(Written(kDataVersion, [this](cDataFile& f) { m_Log.Write(f); }));
    expect.I32(2).I32(3).I32(9).I32(1).Str("aaa");
    const std::vector<uint8_t> bytes = ReadFileBytes(path);
    EXPECT_EQ(bytes, expect.Bytes()) << DescribeDifference(expect.Bytes(), bytes);
}

// The replay's version lays the progress out: a file of version 199 holds
// the progress as version 199 stored it, without the newer member; a file
// older than the progress has none, and whatever follows the log is not
// read as one.
TEST_F(cReplayFileTest, TheReplaysVersionLaysTheProgressOut)
{
    for (int32_t version : {199, 200, kDataVersion}) {
        cTestProgress progress;
        progress.m_Lives = 2;
        progress.m_Score = 77;
        const std::string path = m_Dir.File("v" + std::to_string(version));
        {
            DataFilePtr file = OpenDataWrite(path, version);
            cStage stage = SmallStage();
            cStage settings;
            CopyStageSettings(stage, settings);
            WriteReplayTo(*file, m_Log, stage, settings, progress);
            ASSERT_TRUE(CloseFile(file));
        }
        sReplay replay;
        cTestProgress back;
        back.m_Score = -1;
        ASSERT_EQ(ReadReplay(path, m_Config, replay, &back), eReplayRead::Loaded) << version;
        EXPECT_EQ(back.m_Lives, 2) << version;
        EXPECT_EQ(back.m_Score, version >= 200 ? 77 : -1) << version;
    }
    // Stages of that age end without the end mark.
    const int32_t old = kVersionReplayProgress - 1;
    cStage stage = SmallStage();
    cStage settings;
    CopyStageSettings(stage, settings);
    std::vector<uint8_t> image = Written(old, [&](cDataFile& f) { WriteStageImage(f, stage, settings); });
    image.resize(image.size() - 4);
    cByteBuilder bytes;
    bytes.I32(old).Raw(image).Raw(Written(old, [this](cDataFile& f) { m_Log.Write(f); }));
    bytes.I32(0x7FFFFFFF);  // not a progress record
    sReplay replay;
    cTestProgress untouched;
    untouched.m_Lives = 5;
    ASSERT_EQ(ReadReplayBytes(bytes.Bytes(), "v172", m_Config, replay, &untouched), eReplayRead::Loaded);
    EXPECT_FALSE(replay.HasProgress());
    EXPECT_EQ(untouched.m_Lives, 5);
}

TEST_F(cReplayFileTest, ACutOrAlteredReplayIsRefusedWhole)
{
    const std::string path = WriteSample("c.rpl4_533", cTestProgress());
    const std::vector<uint8_t> whole = ReadFileBytes(path);
    sReplay kept;
    kept.Version = -7;
    for (size_t cut = 0; cut < whole.size(); cut += 1 + cut / 8) {
        std::vector<uint8_t> bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        cTestProgress progress;
        EXPECT_EQ(ReadReplayBytes(bytes, "cut", m_Config, kept, &progress), eReplayRead::Damaged) << cut;
        EXPECT_EQ(kept.Version, -7) << cut;
    }
    // The stage's end mark (the last int of the image) changed.
    cStage stage = SmallStage();
    cStage settings;
    CopyStageSettings(stage, settings);
    const size_t imageEnd = 4 + Written(kDataVersion, [&](cDataFile& f) { WriteStageImage(f, stage, settings); }).size();
    std::vector<uint8_t> marked = whole;
    marked[imageEnd - 1] ^= 0x40;
    cTestProgress progress;
    EXPECT_EQ(ReadReplayBytes(marked, "mark", m_Config, kept, &progress), eReplayRead::Damaged);
    EXPECT_EQ(kept.Version, -7);
}

TEST_F(cReplayFileTest, AReplayWithoutAHeroOrAFileIsRefused)
{
    cStage stage = MakeTextStage({"......", "....E.", "######"});
    cStage settings;
    CopyStageSettings(stage, settings);
    cTestProgress progress;
    const std::string path = m_Dir.File("nohero.rpl4_533");
    ASSERT_TRUE(WriteReplay(path, m_Log, stage, settings, progress));
    sReplay replay;
    EXPECT_EQ(ReadReplay(path, m_Config, replay, &progress), eReplayRead::NoPlayer);
    EXPECT_EQ(ReadReplay(m_Dir.File("none.rpl4_533"), m_Config, replay, &progress), eReplayRead::Missing);
}

// A replay whose log is longer than 24 hours is refused as damaged, with
// the reason in the report log.
TEST_F(cReplayFileTest, AReplayLongerThan24HoursIsRefusedWithItsReason)
{
    m_Log = LogOfRuns({static_cast<int32_t>(kMaxInputLogFrames), 1});
    const std::string path = WriteSample("long.rpl4_533", cTestProgress());
    sReplay replay;
    cTestProgress progress;
    EXPECT_EQ(ReadReplay(path, m_Config, replay, &progress), eReplayRead::Damaged);
    const std::vector<std::string> lines = ReportLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("more than the 5184000 frames of 24 hours"), std::string::npos) << lines.back();
}

// A file above the cap is not read: it is refused as too large, whatever
// it holds.
TEST_F(cReplayFileTest, AFileAboveTheCapIsRefusedUnread)
{
    const std::string path = WriteSample("big.rpl4_533", cTestProgress());
    const size_t size = ReadFileBytes(path).size();
    sReplay replay;
    cTestProgress progress;
    m_Config.MaxBytes = size;
    EXPECT_EQ(ReadReplay(path, m_Config, replay, &progress), eReplayRead::Loaded);
    m_Config.MaxBytes = size - 1;
    replay.Version = -7;
    EXPECT_EQ(ReadReplay(path, m_Config, replay, &progress), eReplayRead::TooLarge);
    EXPECT_EQ(replay.Version, -7);
}

TEST_F(cReplayFileTest, AFileThatCannotBeCreatedIsAFailedWrite)
{
    cStage stage = SmallStage();
    cTestProgress progress;
    EXPECT_FALSE(WriteReplay(m_Dir.File("missing-folder/e.rpl4_533"), m_Log, stage, stage, progress));
}
