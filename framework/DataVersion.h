#pragma once
// Process-wide data-version state: the version this program writes, the stamp
// of the data file being read, and whether strings read lose their CRs.

#include <cstdint>

constexpr int32_t kDataVersion = 533;

extern int32_t CurrentDataVersion;
extern int32_t ReadDataVersion;
extern bool StripCR;

void SetDataVersion(int32_t version, bool bStripCR);
