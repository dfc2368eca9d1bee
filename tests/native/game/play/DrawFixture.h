#pragma once
// A play scene drawn on the software display: the game's 69-row surface
// table made of blank surfaces of the bitmaps' sizes, the per-stage
// surface vectors and lists, three fixed-cell fonts, and a host whose
// canvas draws through the drawing interface. A recording backend over the
// display tells what was drawn where, in order.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/database/Database.h"
#include "game/engine/Font.h"
#include "game/engine/RecordingBackend.h"
#include "game/play/DDPlayCanvas.h"
#include "native/game/PlayFixture.h"
#include "native/game/engine/SoftwareDisplay.h"

constexpr int32_t kTableRows = 69;

class cDrawHost : public cTestHost {
public:
    cPlayCanvas& Canvas() override { return m_pCanvas ? *m_pCanvas : cTestHost::Canvas(); }
    int32_t FrameRate() override { return m_Fps; }

    std::unique_ptr<cDDPlayCanvas> m_pCanvas;
    int32_t m_Fps = 60;
};

struct sDrawFixture {
    // The display, the surfaces and a play scene on a text stage (drawn
    // once set up); bDirect3D picks a 32-bit Direct3D or DirectDraw regime.
    explicit sDrawFixture(const cStage& stage, eDisplayRegime regime = eDisplayRegime::DirectDraw32)
        : Display(regime, 1, 640, 480), Stage(stage)
    {
        EXPECT_TRUE(Display.IsOpen());
        MakeTable();
        MakeFonts();
        sPlaySurfaces& s = Host.Surfaces();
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
        BlendTable.assign(65536, 0);
        s.pBlendTable = BlendTable.data();
        Host.m_pCanvas = std::make_unique<cDDPlayCanvas>(s, System, 0.1);
        Scene.UseStage(&Stage);
        Scene.m_Project.pSystem = &System;
        Scene.m_Project.pDatabase = &Db;
        Scene.SetStage(0, 1);
        Scene.m_State = kPlayRunning;
    }
    explicit sDrawFixture(const std::vector<std::string>& rows,
                          eDisplayRegime regime = eDisplayRegime::DirectDraw32)
        : sDrawFixture(MakeTextStage(rows), regime)
    {
    }
    ~sDrawFixture()
    {
        Recorder.reset();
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

    // Starts recording what is drawn from now on.
    cRecordingBackend& Record()
    {
        Recorder.reset();
        Recorder = std::make_unique<cRecordingBackend>(Display.Backend());
        return *Recorder;
    }
    // The copies recorded from one surface.
    std::vector<sDrawCall> CopiesFrom(const DDSURFACEDATA* src) const
    {
        std::vector<sDrawCall> out;
        for (const sDrawCall& c : Recorder->Calls()) {
            if ((c.Op == eDrawOp::Blt || c.Op == eDrawOp::BltStretch) && c.Src == src) {
                out.push_back(c);
            }
        }
        return out;
    }
    DDSURFACEDATA* Row(int32_t n) { return &Table[static_cast<size_t>(n)]; }
    void Frame(int32_t bFrozen = 0) { Scene.DrawPlay(bFrozen ? 0 : 1, bFrozen, 0, 0); }

    cSoftwareDisplay Display;
    std::array<DDSURFACEDATA, kTableRows> Table;
    std::array<DDSURFACEDEF, kTableRows> Defs;
    DDSurfaceVector CharaBmp, Sword, Effect;
    DDSurfaceDefVector CharaBmpDefs, SwordDefs, EffectDefs;
    DDSurfaceList Pictures, Texts;
    DDSurfaceDefList PictureDefs, TextDefs;
    std::array<Font, kFontSlots> Fonts;
    std::vector<uint8_t> BlendTable;
    cDrawHost Host;
    cStage Stage;
    cSystemData System;
    cDatabase Db;
    cPlayScene Scene{&Host};
    cPlayScope Scope{Scene};
    std::unique_ptr<cRecordingBackend> Recorder;

private:
    void MakeTable()
    {
        sSurfaceOptions keyed;
        keyed.bColorKey = 1;
        auto make = [&](int32_t row, int32_t w, int32_t h) {
            EXPECT_TRUE(DDCreateSurface(&Table[static_cast<size_t>(row)], w, h, keyed)) << row;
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
        make(46, 640, 20);
        make(49, 128, 224);
        make(51, 512, 192);
        make(63, 256, 960);
        make(64, 256, 960);
        make(67, 640, 480);
        make(68, 640, 480);
        make(45, 640, 200);
    }
    void MakeFonts()
    {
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
            c.BoxPicture = Row(45);
            c.FrameThickness = 1;
            c.FrameColor = 240;
            EXPECT_TRUE(Fonts[static_cast<size_t>(i)].Create(c));
        }
    }
};
