/*
 * Keeps a stage's best results per genre and moves them between memory and one file per play mode
 * and stage. Loading builds the path, reads the whole file within a size limit, takes the data
 * version off the front and lets set, tables and entries read themselves in turn; a failure at any
 * level marks the shared data file as failed. FindRank and Insert rely on the entries being sorted
 * best first with the unused places at the end, and Insert keeps them so.
 */
#include "game/shell/Ranking.h"

#include <memory>

#include "data/FormatVersions.h"
#include "data/files/ProjectPaths.h"
#include "data/files/RecordFile.h"
#include "framework/Log.h"
#include "framework/MessageBoxes.h"
#include "framework/PathText.h"
#include "framework/Platform.h"
#include "framework/RecordVector.h"
#include "framework/WholeFile.h"

namespace {

constexpr size_t kPathBuffer = 260;
// Indexed by genre, 1 for higher first: only the clear time, genre 2, ranks lower values first.
constexpr int32_t kOrdering[kRankingGenres] = {1, 1, 0, 1, 1};

// The whole file, read only up to the size the limits allow.
eLoadResult ReadRankingFile(const std::string& path, cRankingSet& set)
{
    std::unique_ptr<FILE, int (*)(FILE*)> fp(Platform().OpenFile(path, "rb"), &std::fclose);
    if (!fp) {
        return UnopenedFileResult(path);
    }
    std::vector<uint8_t> bytes;
    const eWholeFile whole = ReadWholeFile(fp.get(), kMaxRankingFile, bytes);
    const bool bVersioned = whole == eWholeFile::Read && bytes.size() >= 4;
    // The version is stored lowest byte first: bytes 2, 1, 0, 0 give 258. The top byte is widened
    // to unsigned before the shift so that it cannot run into the sign of an int.
    const int32_t version =
        bVersioned ? static_cast<int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24)
                   : 0;
    if (bVersioned) {
        // The version goes to the data file separately, so the remaining bytes must begin with the
        // set's record.
        bytes.erase(bytes.begin(), bytes.begin() + 4);
    }
    cDataFile file(std::move(bytes), path, version);
    // The data file is created even for unusable input, so that these failures are recorded in the
    // same way as those found while reading.
    if (whole == eWholeFile::TooLarge) {
        file.Fail("larger than the %zu bytes a ranking file can hold", kMaxRankingFile);
    } else if (!bVersioned) {
        file.Fail("cut short before its data version");
    } else {
        set.Read(file);
    }
    return file.Failed() ? eLoadResult::Damaged : eLoadResult::Loaded;
}

}  // namespace

const cFieldTable& cRankingEntry::Fields() const
{
    static const cFieldTable s_Fields(*this, {Num(m_bUsed), Num(m_nValue), Str(m_strName)});
    return s_Fields;
}

void cRankingEntry::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    if (!file.Failed() && m_strName.size() > kMaxRankingName) {
        file.Fail("ranking name of %zu bytes above the limit of %zu", m_strName.size(), kMaxRankingName);
    }
}

cRankingTable::cRankingTable()
{
    Clear();
    m_Entries.resize(kRankingPlaces);
}

const cFieldTable& cRankingTable::Fields() const
{
    static const cFieldTable s_Fields(*this, {Num(m_bHigherFirst)});
    return s_Fields;
}

void cRankingTable::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    if (!file.Failed()) {
        ReadFreshRecordVector(file, m_Entries, kMaxRankingEntries);
    }
}

void cRankingTable::Write(cDataFile& file)
{
    cRecordBase::Write(file);
    WriteRecordVector(file, m_Entries);
}

int32_t cRankingTable::FindRank(int32_t value) const
{
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        const cRankingEntry& entry = m_Entries[i];
        // The first unused place or the first strictly worse value is taken. With higher first and
        // 300, 200, 200, unused, a 250 gets place 1 and another 200 gets place 3.
        if (!entry.m_bUsed || (m_bHigherFirst ? value > entry.m_nValue : value < entry.m_nValue)) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

void cRankingTable::Insert(const std::string& name, int32_t value)
{
    if (m_Entries.empty()) {
        return;
    }
    const int32_t place = FindRank(value);
    if (place < 0) {
        return;
    }
    // The place must be found before this, while the table is still in its old order. A result at
    // place 4 of 20 moves places 4 to 18 down by one, and the old place 19 drops out.
    m_Entries.insert(m_Entries.begin() + place, cRankingEntry(name, value));
    m_Entries.pop_back();
}

void cRankingTable::Reset()
{
    m_bHigherFirst = 0;
    m_Entries.resize(kRankingPlaces);
}

void cRankingSet::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    if (file.Failed() || !ReadFreshRecordVector(file, m_Tables, kMaxRankingTables)) {
        return;
    }
    if (file.Version() < kVersionRankingGenres) {
        // Files below this version get the missing tables added. New tables rank lower values
        // first, so HP and SP left need their order set here; the resize also makes sure both
        // indexes exist.
        m_Tables.resize(kRankingGenres);
        m_Tables[kGenreHpLeft].m_bHigherFirst = 1;
        m_Tables[kGenreSpLeft].m_bHigherFirst = 1;
    }
}

void cRankingSet::Write(cDataFile& file)
{
    cRecordBase::Write(file);
    WriteRecordVector(file, m_Tables);
}

void cRankingSet::Reset()
{
    m_Tables.assign(kRankingGenres, cRankingTable());
    for (int32_t i = 0; i < kRankingGenres; ++i) {
        m_Tables[static_cast<size_t>(i)].m_bHigherFirst = kOrdering[i];
    }
}

cRankingTable* cRankingSet::Table(int32_t genre)
{
    // The sign is tested before the cast, since a negative genre would turn into a huge index.
    return genre >= 0 && static_cast<size_t>(genre) < m_Tables.size() ? &m_Tables[static_cast<size_t>(genre)]
                                                                       : nullptr;
}

const cRankingTable* cRankingSet::Table(int32_t genre) const
{
    return const_cast<cRankingSet*>(this)->Table(genre);
}

int32_t cRankingSet::FindRank(int32_t genre, int32_t value) const
{
    const cRankingTable* table = Table(genre);
    return table ? table->FindRank(value) : -1;
}

bool RankingPath(std::string& out, int32_t gameMode, const std::string& stageStem)
{
    static const eProjectPath kFolders[] = {kPathStoryFolder, kPathChallengeFolder, kPathFreeFolder};
    // Cleared first, so the caller gets an empty path whenever the result is false.
    out.clear();
    if (gameMode < 0 || gameMode > 2) {
        return false;
    }
    std::string name = stageStem;
    StripFolder(name);
    const std::string path = std::string(ProjectPaths[kFolders[gameMode]]) + name + FileExtensions[kExtRanking];
    // The stem is checked as well as the path, because removing its folder can make a long stem
    // short. The longest path taken has 259 bytes.
    if (stageStem.size() >= kPathBuffer || path.size() >= kPathBuffer) {
        return false;
    }
    out = path;
    return true;
}

eRankingLoad LoadRanking(cRankingSet& set, int32_t gameMode, const std::string& stageStem)
{
    std::string path;
    // Read into a set of its own, so a file that fails halfway leaves none of its tables in the
    // caller's set.
    cRankingSet read;
    const eLoadResult result =
        RankingPath(path, gameMode, stageStem) ? ReadRankingFile(path, read) : eLoadResult::Missing;
    if (result == eLoadResult::Loaded) {
        set = std::move(read);
        return eRankingLoad::Loaded;
    }
    set.Reset();
    return result == eLoadResult::Missing ? eRankingLoad::NoFile : eRankingLoad::Damaged;
}

eRankingSave SaveRanking(cRankingSet& set, int32_t gameMode, const std::string& stageStem)
{
    std::string path;
    // A path that is too long also ends here, without a message to the player.
    if (!RankingPath(path, gameMode, stageStem)) {
        return eRankingSave::NoPath;
    }
    const sFileResult saved = SaveRecordFile(set, path);
    if (!saved) {
        std::string text;
        FormatString(text, "ランキングファイル %s の保存に失敗しました！", path.c_str());
        ReportFileFailure(text, saved);
        return eRankingSave::Failed;
    }
    return eRankingSave::Saved;
}
