/*
 * Looks up one string of an executable by seeking and reading in the open file. ReadHeaders has to
 * succeed first, because it fills the section list and the resource range that the later reads
 * depend on. FindEntry then steps from the root directory to the string tables and on to one
 * block, FindLanguage picks a version of that block, and its data entry gives an address that
 * ReadRva turns into a file position. StringOfBlock walks the block's bytes to the string. A step
 * that fails ends the search with false.
 */
#include "editor/stage/ProgramStrings.h"

#include <climits>
#include <vector>

#include "framework/Platform.h"

namespace {

constexpr uint32_t kMaxSections = 96;
// ReadEntries cuts a longer list down to this instead of failing, so entries past the limit are
// not found.
constexpr uint32_t kMaxDirectoryEntries = 4096;
constexpr uint32_t kMaxStringBlock = 1u << 20;
constexpr uint32_t kStringTable = 6;  // RT_STRING
constexpr uint32_t kStringsPerBlock = 16;
// In a directory entry this bit of the first word marks a name instead of an id, and in the second
// word a subdirectory instead of a data entry.
constexpr uint32_t kHighBit = 0x80000000u;
constexpr uint32_t kDirectoryHeader = 16;
constexpr uint32_t kDirectoryEntry = 8;
constexpr uint32_t kDataEntry = 16;
constexpr uint32_t kSectionHeader = 40;

uint16_t U16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t U32(const uint8_t* p)
{
    // The top byte is widened before its shift: as an int, a value of 0x80 or more would be
    // shifted into the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

struct sSection {
    uint32_t VirtualAddress = 0;
    uint32_t RawSize = 0;
    uint32_t RawOffset = 0;
};

class cProgramFile {
public:
    explicit cProgramFile(FILE* fp) : m_fp(fp) {}

    bool ReadHeaders();
    bool ReadRva(uint32_t rva, uint32_t size, uint8_t* p);
    // Bytes at an offset of the resource directory.
    bool ReadResource(uint32_t offset, uint32_t size, uint8_t* p);
    // The entry of a directory with that id (any id for kAnyId, the
    // preferred language first); false when there is none.
    bool FindEntry(uint32_t directory, uint32_t id, bool bDirectory, uint32_t& child);
    bool FindLanguage(uint32_t directory, uint32_t& child);

private:
    bool ReadAt(uint64_t offset, uint32_t size, uint8_t* p);
    bool ReadEntries(uint32_t directory, std::vector<uint8_t>& entries, uint32_t& count);

    // Borrowed: the caller opens and closes it.
    FILE* m_fp;
    std::vector<sSection> m_Sections;
    uint32_t m_ResourceRva = 0;
    uint32_t m_ResourceSize = 0;
};

bool cProgramFile::ReadAt(uint64_t offset, uint32_t size, uint8_t* p)
{
    // Offsets are summed in 64 bits but fseek takes a long, which has 32 bits on Windows, so a
    // larger offset is refused instead of cut short.
    if (offset > static_cast<uint64_t>(LONG_MAX) || std::fseek(m_fp, static_cast<long>(offset), SEEK_SET) != 0) {
        return false;
    }
    // A short read is a failure, though p may then be partly written.
    return std::fread(p, 1, size, m_fp) == size;
}

bool cProgramFile::ReadHeaders()
{
    uint8_t dos[64];
    if (!ReadAt(0, sizeof dos, dos) || dos[0] != 'M' || dos[1] != 'Z') {
        return false;
    }
    const uint64_t pe = U32(dos + 0x3C);
    uint8_t head[24];
    if (!ReadAt(pe, sizeof head, head) || U32(head) != 0x00004550u) {
        return false;
    }
    const uint32_t sections = U16(head + 6);
    const uint32_t optionalSize = U16(head + 20);
    // The size comes from a 16-bit field, so this takes at most 65535 bytes even before the checks
    // below.
    std::vector<uint8_t> optional(optionalSize);
    if (sections == 0 || sections > kMaxSections || optionalSize < 2 || !ReadAt(pe + 24, optionalSize, optional.data())) {
        return false;
    }
    const uint16_t magic = U16(optional.data());
    // The count of data directories sits at 92 in a 32-bit optional header and at 108 in a 64-bit
    // one; 0 stands for an unknown format and is refused below.
    const uint32_t countAt = magic == 0x10b ? 92 : (magic == 0x20b ? 108 : 0);
    // Past the 4-byte count and two 8-byte directories lies the third, the resources: at 112 or
    // 128. Hence the count must be above 2.
    const uint32_t resourceAt = countAt + 4 + 2 * 8;
    if (countAt == 0 || resourceAt + 8 > optionalSize || U32(optional.data() + countAt) <= 2) {
        return false;
    }
    m_ResourceRva = U32(optional.data() + resourceAt);
    m_ResourceSize = U32(optional.data() + resourceAt + 4);
    std::vector<uint8_t> table(sections * kSectionHeader);
    if (m_ResourceRva == 0 || !ReadAt(pe + 24 + optionalSize, static_cast<uint32_t>(table.size()), table.data())) {
        return false;
    }
    for (uint32_t i = 0; i < sections; ++i) {
        const uint8_t* s = table.data() + i * kSectionHeader;
        m_Sections.push_back({U32(s + 12), U32(s + 16), U32(s + 20)});
    }
    return true;
}

// Only bytes the file holds: a range must lie in one section's raw data.
bool cProgramFile::ReadRva(uint32_t rva, uint32_t size, uint8_t* p)
{
    for (const sSection& s : m_Sections) {
        const uint64_t start = s.VirtualAddress;
        // The sum is made in 64 bits so that a large size cannot wrap round and pass. With a
        // section at 0x1000 whose raw data starts at 0x400, address 0x1010 is read from 0x410.
        if (rva >= start && static_cast<uint64_t>(rva) + size <= start + s.RawSize) {
            return ReadAt(s.RawOffset + (rva - start), size, p);
        }
    }
    return false;
}

bool cProgramFile::ReadResource(uint32_t offset, uint32_t size, uint8_t* p)
{
    if (static_cast<uint64_t>(offset) + size > m_ResourceSize ||
        static_cast<uint64_t>(m_ResourceRva) + offset > UINT32_MAX) {
        return false;
    }
    return ReadRva(m_ResourceRva + offset, size, p);
}

// The id entries of a directory (named entries come first and are
// skipped), at most kMaxDirectoryEntries of them.
bool cProgramFile::ReadEntries(uint32_t directory, std::vector<uint8_t>& entries, uint32_t& count)
{
    uint8_t head[kDirectoryHeader];
    if (!ReadResource(directory, sizeof head, head)) {
        return false;
    }
    const uint32_t named = U16(head + 12);
    count = U16(head + 14);
    if (count > kMaxDirectoryEntries) {
        count = kMaxDirectoryEntries;
    }
    entries.resize(count * kDirectoryEntry);
    // Two named entries in the root directory, for instance, put the first id entry at 0 + 16 + 2
    // * 8 = 32.
    const uint64_t first = static_cast<uint64_t>(directory) + kDirectoryHeader + named * kDirectoryEntry;
    // A directory without id entries is still read successfully, so callers must look at count
    // before they touch entries.
    return count == 0 || (first <= UINT32_MAX && ReadResource(static_cast<uint32_t>(first),
                                                              static_cast<uint32_t>(entries.size()), entries.data()));
}

bool cProgramFile::FindEntry(uint32_t directory, uint32_t id, bool bDirectory, uint32_t& child)
{
    std::vector<uint8_t> entries;
    uint32_t count = 0;
    if (!ReadEntries(directory, entries, count)) {
        return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* e = entries.data() + i * kDirectoryEntry;
        const uint32_t target = U32(e + 4);
        // The kind of target must match as well as the id, so a damaged file cannot pass a data
        // entry off as a directory. The first match wins, and child gets the offset without its
        // mark: 0x80000030 becomes 0x30.
        if ((U32(e) & kHighBit) == 0 && U32(e) == id && ((target & kHighBit) != 0) == bDirectory) {
            child = target & ~kHighBit;
            return true;
        }
    }
    return false;
}

bool cProgramFile::FindLanguage(uint32_t directory, uint32_t& child)
{
    if (FindEntry(directory, kUserDefaultLanguage, false, child) || FindEntry(directory, 0, false, child)) {
        return true;
    }
    std::vector<uint8_t> entries;
    uint32_t count = 0;
    // With neither preferred language there, the first id entry is taken, provided it leads to
    // data and not to a further directory.
    if (!ReadEntries(directory, entries, count) || count == 0 || (U32(entries.data() + 4) & kHighBit) != 0) {
        return false;
    }
    child = U32(entries.data() + 4);
    return true;
}

// A block holds 16 strings, each a length and that many UTF-16 units.
bool StringOfBlock(const std::vector<uint8_t>& block, uint32_t index, std::u16string& text)
{
    // The strings have no index, so each one before the wanted one is stepped over. With lengths 0
    // and 3 at the front, string 1 starts at byte 2 and string 2 at byte 2 + 2 + 6 = 10.
    size_t at = 0;
    for (uint32_t i = 0; i <= index; ++i) {
        if (at + 2 > block.size()) {
            return false;
        }
        const size_t length = U16(block.data() + at);
        at += 2;
        if (at + 2 * length > block.size()) {
            return false;
        }
        if (i == index) {
            text.clear();
            for (size_t k = 0; k < length; ++k) {
                text.push_back(static_cast<char16_t>(U16(block.data() + at + 2 * k)));
            }
            // An empty string clears text and still returns false; a block that ends too early
            // leaves text as it was.
            return length != 0;
        }
        at += 2 * length;
    }
    return false;
}

}  // namespace

bool ReadProgramString(FILE* fp, uint32_t id, std::u16string& text)
{
    cProgramFile file(fp);
    uint32_t types = 0;
    uint32_t names = 0;
    uint32_t data = 0;
    // Blocks are numbered from 1: string 40 is in block 3, at index 8.
    const uint32_t blockId = id / kStringsPerBlock + 1;
    // The order matters: fp is tested before the first read, and the headers are read before any
    // directory.
    if (!fp || blockId > 0xFFFF || !file.ReadHeaders() || !file.FindEntry(0, kStringTable, true, types) ||
        !file.FindEntry(types, blockId, true, names) || !file.FindLanguage(names, data)) {
        return false;
    }
    uint8_t entry[kDataEntry];
    if (!file.ReadResource(data, sizeof entry, entry)) {
        return false;
    }
    const uint32_t size = U32(entry + 4);
    if (size > kMaxStringBlock) {
        return false;
    }
    std::vector<uint8_t> block(size);
    // The data entry holds an address in the image, not an offset in the resource directory, so
    // this goes through ReadRva.
    if (!file.ReadRva(U32(entry), size, block.data())) {
        return false;
    }
    return StringOfBlock(block, id % kStringsPerBlock, text);
}

bool ReadProgramStringFile(const std::string& path, uint32_t id, std::u16string& text)
{
    FILE* fp = Platform().OpenFile(path, "rb");
    if (!fp) {
        return false;
    }
    const bool bFound = ReadProgramString(fp, id, text);
    std::fclose(fp);
    return bFound;
}
