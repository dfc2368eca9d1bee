#pragma once
// Process-wide data-version state: the version this program writes, the stamp
// of the data file being read, whether strings read lose their CRs and
// whether flows meant for test play only are left out of what is read.

#include <cstdint>

constexpr int32_t kDataVersion = 533;

extern int32_t CurrentDataVersion;
extern int32_t ReadDataVersion;
extern bool StripCR;

extern bool StripTestOnlyFlows;

void SetDataVersion(int32_t version, bool bStripCR);
// The game sets it once, before it reads characters or commands: on unless
// it runs as a test play or the project keeps those flows everywhere.
void SetTestOnlyFlowStripping(bool bStrip);
