#pragma once
// The background layers of the stage settings: how a layer reads in the
// settings page's list, how many a stage has at most, and the range of a
// layer's colour number.

#include <string>

#include "data/stage/StageRecords.h"

constexpr int32_t kMaxBackLayers = 8;
// The range of a layer's colour number.
constexpr int32_t kMinBackColour = 16;
constexpr int32_t kMaxBackColour = 207;

// "○" for a layer shown from the start, else "‐"; then " 色番号%d" with
// the colour number of a colour-filled layer, else " %s" with its picture.
std::string BackLayerText(const cStageBack& layer);
