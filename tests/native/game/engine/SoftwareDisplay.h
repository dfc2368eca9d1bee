#pragma once
// A software display for the effect tests: opened in one regime, with
// surfaces whose pixels the test sets and reads directly.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>

#include "game/engine/Draw.h"
#include "game/engine/PixelRules.h"
#include "game/engine/SoftwareBackend.h"

// The pixel rules of a regime without a display: Direct3D 16-bit textures
// A1R5G5B5 (the full-screen back buffer R5G6B5), DirectDraw 16-bit R5G6B5,
// the others 8 bits a channel.
inline sPixelRules TestRules(eDisplayRegime regime, uint32_t transparent = 0, bool bFullscreen = false)
{
    sPixelRules r;
    r.Regime = regime;
    if (regime == eDisplayRegime::Direct3D16) {
        r.Surface = A1R5G5B5Format();
        r.Display = R5G6B5Format();
    } else if (regime == eDisplayRegime::DirectDraw16) {
        r.Surface = r.Display = R5G6B5Format();
    } else {
        r.Surface = r.Display = PixelFormatFromMasks(0xFF0000, 0xFF00, 0xFF, 32);
    }
    r.Transparent = transparent;
    r.bDestFullscreen = bFullscreen;
    return r;
}

inline sDisplayConfig RegimeConfig(eDisplayRegime regime, int32_t windowMode = 1, int32_t width = 64,
                                   int32_t height = 48)
{
    sDisplayConfig c;
    c.bDirect3D = IsDirect3D(regime) ? 1 : 0;
    switch (regime) {
    case eDisplayRegime::DirectDraw8:
        c.nBitsPerPixel = 8;
        break;
    case eDisplayRegime::DirectDraw16:
    case eDisplayRegime::Direct3D16:
        c.nBitsPerPixel = 16;
        break;
    case eDisplayRegime::DirectDraw24:
        c.nBitsPerPixel = 24;
        break;
    default:
        c.nBitsPerPixel = 32;
        break;
    }
    c.nWindowMode = windowMode;
    c.nWidth = width;
    c.nHeight = height;
    return c;
}

class cSoftwareDisplay {
public:
    explicit cSoftwareDisplay(eDisplayRegime regime, int32_t windowMode = 1, int32_t width = 64, int32_t height = 48)
        : cSoftwareDisplay(m_OwnScreen, regime, windowMode, width, height)
    {
    }
    // Opened on a display that another object owns (a game session's).
    cSoftwareDisplay(cDisplay& screen, eDisplayRegime regime, int32_t windowMode = 1, int32_t width = 64,
                     int32_t height = 48)
        : m_Screen(screen)
    {
        m_bOpen = m_Backend.Open(m_Screen, RegimeConfig(regime, windowMode, width, height));
    }
    cSoftwareDisplay(const cSoftwareDisplay&) = delete;
    cSoftwareDisplay& operator=(const cSoftwareDisplay&) = delete;
    ~cSoftwareDisplay()
    {
        for (DDSURFACEDATA& sd : m_Surfaces) {
            DDReleaseSurface(&sd);
        }
        m_Backend.Close();
    }
    bool IsOpen() const { return m_bOpen; }
    cSoftwareBackend& Backend() { return m_Backend; }
    // The display itself, for the DD functions that take one.
    operator cDisplay&() { return m_Screen; }

    // A new surface with every pixel set by the function (or 0).
    DDSURFACEDATA* Surface(int32_t w, int32_t h, const std::function<uint32_t(int32_t, int32_t)>& pixel = nullptr)
    {
        m_Surfaces.emplace_back();
        DDSURFACEDATA* sd = &m_Surfaces.back();
        EXPECT_TRUE(DDCreateSurface(m_Screen, sd, w, h));
        Fill(sd, pixel ? pixel : [](int32_t, int32_t) { return 0u; });
        return sd;
    }
    static void Fill(DDSURFACEDATA* sd, const std::function<uint32_t(int32_t, int32_t)>& pixel)
    {
        DDSurfaceLock lock;
        ASSERT_TRUE(lock.Lock(sd, DDBitsPerPixel(DDDisplayOf(sd))));
        sPixelBuffer b = lock.Buffer();
        for (int32_t y = 0; y < b.Height; ++y) {
            for (int32_t x = 0; x < b.Width; ++x) {
                b.Set(x, y, pixel(x, y));
            }
        }
    }
    static uint32_t Pixel(DDSURFACEDATA* sd, int32_t x, int32_t y)
    {
        DDSurfaceLock lock;
        return lock.Lock(sd, DDBitsPerPixel(DDDisplayOf(sd))) ? lock.Buffer().Get(x, y) : 0xDEADBEEF;
    }

private:
    cDisplay m_OwnScreen;
    cDisplay& m_Screen;
    cSoftwareBackend m_Backend;
    std::deque<DDSURFACEDATA> m_Surfaces;
    bool m_bOpen = false;
};
