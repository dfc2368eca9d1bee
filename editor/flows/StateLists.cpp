/*
 * Fills the row list and the value list of a subject's state table and hands both to a view's
 * combos, rows first, because the values are looked up from the row the view then has selected.
 */
#include "editor/flows/StateLists.h"

#include "editor/flows/FlowNames.h"

void sStateLists::FillRows(int32_t subject, int32_t first)
{
    MakeStateItems(Rows, StateTableOf(subject), first);
}

const StateEntry* sStateLists::FillValues(int32_t subject, int32_t row)
{
    const StateEntry* pRow = StateTableOf(subject).Find(row);
    // Cleared before the test, so a row the table lacks leaves no names of the former row.
    Values.clear();
    if (pRow) {
        MakeNameItems(Values, pRow->ValueNames);
    }
    return pRow;
}

void sStateLists::ShowRows(iFormView& view, int32_t first)
{
    FillRows(view.Selected(kIdStateSubject), first);
    view.SetComboMin(kIdStateRow, first);
    view.SetItemList(kIdStateRow, &Rows);
    ShowValues(view);
}

void sStateLists::ShowValues(iFormView& view)
{
    if (const StateEntry* pRow = FillValues(view.Selected(kIdStateSubject), view.Selected(kIdStateRow))) {
        view.SetComboMin(kIdStateValue, pRow->Min);
    }
    view.SetItemList(kIdStateValue, &Values);
}
