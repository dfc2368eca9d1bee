#pragma once
// The running stage as the parts of stage play show it to the characters,
// items, shots and commands, one view per part: the field (values, scroll
// axes, block grid), the stage and project data, the objects, the run of
// flows (context, requests, clock, variables, random numbers), the rules of
// play they ask (conditions, block overlap, items taken), the summons, the
// overlays and the screen commands show, the game around play, and the
// surfaces the play screen is drawn from.
//
// The flow runtime and the command executors take the views together (a
// flow may reach any of them); everything else takes only the views it
// uses. This header names the views without defining them: a file includes
// the headers of those it calls.

class cStageCast;
class cStageData;
class cStageField;
class cStageRun;
class iStageGame;
class iStageOverlays;
class iStageRules;
class iStageScreen;
class iSummons;
struct sPlaySurfaces;

struct sStageViews {
    cStageField& Field;
    cStageData& Data;
    cStageCast& Cast;
    cStageRun& Run;
    iStageRules& Rules;
    iSummons& Summons;
    iStageOverlays& Overlays;
    iStageScreen& Screen;
    iStageGame& Game;
    sPlaySurfaces& Surfaces;
};
