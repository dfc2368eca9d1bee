#pragma once
// The drawing the play scene's own states do (banners, menus, fades), in
// terms of the game's surface table: surfaces are named by their row (51
// Word.bmp, 49 Accessory.bmp). The game maps it onto its drawing
// interface; tests record it.

#include <cstdint>

enum : int32_t { kSurfaceBlock = 2, kSurfaceMark = 43, kSurfaceAccessory = 49, kSurfaceWord = 51, kSurfaceSightMask = 65 };

// A rectangle of a surface of the table: its row, the rectangle's top-left
// on it and its size.
struct sSurfaceCell {
    int32_t Surface = 0;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t W = 0;
    int32_t H = 0;
};

// How a split copy is cut: strips of the given size shifted alternately by
// +offset and -offset, horizontal strips or vertical ones.
struct sSplit {
    int32_t Strip = 0;
    int32_t Offset = 0;
    bool bVertical = false;
};

class cPlayCanvas {
public:
    virtual ~cPlayCanvas() = default;
    // A colour-keyed copy of a cell onto the back buffer at (x, y).
    virtual void Blit(int32_t /*x*/, int32_t /*y*/, const sSurfaceCell& /*cell*/) {}
    // The same cut into strips.
    virtual void BlitSplit(int32_t /*x*/, int32_t /*y*/, const sSurfaceCell& /*cell*/, const sSplit& /*split*/) {}
    virtual void FillRect(int32_t /*x*/, int32_t /*y*/, int32_t /*w*/, int32_t /*h*/, int32_t /*colour*/) {}
    // A rectangle's outline one dot thick.
    virtual void DrawFrame(int32_t /*x*/, int32_t /*y*/, int32_t /*w*/, int32_t /*h*/, int32_t /*colour*/) {}
    // A number in digits of the digit cell's size, taken from the strip of
    // ten that starts at the cell, at least minDigits of them.
    virtual void DrawNumber(int32_t /*x*/, int32_t /*y*/, const sSurfaceCell& /*digit*/, int32_t /*minDigits*/,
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
