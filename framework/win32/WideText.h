#pragma once
// CP932 <-> UTF-16 at the Windows API boundary.

#include <string>

std::wstring Cp932ToWide(const std::string& text);
std::string WideToCp932(const std::wstring& text);
