#pragma once
// The project's common palette: the blocks, characters and items every
// stage can place, kept in data\CommonPalette.cplt4.

#include <cstdint>
#include <string>

#include "data/records/EdBlock.h"
#include "data/records/EdChara.h"
#include "data/records/EdItem.h"
#include "framework/RecordBase.h"

// The file holds a record with no stored fields of its own, then the three
// lists.
class cPalette : public cRecordBase {
public:
    cPalette();

    void Read(cDataFile& file) override;
    void Write(cDataFile& file) override;
    // Takes the file only when it was read whole; a damaged file leaves the
    // palette as it was.
    eLoadResult Load(const std::string& path, const sReadOptions& options = {});
    // Replaces the file only once the new one is complete; Ok when written.
    sFileResult Save(const std::string& path);
    // One empty entry per list.
    void Reset();
    // Two entries per list at least, every entry validated.
    void Normalize();
    // Validates every entry; deep also drops references that name nothing.
    void FixReferences(int32_t deep);

    cEdBlockVector m_BlockList;
    cEdCharaVector m_CharaList;
    cEdItemVector m_ItemList;

private:
    void ValidateAll(bool bFixReferences);
};
