#include "framework/RecordBase.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "framework/DataVersion.h"

namespace {

// Registration writes into the tables of the innermost running operation.
// Tables are pooled per thread so that reading a large stage does not
// allocate for every record. The pool is reached through a plain pointer:
// a thread-local object with a destructor is torn down through the threads
// library at thread exit, which leaves the process unable to exit under
// MinGW when the thread was started with _beginthreadex. A worker frees its
// pool with ReleaseThreadRecordTables.
using cTablesPool = std::vector<std::unique_ptr<cFieldTables>>;
thread_local cFieldTables* t_pRegistering = nullptr;
thread_local cTablesPool* t_pPool = nullptr;
thread_local size_t t_PoolDepth = 0;

class cTablesLease {
public:
    cTablesLease()
    {
        if (!t_pPool) {
            t_pPool = new cTablesPool();
        }
        if (t_PoolDepth == t_pPool->size()) {
            t_pPool->push_back(std::make_unique<cFieldTables>());
        }
        m_pTables = (*t_pPool)[t_PoolDepth++].get();
    }
    ~cTablesLease() { --t_PoolDepth; }
    cFieldTables& operator*() { return *m_pTables; }
    cFieldTables* operator->() { return m_pTables; }

private:
    cFieldTables* m_pTables;
};

int64_t ReadElement(const uint8_t* p, uint8_t size)
{
    switch (size) {
    case 1: return *p;
    case 2: { uint16_t v; std::memcpy(&v, p, 2); return v; }
    case 4: { uint32_t v; std::memcpy(&v, p, 4); return v; }
    default: { uint64_t v; std::memcpy(&v, p, 8); return static_cast<int64_t>(v); }
    }
}

bool SameNumbers(const NumFieldDesc& a, const NumFieldDesc& b)
{
    const auto* pa = static_cast<const uint8_t*>(a.pAddress);
    const auto* pb = static_cast<const uint8_t*>(b.pAddress);
    for (int32_t i = 0; i < a.Count; ++i, pa += a.Size, pb += a.Size) {
        if (a.Size == 8) {
            double da, db;
            std::memcpy(&da, pa, 8);
            std::memcpy(&db, pb, 8);
            if (da != db) return false;
        } else if (ReadElement(pa, a.Size) != ReadElement(pb, a.Size)) {
            return false;
        }
    }
    return true;
}

void EraseCR(std::string& s)
{
    s.erase(std::remove(s.begin(), s.end(), '\r'), s.end());
}

}  // namespace

void ReleaseThreadRecordTables()
{
    if (t_PoolDepth == 0) {
        delete t_pPool;
        t_pPool = nullptr;
    }
}

void cRecordBase::RegisterFields(int32_t)
{
    ClearFieldTables();
}

void cRecordBase::BuildFieldTables(cFieldTables& tables, int32_t version) const
{
    cFieldTables* pOuter = t_pRegistering;
    t_pRegistering = &tables;
    tables.m_Num.clear();
    tables.m_Str.clear();
    const_cast<cRecordBase*>(this)->RegisterFields(version);
    t_pRegistering = pOuter;
}

void cRecordBase::ClearFieldTables()
{
    if (t_pRegistering) {
        t_pRegistering->m_Num.clear();
        t_pRegistering->m_Str.clear();
    }
}

void cRecordBase::AddNumeric(void* p, int32_t count, uint8_t size)
{
    if (t_pRegistering && count > 0) {
        t_pRegistering->m_Num.push_back({p, count, size});
    }
}

void cRecordBase::AddString(std::string* p)
{
    if (t_pRegistering) {
        t_pRegistering->m_Str.push_back({p});
    }
}

void cRecordBase::Clear()
{
    cTablesLease t;
    BuildFieldTables(*t, CurrentDataVersion);
    for (const NumFieldDesc& d : t->m_Num) {
        std::memset(d.pAddress, 0, static_cast<size_t>(d.Count) * d.Size);
    }
    for (const StrFieldDesc& d : t->m_Str) {
        d.pAddress->clear();
    }
}

void cRecordBase::CopyFrom(const cRecordBase& other)
{
    if (&other == this) {
        return;
    }
    cTablesLease mine, theirs;
    BuildFieldTables(*mine, CurrentDataVersion);
    other.BuildFieldTables(*theirs, CurrentDataVersion);
    size_t nNum = std::min(mine->m_Num.size(), theirs->m_Num.size());
    for (size_t i = 0; i < nNum; ++i) {
        const NumFieldDesc& d = mine->m_Num[i];
        std::memcpy(d.pAddress, theirs->m_Num[i].pAddress, static_cast<size_t>(d.Count) * d.Size);
    }
    size_t nStr = std::min(mine->m_Str.size(), theirs->m_Str.size());
    for (size_t i = 0; i < nStr; ++i) {
        *mine->m_Str[i].pAddress = *theirs->m_Str[i].pAddress;
    }
}

int cRecordBase::IsEqual(const cRecordBase& other) const
{
    cTablesLease mine, theirs;
    BuildFieldTables(*mine, CurrentDataVersion);
    other.BuildFieldTables(*theirs, CurrentDataVersion);
    if (mine->m_Num.size() != theirs->m_Num.size() || mine->m_Str.size() != theirs->m_Str.size()) {
        return 0;
    }
    for (size_t i = 0; i < mine->m_Num.size(); ++i) {
        if (!SameNumbers(mine->m_Num[i], theirs->m_Num[i])) {
            return 0;
        }
    }
    for (size_t i = 0; i < mine->m_Str.size(); ++i) {
        if (*mine->m_Str[i].pAddress != *theirs->m_Str[i].pAddress) {
            return 0;
        }
    }
    return 1;
}

void cRecordBase::RemoveCR()
{
    cTablesLease t;
    BuildFieldTables(*t, CurrentDataVersion);
    for (const StrFieldDesc& d : t->m_Str) {
        EraseCR(*d.pAddress);
    }
}

void cRecordBase::Read(cDataFile& file)
{
    if (file.Failed()) {
        return;
    }
    cTablesLease t;
    BuildFieldTables(*t, ReadDataVersion);

    uint32_t n = 0;
    if (!file.ReadU32(n)) {
        return;
    }
    if (n > t->m_Num.size()) {
        file.Fail("%u numeric fields where the record has %zu", n, t->m_Num.size());
        return;
    }
    for (uint32_t i = 0; i < n; ++i) {
        const NumFieldDesc& d = t->m_Num[i];
        if (!file.Read(d.pAddress, static_cast<size_t>(d.Count) * d.Size)) {
            return;
        }
    }

    uint32_t m = 0;
    if (!file.ReadU32(m)) {
        return;
    }
    if (m > t->m_Str.size()) {
        file.Fail("%u strings where the record has %zu", m, t->m_Str.size());
        return;
    }
    std::string buffer;
    for (uint32_t j = 0; j < m; ++j) {
        uint32_t length = 0;
        if (!file.ReadU32(length)) {
            return;
        }
        if (length == 0) {
            file.Fail("string length 0");
            return;
        }
        std::string& member = *t->m_Str[j].pAddress;
        if (length == 1) {
            member.clear();
            continue;
        }
        if (!file.CheckCount(length, 1, "string length")) {
            return;
        }
        buffer.resize(length);
        if (!file.Read(buffer.data(), length)) {
            return;
        }
        member.assign(buffer.c_str(), std::min<size_t>(std::strlen(buffer.c_str()), length));
    }
    if (StripCR) {
        for (const StrFieldDesc& d : t->m_Str) {
            EraseCR(*d.pAddress);
        }
    }
}

void cRecordBase::Write(cDataFile& file)
{
    cTablesLease t;
    BuildFieldTables(*t, CurrentDataVersion);
    file.WriteU32(static_cast<uint32_t>(t->m_Num.size()));
    for (const NumFieldDesc& d : t->m_Num) {
        file.Write(d.pAddress, static_cast<size_t>(d.Count) * d.Size);
    }
    file.WriteU32(static_cast<uint32_t>(t->m_Str.size()));
    for (const StrFieldDesc& d : t->m_Str) {
        std::string& s = *d.pAddress;
        size_t nul = s.find('\0');
        if (nul != std::string::npos) {
            s.resize(nul);
        }
        file.WriteU32(static_cast<uint32_t>(s.size() + 1));
        if (!s.empty()) {
            file.Write(s.c_str(), s.size() + 1);
        }
    }
}

int cRecordBase::Load(const std::string& path)
{
    DataFilePtr file = OpenDataRead(path);
    if (!file) {
        return 0;
    }
    Read(*file);
    bool bOk = !file->Failed();
    CloseFile(file);
    return bOk ? 1 : 0;
}

int cRecordBase::Save(const std::string& path)
{
    DataFilePtr file = OpenDataWrite(path);
    if (!file) {
        return 0;
    }
    Write(*file);
    return CloseFile(file) ? 1 : 0;
}

int cRecordBase::LoadLatest(const std::string& path, const std::string& extension)
{
    std::string found;
    if (!FindLatestVersionFile(found, path, extension)) {
        return 0;
    }
    return Load(found);
}
