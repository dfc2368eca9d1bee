/*
 * Converts text between CP932 and UTF-16 by asking Windows for the length first and then filling a
 * string of just that length.
 */
#include "framework/win32/WideText.h"

#include <windows.h>

std::wstring Cp932ToWide(const std::string& text)
{
    // The API treats a length of 0 as an error, so empty text is answered without calling it.
    if (text.empty()) {
        return std::wstring();
    }
    int n = MultiByteToWideChar(932, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(932, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
    return out;
}

std::string WideToCp932(const std::wstring& text)
{
    if (text.empty()) {
        return std::string();
    }
    int n = WideCharToMultiByte(932, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(932, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr,
                        nullptr);
    return out;
}
