/*
 * Moves records between memory and data files by walking a table of field offsets and sizes.
 * Fields supplies the table, LayoutFor picks the field lists for the file's version, and reading
 * and writing then copy at Base() plus each offset. A stored record is a 32-bit number count, the
 * number bytes, a 32-bit string count and the strings, so numbers must be handled before strings.
 * Errors stay on the file object, and Load and Save turn them into a result at the end. Working
 * buffers are shared by all records on a thread.
 */
#include "framework/RecordBase.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "framework/DataVersion.h"

namespace {

// Scratch of the running thread: the layout of a version other than the
// current one, the bytes of a record's numbers and a string being read.
struct sScratch {
    std::vector<sField> Numbers;
    std::vector<sField> Strings;
    std::vector<uint8_t> Bytes;
    std::string Text;
};

sScratch& Scratch()
{
    // One instance per thread, so threads don't disturb each other, but every record on the same
    // thread reuses it. Its contents hold only until the next use.
    thread_local sScratch s_Scratch;
    return s_Scratch;
}

// The layout the file's version stores.
void LayoutFor(const cFieldTable& table, int32_t version, const std::vector<sField>*& numbers,
               const std::vector<sField>*& strings)
{
    // The current lists are lent straight from the table, and callers compare their addresses to
    // recognise them. Any other version is built in the scratch, so those pointers go stale in
    // content when another record on this thread asks for an older layout.
    if (version == kDataVersion) {
        numbers = &table.CurrentNumbers();
        strings = &table.CurrentStrings();
        return;
    }
    sScratch& scratch = Scratch();
    table.Layout(version, scratch.Numbers, scratch.Strings);
    numbers = &scratch.Numbers;
    strings = &scratch.Strings;
}

// Copies one field's bytes; the common single elements without a call.
inline void CopyField(void* pTo, const void* pFrom, const sField& field)
{
    if (field.Count == 1) {
        switch (field.Size) {
        case 1: std::memcpy(pTo, pFrom, 1); return;
        case 2: std::memcpy(pTo, pFrom, 2); return;
        case 4: std::memcpy(pTo, pFrom, 4); return;
        case 8: std::memcpy(pTo, pFrom, 8); return;
        default: break;
        }
    }
    std::memcpy(pTo, pFrom, field.Bytes());
}

// A record's numbers byte by byte: pOffsets gives each byte's place in the
// record. (Pointers held here, not reloaded after every byte stored.)
void ScatterBytes(char* pBase, const uint32_t* pOffsets, const uint8_t* pBytes, size_t count)
{
    // With offsets 8, 9, 10, 11, 16 the first four bytes land at 8 to 11 and the fifth at 16, so
    // gaps between members are never touched.
    for (size_t b = 0; b < count; ++b) {
        pBase[pOffsets[b]] = static_cast<char>(pBytes[b]);
    }
}

void GatherBytes(uint8_t* pBytes, const char* pBase, const uint32_t* pOffsets, size_t count)
{
    for (size_t b = 0; b < count; ++b) {
        pBytes[b] = static_cast<uint8_t>(pBase[pOffsets[b]]);
    }
}

bool SameNumbers(const char* a, const char* b, const sField& field)
{
    // Each 8-byte element is compared as a double, so 0.0 equals -0.0 although their bytes differ.
    // Other sizes must match bit for bit.
    if (field.Size != 8) {
        return std::memcmp(a, b, field.Bytes()) == 0;
    }
    for (int32_t i = 0; i < field.Count; ++i) {
        double da, db;
        std::memcpy(&da, a + 8 * i, 8);
        std::memcpy(&db, b + 8 * i, 8);
        // Not-a-number read from a file is still the value the file holds:
        // a record equals its own copy.
        if (da != db && !(std::isnan(da) && std::isnan(db))) {
            return false;
        }
    }
    return true;
}

// A string field is a std::string or a cCompactString.
std::string& StringAt(char* pBase, const sField& field)
{
    // Offsets count from the cRecordBase part of the object, which is what Base() points to. The
    // cast holds only for a field whose bCompact is false; the compact ones go through CompactAt.
    return *reinterpret_cast<std::string*>(pBase + field.Offset);
}

cCompactString& CompactAt(char* pBase, const sField& field)
{
    return *reinterpret_cast<cCompactString*>(pBase + field.Offset);
}

const std::string& TextAt(const char* pBase, const sField& field)
{
    return field.bCompact ? reinterpret_cast<const cCompactString*>(pBase + field.Offset)->str()
                          : *reinterpret_cast<const std::string*>(pBase + field.Offset);
}

void ClearText(char* pBase, const sField& field)
{
    if (field.bCompact) {
        CompactAt(pBase, field).clear();
    } else {
        StringAt(pBase, field).clear();
    }
}

void SetText(char* pBase, const sField& field, const std::string& text)
{
    if (field.bCompact) {
        CompactAt(pBase, field) = text;
    } else {
        StringAt(pBase, field) = text;
    }
}

// A compact string is read aside, so that an empty one takes no storage.
bool ReadText(cDataFile& file, char* pBase, const sField& field)
{
    if (!field.bCompact) {
        return file.ReadString(StringAt(pBase, field));
    }
    std::string& text = Scratch().Text;
    if (!file.ReadString(text)) {
        return false;
    }
    CompactAt(pBase, field) = text;
    return true;
}

void WriteText(cDataFile& file, char* pBase, const sField& field)
{
    if (!field.bCompact) {
        file.WriteString(StringAt(pBase, field));
    } else if (CompactAt(pBase, field).empty()) {
        std::string none;
        file.WriteString(none);
    } else {
        file.WriteString(CompactAt(pBase, field).Edit());
    }
}

}  // namespace

const cFieldTable& cRecordBase::Fields() const
{
    // One shared empty table, so its address is the same on each call. CopyFrom and IsEqual rely
    // on that, since they tell classes apart by table address.
    static const cFieldTable s_None;
    return s_None;
}

void cRecordBase::Clear()
{
    const cFieldTable& table = Fields();
    // Only the current version's fields are visited; a member outside the table keeps its value.
    for (const sField& field : table.CurrentNumbers()) {
        std::memset(Base() + field.Offset, 0, field.Bytes());
    }
    for (const sField& field : table.CurrentStrings()) {
        ClearText(Base(), field);
    }
}

void cRecordBase::CopyFrom(const cRecordBase& other)
{
    const cFieldTable& table = Fields();
    // The same table address stands for the same class, so the offsets fit both objects. A record
    // of another class is ignored without any report, and this record stays as it was.
    if (&other == this || &other.Fields() != &table) {
        return;
    }
    for (const sField& field : table.CurrentNumbers()) {
        std::memcpy(Base() + field.Offset, other.Base() + field.Offset, field.Bytes());
    }
    for (const sField& field : table.CurrentStrings()) {
        SetText(Base(), field, TextAt(other.Base(), field));
    }
}

bool cRecordBase::IsEqual(const cRecordBase& other) const
{
    const cFieldTable& table = Fields();
    if (&other.Fields() != &table) {
        return false;
    }
    for (const sField& field : table.CurrentNumbers()) {
        if (!SameNumbers(Base() + field.Offset, other.Base() + field.Offset, field)) {
            return false;
        }
    }
    for (const sField& field : table.CurrentStrings()) {
        if (TextAt(Base(), field) != TextAt(other.Base(), field)) {
            return false;
        }
    }
    return true;
}

void cRecordBase::Read(cDataFile& file)
{
    // A file that has already failed leaves the record untouched, so a run of reads can go on
    // without a check after each.
    if (file.Failed()) {
        return;
    }
    const std::vector<sField>* numbers = nullptr;
    const std::vector<sField>* strings = nullptr;
    LayoutFor(Fields(), file.Version(), numbers, strings);
    ReadNumbers(file, *numbers);
    ReadStrings(file, *strings);
}

void cRecordBase::ReadNumbers(cDataFile& file, const std::vector<sField>& numbers)
{
    uint32_t n = 0;
    if (!file.ReadU32(n)) {
        return;
    }
    // Fewer fields than the layout are accepted: with 7 stored of 10, the first 7 are filled and
    // the last 3 keep their values. More can't be placed, because their sizes are unknown.
    if (n > numbers.size()) {
        file.Fail("%u numeric fields where the record has %zu", n, numbers.size());
        return;
    }
    const cFieldTable& table = Fields();
    // The byte offset list covers the complete current layout only. A shorter count, or another
    // version's list, goes field by field, and its size is summed first: fields of 4, 4 and 8
    // bytes make 16.
    const bool bWhole = &numbers == &table.CurrentNumbers() && n == numbers.size();
    size_t total = bWhole ? table.CurrentNumberBytes() : 0;
    for (uint32_t i = 0; i < n && !bWhole; ++i) {
        total += numbers[i].Bytes();
    }
    // In the file's buffer where it holds them all, else read aside.
    const uint8_t* p = file.ReadInPlace(total);
    if (!p) {
        std::vector<uint8_t>& bytes = Scratch().Bytes;
        // The buffer only grows, so it may be longer than this record; use total, not
        // bytes.size(), as the length.
        if (bytes.size() < total) {
            bytes.resize(total);
        }
        // Nothing has reached the record yet, so a failure here leaves its numbers unchanged.
        if (total > 0 && !file.Read(bytes.data(), total)) {
            return;
        }
        p = bytes.data();
    }
    if (bWhole) {
        ScatterBytes(Base(), table.CurrentByteOffsets().data(), p, total);
        return;
    }
    for (uint32_t i = 0; i < n; ++i) {
        CopyField(Base() + numbers[i].Offset, p, numbers[i]);
        p += numbers[i].Bytes();
    }
}

void cRecordBase::ReadStrings(cDataFile& file, const std::vector<sField>& strings)
{
    uint32_t m = 0;
    if (!file.ReadU32(m)) {
        return;
    }
    if (m > strings.size()) {
        file.Fail("%u strings where the record has %zu", m, strings.size());
        return;
    }
    // Strings read before a failure stay in the record, as do the numbers.
    for (uint32_t j = 0; j < m; ++j) {
        if (!ReadText(file, Base(), strings[j])) {
            return;
        }
    }
}

void cRecordBase::Write(cDataFile& file)
{
    const std::vector<sField>* numbers = nullptr;
    const std::vector<sField>* strings = nullptr;
    LayoutFor(Fields(), file.Version(), numbers, strings);

    const cFieldTable& table = Fields();
    size_t total = numbers == &table.CurrentNumbers() ? table.CurrentNumberBytes() : 0;
    for (size_t i = 0; i < numbers->size() && numbers != &table.CurrentNumbers(); ++i) {
        total += (*numbers)[i].Bytes();
    }
    // The count is always the full layout, even when it is 0, so a record takes at least the 8
    // bytes of its two counts.
    file.WriteU32(static_cast<uint32_t>(numbers->size()));
    // Into the file's buffer where it has room, else put together aside.
    uint8_t* const pInPlace = file.WriteInPlace(total);
    std::vector<uint8_t>& bytes = Scratch().Bytes;
    if (!pInPlace && bytes.size() < total) {
        bytes.resize(total);
    }
    uint8_t* p = pInPlace ? pInPlace : bytes.data();
    if (numbers == &table.CurrentNumbers()) {
        GatherBytes(p, Base(), table.CurrentByteOffsets().data(), total);
    } else {
        for (const sField& field : *numbers) {
            CopyField(p, Base() + field.Offset, field);
            p += field.Bytes();
        }
    }
    // Bytes gathered in place are already in the file's buffer; writing them again would store
    // them twice.
    if (!pInPlace) {
        file.Write(bytes.data(), total);
    }

    file.WriteU32(static_cast<uint32_t>(strings->size()));
    for (const sField& field : *strings) {
        WriteText(file, Base(), field);
    }
}

eLoadResult cRecordBase::Load(const std::string& path, const sReadOptions& options)
{
    DataFilePtr file = OpenDataRead(path, options);
    if (!file) {
        return UnopenedFileResult(path);
    }
    Read(*file);
    // Stopped is asked only after Failed, so a stopped read must count as failed too, or it would
    // be reported as loaded. The state is taken before the file is closed.
    const eLoadResult result =
        !file->Failed() ? eLoadResult::Loaded : file->Stopped() ? eLoadResult::Stopped : eLoadResult::Damaged;
    CloseFile(file);
    return result;
}

sFileResult cRecordBase::Save(const std::string& path)
{
    sFileResult why;
    // Opened for the current data version, whatever version the record was loaded from.
    DataFilePtr file = OpenDataWrite(path, kDataVersion, why);
    if (!file) {
        return why;
    }
    Write(*file);
    // Write returns nothing, so a failure while writing can only be reported by this close.
    return CloseWrittenFile(file);
}

eLoadResult cRecordBase::LoadLatest(const std::string& path, const std::string& extension,
                                    const sReadOptions& options)
{
    std::string found;
    if (!FindLatestVersionFile(found, path, extension)) {
        return eLoadResult::Missing;
    }
    return Load(found, options);
}
