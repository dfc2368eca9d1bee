#pragma once
// The surfaces a stage is played with: the play surface set of the surface
// table with the stage's background layers, the two composed shot sheets,
// and the surface vectors of the database's dedicated character bitmaps,
// sword types and effects, whose positions the drawing addresses. Loading
// stops between two pictures once the program closes.

class cPlayHost;
class cStageData;
struct sPlaySurfaces;

// The whole play surface set, or only the background layers (an area
// change re-enters the play scene).
enum class ePlaySurfaceSet { Whole, Backgrounds };

// The set's surfaces loaded (the background definitions taken from the
// stage's layers) and, for the whole set, the shot sheets built and the
// surface vectors loaded; false when a picture play can't go without
// could not be loaded (told in a box with why) or the program closes. A
// picture the stage can go without (a background layer, a bitmap of the
// surface vectors) that could not be loaded, memory being the reason or
// another, is left out, told in the logs with why. A work surface of the
// set memory had no room for throws std::bad_alloc, as the rest of the
// stage's set-up does.
bool LoadPlaySurfaces(sPlaySurfaces& surfaces, cStageData& data, cPlayHost& host, ePlaySurfaceSet set);
void BuildShotSheets(const sPlaySurfaces& surfaces);
// The play surface set released and the surface vectors emptied: the play
// scene's end (the next stage loads its own).
void ReleasePlaySurfaces(sPlaySurfaces& surfaces);
void LoadCharaBitmaps(sPlaySurfaces& surfaces, const cStageData& data, cPlayHost& host);
void LoadSwordBitmaps(sPlaySurfaces& surfaces, const cStageData& data, cPlayHost& host);
void LoadEffectBitmaps(sPlaySurfaces& surfaces, const cStageData& data, cPlayHost& host);
