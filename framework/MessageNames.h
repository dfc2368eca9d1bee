#pragma once
// Names of the standard window messages, for message traces.

#include <cstdint>

// "WM_PAINT" for 0x000F; any other number as decimal text in one static
// buffer that the next unknown number overwrites.
const char* GetMessageName(uint32_t message);
