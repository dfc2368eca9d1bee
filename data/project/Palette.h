#pragma once
// The project's common palette: the blocks, characters and items every
// stage can place, kept in data\CommonPalette.cplt4.

#include <cstdint>
#include <string>

#include "data/records/EdBlock.h"
#include "data/records/EdChara.h"
#include "data/records/EdItem.h"
#include "framework/RecordBase.h"

class cPalette : public cRecordBase {
public:
    cPalette();

    void RegisterFields(int32_t version) override;
    void Read(cDataFile& file) override;
    void Write(cDataFile& file) override;
    // Takes the file only when it was read whole; a damaged file leaves the
    // palette as it was. 1/0.
    int Load(const std::string& path);
    // Replaces the file only once the new one is complete. 1/0.
    int Save(const std::string& path);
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
