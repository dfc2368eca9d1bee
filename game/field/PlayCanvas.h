#pragma once
// The drawing the play scene's own states do (banners, menus, fades), in
// terms of the game's surface table: surfaces are named by their row (51
// Word.bmp, 49 Accessory.bmp). The game maps it onto its drawing
// interface; tests record it.

#include <cstdint>

enum : int32_t { kSurfaceBlock = 2, kSurfaceMark = 43, kSurfaceAccessory = 49, kSurfaceWord = 51, kSurfaceSightMask = 65 };

class cPlayCanvas {
public:
    virtual ~cPlayCanvas() = default;
    // A colour-keyed copy from a surface onto the back buffer.
    virtual void Blit(int32_t /*x*/, int32_t /*y*/, int32_t /*w*/, int32_t /*h*/, int32_t /*surface*/,
                      int32_t /*sx*/, int32_t /*sy*/) {}
    // The same in strips of the given size shifted alternately by +offset
    // and -offset (direction 0: horizontal strips).
    virtual void BlitSplit(int32_t /*x*/, int32_t /*y*/, int32_t /*w*/, int32_t /*h*/, int32_t /*strip*/,
                           int32_t /*offset*/, int32_t /*surface*/, int32_t /*sx*/, int32_t /*sy*/,
                           int32_t /*direction*/) {}
    virtual void FillRect(int32_t /*x*/, int32_t /*y*/, int32_t /*w*/, int32_t /*h*/, int32_t /*colour*/) {}
    // A rectangle's outline one dot thick.
    virtual void DrawFrame(int32_t /*x*/, int32_t /*y*/, int32_t /*w*/, int32_t /*h*/, int32_t /*colour*/) {}
    // A number in digits of the given size taken from a strip of a surface.
    virtual void DrawNumber(int32_t /*x*/, int32_t /*y*/, int32_t /*digitW*/, int32_t /*digitH*/,
                            int32_t /*surface*/, int32_t /*sx*/, int32_t /*sy*/, int32_t /*minDigits*/,
                            int32_t /*value*/) {}
    // Lines of the system messages from first on, with a cursor column.
    virtual void DrawSystemMessage(int32_t /*x*/, int32_t /*y*/, int32_t /*first*/, int32_t /*count*/,
                                   int32_t /*bCursor*/) {}
    // A system message line in the 16-dot font centred on x.
    virtual void DrawCentredMessage(int32_t /*cx*/, int32_t /*y*/, int32_t /*message*/) {}
    // Left edge that centres lines of the system messages on cx.
    virtual int32_t CenterTextX(int32_t cx, int32_t /*first*/, int32_t /*count*/, int32_t /*bCursor*/) { return cx; }
    // A 32 x 32 graphic of a picture sheet (0 block, 1 character, 2 item, 3
    // shot, 4 dedicated bitmap) with its frame, colour-keyed.
    virtual void DrawGraphic(int32_t /*x*/, int32_t /*y*/, int32_t /*kind*/, int32_t /*number*/,
                             int32_t /*frame*/) {}
    // The same graphic at half size (16 x 16).
    virtual void DrawGraphicHalf(int32_t /*x*/, int32_t /*y*/, int32_t /*kind*/, int32_t /*number*/,
                                 int32_t /*frame*/) {}
    // One step of the fade from or to black; true on the step that ends it.
    virtual bool FadeIn() { return true; }
    virtual bool FadeOut() { return true; }
};
