#pragma once
// The appearance-condition list of a data page (list 1044 with its buttons
// 1041 "挿入", 1042 "編集", 1043 "削除"): the record's conditions in a
// working vector, the list's commands, the shared condition clipboard, and
// the condition chooser (EntityHooks).

#include <functional>
#include <string>

#include "controls/win32/CtrlEntry.h"
#include "data/records/EdCond.h"
#include "editor/entities/CondText.h"
#include "editor/entities/win32/EntityHooks.h"

// The names condition lines use; set by the editor once the project is
// loaded (the subjects are those of blocks and items).
sCondTextNames& DataPageCondNames();

class cCondListPart {
public:
    static constexpr uint16_t kListId = 1044;
    static constexpr uint16_t kInsertId = 1041;
    static constexpr uint16_t kEditId = 1042;
    static constexpr uint16_t kDeleteId = 1043;

    cCondListPart();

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
};
