#pragma once
// What the overlays of the play screen are built from, as commands ask for
// them: text objects (message windows and rising icons), effect objects and
// picture objects, with their kinds, positions and display modes, and the
// parameters of the screen colour change. Stage play builds, draws and
// times the overlays themselves (PlayObjects.h, ScreenTint.h).

#include <cstdint>
#include <string>

// Kinds, positions and display modes of text objects.
enum : int32_t { kTextPlaceholder = 0, kTextMessage = 1, kTextIcon = 2, kTextAccessory = 3 };
enum : int32_t {
    kTextAtCentre = 0, kTextAboveSelf = 1, kTextBelowSelf = 2, kTextOnSelf = 3, kTextAboveHero = 4,
    kTextBelowHero = 5, kTextOnHero = 6, kTextAtScreen = 7, kTextAtStage = 8,
};
enum : int32_t { kShowUntilKey = 0, kShowUntilEnd = 1, kShowTimed = 2 };
// Frames an item or accessory icon rises over the hero.
constexpr int32_t kTextIconFrames = 30;

// What a text object is built from.
struct sTextObjSetup {
    int32_t Kind = kTextMessage;
    std::string Text;
    int32_t IconKind = 0;
    int32_t IconNo = 0;
    int32_t IconFrame = 0;
    int32_t Position = kTextAtCentre;
    int32_t CellX = 0;
    int32_t CellY = 0;
    int32_t OffsetX = 0;
    int32_t OffsetY = 0;
    int32_t bKeepOnScreen = 0;
    int32_t DisplayMode = kShowUntilKey;
    int32_t Frames = 0;
    int32_t bCountWhenFrozen = 0;
    int32_t CharaId = 0;
    int32_t bNoZoom = 0;
    int32_t bSubstitute = 0;  // variable references in the text are replaced
};

// What an effect object is built from: an effect of the Effect table at a
// stage position with the size it is drawn at; a paused one advances even
// while the game holds.
struct sEffectSetup {
    int32_t EffectNo = 0;
    double X = 0.0;
    double Y = 0.0;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t bWait = 0;
};

// What a picture object is built from.
struct sPictureSetup {
    int32_t PictureNo = 0;
    double X = 0.0;
    double Y = 0.0;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t bFront = 0;
    int32_t Percent = 100;  // 表示倍率
    int32_t DisplayMode = kShowUntilKey;
    int32_t Frames = 0;
    int32_t bCountWhenFrozen = 0;
};

// The screen colour change's parameters in order: red, green, blue,
// strength (%), restore, time (1/10 s), flash, flash count.
constexpr int32_t kTintParamCount = 8;
