#pragma once
// The data version this program writes: the stamp at the head of every data
// file, and the suffix of the stage and replay file extensions. Files of
// older versions are converted as they are read; the versions at which the
// formats changed are named in data/FormatVersions.h.

#include <cstdint>

constexpr int32_t kDataVersion = 533;
