#pragma once
// One command: a step of a character's flow (table 0) or of an item's
// effect (table 1). The kind indexes the command table; its integer
// parameters, text and parameter records mean what the kind says.

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/ProjectContext.h"
#include "data/records/EdMove.h"
#include "data/records/EdShot.h"
#include "framework/CompactVector.h"
#include "framework/RecordBase.h"

class cEdFlow;
using cEdFlowVector = cCompactVector<cEdFlow>;

class cEdCommand : public cRecordBase {
public:
    cEdCommand();
    cEdCommand(const cEdCommand& other);
    cEdCommand& operator=(const cEdCommand& other);
    ~cEdCommand() override;

    const cFieldTable& Fields() const override;
    void Read(cDataFile& file) override;
    void Write(cDataFile& file) override;
    void Reset();
    void Validate(const cProjectContext& context = CurrentProjectContext());
    // Resets palette references that no longer name an entry.
    void FixReferences(const cProjectContext& context = CurrentProjectContext());

    cEdMove* CreateMove();
    cEdShot* CreateShot();
    cEdMove* GetMove() const { return m_Move.get(); }
    cEdShot* GetShot() const { return m_Shot.get(); }
    // Character kind of the same command (item kinds from 2 on are the
    // character kinds moved down); -1 for item kinds with no counterpart.
    int32_t CharaKind() const;

    uint8_t m_Table = 0;      // 0 character commands, 1 item commands
    uint8_t m_Kind = 0;       // CommandTable(m_Table)
    std::vector<int32_t> m_Params;
    std::string m_Text;
    cEdMovePtr m_Move;
    cEdShotPtr m_Shot;
    int16_t m_Time = 0;       // 1/10 s
    int16_t m_TimePerClone = 0;
    uint8_t m_Parallel = 0;
    int16_t m_SoundNo = 0;    // sound row
    uint8_t m_SkipOffscreen = 0;
    int16_t m_AnimeNo = 0;    // animation row
    cEdFlowVector m_FlowList; // flows given by the item command "フローの変更"

private:
    bool ReadParts(cDataFile& file);
    void CheckKind(const cDataFile& file);
    void ConvertOld(int32_t version);
    void ShiftStatus(int32_t threshold);
    void ValidateParams(const cProjectContext& context);
    void ValidateSword(const cProjectContext& context);
};

bool operator!=(const cEdCommand& a, const cEdCommand& b);
inline bool operator==(const cEdCommand& a, const cEdCommand& b) { return !(a != b); }

using cEdCommandVector = cCompactVector<cEdCommand>;
