#include "framework/RecordBase.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "framework/DataVersion.h"

namespace {

// Scratch of the running thread: the layout of a version other than the
// current one, and the bytes of a record's numbers.
struct sScratch {
    std::vector<sField> Numbers;
    std::vector<sField> Strings;
    std::vector<uint8_t> Bytes;
};

sScratch& Scratch()
{
    thread_local sScratch s_Scratch;
    return s_Scratch;
}

// The layout the file's version stores.
void LayoutFor(const cFieldTable& table, int32_t version, const std::vector<sField>*& numbers,
               const std::vector<sField>*& strings)
{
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

bool SameNumbers(const char* a, const char* b, const sField& field)
{
    if (field.Size != 8) {
        return std::memcmp(a, b, field.Bytes()) == 0;
    }
    for (int32_t i = 0; i < field.Count; ++i) {
        double da, db;
        std::memcpy(&da, a + 8 * i, 8);
        std::memcpy(&db, b + 8 * i, 8);
        if (da != db) {
            return false;
        }
    }
    return true;
}

std::string& StringAt(char* pBase, const sField& field)
{
    return *reinterpret_cast<std::string*>(pBase + field.Offset);
}

const std::string& StringAt(const char* pBase, const sField& field)
{
    return *reinterpret_cast<const std::string*>(pBase + field.Offset);
}

void EraseCR(std::string& s)
{
    s.erase(std::remove(s.begin(), s.end(), '\r'), s.end());
}

}  // namespace

const cFieldTable& cRecordBase::Fields() const
{
    static const cFieldTable s_None;
    return s_None;
}

void cRecordBase::Clear()
{
    const cFieldTable& table = Fields();
    for (const sField& field : table.CurrentNumbers()) {
        std::memset(Base() + field.Offset, 0, field.Bytes());
    }
    for (const sField& field : table.CurrentStrings()) {
        StringAt(Base(), field).clear();
    }
}

void cRecordBase::CopyFrom(const cRecordBase& other)
{
    const cFieldTable& table = Fields();
    if (&other == this || &other.Fields() != &table) {
        return;
    }
    for (const sField& field : table.CurrentNumbers()) {
        std::memcpy(Base() + field.Offset, other.Base() + field.Offset, field.Bytes());
    }
    for (const sField& field : table.CurrentStrings()) {
        StringAt(Base(), field) = StringAt(other.Base(), field);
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
        if (StringAt(Base(), field) != StringAt(other.Base(), field)) {
            return false;
        }
    }
    return true;
}

void cRecordBase::RemoveCR()
{
    for (const sField& field : Fields().CurrentStrings()) {
        EraseCR(StringAt(Base(), field));
    }
}

void cRecordBase::Read(cDataFile& file)
{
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
    if (n > numbers.size()) {
        file.Fail("%u numeric fields where the record has %zu", n, numbers.size());
        return;
    }
    size_t total = 0;
    for (uint32_t i = 0; i < n; ++i) {
        total += numbers[i].Bytes();
    }
    std::vector<uint8_t>& bytes = Scratch().Bytes;
    bytes.resize(total);
    if (total > 0 && !file.Read(bytes.data(), total)) {
        return;
    }
    const uint8_t* p = bytes.data();
    for (uint32_t i = 0; i < n; ++i) {
        std::memcpy(Base() + numbers[i].Offset, p, numbers[i].Bytes());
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
    for (uint32_t j = 0; j < m; ++j) {
        if (!file.ReadString(StringAt(Base(), strings[j]))) {
            return;
        }
    }
}

void cRecordBase::Write(cDataFile& file)
{
    const std::vector<sField>* numbers = nullptr;
    const std::vector<sField>* strings = nullptr;
    LayoutFor(Fields(), file.Version(), numbers, strings);

    std::vector<uint8_t>& bytes = Scratch().Bytes;
    bytes.clear();
    for (const sField& field : *numbers) {
        const char* p = Base() + field.Offset;
        bytes.insert(bytes.end(), p, p + field.Bytes());
    }
    file.WriteU32(static_cast<uint32_t>(numbers->size()));
    file.Write(bytes.data(), bytes.size());

    file.WriteU32(static_cast<uint32_t>(strings->size()));
    for (const sField& field : *strings) {
        file.WriteString(StringAt(Base(), field));
    }
}

eLoadResult cRecordBase::Load(const std::string& path, const sReadOptions& options)
{
    DataFilePtr file = OpenDataRead(path, options);
    if (!file) {
        return UnopenedFileResult(path);
    }
    Read(*file);
    const eLoadResult result =
        !file->Failed() ? eLoadResult::Loaded : file->Stopped() ? eLoadResult::Stopped : eLoadResult::Damaged;
    CloseFile(file);
    return result;
}

bool cRecordBase::Save(const std::string& path)
{
    DataFilePtr file = OpenDataWrite(path);
    if (!file) {
        return false;
    }
    Write(*file);
    return CloseFile(file);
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
