/*
 * Plays a stage holding one flow command for a fixed number of frames and decides from what was
 * recorded whether the command had its effect. PlayCommandStage drives it: it makes sure the
 * project is loaded, plays the bundled stage as a baseline, plays the command's stage, and hands
 * both records to the matching test in kChecks. Play takes a snapshot of the scene before the
 * first frame, then gathers every later difference into an sSeen as maxima and flags that stay
 * set. The project and the two baselines are static, so later calls reuse them and depend on the
 * first successful load. For a picture command a software display is attached as well, and its
 * frame is read after play has ended.
 */
#include "CommandsInGame.h"

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "data/vocabulary/FlowVocabulary.h"
#include "game/data/GameDataLoad.h"
#include "data/database/Database.h"
#include "data/project/SystemData.h"
#include "game/data/GameProject.h"
#include "game/data/PlayStage.h"
#include "game/engine/Draw.h"
#include "native/game/PlayFixture.h"
#include "native/game/engine/SoftwareDisplay.h"
#include "support/EngineBitmaps.h"
#include "support/TestFiles.h"

namespace {

// An effect has to show within this many frames to be seen, in the baseline and the command's
// stage alike.
constexpr int32_t kFrames = 150;

// The game's start-up loads, once per program.
cGameProject& TheGameProject()
{
    static cGameProject s_Project;
    return s_Project;
}

// The result is kept whether it is true or false, so a failed load is not tried again in the same
// program. The loads run in the order written, and the first failure skips the rest.
bool GameProjectLoaded()
{
    static const bool s_bLoaded = [] {
        sGameLoadConfig config;
        cGameProject& project = TheGameProject();
        return LoadGameDatabase(project, config) && LoadGameSystemData(project, config) &&
               LoadGameCommonPalette(project, config);
    }();
    return s_bLoaded;
}

// Fills both stages from one file, using the project's context and read options, so
// GameProjectLoaded must have succeeded before. Run is reached only when Prepare accepts the
// request, and Finish gives the final verdict.
bool LoadStage(const std::string& path, cStage& stage, cStage& settings)
{
    sPlayStageRequest request;
    request.Path = path;
    request.pStage = &stage;
    request.pSettings = &settings;
    request.pContext = &TheGameProject().m_Context;
    request.Options = TheGameProject().m_ReadOptions;
    cPlayStageLoader loader(request);
    if (!loader.Prepare()) {
        return false;
    }
    loader.Run();
    return loader.Finish() == ePlayStageLoad::Loaded;
}

// A picture shown while play waited, and what drawing the pictures put on
// a frame of the screen's size.
struct sPictureSeen {
    int32_t Number = -1;  // -1: no wait showed a picture
    int32_t Width = 0, Height = 0;
    int32_t Drawn = 0;    // pixels drawn
    int32_t Left = 0, Top = 0, Right = -1, Bottom = -1;  // the box they fill
};

// The game's host for the commands: the waits are recorded, not run. With
// a frame given, a picture's surface is loaded from its file and a wait
// draws the pictures onto the frame, as the wait loop draws the screen.
class cCommandHost : public cTestHost {
public:
    // The base class records each wait first, so the count of waits is right even when the picture
    // part returns early.
    void RunPauseWait(cPlayScene& scene) override
    {
        cTestHost::RunPauseWait(scene);
        // Number doubles as the latch: once it is 0 or more, later waits neither replace the
        // record nor draw again, so the frame holds just the pictures of that first wait.
        if (m_Picture.Number >= 0 || scene.m_Overlays.m_Pictures.empty()) {
            return;
        }
        const cPictureObj& shown = scene.m_Overlays.m_Pictures.back();
        m_Picture.Number = shown.m_PictureNo;
        m_Picture.Width = shown.m_Width;
        m_Picture.Height = shown.m_Height;
        if (m_pFrame) {
            scene.m_Overlays.DrawPictures(m_pFrame, 0, 1);
            scene.m_Overlays.DrawPictures(m_pFrame, 1, 1);
        }
    }

    // Null when no picture screen is attached; a picture's number and size are then still
    // recorded, but nothing is drawn.
    DDSURFACEDATA* m_pFrame = nullptr;
    sPictureSeen m_Picture;
};

// The frame, the pixel scan in Read and the centre test in kChecks all use this size and must
// agree on it.
constexpr int32_t kScreenWidth = 640;
constexpr int32_t kScreenHeight = 480;

// The software display the pictures are loaded and drawn on, its frame
// (black) and the picture lists of the play surfaces.
struct sPictureScreen {
    // bOpen is true only if both the display and the frame surface were made. The caller has to
    // test it before attaching the screen to a host.
    sPictureScreen() : Display(eDisplayRegime::DirectDraw32, 1, kScreenWidth, kScreenHeight)
    {
        bOpen = Display.IsOpen() && DDCreateSurface(Display, &Frame, kScreenWidth, kScreenHeight, sSurfaceOptions());
    }
    // The surfaces are released in the destructor's body because Display is still alive there; the
    // members are destroyed only after the body ends.
    ~sPictureScreen()
    {
        DDReleaseSurfaceList(Pictures);
        DDReleaseSurface(&Frame);
    }
    // The host receives plain pointers into this object, so the screen must outlive the host and
    // the scene built on it.
    void Attach(cCommandHost& host)
    {
        sPlaySurfaces& s = host.Surfaces();
        s.pPictures = &Pictures;
        s.pPictureDefs = &PictureDefs;
        s.pDisplay = &static_cast<cDisplay&>(Display);
        host.m_pFrame = &Frame;
    }
    // What was drawn on the frame; with MQ_SHOTS set the frame is saved
    // there as name.bmp to be looked at.
    void Read(sPictureSeen& seen, const std::string& name)
    {
        // If the frame can't be locked, Drawn stays 0 and the box stays empty, so the picture test
        // fails instead of passing on old values.
        DDSurfaceLock lock;
        if (!lock.Lock(&Frame, DDBitsPerPixel(Display))) {
            return;
        }
        const sPixelBuffer pixels = lock.Buffer();
        // Left and Top start past the far edges while Right and Bottom start at -1, so the first
        // drawn pixel sets all four. With nothing drawn the box stays inverted, 640 to -1 across.
        seen.Left = kScreenWidth;
        seen.Top = kScreenHeight;
        for (int32_t y = 0; y < kScreenHeight; ++y) {
            for (int32_t x = 0; x < kScreenWidth; ++x) {
                // The top byte is ignored. The frame starts black, so a black pixel of a picture
                // can't be told from an undrawn one and isn't counted.
                if (pixels.Get(x, y) & 0xFFFFFF) {
                    ++seen.Drawn;
                    seen.Left = std::min(seen.Left, x);
                    seen.Top = std::min(seen.Top, y);
                    seen.Right = std::max(seen.Right, x);
                    seen.Bottom = std::max(seen.Bottom, y);
                }
            }
        }
        const char* folder = std::getenv("MQ_SHOTS");
        if (folder && *folder) {
            WriteFileBytes(std::string(folder) + "\\" + name + ".bmp",
                           MakeBitmap24(kScreenWidth, kScreenHeight, [&](int32_t x, int32_t y) {
                               // The pixel is split as 0xRRGGBB: 0x123456 gives red 0x12, green
                               // 0x34 and blue 0x56.
                               const uint32_t c = pixels.Get(x, y);
                               return sBmpColour{static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
                                                 static_cast<uint8_t>(c)};
                           }));
        }
    }

    // Declared first so that it is built before the frame made on it and destroyed after the other
    // members.
    cSoftwareDisplay Display;
    DDSURFACEDATA Frame;
    DDSurfaceList Pictures;
    DDSurfaceDefList PictureDefs;
    bool bOpen = false;
};

// What play showed over the frames, of the command's subject (the
// character carrying it, or the hero for an item command) and of the stage.
struct sSeen {
    bool bSubject = false;        // there at the first frame
    bool bGone = false;           // left the stage or hidden later
    bool bWaited = false;         // its flow stayed in its first command
    double MaxMove = 0.0;         // dots from where it stood at the first frame
    double MaxRise = 0.0;
    bool bFacing = false;         // turned
    bool bGraphic = false;
    bool bAnimeSet = false;
    bool bOverlay = false;        // an animation ran over the base set
    bool bCharaEffect = false;
    bool bGravityHeld = false;
    bool bTarget = false;         // targets itself
    bool bStatus = false;         // HP, SP or a character variable changed
    bool bFlows = false;          // its flows were changed, stopped or given
    int32_t MaxShots = 0;
    int32_t MaxCharas = 0;
    int32_t MaxItems = 0;
    int32_t MaxTexts = 0;
    int32_t MaxEffects = 0;
    int32_t MaxPictures = 0;
    int32_t StartCharas = 0;
    int32_t StartItems = 0;
    bool bBlocks = false;         // a cell of the block grid changed
    bool bScreenEffect = false;
    bool bTint = false;
    bool bBackground = false;
    bool bVars = false;           // a stage or common variable changed
    bool bEnd = false;            // the stage was cleared
    size_t Sounds = 0;
    size_t Music = 0;
    size_t Waits = 0;
    bool bTextWaited = false;     // play waited with a message shown
    int32_t Closes = 0;           // times play asked the game to close
    sPictureSeen Picture;         // the first picture a wait showed
};

// The subject's values before the first frame, which SeeSubject compares against on each later
// frame.
struct sSubjectStart {
    double X = 0.0, Y = 0.0;
    int32_t Facing = 0, GraphicNo = 0, GraphicKind = 0, GraphicShift = 0, AnimeSet = 0, HP = 0, SP = 0;
    std::vector<int32_t> Vars;
    size_t Flows = 0;
};

// Play looks the subject up again after each frame instead of keeping the pointer, since the cast
// can change while it runs. A character that has vanished counts as not found, which Play records
// as gone; a hidden or dead one is still found and is flagged in SeeSubject.
cCharaBase* FindSubject(cPlayScene& scene, bool bHero)
{
    if (bHero) {
        return scene.m_Cast.HasHero() ? &scene.m_Cast.Hero() : nullptr;
    }
    for (cChara& chara : scene.m_Cast.m_Charas) {
        if (chara.m_Chara.m_CharaId == kCommandCharaId && !chara.m_bVanished) {
            return &chara;
        }
    }
    return nullptr;
}

sSubjectStart StartOf(const cCharaBase& who)
{
    sSubjectStart start;
    start.X = who.m_X;
    start.Y = who.m_Y;
    start.Facing = who.m_bFacing;
    start.GraphicNo = who.m_Chara.m_GraphicNo;
    start.GraphicKind = who.m_Chara.m_GraphicKind;
    start.GraphicShift = who.m_Chara.m_GraphicShift;
    start.AnimeSet = who.m_Chara.m_AnimeSet;
    start.HP = who.m_HP;
    start.SP = who.m_SP;
    start.Vars.assign(who.m_Vars.begin(), who.m_Vars.end());
    start.Flows = who.m_Flows.size();
    return start;
}

// Differences are merged with max and |=, so an effect that shows for a single frame and then
// reverts is still recorded at the end.
void SeeSubject(const cCharaBase& who, const sSubjectStart& start, sSeen& seen)
{
    // Straight-line distance from the start, not the path walked: 3 dots across and 4 down give 5.
    seen.MaxMove = std::max(seen.MaxMove, std::hypot(who.m_X - start.X, who.m_Y - start.Y));
    // Y grows downwards, so going from 300 to 280 is a rise of 20. A fall gives a negative value
    // and leaves the maximum alone.
    seen.MaxRise = std::max(seen.MaxRise, start.Y - who.m_Y);
    seen.bFacing |= who.m_bFacing != start.Facing;
    seen.bGraphic |= who.m_Chara.m_GraphicNo != start.GraphicNo || who.m_Chara.m_GraphicKind != start.GraphicKind ||
                     who.m_Chara.m_GraphicShift != start.GraphicShift;
    seen.bAnimeSet |= who.m_Chara.m_AnimeSet != start.AnimeSet;
    seen.bOverlay |= !who.m_Overlays.empty();
    seen.bCharaEffect |= who.m_Effect.IsRunning();
    seen.bGravityHeld |= who.m_bGravityHeld != 0;
    seen.bTarget |= who.m_pTarget == &who;
    seen.bStatus |= who.m_HP != start.HP || who.m_SP != start.SP ||
                    std::vector<int32_t>(who.m_Vars.begin(), who.m_Vars.end()) != start.Vars;
    // A different number of flows covers those added or already removed. The loops below catch
    // flows that are still in the list but stopped by ID, frozen or waiting to be deleted.
    seen.bFlows |= who.m_Flows.size() != start.Flows || who.m_bIdStopped != 0;
    for (uint8_t stopped : who.m_IdStopped) {
        seen.bFlows |= stopped != 0;
    }
    for (const cFlowRun& flow : who.m_Flows) {
        seen.bFlows |= flow.m_bFrozen != 0 || flow.m_bDeletePending != 0;
    }
    seen.bGone |= who.m_bVanished != 0 || who.m_bHidden != 0 || who.m_bDead != 0;
}

// Keeps only whether each cell holds a block, so a block that appears or disappears shows as a
// difference, while one replaced by another block does not.
std::vector<uint8_t> BlockCells(const cPlayScene& scene)
{
    std::vector<uint8_t> cells(static_cast<size_t>(scene.m_Field.m_Blocks.CellCount()));
    for (int32_t i = 0; i < scene.m_Field.m_Blocks.CellCount(); ++i) {
        cells[static_cast<size_t>(i)] = scene.m_Field.m_Blocks.At(i).HasBlock() ? 1 : 0;
    }
    return cells;
}

// Stage variables come first and common variables after them, so a single comparison of the result
// covers both sets.
std::vector<int32_t> Variables(cPlayScene& scene, cTestHost& host)
{
    std::vector<int32_t> vars(scene.m_Run.m_StageVars.begin(), scene.m_Run.m_StageVars.end());
    vars.insert(vars.end(), host.m_CommonVars.begin(), host.m_CommonVars.end());
    return vars;
}

// Despite its name, m_bShowAtStart is read here on each frame as the layer's current state, from
// the stage the scene is playing.
std::vector<int32_t> BackgroundsShown(cPlayScene& scene)
{
    std::vector<int32_t> shown;
    for (const cStageBack& layer : scene.m_Data.Stage().m_BackList) {
        shown.push_back(layer.m_bShowAtStart);
    }
    return shown;
}

// Plays the stage file; the subject is the hero for an item command. With
// a picture screen the pictures are loaded and drawn.
bool Play(const std::string& path, bool bHero, sSeen& seen, sPictureScreen* pScreen = nullptr)
{
    // Both stages are declared before the scene, which is given pointers to them, and so are
    // destroyed after it.
    cStage stage;
    cStage settings;
    if (!LoadStage(path, stage, settings)) {
        return false;
    }
    // The play scene as the game's shell sets it up (the effect runs made
    // from the database on first use).
    cProjectContextScope context(TheGameProject().m_Context);
    cCommandHost host;
    // Attached before the scene is built on the host, so the surfaces are in place when the stage
    // is set and a picture is first loaded.
    if (pScreen) {
        pScreen->Attach(host);
    }
    cPlayScene scene(host);
    // The stage, its settings and the project data are all handed over before SetStage, and the
    // state is set to running only after it.
    scene.m_Data.UseStage(&stage);
    scene.SetStageAsRead(&settings);
    scene.m_Data.m_Project = {&Database(), &SystemData, &TheGameProject().m_CommonPalette};
    scene.SetStage(0, 1);
    scene.m_State = kPlayRunning;

    // The snapshots are taken after SetStage and before the first Frame, so what the set-up itself
    // changes is not counted as an effect.
    const std::vector<uint8_t> blocks = BlockCells(scene);
    const std::vector<int32_t> vars = Variables(scene, host);
    const std::vector<int32_t> backs = BackgroundsShown(scene);
    seen.StartCharas = static_cast<int32_t>(scene.m_Cast.m_Charas.size());
    seen.StartItems = static_cast<int32_t>(scene.m_Cast.m_Items.size());
    cCharaBase* pSubject = FindSubject(scene, bHero);
    seen.bSubject = pSubject != nullptr;
    // Without a subject the start values are all zero, and bSubject stays false for the rest of
    // the play.
    const sSubjectStart start = pSubject ? StartOf(*pSubject) : sSubjectStart();
    for (int32_t frame = 0; frame < kFrames; ++frame) {
        // Set again on each pass because a command may have moved play into another state, and no
        // shell is here to bring it back.
        scene.m_State = kPlayRunning;  // the wait loops are the game shell's
        scene.Frame();
        pSubject = FindSubject(scene, bHero);
        if (pSubject) {
            SeeSubject(*pSubject, start, seen);
            // Looked at once, on the second frame: a command that ends at once is done by then,
            // while one that holds its flow is not. Only the first command of the first flow is
            // examined, so the tested command has to stand there.
            if (frame == 1 && !pSubject->m_Flows.empty()) {
                const cFlowRun& flow = pSubject->m_Flows.At(0);
                seen.bWaited = flow.m_bRunning && !flow.m_Cmds.empty() && !flow.m_Cmds.At(0).m_bDone;
            }
        } else if (seen.bSubject) {
            // Counted as gone only if it was there at the start; a subject that never existed must
            // not look like one that left.
            seen.bGone = true;
        }
        seen.MaxShots = std::max(seen.MaxShots, static_cast<int32_t>(scene.m_Cast.m_Shots.size()));
        seen.MaxCharas = std::max(seen.MaxCharas, static_cast<int32_t>(scene.m_Cast.m_Charas.size()));
        seen.MaxItems = std::max(seen.MaxItems, static_cast<int32_t>(scene.m_Cast.m_Items.size()));
        seen.MaxTexts = std::max(seen.MaxTexts, static_cast<int32_t>(scene.m_Overlays.m_Texts.size()));
        seen.MaxEffects = std::max(seen.MaxEffects, static_cast<int32_t>(scene.m_Overlays.m_Effects.size()));
        seen.MaxPictures = std::max(seen.MaxPictures, static_cast<int32_t>(scene.m_Overlays.m_Pictures.size()));
        seen.bBlocks |= BlockCells(scene) != blocks;
        seen.bScreenEffect |= scene.m_Screen.m_ScreenEffect.IsRunning();
        seen.bTint |= scene.m_Screen.m_Tint.bSet != 0;
        seen.bBackground |= BackgroundsShown(scene) != backs;
        seen.bVars |= Variables(scene, host) != vars;
        // The state is read here, before the next pass sets it back to running; a stage end would
        // otherwise be lost.
        seen.bEnd |= scene.m_Run.m_Requests.EndRequest == 1 || scene.m_State == kPlayStageEnd;
    }
    seen.Sounds = host.m_Sounds.size();
    seen.Music = host.m_Music.size();
    seen.Waits = host.m_Waits.size();
    for (const cTestHost::sWait& wait : host.m_Waits) {
        seen.bTextWaited |= wait.TextKind == kTextMessage;
    }
    seen.Closes = host.m_Closes;
    seen.Picture = host.m_Picture;
    // The text surfaces and pictures are dropped while the host and the attached surface lists
    // still exist. The pixels already drawn stay on the frame, where Read finds them afterwards.
    scene.m_Overlays.ClearTextSurfaces();
    scene.m_Overlays.ClearPictures();
    return true;
}

using Check = std::function<bool(const sSeen& seen, const sSeen& base)>;

// What begins the report text, and Seen judges a play against the baseline. Seen is empty in row
// 0, which must not be called.
struct sKindCheck {
    const char* What;
    Check Seen;
};

// More than 2 dots are needed, so a small settling of the subject is not taken for movement.
bool Moved(const sSeen& s, const sSeen&) { return s.MaxMove > 2.0; }
// Compared with the baseline because the bundled stage may have shots of its own; just as many as
// before proves nothing.
bool MoreShots(const sSeen& s, const sSeen& base) { return s.MaxShots > base.MaxShots; }

// What each flow command kind changes where the game shows it; item kinds 2
// and up are the flow kinds 17 and up.
const sKindCheck kChecks[kCharaCommandCount] = {
    {"", nullptr},
    {"its flow waits in the command", [](const sSeen& s, const sSeen&) { return s.bWaited; }},
    {"it moves", Moved},
    {"it moves", Moved},
    {"it moves", Moved},
    {"it moves", Moved},
    {"it moves", Moved},
    {"on the screen it stays, in the command", [](const sSeen& s, const sSeen&) { return s.bWaited && s.MaxMove < 2.0; }},
    {"its movement is held", [](const sSeen& s, const sSeen&) { return s.bGravityHeld; }},
    {"it turns", [](const sSeen& s, const sSeen&) { return s.bFacing; }},
    {"it rises", [](const sSeen& s, const sSeen&) { return s.MaxRise > 2.0; }},
    {"a shot flies", MoreShots},
    {"a sword is swung", MoreShots},
    {"a block cell changes", [](const sSeen& s, const sSeen&) { return s.bBlocks; }},
    {"a character appears", [](const sSeen& s, const sSeen&) { return s.MaxCharas > s.StartCharas; }},
    {"an item appears", [](const sSeen& s, const sSeen&) { return s.MaxItems > s.StartItems; }},
    {"its flows are operated on", [](const sSeen& s, const sSeen&) { return s.bFlows; }},
    {"the stage is cleared", [](const sSeen& s, const sSeen&) { return s.bEnd; }},
    {"play waits", [](const sSeen& s, const sSeen& base) { return s.Waits > base.Waits; }},
    {"play waits on a message shown", [](const sSeen& s, const sSeen&) { return s.bTextWaited; }},
    {"it is moved", Moved},
    {"it takes itself as its target", [](const sSeen& s, const sSeen&) { return s.bTarget; }},
    {"a status changes", [](const sSeen& s, const sSeen&) { return s.bStatus || s.bVars; }},
    {"its state changes", [](const sSeen& s, const sSeen&) { return s.bGone; }},
    {"the item's effect (the goal flag's) clears the stage", [](const sSeen& s, const sSeen&) { return s.bEnd; }},
    {"its graphic changes", [](const sSeen& s, const sSeen&) { return s.bGraphic; }},
    {"its animation set changes", [](const sSeen& s, const sSeen&) { return s.bAnimeSet; }},
    {"an animation runs", [](const sSeen& s, const sSeen&) { return s.bOverlay; }},
    {"an effect is shown", [](const sSeen& s, const sSeen& base) { return s.MaxEffects > base.MaxEffects; }},
    {"a character effect runs", [](const sSeen& s, const sSeen&) { return s.bCharaEffect; }},
    {"a screen effect runs", [](const sSeen& s, const sSeen&) { return s.bScreenEffect; }},
    {"a picture is shown at the screen's centre while play waits, its pixels drawn in its box",
     [](const sSeen& s, const sSeen&) {
         // Halves are cut to whole dots. A 100 by 80 picture must lie at left 320 - 50 = 270 and
         // top 240 - 40 = 200, ending at right 369 and bottom 279.
         const sPictureSeen& p = s.Picture;
         const int32_t left = kScreenWidth / 2 - p.Width / 2;
         const int32_t top = kScreenHeight / 2 - p.Height / 2;
         // More than half of the picture's area has to be drawn, over 4000 pixels for 100 by 80.
         // The box must also match exactly, so each edge of the picture needs at least one pixel
         // that isn't black.
         return p.Number > 0 && p.Width > 0 && p.Height > 0 && p.Drawn > p.Width * p.Height / 2 &&
                p.Left == left && p.Top == top && p.Right == left + p.Width - 1 && p.Bottom == top + p.Height - 1;
     }},
    {"the screen is tinted", [](const sSeen& s, const sSeen&) { return s.bTint; }},
    {"a background layer is shown or hidden", [](const sSeen& s, const sSeen&) { return s.bBackground; }},
    {"a sound is played", [](const sSeen& s, const sSeen& base) { return s.Sounds > base.Sounds; }},
    {"music is asked for", [](const sSeen& s, const sSeen& base) { return s.Music > base.Music; }},
    {"a variable is set", [](const sSeen& s, const sSeen&) { return s.bVars; }},
};

// Puts the whole record on one line, so that a failed test shows what did happen and not just what
// was missing. The arguments must keep the order and types of the format, %zu for the size_t
// counts included.
std::string Describe(const sSeen& s)
{
    // snprintf cuts a longer text to fit and still ends it with a null.
    char text[1024];
    std::snprintf(text, sizeof text,
                  "subject %d gone %d waited %d move %.1f rise %.1f facing %d graphic %d animeset %d overlay %d "
                  "charaeffect %d held %d target %d status %d flows %d shots %d charas %d/%d items %d/%d texts %d "
                  "effects %d pictures %d blocks %d screeneffect %d tint %d back %d vars %d end %d sounds %zu "
                  "music %zu waits %zu textwait %d closes %d picture %d %dx%d drawn %d in (%d,%d)-(%d,%d)",
                  s.bSubject, s.bGone, s.bWaited, s.MaxMove, s.MaxRise, s.bFacing, s.bGraphic, s.bAnimeSet,
                  s.bOverlay, s.bCharaEffect, s.bGravityHeld, s.bTarget, s.bStatus, s.bFlows, s.MaxShots,
                  s.StartCharas, s.MaxCharas, s.StartItems, s.MaxItems, s.MaxTexts, s.MaxEffects, s.MaxPictures,
                  s.bBlocks, s.bScreenEffect, s.bTint, s.bBackground, s.bVars, s.bEnd, s.Sounds, s.Music, s.Waits,
                  s.bTextWaited, s.Closes, s.Picture.Number, s.Picture.Width, s.Picture.Height, s.Picture.Drawn,
                  s.Picture.Left, s.Picture.Top, s.Picture.Right, s.Picture.Bottom);
    return text;
}

}  // namespace

// The kind is padded to two digits: table 0 and kind 5 give data\stg4\Command0_05.stg4_533,
// relative to the current folder. Whoever saves the stage has to use the same name.
std::string CommandStagePath(int32_t table, int32_t kind)
{
    char name[64];
    std::snprintf(name, sizeof name, "data\\stg4\\Command%d_%02d.stg4_533", table, kind);
    return name;
}

// A failure on the way returns early with bLoaded false and the reason in What. For table 0 the
// kind must be at least 1, as row 0 of kChecks has no test.
sCommandPlayed PlayCommandStage(const std::string& base, int32_t table, int32_t kind)
{
    sCommandPlayed played;
    // Table 0 is carried by the character with kCommandCharaId; any other table is an item
    // command, watched on the hero.
    const bool bHero = table != 0;
    // The bundled stage as it was, played once for each kind of subject.
    static sSeen s_Base[2];
    // There is one baseline for a character and one for the hero, because the subject's own record
    // differs. Once one is filled, base is not played again for that subject, so calls must keep
    // passing the same bundled stage.
    static bool s_bBase[2] = {false, false};
    sSeen& baseSeen = s_Base[bHero ? 1 : 0];
    bool& bBase = s_bBase[bHero ? 1 : 0];
    // The flag is set only by a play that succeeded, so a base stage that could not be read is
    // tried again on the next call.
    if (GameProjectLoaded() && !bBase) {
        bBase = Play(base, bHero, baseSeen);
    }
    // The picture command's picture is loaded from its file and drawn.
    const bool bPicture = (table == 0 && kind == kCmdPicture) || (table != 0 && kind + kItemToCharaKind == kCmdPicture);
    std::unique_ptr<sPictureScreen> pScreen;
    if (bPicture) {
        pScreen = std::make_unique<sPictureScreen>();
        if (!pScreen->bOpen) {
            played.What = "no picture screen";
            return played;
        }
    }
    sSeen seen;
    // A missing baseline, including one missing because the project did not load, stops here
    // before the command's stage is played.
    if (!bBase || !Play(CommandStagePath(table, kind), bHero, seen, pScreen.get())) {
        played.What = "not loaded";
        return played;
    }
    played.bLoaded = true;
    if (pScreen) {
        // Must come after Play, which draws on the frame, and before the test below, which needs
        // the drawn count and box. Up to now seen.Picture holds only the number and size that the
        // host recorded.
        pScreen->Read(seen.Picture, "picture_command_" + std::to_string(table));
        played.PictureNo = seen.Picture.Number;
        played.PictureWidth = seen.Picture.Width;
        played.PictureHeight = seen.Picture.Height;
    }
    if (table == 0 || kind >= 2) {
        // Item kinds are shifted onto the character rows: item kind 2 becomes 17, the row for a
        // cleared stage.
        const sKindCheck& check = kChecks[table == 0 ? kind : kind + kItemToCharaKind];
        // The subject must have been there at the first frame; otherwise a change elsewhere in the
        // stage could pass for the command's effect.
        played.bSeen = seen.bSubject && check.Seen(seen, baseSeen);
        played.What = std::string(check.What) + ": " + Describe(seen) + " | base: " + Describe(baseSeen);
    } else {
        // Item kinds below 2 have no matching row in kChecks and are judged by the change to the
        // hero's flows alone.
        played.bSeen = seen.bFlows;
        played.What = "the hero's flows are deleted: " + Describe(seen);
    }
    return played;
}
