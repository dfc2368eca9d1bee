#pragma once
// The plain types of the game's drawing interface: blit flags, texture
// stage operations, creation options, the display facts every backend
// publishes and the quad that the Direct3D effects draw. Nothing here knows
// a platform; the Windows backend ties the numbers to its own constants.

#include <cstdint>

#include "game/engine/PixelFormat.h"

struct DDSURFACEDATA;
struct DDSURFACEDEF;

// Blit flags: every pixel, or the transparent colour left out.
constexpr int32_t kBltAll = 0;
constexpr int32_t kBltKeyed = 1;

// A rectangle of a surface: its top-left corner and size.
struct sDrawRect {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t W = 0;
    int32_t H = 0;
};

// The rectangles of a copy: the source rectangle lands on the destination
// rectangle, scaled where the sizes differ; a negative source width mirrors
// the picture left to right. A plain copy has one size on both sides.
struct sBltRects {
    sDrawRect Dest;
    sDrawRect Src;
};

// A copy between two surfaces, with the blit flags.
struct sBltCopy {
    DDSURFACEDATA* lpDest = nullptr;
    DDSURFACEDATA* lpSrc = nullptr;
    sBltRects Rects;
    int32_t Flags = kBltAll;
};

// Texture stage operations and arguments, numbered as Direct3D 9 numbers
// them.
enum class eTextureOp : uint32_t {
    SelectArg1 = 2,
    SelectArg2 = 3,
    Modulate = 4,
    Add = 7,
    Subtract = 10,
    BlendFactorAlpha = 14,
};
enum class eTextureArg : uint32_t {
    Diffuse = 0,
    Texture = 2,
    TFactor = 3,
};

// The colour and colour operation of DDBltEx and DDBltStretchEx.
struct sBltColorPair {
    uint32_t Color = 0xFFFFFFFF;  // ARGB
    eTextureOp ColorOp = eTextureOp::Modulate;
};

// Options of an empty surface (the Direct3D ones are ignored by DirectDraw,
// except the DirectDraw system-memory choice, which both keep).
struct sSurfaceOptions {
    int32_t bColorKey = 0;  // 1: draw with the transparent colour left out
    int32_t bDDSystemMemory = 0;  // DirectDraw: 1 system memory, 0 video memory with fallback
    int32_t bD3DSystemMemory = 0;  // Direct3D: the texture lives in system memory
    int32_t bRecordOnly = 0;  // Direct3D: only the size is recorded
    int32_t bRestore = 0;  // Direct3D: re-create the textures of a record after a reset
};

// Options of a picture loaded from a bitmap file.
struct sPictureOptions : sSurfaceOptions {
    int32_t BitsPerPixel = 0;  // the display's
    int32_t bIndexMap = 0;  // DirectDraw direct colour: keep each pixel's palette number
    int32_t MirrorCellWidth = 0;  // cells mirrored at load time; 0 for none
    int32_t MirrorCellHeight = 0;
};

// Opening a display: the size, depth and window mode, and the numbered
// surfaces with their definitions that DDLoadSurfaceSet and device recovery
// work on.
struct sDisplayConfig {
    int32_t bDirect3D = 0;
    int32_t nWidth = 640;
    int32_t nHeight = 480;
    int32_t nBitsPerPixel = 32;
    int32_t bVSync = 0;
    int32_t nWindowMode = 1;  // 0 full screen, 1 windowed
    int32_t nBackBufferChoice = 1;  // DirectDraw full screen: 1 one back buffer, else two
    int32_t nRefreshRate = 60;
    int32_t bUseRefreshRate = 0;
    DDSURFACEDATA* lpSurfaces = nullptr;
    DDSURFACEDEF* lpDefs = nullptr;
    int32_t nSurfaceCount = 0;
};

// What every function of the interface may ask of the open display. The
// backend that opened it writes it; nothing else does.
struct sDisplayInfo {
    int32_t bOpen = 0;
    int32_t bDirect3D = 0;  // the Direct3D device exists: the mode test
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    int32_t nBitsPerPixel = 0;
    int32_t nBytesPerPixel = 0;
    int32_t nWindowMode = 0;
    // The transparent colour as a pixel of the display format (DirectDraw
    // colour keys and conversions, the software blitters).
    uint32_t TransparentPixel = 0;
    // Direct3D: the value of a transparent texel and the transparent colour
    // as the back buffer shows it.
    uint32_t TexTransparent32 = 0;
    uint32_t BackTransparent32 = 0;
    uint16_t TexTransparent16 = 0;
    uint16_t BackTransparent16 = 0;
    // Direct3D blit state: the diffuse colour of every copy and the stage
    // operations that use it.
    uint32_t BltColor = 0xFFFFFFFF;
    eTextureOp BltColorOp = eTextureOp::Modulate;
    eTextureOp BltAlphaOp = eTextureOp::SelectArg1;
    // Direct3D: drawing aimed at the back buffer goes to the virtual one.
    int32_t bVirBackBuffer = 0;
    // Every texture and DirectDraw surface; the full-screen 16-bit Direct3D
    // back buffer alone has the display format.
    sPixelFormat SurfaceFormat;
    sPixelFormat DisplayFormat;
    int32_t nFontCounter = 0;
    DDSURFACEDATA* lpSurfaces = nullptr;
    DDSURFACEDEF* lpDefs = nullptr;
    int32_t nSurfaceCount = 0;
};

// A textured or plain quad of the Direct3D effects, in the order top-left,
// bottom-left, top-right, bottom-right, drawn as a strip of two triangles.
struct sQuadCorner {
    float X = 0;
    float Y = 0;
    float U = 0;
    float V = 0;
};
struct sQuad {
    sQuadCorner Corner[4];
    uint32_t Diffuse = 0xFFFFFFFF;
    eTextureOp ColorOp = eTextureOp::Modulate;
    eTextureArg ColorArg1 = eTextureArg::Texture;
    eTextureArg ColorArg2 = eTextureArg::Diffuse;
    eTextureOp AlphaOp = eTextureOp::SelectArg1;
    eTextureArg AlphaArg1 = eTextureArg::Texture;
    eTextureArg AlphaArg2 = eTextureArg::Diffuse;
    int32_t bTextureFactor = 0;
    uint32_t TextureFactor = 0;
    int32_t bReplace = 0;  // the quad's colour, alpha included, replaces the target's (no blending)
};

// What became of a quad.
enum class eQuadResult {
    Drawn,
    Skipped,  // nothing drawn (no vertex buffer to fill, or no device that draws quads)
    TargetFailed,  // the scene or the render target could not be set
};

struct sTextSize {
    int32_t Width = 0;
    int32_t Height = 0;
};

// A backend's font object (a D3DX font and sprite, a GDI font); each
// backend derives its own.
struct DDFONTDATA {
    virtual ~DDFONTDATA() = default;
};
