#pragma once
// Small number helpers of the controls and their dialogs: digit counts for
// list numbering, padded number texts, and stepping through a palette list
// with wrap-around.

#include <cstdint>
#include <string>

// Decimal digits of the value, 1 to 10. The unsigned form counts the value
// as unsigned (a negative value has 10); the signed form counts |value|.
int32_t CountDigitsUnsigned(int32_t value);
int32_t CountDigits(int32_t value);

// The value zero-padded to at least minWidth digits (the value's own digit
// count when minWidth is 0 or smaller); unless bKeepZeros, leading zeros but
// the last digit become blanks. A negative value gets "-", a non-negative
// one "+" with bPlus.
void FormatDigits(std::string& out, int32_t value, int32_t minWidth, bool bKeepZeros, bool bPlus);

// value + step; below minimum gives maximum, above maximum gives minimum.
// Stores the result in value and returns it.
int32_t AddWrap(int32_t& value, int32_t step, int32_t minimum, int32_t maximum);

// The index a palette data window steps to: index + step within 1 to
// count - 1 (element 0 is never edited), wrapping round.
int32_t StepElementIndex(int32_t index, int32_t step, int32_t count);
