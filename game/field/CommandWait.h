#pragma once
// A command that holds the game (a game wait, a message waiting for the
// advance key, a paused effect or picture) leaves its wait here; the play
// scene's wait loop then runs it on the pause thread while the game-loop
// thread waits.

#include <cstdint>

// Kinds of waits: those of commands, and the extra-life display of the
// stage finish.
enum : int32_t { kWaitGame = 0, kWaitMessage = 1, kWaitEffect = 2, kWaitPicture = 3, kWaitOneUp = 4 };

class cCommandWait {
public:
    // Kind, wait-for-key flag and frames; a key delay of 10 frames when a
    // message waits for the key and bNoKeyDelay is 0 (the message command
    // passes its first-message flag), else none; counter 0.
    void Set(int32_t kind, int32_t bWaitKey, int32_t frames, int32_t bNoKeyDelay);

    int32_t m_Kind = kWaitGame;
    int32_t m_KeyDelay = 0;   // frames in which the key is not looked at
    int32_t m_bWaitKey = 0;   // ends on the advance key
    int32_t m_Frames = 0;     // a timed wait ends below 0
    int32_t m_Counter = 0;
};
