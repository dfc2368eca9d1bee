#include <gtest/gtest.h>

#include <vector>

#include "data/records/InheritFlags.h"
#include "framework/DataFile.h"
#include "RecordFixture.h"

namespace {

using InheritFlagsTest = cRecordFixture;

// Every count a file may hold, each flag set or not by a pattern of its
// own: a flag is set by any non-zero byte and written back as 1.
TEST_F(InheritFlagsTest, EveryCountReadsAndWritesAByteAFlag)
{
    for (uint32_t count = 0; count <= cInheritFlags::kMaxCount; ++count) {
        for (uint32_t pattern : {0u, 1u, 2u, 3u, 5u, 7u}) {
            std::vector<uint8_t> stored;
            std::vector<uint8_t> written;
            for (uint32_t i = 0; i < count; ++i) {
                const bool bSet = pattern == 0 ? true : (i + pattern) % (pattern + 1) == 0;
                stored.push_back(bSet ? static_cast<uint8_t>(1 + (i * 37) % 255) : 0);
                written.push_back(bSet ? 1 : 0);
            }
            cByteBuilder body;
            body.U32(count).Raw(stored);
            cDataFile in(body.Bytes(), "flags", 533);
            cInheritFlags flags;
            ASSERT_TRUE(flags.Read(in)) << count;
            ASSERT_EQ(count, flags.size());
            for (uint32_t i = 0; i < cInheritFlags::kMaxCount; ++i) {
                ASSERT_EQ(i < count ? written[i] : 0, flags[i]) << count << " " << pattern << " " << i;
            }

            DataFilePtr out = OpenDataWrite(Path());
            ASSERT_TRUE(out);
            flags.Write(*out);
            ASSERT_TRUE(CloseFile(out));
            cByteBuilder expected;
            expected.I32(kDataVersion).U32(count).Raw(written);
            ASSERT_EQ(expected.Bytes(), ReadFileBytes(Path())) << count << " " << pattern;
        }
    }
}

// Flags are read and written in the file's buffer where it holds them and
// aside where they cross its end: runs of flags of every count, longer than
// the buffer and started at eight places, cross its end at many places.
TEST_F(InheritFlagsTest, FlagsAcrossTheEndOfTheFileBufferReadAndWriteAsStored)
{
    constexpr size_t kRuns = 6000;  // 140 KB: past the buffer twice
    for (uint8_t shift = 0; shift < 8; ++shift) {
        std::vector<cInheritFlags> runs;
        cByteBuilder expected;
        expected.I32(kDataVersion).Zeros(shift);
        for (size_t n = 0; n < kRuns; ++n) {
            const size_t count = n % (cInheritFlags::kMaxCount + 1);
            cInheritFlags flags(count, 0);
            std::vector<uint8_t> bytes;
            for (size_t i = 0; i < count; ++i) {
                flags[i] = (i * 7 + n) % 3 == 0 ? 1 : 0;
                bytes.push_back(flags[i]);
            }
            expected.U32(static_cast<uint32_t>(count)).Raw(bytes);
            runs.push_back(flags);
        }
        DataFilePtr out = OpenDataWrite(Path());
        ASSERT_TRUE(out);
        const std::vector<uint8_t> pad(shift, 0);
        out->Write(pad.data(), pad.size());
        for (const cInheritFlags& flags : runs) {
            flags.Write(*out);
        }
        ASSERT_TRUE(CloseFile(out));
        ASSERT_EQ(expected.Bytes(), ReadFileBytes(Path())) << int(shift);

        DataFilePtr in = OpenDataRead(Path());
        ASSERT_TRUE(in);
        uint8_t skipped[8];
        ASSERT_TRUE(in->Read(skipped, shift));
        for (size_t n = 0; n < kRuns; ++n) {
            cInheritFlags back;
            ASSERT_TRUE(back.Read(*in)) << int(shift) << " " << n;
            ASSERT_TRUE(back == runs[n]) << int(shift) << " " << n;
        }
    }
}

}  // namespace
