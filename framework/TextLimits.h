#pragma once
// The limits of a multi-line text edit (lines, characters per line,
// characters in all) applied to each change the user or the program makes.
// Texts are CP932 with CR LF line breaks; positions are byte offsets.

#include <cstdint>
#include <string>

// A line or line-count limit of 0 or less is no limit.
struct sTextLimits {
    int32_t TotalLimit = 4096;     // characters in all
    bool bDoubleAsOne = false;     // a lead/trail pair counts as one character
    int32_t LineLimit = 1024;      // characters per line
    int32_t LineCountLimit = 32;   // lines
};

struct sTextEdit {
    std::string Text;
    int32_t SelStart = 0;
    int32_t SelEnd = 0;
    bool bSetSelection = true;  // false when the edit's selection is left alone
};

// Bytes read from the edit at most: the total limit applied by cutting.
size_t TextReadLimit(const sTextLimits& limits);

// Length of text in the unit of the limits (characters or bytes).
int32_t LimitLength(const sTextLimits& limits, const std::string& text);
int32_t LineCount(const std::string& text);

// The text after a change: current is what the edit holds now with its
// selection, previous the text after the last accepted change. bSetting is
// set while the program itself puts text in; bBackspace while the Backspace
// key is held.
sTextEdit ApplyTextLimits(const sTextLimits& limits, const std::string& previous, const sTextEdit& current,
                          bool bSetting, bool bBackspace);
