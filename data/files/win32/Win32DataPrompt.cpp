/*
 * Shows the project-file code's questions and errors as message boxes; any result other than IDYES
 * counts as a no.
 */
#include "data/files/win32/Win32DataPrompt.h"

#include "framework/MessageBoxes.h"
#include "framework/win32/MessageBoxes.h"

bool cWin32DataPrompt::AskYesNo(const std::string& text, const std::string& caption)
{
    return MessageBoxSafe(m_hOwner, text, caption, MB_YESNO) == IDYES;
}

void cWin32DataPrompt::ShowError(const std::string& text)
{
    MessageBoxSafe(m_hOwner, text, kErrorCaption, MB_OK);
}
