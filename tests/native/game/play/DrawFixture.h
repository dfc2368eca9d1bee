#pragma once
// A play scene drawn on the software display with the game's surfaces
// (PlaySurfaceSet.h) and a host whose canvas draws through the drawing
// interface. A recording backend over the display tells what was drawn
// where, in order.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/database/Database.h"
#include "game/engine/RecordingBackend.h"
#include "game/play/DDPlayCanvas.h"
#include "native/game/PlayFixture.h"
#include "native/game/engine/SoftwareDisplay.h"
#include "native/game/play/PlaySurfaceSet.h"

class cDrawHost : public cTestHost {
public:
    cPlayCanvas& Canvas() override { return m_pCanvas ? *m_pCanvas : cTestHost::Canvas(); }
    int32_t FrameRate() override { return m_Fps; }

    std::unique_ptr<cDDPlayCanvas> m_pCanvas;
    int32_t m_Fps = 60;
};

struct sDrawFixture {
    // The display, the surfaces and a play scene on a stage, set up and in
    // its running state.
    explicit sDrawFixture(const cStage& stage, eDisplayRegime regime = eDisplayRegime::DirectDraw32)
        : Display(regime, 1, 640, 480), Stage(stage)
    {
        EXPECT_TRUE(Display.IsOpen());
        EXPECT_TRUE(Set.Make(Display));
        sPlaySurfaces& s = Host.Surfaces();
        Set.Fill(s);
        Host.m_pCanvas = std::make_unique<cDDPlayCanvas>(s, Db, System, 0.1);
        Scene.m_Data.UseStage(&Stage);
        Scene.m_Data.m_Project.pSystem = &System;
        Scene.m_Data.m_Project.pDatabase = &Db;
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
        Set.Release();
    }

    // Starts recording what is drawn from now on.
    cRecordingBackend& Record()
    {
        Recorder.reset();
        Recorder = std::make_unique<cRecordingBackend>(Display, Display.Backend());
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
    DDSURFACEDATA* Row(int32_t n) { return &Set.Table[static_cast<size_t>(n)]; }
    void Frame(int32_t bFrozen = 0)
    {
        Scene.DrawPlay({.bLive = !bFrozen, .bFrozen = bFrozen != 0, .bWarning = false, .bCaption = false});
    }

    cSoftwareDisplay Display;
    sPlaySurfaceSet Set;
    DDSurfaceVector& CharaBmp = Set.CharaBmp;
    DDSurfaceVector& Sword = Set.Sword;
    DDSurfaceVector& Effect = Set.Effect;
    DDSurfaceDefVector& CharaBmpDefs = Set.CharaBmpDefs;
    DDSurfaceDefVector& SwordDefs = Set.SwordDefs;
    DDSurfaceDefVector& EffectDefs = Set.EffectDefs;
    DDSurfaceList& Pictures = Set.Pictures;
    DDSurfaceList& Texts = Set.Texts;
    DDSurfaceDefList& PictureDefs = Set.PictureDefs;
    DDSurfaceDefList& TextDefs = Set.TextDefs;
    std::array<Font, kFontSlots>& Fonts = Set.Fonts;
    std::array<DDSURFACEDEF, kTableRows>& Defs = Set.Defs;
    cDrawHost Host;
    cStage Stage;
    cSystemData System;
    cDatabase Db;
    cPlayScene Scene{Host};
    std::unique_ptr<cRecordingBackend> Recorder;
};
