#pragma once
// Questions and error messages of the project-file code as message boxes
// owned by a window (the programs' main window).

#include <windows.h>

#include "data/files/DataPrompt.h"

class cWin32DataPrompt : public cDataPrompt {
public:
    explicit cWin32DataPrompt(HWND hOwner) : m_hOwner(hOwner) {}
    bool AskYesNo(const std::string& text, const std::string& caption) override;
    void ShowError(const std::string& text) override;

private:
    HWND m_hOwner;
};
