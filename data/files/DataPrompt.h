#pragma once
// What the project-file code asks of the user: a yes/no question and an error
// message. The Windows programs answer with message boxes over their main
// window (data/files/win32/Win32DataPrompt.h); tests answer with fakes.

#include <string>

class cDataPrompt {
public:
    virtual ~cDataPrompt() = default;
    // True when the user answers yes. Texts are CP932.
    virtual bool AskYesNo(const std::string& text, const std::string& caption) = 0;
    // An error message with the caption "エラー".
    virtual void ShowError(const std::string& text) = 0;
};
