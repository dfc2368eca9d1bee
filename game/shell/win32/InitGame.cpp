// The game's start-up between window creation and the game thread, and the
// release of what it acquired.

#include "game/shell/win32/InitGame.h"

#include <windows.h>
#include <mmsystem.h>

#include <cstdlib>
#include <cstring>

#include "data/files/ProjectPaths.h"
#include "data/files/win32/Win32DataPrompt.h"
#include "framework/Log.h"
#include "framework/MessageBoxes.h"
#include "framework/win32/SystemInfo.h"
#include "framework/win32/Win32Platform.h"
#include "framework/win32/WideText.h"
#include "game/data/GameDataLoad.h"
#include "data/database/Database.h"
#include "data/project/SystemData.h"
#include "game/data/GameSurfaces.h"
#include "game/data/GameProject.h"
#include "game/engine/win32/D3dxLibrary.h"
#include "game/engine/win32/DDInterface.h"
#include "game/engine/win32/GfxMessages.h"
#include "game/shell/ColourAnimation.h"
#include "game/shell/DisplayMode.h"
#include "game/shell/GameFonts.h"
#include "game/shell/GameParts.h"
#include "game/shell/GameReplays.h"
#include "game/shell/SceneManager.h"
#include "game/shell/ShellState.h"
#include "game/shell/StartFile.h"
#include "game/shell/win32/FontWarmUp.h"
#include "game/shell/win32/GameProgram.h"
#include "game/shell/win32/GameSounds.h"
#include "game/shell/win32/GameWindow.h"
#include "game/shell/win32/StartupDialog.h"

namespace {

constexpr int32_t kDebugSurface = 1;
// The replay mode and the title item that plays a replay.
constexpr int32_t kReplayMode = 3;
constexpr int32_t kReplayTitleItem = 4;

const char* const kTextureFailMessage =
    "テクスチャの作成に失敗しました！\nビデオカードの性能が十分ではないかもしれません。\n"
    "System.iniファイルで「Direct3D=0」に変更してDirect3Dを無効にすれば改善される可能性があります。";

const char* const kDisplayFailMessage = "画面の初期化に失敗しました！";
// A full screen that could not be opened (a display that cannot switch to
// the game's mode, among others): a window needs no switch.
const char* const kFullScreenFailMessage =
    "画面の初期化に失敗しました！\n"
    "System.iniファイルで「WindowMode=1」に変更してウインドウモードにすれば改善される可能性があります。";

// A start-up step that failed: the player is told, and the report log
// keeps it.
bool TellStartFailure(const char* message)
{
    ReportLogText(message);
    ErrorBox(message);
    return false;
}

// A start-up step that failed with only a line for the error log.
bool FailStart(const char* trace, const char* message)
{
    ErrorLog(trace);
    return TellStartFailure(message);
}

const char* PaletteFile(cGameProgram& program)
{
    return program.Session().m_Surfaces.m_SurfaceDefs[0].szFileName;
}

int32_t DesktopBpp(HWND hWnd)
{
    HDC hdc = GetDC(hWnd);
    const int32_t bpp = hdc ? GetDeviceCaps(hdc, BITSPIXEL) : 0;
    if (hdc) {
        ReleaseDC(hWnd, hdc);
    }
    return bpp;
}

int32_t MonitorFrequency()
{
    DEVMODEW mode = {};
    mode.dmSize = sizeof mode;
    if (!EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode)) {
        return 0;
    }
    return static_cast<int32_t>(mode.dmDisplayFrequency);
}

bool LoadProjectData(cGameProject& project, cDataPrompt& prompt, bool bTestPlay)
{
    if (!PrepareGameFolders(prompt)) {
        return false;
    }
    sGameLoadConfig config;
    config.pPrompt = &prompt;
    config.bStartedByEditor = bTestPlay;
    return LoadGameDatabase(project, config) && LoadGameSystemData(project, config);
}

// System.ini, then the start-up dialog when it asks for one. False when the
// player cancelled the dialog.
bool ReadDisplaySettings(cGameProgram& program)
{
    sShellState& state = program.Shell();
    const IniKeyList& keys = SystemData.m_cgIniKeys;
    SetIniDefaults(state.Ini, keys);
    if (!ReadSystemIni("System.ini", state.Ini, keys)) {
        LogAndBox("System.ini の読み込みに失敗しました！");
        SetIniDefaults(state.Ini, keys);
    }
    state.StartFile = state.Ini.FreeStage;
    if (state.Ini.Direct3D >= 2) {
        state.Boot.LoadFrom(ProjectPaths[kPathBoot]);
        if (!state.Boot.m_bSkipDialog && !RunStartupDialog(&program.MainWnd(), state.Boot, SystemData.m_strTitle.c_str())) {
            return false;
        }
        state.Ini.Direct3D = state.Boot.m_bUseDirect3D == 1 ? 1 : 0;
    }
    // Direct3D without its helper library: the player is told, and the game
    // starts as with the start-up dialog's other choice.
    if (state.Ini.Direct3D != 0 && !D3dx()) {
        LogAndBox("%s", kNoD3dxMessage);
        state.Ini.Direct3D = 0;
    }
    return true;
}

void TakeCommandLineFile(sShellState& state, const std::string& commandLine)
{
    if (TakeCommandLine(commandLine, state.StartFile) == eCommandLine::TooLong) {
        const std::string message = CommandLineTooLongMessage(commandLine);
        LogBoth("%s", message.c_str());
        ErrorBox(message);
    }
}

void ShowMainWindow(HWND hWnd, bool bWindowed, bool bDirect3D, int nCmdShow)
{
    ShowWindow(hWnd, bWindowed || bDirect3D ? nCmdShow : SW_SHOWMAXIMIZED);
}

// The display mode from System.ini and the desktop; false (after its
// message) when the mode is not allowed.
bool ChooseMode(cGameProgram& program, HWND hWnd, int nCmdShow, sDisplayConfig& config)
{
    sShellState& state = program.Shell();
    sDisplayRequest request;
    request.bDirect3D = state.Ini.Direct3D != 0 ? 1 : 0;
    request.WindowMode = state.Ini.WindowMode;
    request.Bpp = state.Ini.Bpp;
    request.VSync = state.Ini.VSync;
    request.BitmapDepth = SystemData.m_nBitmapDepth;
    request.DesktopBpp = DesktopBpp(hWnd);
    request.bVistaOrLater = IsWindowsAtLeast(6, 0);
    const sDisplayMode mode = ChooseDisplayMode(request);
    if (mode.Check != eDisplayCheck::Ok) {
        return TellStartFailure(DisplayCheckMessage(mode.Check));
    }
    state.bWindowed = mode.bWindowed;
    config.bDirect3D = request.bDirect3D;
    config.nWidth = kGameWidth;
    config.nHeight = kGameHeight;
    config.nBitsPerPixel = mode.Bpp;
    config.bVSync = mode.VSync != 0 ? 1 : 0;
    config.nWindowMode = mode.bWindowed;
    config.nBackBufferChoice = 1;
    config.nRefreshRate = kDefaultFrameRate;
    config.bUseRefreshRate = config.bVSync;
    config.lpSurfaces = program.Session().m_Surfaces.m_Surfaces;
    config.lpDefs = program.Session().m_Surfaces.m_SurfaceDefs;
    config.nSurfaceCount = kSurfaceCount;
    ShowMainWindow(hWnd, mode.bWindowed, config.bDirect3D != 0, nCmdShow);
    return true;
}

// The display opened, or closed again after a failed open: a full screen
// that could not be set up holds the screen and takes the program's boxes
// until it is released, and a box it cannot show is never seen.
bool TryOpenDisplay(cDisplay& display, HWND hWnd, const sDisplayConfig& config)
{
    if (DDInit(display, hWnd, config)) {
        return true;
    }
    DDUnInit(display);
    return false;
}

// Direct3D first when asked for, DirectDraw when that fails.
bool OpenDisplay(cGameProgram& program, HWND hWnd, int nCmdShow, sDisplayConfig& config)
{
    const sShellState& state = program.Shell();
    cDisplay& display = program.Session().m_Display;
    if (TryOpenDisplay(display, hWnd, config)) {
        return true;
    }
    if (!config.bDirect3D) {
        return false;
    }
    config.bDirect3D = 0;
    ShowMainWindow(hWnd, state.bWindowed != 0, false, nCmdShow);
    return TryOpenDisplay(display, hWnd, config);
}

bool SetPaletteAndKey(cGameProgram& program)
{
    cDisplay& display = program.Session().m_Display;
    const char* paletteFile = PaletteFile(program);
    if (!DDLoadPaletteFromFile(display, DDSrcPalette(display), paletteFile)) {
        return FailStart("DDLoadPaletteFromFile失敗", "パレットの読み込みに失敗しました！");
    }
    std::memcpy(DDWorkPalette(display), DDSrcPalette(display), sizeof(sPalEntry) * 256);
    const bool bKeyGiven = SystemData.m_nBitmapDepth == 1;
    const int32_t bpp = DDBitsPerPixel(display);
    if (!bKeyGiven || bpp == 16) {
        if (!DDSetTransmitFromFile(display, paletteFile)) {
            return FailStart("DDSetTransmit失敗", "透過色の設定に失敗しました！");
        }
        if (bKeyGiven) {
            DDSetTransmitColor16(display, SystemData.m_byKeyR, SystemData.m_byKeyG, SystemData.m_byKeyB);
        }
    } else {
        DDSetTransmit(display, SystemData.m_byKeyR, SystemData.m_byKeyG, SystemData.m_byKeyB);
    }
    ErrorLog("1");
    return true;
}

bool InitDisplay(cGameProgram& program, HWND hWnd, int nCmdShow)
{
    cDisplay& display = program.Session().m_Display;
    sShellState& state = program.Shell();
    cGameSurfaces& surfaces = program.Session().m_Surfaces;
    // The title first: the window shows it from its first appearance.
    SetWindowTextW(hWnd, Cp932ToWide(SystemData.m_strTitle).c_str());
    sDisplayConfig config;
    if (!ChooseMode(program, hWnd, nCmdShow, config)) {
        return false;
    }
    EnsureCommonControls();
    program.MainWnd().m_pApp = &program.App();
    if (!OpenDisplay(program, hWnd, nCmdShow, config)) {
        return FailStart("DDInit失敗", state.bWindowed ? kDisplayFailMessage : kFullScreenFailMessage);
    }
    state.Startup.Mark("device", MsSinceProcessStart());
    if (DDIsDirect3D(display)) {
        DDSetTextureFailMessage(display, kTextureFailMessage);
        LinkSurfaceCopies(surfaces.m_Surfaces);
    }
    WriteDisplayReport(display);
    state.Startup.Mark("report", MsSinceProcessStart());
    ErrorLog("DDInit成功");
    if (!SetPaletteAndKey(program)) {
        return false;
    }
    if (!DDIsDirect3D(display)) {
        state.bNoFlip = ChooseNoFlip(state.bWindowed, config.bVSync, MonitorFrequency(), kDefaultFrameRate);
    }
    ErrorLog("2");
    const int32_t debugRow[] = {kDebugSurface};
    return DDLoadSurfaceSet(display, surfaces.m_Surfaces, debugRow, 1);
}

// The project's face drawn at the game's font sizes on a thread of its own.
void StartFontWarmUp(cFontWarmUp& warmUp)
{
    FONTDEF defs[kFontSlotCount];
    InitFontDefs(defs, SystemData);
    warmUp.Start(defs[0].szFace, {defs[0].nCharHeight, defs[1].nCharHeight, defs[2].nCharHeight});
}

bool InitFontsAndInput(cGameProgram& program, const sStartOptions& options, cFontWarmUp& warmUp)
{
    cDisplay& display = program.Session().m_Display;
    warmUp.Wait();
    cGameSession& session = program.Session();
    program.Shell().Startup.Mark("face", MsSinceProcessStart());
    if (!CreateGameFonts(session.m_Display, session.m_Fonts, SystemData)) {
        return FailStart("CreateFonts失敗", "フォントの作成に失敗しました！");
    }
    if (program.Shell().Ini.ShowFps) {
        program.Scenes().SetFpsFont(&session.m_Fonts.Slots[1]);
    }
    ErrorLog("3");
    if (program.Parts().InitInput) {
        program.Parts().InitInput();
    }
    if (DDBitsPerPixel(display) == 8 && !DDIsDirect3D(display) &&
        !LoadStagePalette(session.m_Display, options.Colour, PaletteFile(program), session.m_BlendTable.data())) {
        return FailStart("LoadStagePalette失敗", "パレットの読み込みに失敗しました！");
    }
    return true;
}

bool InitSound(cGameSounds& sounds, HWND hWnd, const sStartOptions& options)
{
    if (options.bMusic) {
        sounds.InitMusic();
    }
    sounds.FillDefs(SystemData, Database());
    if (!DSInit(sounds.Device, hWnd, 22050, 8, 1)) {
        return FailStart("DS_Init失敗！", "サウンドの初期化に失敗しました！");
    }
    DSBindBank(sounds.Device, sounds.Entries, sounds.Defs, SoundVolumeForSetting(options.SeVolume));
    return true;
}

// The start file: a replay plays as a replay; a stage's newest saved
// version is played at once.
bool StartOnFile(cGameProgram& program)
{
    sShellState& state = program.Shell();
    if (state.StartFile.empty()) {
        return true;
    }
    if (!ResolveStartFile(state.StartFile)) {
        std::string text;
        FormatString(text, "「%s」の読み込みに失敗しました！", state.StartFile.c_str());
        LogBoth("%s", FailureLine(text, WhyNotLoaded(eLoadResult::Missing, state.StartFile)).c_str());
        state.StartFile.clear();
        return true;
    }
    cSceneManager& scenes = program.Scenes();
    if (IsReplayPath(state.StartFile)) {
        // A replay that is refused (the player has been told) leaves the
        // title.
        const auto& read = program.Parts().ReadReplay;
        if (!read) {
            return false;
        }
        if (!read(state.StartFile)) {
            state.StartFile.clear();
            return true;
        }
        state.bStageTestPlay = 1;
        scenes.m_GameMode = kReplayMode;
        const auto& modes = SystemData.m_cgModes;
        scenes.m_RankingOn = modes.IsValidIndex(kReplayMode) ? modes[kReplayMode].m_bRanking : 0;
        scenes.m_TitleItem = kReplayTitleItem;
        scenes.m_Current = kScenePlay;
        scenes.m_Previous = kSceneTitle;
        return true;
    }
    state.bStageTestPlay = 1;
    const auto& start = program.Parts().StartFreePlay;
    if (!start || start(state.StartFile, eStageVersion::Newest) != ePlayStageLoad::Loaded) {
        return false;
    }
    scenes.m_GameMode = 2;
    scenes.m_RankingOn = 1;
    scenes.m_TitleItem = 3;
    scenes.m_Current = kScenePlay;
    scenes.m_Previous = kSceneTitle;
    return true;
}

}  // namespace

bool InitGame(cGameProgram& program, const std::string& commandLine, int nCmdShow)
{
    cDisplay& display = program.Session().m_Display;
    sShellState& state = program.Shell();
    HWND hWnd = program.MainWnd().m_hWnd;
    timeBeginPeriod(1);
    std::srand(timeGetTime());
    cWin32DataPrompt prompt(hWnd);
    if (!LoadProjectData(program.Session().m_Project, prompt, state.bTestPlay != 0) || !ReadDisplaySettings(program)) {
        return false;
    }
    state.Startup.Mark("data", MsSinceProcessStart());
    // The Direct3D start's driver survey runs while the display is chosen
    // and opened.
    if (state.Ini.Direct3D != 0) {
        StartDxDiagSurvey(display);
    }
    cFontWarmUp warmUp;
    StartFontWarmUp(warmUp);
    TakeCommandLineFile(state, commandLine);
    cSceneManager& scenes = program.Scenes();
    scenes.SetSceneTable(program.Parts().Scenes);
    scenes.m_FrameRate = kDefaultFrameRate;
    scenes.m_FadeSpeed = kDefaultFadeSpeed;
    // The sound and the world map need no display: they are made ready
    // first, while the driver survey runs, which the display's start waits
    // for.
    const sStartOptions options = program.Parts().LoadOptions ? program.Parts().LoadOptions() : sStartOptions();
    if (!InitSound(program.Sounds(), hWnd, options)) {
        return false;
    }
    state.Startup.Mark("sound", MsSinceProcessStart());
    sGameLoadConfig config;
    config.pPrompt = &prompt;
    config.bStartedByEditor = state.bTestPlay != 0;
    if (!LoadGameWorldMap(scenes.Session().m_Project, config) ||
        !LoadGameCommonPalette(scenes.Session().m_Project, config)) {
        return false;
    }
    // Replays read their stages as the project's files are read, so only
    // once the system settings have decided on the test-play flows.
    ConfigureGameReplays(scenes.Session());
    state.Startup.Mark("map", MsSinceProcessStart());
    if (!InitDisplay(program, hWnd, nCmdShow)) {
        return false;
    }
    state.Startup.Mark("display", MsSinceProcessStart());
    if (!InitFontsAndInput(program, options, warmUp)) {
        return false;
    }
    state.Startup.Mark("fonts", MsSinceProcessStart());
    ErrorLog("4");
    return StartOnFile(program);
}

void UnInitGame(cGameProgram& program)
{
    timeEndPeriod(1);
    DSRelease(program.Sounds().Device);
    program.Sounds().Music.Release();
    program.Scenes().DestroyAll();
    program.Scenes().SetFpsFont(nullptr);
    ReleaseGameFonts(program.Session().m_Fonts);
    DDUnInit(program.Session().m_Display);
}
