#pragma once
// The mathematics that shots and movement commands share: the aim vector
// toward a point (with the corrections for the auto-scroll and the lead on a
// target that drifts with it), the one-axis approach vectors, the approach
// steps of the movement commands, the search for the nearest or first
// character that passes a set of filters, and the sine helpers.
//
// Points given to these are screen dots (the centres of draw rectangles)
// unless said; speeds are dots per sub-step.

#include <cstdint>
#include <list>

class cActor;
class cCharaBase;
class cCmdRun;
class cStageData;
class cStageField;
struct sStageViews;

// Direction results of the aim vectors: left, right, neither.
enum : int32_t { kAimNone = 0, kAimLeft = 1, kAimRight = 2 };

struct sAimRequest {
    const cActor* pTarget = nullptr;  // the object aimed at, or none
    double X0 = 0.0, Y0 = 0.0;        // from
    double X1 = 0.0, Y1 = 0.0;        // to
    double Speed = 0.0;
    bool bMoverSync = false;          // the mover drifts with the auto-scroll
    bool bNoFlee = true;              // a negative speed does not run away
    bool bArrival = false;            // answer whether the point is reached
};

struct sAimResult {
    double VX = 0.0;
    double VY = 0.0;
    int32_t Dir = kAimNone;
};

// The velocity toward the point at the speed; 1 when the arrival test was
// asked and the point is closer than one step on both axes.
int AimVector(const sStageViews& world, sAimResult& out, const sAimRequest& request);
// The same on one axis: the value along it (the other is 0); 1 when the
// arrival test was asked and the point is closer than one step.
int ApproachXVector(const sStageViews& world, sAimResult& out, const sAimRequest& request);
int ApproachYVector(const sStageViews& world, sAimResult& out, const sAimRequest& request);

// The point a movement command aims at: the actor's draw-rectangle centre
// plus the command's target offsets, on the axes the command moves on
// (the other output is left as it was).
void MoveTargetPoint(const cActor& actor, double& x, double& y, const cCmdRun& cmd);
// Where an approach step goes: a screen point (only x counts for an
// approach along x, only y along y), the object aimed at or none, whether
// the mover drifts with the auto-scroll, whether the arrival is tested.
struct sApproach {
    const cActor* pTarget = nullptr;
    double X = 0.0;
    double Y = 0.0;
    bool bMoverSync = false;
    bool bArrival = true;
};

// One approach step of a movement command toward a screen point: the
// command's velocity and facing result; with the arrival test asked and met
// and the command's "prevent jitter" flag, the actor is put on the point.
// 1 when it arrived.
int ApproachPoint(const sStageViews& world, cCharaBase& actor, cCmdRun& cmd, const sApproach& to);
int ApproachX(const sStageViews& world, cCharaBase& actor, cCmdRun& cmd, const sApproach& to);
int ApproachY(const sStageViews& world, cCharaBase& actor, cCmdRun& cmd, const sApproach& to);

// Candidates of the nearest-character search.
enum : int32_t {
    kNearestOnScreenFirst = 0,  // on the screen; when none, off it
    kNearestAll = 1,
    kNearestOnScreen = 2,
};

struct sCharaFilter {
    bool bById = false;         // only characters of this character ID
    int32_t CharaId = 0;
    bool bExcludeId = false;    // not the object with this id
    int32_t ExcludedId = 0;
    bool bNoInvincible1 = false;  // not those shots hit but do not hurt
    bool bNoInvincible2 = false;  // not those shots pass through
    bool bNoBlock = false;        // not block characters
};

using cCharaPtrList = std::list<cCharaBase*>;

// The active character of the list nearest to the point (screen dots; the
// distance is |dx| + |dy| to its draw-rectangle centre); on equal distances
// the earlier one. Dead characters never count. Null for none.
cCharaBase* FindNearestChara(double x, double y, const cCharaPtrList& list, int32_t mode,
                             const sCharaFilter& filter);
// The search of shots: on the screen only while off-screen characters take
// no damage, else on the screen first; those shots pass through never count.
cCharaBase* NearestCharaToPoint(const cStageData& data, double x, double y, const cCharaPtrList& list);
cCharaBase* NearestCharaToActor(const sStageViews& world, const cActor& actor, const cCharaPtrList& list);
// The first character of the list that is not dead and passes the filters.
cCharaBase* FindFirstChara(const cCharaPtrList& list, const sCharaFilter& filter);

// The swing's change of speed of a sine movement at the phase, before the
// phase advances (as SineVelocity).
double WaveDelta(cStageField& field, double amplitude, double rate, double& phase, double step, double offset);
// A rate per second as per sub-step: x / F / 60.
double PerSecondToStep(cStageField& field, double x);
