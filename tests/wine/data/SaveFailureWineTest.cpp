// Saves on the real file system: why a save failed, as Windows tells it,
// and the temporary a save writes first, which no file chooser lists.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/files/RecordFile.h"
#include "data/files/RecordTable.h"
#include "framework/win32/WideText.h"
#include "support/TestFiles.h"

namespace {

class cSavedRecord : public cRecordBase {
public:
    void Write(cDataFile& file) override { file.WriteI32(7); }
};

// A file held open by another program that lets no one else at it.
class cHeldFile {
public:
    explicit cHeldFile(const std::string& path)
        : m_h(CreateFileW(Cp932ToWide(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~cHeldFile()
    {
        if (m_h != INVALID_HANDLE_VALUE) {
            CloseHandle(m_h);
        }
    }
    bool IsHeld() const { return m_h != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_h;
};

TEST(SaveFailureWineTest, ASaveThatFailsSaysWhyAsWindowsTellsIt)
{
    cTempDir dir;
    cSavedRecord record;
    const std::string held = dir.File("held.dat");
    ASSERT_TRUE(SaveRecordFile(record, held));
    cHeldFile holder(held);
    ASSERT_TRUE(holder.IsHeld());
    CreateDirectoryW(Cp932ToWide(dir.File("folder.dat")).c_str(), nullptr);
    const struct {
        std::string Path;
        eFileError Error;
    } cases[] = {
        {held, eFileError::InUse},
        {dir.File("none") + "\\a.dat", eFileError::NoFolder},
        {dir.File(std::string(300, 'x') + ".dat"), eFileError::PathTooLong},
        {dir.File("a?b.dat"), eFileError::BadName},
        {dir.File("folder.dat"), eFileError::AccessDenied},
    };
    for (const auto& c : cases) {
        const sFileResult result = SaveRecordFile(record, c.Path);
        EXPECT_EQ(c.Error, result.Error) << c.Path.substr(0, 80) << " code " << result.Code;
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(Cp932ToWide(TemporarySavePath(c.Path)).c_str())) << c.Path.substr(0, 80);
    }
}

// A file with the read-only attribute is not replaced (this Wine would
// replace it and drop the attribute): the save is refused as Windows
// refuses it, and the file keeps its bytes and its attribute.
TEST(SaveFailureWineTest, AReadOnlyFileIsNotReplaced)
{
    cTempDir dir;
    cSavedRecord record;
    const std::string path = dir.File("World1-1.stg4_533");
    const std::vector<uint8_t> before = {'m', 'i', 'n', 'e'};
    ASSERT_TRUE(WriteFileBytes(path, before));
    ASSERT_TRUE(SetFileAttributesW(Cp932ToWide(path).c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(eFileError::AccessDenied, SaveRecordFile(record, path).Error);
    EXPECT_EQ(before, ReadFileBytes(path));
    const DWORD attributes = GetFileAttributesW(Cp932ToWide(path).c_str());
    EXPECT_NE(0u, attributes & FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(Cp932ToWide(TemporarySavePath(path)).c_str()));
    SetFileAttributesW(Cp932ToWide(path).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Two saves of one file at once, under one process id (as two Wine
// sessions have alike ids): the second starts while the first writes, and
// each ends in its turn. Both are told they saved, the file is the whole of
// the one that ended last, and nothing is left beside it.
TEST(SaveFailureWineTest, TwoSavesOfOneFileAtOnceEachLandWhole)
{
    cTempDir dir;
    const std::string path = dir.File("Big.stg4_533");
    sFileResult why;
    DataFilePtr first = OpenTableWrite(path, why);
    ASSERT_TRUE(first);
    for (uint32_t i = 0; i < 10000; ++i) {
        first->WriteU32(i);
    }
    DataFilePtr second = OpenTableWrite(path, why);
    ASSERT_TRUE(second) << FileErrorReason(why);
    second->WriteU32(7);
    first->WriteU32(10000);
    const sFileResult firstSaved = CloseTableWrite(first, path);
    const sFileResult secondSaved = CloseTableWrite(second, path);
    EXPECT_TRUE(firstSaved) << FileErrorReason(firstSaved);
    EXPECT_TRUE(secondSaved) << FileErrorReason(secondSaved);
    const std::vector<uint8_t> bytes = ReadFileBytes(path);
    EXPECT_EQ(8u, bytes.size());
    EXPECT_EQ(7, bytes.size() == 8 ? bytes[4] : -1);
    EXPECT_EQ(std::vector<std::string>{"Big.stg4_533"}, FileNamesIn(dir.Path()));
}

// The temporaries of a stage, a stage palette and a replay stand beside
// them, and each chooser's pattern finds the file alone, as the file system
// matches it (long and short names).
TEST(SaveFailureWineTest, NoChooserListsTheTemporaryOfASave)
{
    cTempDir dir;
    const std::pair<const char*, const char*> files[] = {
        {"World1-1.stg4_533", "*.stg4_*"},
        {"p.plt4", "*.plt4"},
        {"x.rpl4_533", "*.rpl4_*"},
        {"CommonPalette.cplt4", "*.cplt4"},
        {"Anime.dat", "*.dat"},
    };
    for (const auto& [name, pattern] : files) {
        ASSERT_TRUE(WriteFileBytes(dir.File(name), {1}));
        ASSERT_TRUE(WriteFileBytes(TemporarySavePath(dir.File(name)), {1}));
    }
    for (const auto& [name, pattern] : files) {
        std::vector<std::string> found;
        WIN32_FIND_DATAW data;
        HANDLE h = FindFirstFileW((Cp932ToWide(dir.Path()) + L"\\" + Cp932ToWide(pattern)).c_str(), &data);
        ASSERT_NE(INVALID_HANDLE_VALUE, h) << pattern;
        do {
            found.push_back(WideToCp932(data.cFileName));
        } while (FindNextFileW(h, &data));
        FindClose(h);
        EXPECT_EQ(std::vector<std::string>{name}, found) << pattern;
    }
}

}  // namespace
