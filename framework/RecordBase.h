#pragma once
// Base of every stored record. A derived class lists its stored members in
// file order for a data version (RegisterFields); the base clears, copies,
// compares, reads and writes the record from that list. The lists are built
// afresh for each operation and not kept, so a record costs no more memory
// than its own members.

#include <cstdint>
#include <string>

#include "framework/CheckedVector.h"
#include "framework/DataFile.h"

struct NumFieldDesc {
    void* pAddress;
    int32_t Count;
    uint8_t Size;  // 1, 2, 4 or 8 bytes per element
};

struct StrFieldDesc {
    std::string* pAddress;
};

struct cFieldTables {
    cCheckedVector<NumFieldDesc, eIndexClose::PostClose> m_Num;
    cCheckedVector<StrFieldDesc, eIndexClose::PostClose> m_Str;
};

// Frees the calling thread's working tables of the record operations; a
// worker thread that read or wrote records calls it before it ends.
void ReleaseThreadRecordTables();

class cRecordBase {
public:
    cRecordBase() = default;
    cRecordBase(const cRecordBase&) = default;
    cRecordBase& operator=(const cRecordBase&) = default;
    virtual ~cRecordBase() = default;

    // Lists the stored members for a data version through the Add helpers.
    virtual void RegisterFields(int32_t version);
    // Reads the record laid out for ReadDataVersion; a damaged file is marked
    // failed on the file and reading stops.
    virtual void Read(cDataFile& file);
    virtual void Write(cDataFile& file);

    void Clear();
    void CopyFrom(const cRecordBase& other);
    int IsEqual(const cRecordBase& other) const;
    void RemoveCR();

    // 1 when the file was opened and read whole, 0 otherwise.
    int Load(const std::string& path);
    // 1 when the file was written whole, 0 otherwise.
    int Save(const std::string& path);
    int LoadLatest(const std::string& path, const std::string& extension);

    // The layout of the record for a version, as the file holds it.
    void BuildFieldTables(cFieldTables& tables, int32_t version) const;

protected:
    void ClearFieldTables();
    template <class T> void AddByte(T* p, int32_t count = 1) { AddSized<T, 1>(p, count); }
    template <class T> void AddShort(T* p, int32_t count = 1) { AddSized<T, 2>(p, count); }
    template <class T> void AddInt(T* p, int32_t count = 1) { AddSized<T, 4>(p, count); }
    void AddDouble(double* p, int32_t count = 1) { AddNumeric(p, count, 8); }
    void AddString(std::string* p);

private:
    template <class T, size_t N> void AddSized(T* p, int32_t count)
    {
        static_assert(sizeof(T) == N, "field registered with the wrong element size");
        static_assert(std::is_trivially_copyable_v<T>);
        AddNumeric(p, count, static_cast<uint8_t>(N));
    }
    void AddNumeric(void* p, int32_t count, uint8_t size);
};
