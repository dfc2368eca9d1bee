#pragma once
// A display in plain memory that follows the pixel rules of the drawing
// interface, for native tests: any of the display regimes (8-, 16-, 24- and
// 32-bit DirectDraw, 16- and 32-bit Direct3D). In a Direct3D regime it is
// a device whose every texture lives in system memory, so each effect takes
// the pixel path its rules give for such textures; a quad (the Direct3D
// effects' hardware path) is not drawn.

#include <cstdint>
#include <map>
#include <vector>

#include "game/engine/DrawBackend.h"

class cSoftwareBackend : public cDrawBackend {
public:
    cSoftwareBackend() = default;
    ~cSoftwareBackend() override;
    cSoftwareBackend(const cSoftwareBackend&) = delete;
    cSoftwareBackend& operator=(const cSoftwareBackend&) = delete;

    // Opens the display and installs this backend on it. The 16-bit
    // DirectDraw display is R5G6B5; the transparent colour starts as pixel 0.
    // The display must outlive the backend.
    bool Open(cDisplay& display, const sDisplayConfig& config);
    // Releases what the display made and removes the backend.
    void Close();

    // The 8-bit display palette as last set, and frames presented.
    const sPalEntry* DisplayPalette() const { return m_DisplayPalette; }
    int32_t PresentCount() const { return m_nPresents; }
    // Surfaces made and not yet released.
    size_t SurfaceCount() const { return m_Surfaces.size(); }
    // The pixels the memory holds for one surface (16M by default): a
    // larger surface can't be made, as when memory runs out.
    void SetMemoryPixels(int64_t pixels) { m_MemoryPixels = pixels; }

    bool CreateSurface(DDSURFACEDATA* lpSD, int32_t width, int32_t height, const sSurfaceOptions& options) override;
    int32_t CreateSurfaceFromFile(DDSURFACEDATA* lpSD, const char* file, const sPictureOptions& options,
                                  sSurfaceFailure& why) override;
    void ReleaseSurface(DDSURFACEDATA* lpSD) override;
    bool IsPixelSurface(const DDSURFACEDATA* lpSD) const override;
    bool LockPixels(DDSURFACEDATA* lpSD, int32_t bitsPerPixel, sPixelBuffer& pixels) override;
    void UnlockPixels(DDSURFACEDATA*) override {}
    bool Blt(const sBltCopy& copy) override;
    bool BltStretch(const sBltCopy& copy) override;
    bool FillRectColor(DDSURFACEDATA* lpSD, const sDrawRect& rect, uint32_t colour) override;
    eQuadResult DrawQuad(DDSURFACEDATA*, DDSURFACEDATA*, const sQuad&) override { return eQuadResult::Skipped; }
    void UseVirBackBuffer(int32_t bUse) override;
    int Present() override;
    void SetDisplayPalette(int32_t first, int32_t count, const sPalEntry* entries) override;
    bool LoadPaletteFromFile(sPalEntry* palette, const char* file) override;
    DDFONTDATA* CreateFontObject(const char* face, int32_t charWidth, int32_t charHeight) override;
    void ReleaseFontObject(DDFONTDATA* font) override;
    bool BeginText(DDSURFACEDATA* lpTarget, DDFONTDATA*, uint32_t) override { return lpTarget != nullptr; }
    // Text is measured but not drawn: every byte is one glyph of the
    // character width (half the height when the width is 0).
    void DrawTextAt(DDFONTDATA*, int32_t, int32_t, std::string_view, uint32_t) override {}
    void EndText(DDFONTDATA*) override {}
    sTextSize MeasureText(DDFONTDATA* font, std::string_view text) override;
    void FontDeviceLost(DDFONTDATA*) override {}
    void FontDeviceReset(DDFONTDATA*) override {}
    void RestoreLostSurface(DDSURFACEDATA*) override {}
    void PostClose() override;

private:
    struct sPixels {
        std::vector<uint8_t> Bytes;
        sPixelBuffer Buffer;
        int32_t bColorKey = 0;
    };
    sPixels* PixelsOf(const DDSURFACEDATA* lpSD);
    bool MakePixels(DDSURFACEDATA* lpSD, int32_t width, int32_t height, int32_t bColorKey);
    // The transparent clear of a new surface.
    uint32_t EmptyPixel(const DDSURFACEDATA* lpSD) const;
    // An ARGB colour as a pixel of the surface.
    uint32_t ColourPixel(const DDSURFACEDATA* lpSD, uint32_t argb) const;

    // The display opened last (it outlives the backend).
    cDisplay* m_pDisplay = nullptr;
    std::map<const DDSURFACEDATA*, sPixels> m_Surfaces;
    sPalEntry m_DisplayPalette[256] = {};
    int32_t m_nPresents = 0;
    int64_t m_MemoryPixels = int64_t{16} * 1024 * 1024;
    bool m_bOpen = false;
};
