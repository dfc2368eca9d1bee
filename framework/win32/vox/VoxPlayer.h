#pragma once
// The player object of Vox.dll, the OGG Vorbis player that the music bank
// loads at run time. The DLL exports "CreateVox" (no arguments), which makes a
// new player or returns null. Its operations are called through the object's
// table of functions with the object as first argument, callee-cleaned, so
// the slot order below is the DLL's interface and must not change.

#include <cstdint>

#if defined(__i386__) || defined(_M_IX86)
#define VOXAPI __stdcall
#else
#define VOXAPI
#endif

struct VoxPlayer {
    // Slot 0: opens an OGG Vorbis file (CP932 path); non-zero on success.
    virtual int32_t VOXAPI Load(const char* path) = 0;
    // Slot 1: starts the loaded file from its beginning without blocking.
    virtual int32_t VOXAPI Play() = 0;
    // Slot 2: stops it.
    virtual int32_t VOXAPI Stop() = 0;
    // Slot 3: stops and forgets the loaded file.
    virtual int32_t VOXAPI Close() = 0;
    // Slot 4: how many more times the file is repeated after it ends;
    // 2147483647 repeats it endlessly, 0 plays it once.
    virtual int32_t VOXAPI SetLoop(int32_t count) = 0;
    // Slots 5 to 8 are not used by the programs.
    // Slot 5: non-zero while sound is being played.
    virtual int32_t VOXAPI IsPlaying() = 0;
    // Slot 6: how many times playback went back to the beginning.
    virtual int32_t VOXAPI LoopsDone() = 0;
    // Slot 7: sample frames handed to the sound device since Play.
    virtual uint32_t VOXAPI FramesQueued() = 0;
    // Slot 8: reserved; returns 0.
    virtual int32_t VOXAPI Reserved() = 0;
    // Slot 9: stops and destroys the object.
    virtual void VOXAPI Release() = 0;
};

using VoxCreateProc = VoxPlayer* (*)();
