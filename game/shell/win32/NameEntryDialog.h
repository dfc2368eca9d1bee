#pragma once
// The name-entry dialog (kNameEntryDialogId): the player types the name, at most
// three characters (a double-byte one counting once), under which results
// are entered into the rankings. Only its OK button closes it with the name
// taken; Escape does nothing, and a close from outside keeps the name.

#include <string>

#include "framework/win32/CtrlText.h"
#include "framework/win32/Dialog.h"
#include "game/shell/NameEntryIds.h"

class cTextInputWnd : public cDialog {
public:
    // bWindowed: placed at the owner's position + (240, 220), else at
    // (240, 220) of the screen.
    cTextInputWnd(cWindow* pOwner, std::string& name, bool bWindowed);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    std::string& m_Name;
    cCtrlText m_Edit;
};

// Runs the dialog modally on the name: 1 when it was taken (OK).
int RunNameEntry(cWindow* pOwner, std::string& name, bool bWindowed);
