/*
 * Joins a mark for layers shown from the start with the layer's colour number or picture, for
 * example "○ 色番号16".
 */
#include "editor/stage/StageBackRules.h"

#include "framework/FormatString.h"

std::string BackLayerText(const cStageBack& layer)
{
    std::string text = layer.m_bShowAtStart ? "○" : "‐";
    std::string part;
    if (layer.m_bUseColor) {
        FormatString(part, " 色番号%d", static_cast<int>(layer.m_ColorNo));
    } else {
        FormatString(part, " %s", layer.m_Picture.c_str());
    }
    return text + part;
}
