#pragma once
// Small rules of the display set-up: texture size rounding, result-code
// names and the driver version check.

#include <cstdint>
#include <string>

// Power-of-two rounding (5 -> 8, 640 -> 1024; 0 and powers of two stay),
// then square rounding to the larger side.
void RoundTextureSize(int32_t& width, int32_t& height, bool bPow2, bool bSquare);

// Name of a display set-up result code for the error log, or null when the
// code is not a failure.
const char* InitResultName(int32_t code);
// Name of a picture load result code, or null when it is not a failure (a
// negative code is a failing device call).
const char* LoadResultName(int32_t code);

// The number formed by the leading digits of a DDI version text; 99999 when
// there is none or it is 0 (an unreadable driver counts as new enough).
int32_t ParseDdiVersion(const std::string& text);
