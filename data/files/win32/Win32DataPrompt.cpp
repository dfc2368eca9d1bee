#include "data/files/win32/Win32DataPrompt.h"

#include "framework/win32/WideText.h"

bool cWin32DataPrompt::AskYesNo(const std::string& text, const std::string& caption)
{
    return MessageBoxW(m_hOwner, Cp932ToWide(text).c_str(), Cp932ToWide(caption).c_str(), MB_YESNO) == IDYES;
}

void cWin32DataPrompt::ShowError(const std::string& text)
{
    MessageBoxW(m_hOwner, Cp932ToWide(text).c_str(), Cp932ToWide("エラー").c_str(), MB_OK);
}
