#pragma once
// The appearance-condition list of a data page (the list with its buttons
// "挿入", "編集", "削除"): the record's conditions in a
// working vector, the list's commands, the condition clipboard the data
// editors share, and the condition chooser (the entity parts' hooks).

#include <functional>
#include <string>

#include "controls/win32/CtrlEntry.h"
#include "data/records/EdCond.h"
#include "editor/entities/CondText.h"
#include "editor/entities/EntitiesIds.h"
#include "editor/entities/win32/EntityParts.h"

class cCondListPart {
public:
    // The lines name the subjects of the editor (EntityParts.h).
    cCondListPart(const sEntityParts& parts, const cNameList& subjects);

    void Attach(cDialog* pOwner);
    // The conditions of a record into the list and back.
    void Load(const cEdCondVector& conds);
    void Store(cEdCondVector& conds) const;
    // The list's commands and buttons; true when the command was the list's.
    bool OnCommand(cDialog* pOwner, uint16_t id, uint16_t code, WPARAM wParam);
    void SelectFirst();
    // The clipboard handed back to the one the editors share.
    void KeepClipboard();

    cCtrlEntry<cCtrlList<cEdCond>> m_List;
    cCheckedVector<cEdCond> m_Conds;
    int32_t m_Refusals = 0;  // pastes refused for a distance condition

private:
    bool PasteAllowed() const;

    const sEntityParts& m_Parts;
};
