#include "editor/flows/StateLists.h"

#include "editor/flows/FlowNames.h"

void sStateLists::FillRows(int32_t subject, int32_t first)
{
    MakeStateItems(Rows, StateTableOf(subject), first);
}

const StateEntry* sStateLists::FillValues(int32_t subject, int32_t row)
{
    const StateEntry* pRow = StateTableOf(subject).Find(row);
    Values.clear();
    if (pRow) {
        MakeNameItems(Values, pRow->ValueNames);
    }
    return pRow;
}

void sStateLists::ShowRows(iFormView& view, int32_t first)
{
    FillRows(view.Selected(kStateSubjectCombo), first);
    view.SetComboMin(kStateRowCombo, first);
    view.SetItemList(kStateRowCombo, &Rows);
    ShowValues(view);
}

void sStateLists::ShowValues(iFormView& view)
{
    if (const StateEntry* pRow = FillValues(view.Selected(kStateSubjectCombo), view.Selected(kStateRowCombo))) {
        view.SetComboMin(kStateValueCombo, pRow->Min);
    }
    view.SetItemList(kStateValueCombo, &Values);
}
