#pragma once
// The game's surfaces for drawing play on the software display: the
// 69-row surface table made of blank surfaces of the bitmaps' sizes, the
// per-stage surface vectors and lists, three fixed-cell fonts and a blend
// table, handed to a running stage as its play surfaces.

#include <array>
#include <cstdint>
#include <vector>

#include "game/engine/Draw.h"
#include "game/engine/Font.h"
#include "game/field/PlaySurfaces.h"

constexpr int32_t kTableRows = 69;

struct sPlaySurfaceSet {
    // Makes the surfaces on the open display; false when one failed.
    bool Make(cDisplay& display)
    {
        pDisplay = &display;
        bool bOk = true;
        sSurfaceOptions keyed;
        keyed.bColorKey = 1;
        auto make = [&](int32_t row, int32_t w, int32_t h) {
            bOk = DDCreateSurface(display, &Table[static_cast<size_t>(row)], w, h, keyed) && bOk;
        };
        make(2, 640, 480);
        make(3, 640, 480);
        for (int32_t row = 4; row < 20; ++row) {
            make(row, 640, 480);
            make(row + 18, 640, 480);
        }
        make(20, 128, 480);
        make(21, 128, 480);
        make(40, 640, 480);
        make(41, 640, 480);
        make(42, 320, 240);
        make(43, 320, 480);
        make(44, 320, 480);
        make(45, 640, 200);
        make(46, 640, 20);
        make(49, 128, 224);
        make(51, 512, 192);
        make(63, 256, 960);
        make(64, 256, 960);
        make(67, 640, 480);
        make(68, 640, 480);
        const int32_t widths[kFontSlots] = {5, 8, 16};
        const int32_t heights[kFontSlots] = {10, 16, 32};
        for (int32_t i = 0; i < kFontSlots; ++i) {
            sFontConfig c;
            c.Face = "MS Gothic";
            c.CharWidth = widths[i];
            c.CharHeight = heights[i];
            c.CellWidth = widths[i];
            c.LineHeight = heights[i];
            c.Color = 15;
            c.BoxPicture = &Table[45];
            c.FrameThickness = 1;
            c.FrameColor = 240;
            bOk = Fonts[static_cast<size_t>(i)].Create(display, c) && bOk;
        }
        BlendTable.assign(65536, 0);
        return bOk;
    }
    void Fill(sPlaySurfaces& s)
    {
        if (pDisplay) {
            s.pDisplay = pDisplay;
        }
        s.pTable = Table.data();
        s.pDefs = Defs.data();
        s.TableCount = kTableRows;
        s.pCharaBmp = &CharaBmp;
        s.pCharaBmpDefs = &CharaBmpDefs;
        s.pSword = &Sword;
        s.pSwordDefs = &SwordDefs;
        s.pEffect = &Effect;
        s.pEffectDefs = &EffectDefs;
        s.pPictures = &Pictures;
        s.pPictureDefs = &PictureDefs;
        s.pTexts = &Texts;
        s.pTextDefs = &TextDefs;
        for (int32_t i = 0; i < kFontSlots; ++i) {
            s.pFonts[i] = &Fonts[static_cast<size_t>(i)];
        }
        s.pBlendTable = BlendTable.data();
    }
    // Releases everything while the display is still open.
    void Release()
    {
        for (Font& font : Fonts) {
            font.Release();
        }
        for (DDSURFACEDATA& sd : Table) {
            DDReleaseSurface(&sd);
        }
        for (auto* v : {&CharaBmp, &Sword, &Effect}) {
            DDReleaseSurfaceVector(*v);
        }
        DDReleaseSurfaceList(Pictures);
        DDReleaseSurfaceList(Texts);
    }

    std::array<DDSURFACEDATA, kTableRows> Table;
    std::array<DDSURFACEDEF, kTableRows> Defs;
    DDSurfaceVector CharaBmp, Sword, Effect;
    DDSurfaceDefVector CharaBmpDefs, SwordDefs, EffectDefs;
    DDSurfaceList Pictures, Texts;
    DDSurfaceDefList PictureDefs, TextDefs;
    std::array<Font, kFontSlots> Fonts;
    std::vector<uint8_t> BlendTable;
    cDisplay* pDisplay = nullptr;  // the display Make made them on
};
