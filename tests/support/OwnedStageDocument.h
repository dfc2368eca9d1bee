#pragma once
// A stage document that owns its parts: the stage, its edit state, a common
// palette and project options, for tests and benchmarks that work on a
// document of their own.

#include <cstdint>

#include "data/project/Palette.h"
#include "data/project/PrjOption.h"
#include "data/stage/Stage.h"
#include "editor/stage/StageDocument.h"

struct sOwnedStageDocument {
    cStage Stage;
    cCurrentStage Current;
    bool bStageOpen = true;
    cPalette Palette;
    cPrjOption Option;
    sStageDocument Doc{Stage, Current, bStageOpen, Palette, Option};
};

// The largest stage with every cell of the three layers occupied: blocks
// of graphic 1 with their mark shown, computer characters of graphic 2
// facing alternately, items of graphic 3.
inline const cStage& FullBenchStage()
{
    static cStage* s_pStage = [] {
        auto* p = new cStage;
        p->SetSize(kMaxStageSize, kMaxStageSize, 0, 0);
        for (int32_t y = 0; y < p->m_Height; ++y) {
            for (int32_t x = 0; x < p->m_Width; ++x) {
                const size_t i = static_cast<size_t>(p->CellIndex(x, y));
                p->m_BlockLayer[i].m_GraphicNo = 1;
                p->m_BlockLayer[i].m_MarkMode = 1;
                p->m_CharaLayer[i].m_GraphicKind = 1;
                p->m_CharaLayer[i].m_GraphicNo = 2;
                p->m_CharaLayer[i].m_Control = 1;
                p->m_CharaLayer[i].m_FaceRight = static_cast<uint8_t>(x & 1);
                p->m_ItemLayer[i].m_GraphicKind = 2;
                p->m_ItemLayer[i].m_GraphicNo = 3;
            }
        }
        return p;
    }();
    return *s_pStage;
}
