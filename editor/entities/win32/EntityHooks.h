#pragma once
// What the data pages reach of the flow and command editors: the dialogs
// that edit one record of a page's list (the condition chooser, the
// key-condition dialog, the command choosers), and the summary lines of
// commands. The program fills them in and hands them to the data editors
// it opens; without one, inserting and editing beep and a command's line is
// its name.

#include <functional>
#include <string>

#include "controls/EditContext.h"
#include "controls/win32/CtrlList.h"
#include "data/records/EdCommand.h"

class cDialog;

// Runs the dialog modally on the record of the context with the owner as
// parent; its end code (IDOK keeps the edit).
using RecordEditFn = std::function<int(cDialog* pOwner, sEditContext* pContext)>;
using CommandTextFn = std::function<std::string(const cEdCommand& command)>;

struct sEntityHooks {
    RecordEditFn Condition;      // the condition chooser (owner flag 1: a flow's condition)
    RecordEditFn KeyCondition;   // the key-condition dialog
    RecordEditFn Command;        // the flow-command chooser
    RecordEditFn ItemCommand;    // the item-command chooser
    CommandTextFn CommandLine;
    CommandTextFn ItemCommandLine;
};

// Inserts a record before the current line (with bNeedsLine only while a
// line is selected; prepare sets it up) and edits it, keeping it when the
// dialog confirms; or edits the current record. The dialog's end code; 0
// when nothing opened (a beep without an editor).
template <class T>
int EditListRecord(cCtrlList<T>& list, const RecordEditFn& editor, cDialog* pOwner, bool bNew, bool bNeedsLine,
                   int32_t ownerFlag, void (*prepare)(T&) = nullptr)
{
    cRecordListModel<T>& model = list.List();
    if (!editor) {
        MessageBeep(MB_OK);
        return 0;
    }
    sEditContext context;
    context.OwnerFlag = ownerFlag;
    if (bNew) {
        context.bNew = true;
        return model.InsertWithOwner(
            [&] {
                T* pRecord = model.CurrentRecord();
                if (pRecord && prepare) {
                    prepare(*pRecord);
                }
                context.pRecord = pRecord;
                return editor(pOwner, &context);
            },
            bNeedsLine);
    }
    context.pRecord = model.CurrentRecord();
    return context.pRecord ? model.EditWith([&] { return editor(pOwner, &context); }) : 0;
}

// The line of a command: the hooks' summary, else its name.
std::string CommandRowText(const sEntityHooks& hooks, const cEdCommand& command, bool bItemCommand);
