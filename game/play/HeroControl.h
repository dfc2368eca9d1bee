#pragma once
// The hero and its input: the frame's input into player 1's record (live,
// with the hero's locks and the wait for all buttons to be released, or
// from the replay, and recorded for one), the hero placed on its cell at
// set-up with the scroll centred on it, and what the block under its feet
// does to it (its action and the item it gives).
//
// Where it is filled:
//   HeroControl.cpp      input, placement
//   PlayBlockAction.cpp  block actions and block items under the hero

#include <cstdint>

class cInteractions;
class cPlayHost;
class cPlayer;
struct sStageViews;

// What became of the frame's input.
enum class eFrameInput {
    Read,
    ReplayEnded,  // the replay's log has no more frames
};

class cHeroControl {
public:
    cHeroControl(const sStageViews& world, cPlayHost& host, cInteractions& interactions)
        : m_World(world), m_Host(host), m_Interactions(interactions)
    {
    }

    eFrameInput ReadFrameInput();
    // The players made anew with the hero set up on its cell of the stage
    // (none on a stage without a player: the hero is then dead and done).
    void PlaceHero();
    void CentreScrollOnHero();
    // The block under the hero's feet: its action, and the item it gives
    // (kPlayGoOn, or what taking the item ended).
    int ApplyBlockAction(cPlayer& hero);
    int CheckBlockItem(cPlayer& hero);

    int32_t m_PlayerCount = 1;
    int32_t m_bButtonWait = 0;   // buttons read 0 until all were released
    int32_t m_InputDir = 0;      // player 1's direction, 0 none to 8

private:
    const sStageViews& m_World;
    cPlayHost& m_Host;
    cInteractions& m_Interactions;
};
