#include "GoalWalk.h"

#include <algorithm>

#include "sample/SampleColors.h"

namespace {

// How close to the hero an enemy is met wherever it is (behind him after a
// jump over him, in the air above him): less than a star's flight. Ahead
// the walk watches the whole screen, as far as a running jump may take the
// hero.
constexpr int kStarReach = 96;

// How close ahead a pit or the spike is jumped, and how close it (or an
// enemy) is approached by short steps. A step is a tap of the key: a short
// one moves the hero a few dots at any frame rate (or not at all, on a
// display of a few frames a second), a long one some tens.
constexpr int kJumpReach = 40;
constexpr int kCarefulReach = 96;
constexpr int kShortStepMs = 80;
constexpr int kStepMs = 250;

// How long an enemy above the hero is waited for: a frog's jump, at the
// frame rate of a loaded machine, ends well within it.
constexpr int kLandingWaitMs = 4000;

// The colours the ground shows along the probe row where it is whole.
std::vector<COLORREF> GroundColours(const sScreenShot& shot)
{
    std::vector<COLORREF> colours;
    for (int x = 0; x < 256; ++x) {
        const COLORREF c = shot.At(x, kGroundProbeY);
        if (std::find(colours.begin(), colours.end(), c) == colours.end()) {
            colours.push_back(c);
        }
    }
    return colours;
}

// A pit or a spike: the probe row ahead of the hero shows no ground.
bool DangerAhead(const sScreenShot& shot, const sHero& hero, const std::vector<COLORREF>& ground, int reach)
{
    for (int x = hero.Right + 2; x < hero.Right + reach && x < kWidth; x += 2) {
        if (std::find(ground.begin(), ground.end(), shot.At(x, kGroundProbeY)) == ground.end()) {
            return true;
        }
    }
    return false;
}

// The colours only an enemy or its shot shows on a stage: the acorn's light
// shell (the frog's seeds have it too) and the frog's back.
bool EnemyColour(COLORREF c)
{
    static const COLORREF shell = SampleColour(Shade(kBrown, 13));
    static const COLORREF back = SampleColour(Shade(kGreen, 11));
    return c == shell || c == back;
}

// An enemy as the screen shows it: the box of its colours.
struct sEnemy {
    bool bSeen = false;
    int Left = kWidth, Right = -1, Top = kHeight, Bottom = -1;
};

// How far the column lies from the hero sideways; 0 over or under him.
int GapTo(int x, const sHero& hero)
{
    return x > hero.Right ? x - hero.Right : x < hero.Left ? hero.Left - x : 0;
}

// The enemy nearest the hero, ahead on the screen or behind him within a
// star's reach (one that jumped over him): the box of the enemy colours
// within a cell of the nearest.
sEnemy NearestEnemy(const sScreenShot& shot, const sHero& hero)
{
    constexpr int kCell = 32;
    const int from = std::max(0, hero.Left - kStarReach);
    const int to = kWidth;
    std::vector<sEnemy> columns(static_cast<size_t>(std::max(0, to - from)));
    int nearest = -1;
    for (int x = from; x < to; ++x) {
        sEnemy& column = columns[static_cast<size_t>(x - from)];
        for (int y = 0; y < kFootRowTop + kCell; ++y) {
            if (EnemyColour(shot.At(x, y))) {
                column = {true, x, x, std::min(column.Top, y), std::max(column.Bottom, y)};
            }
        }
        if (column.bSeen && (nearest < 0 || GapTo(x, hero) < GapTo(nearest, hero))) {
            nearest = x;
        }
    }
    sEnemy enemy;
    for (int x = std::max(from, nearest - kCell); nearest >= 0 && x < std::min(to, nearest + kCell); ++x) {
        const sEnemy& column = columns[static_cast<size_t>(x - from)];
        if (column.bSeen) {
            enemy = {true, std::min(enemy.Left, x), x, std::min(enemy.Top, column.Top),
                     std::max(enemy.Bottom, column.Bottom)};
        }
    }
    return enemy;
}

int GapTo(const sEnemy& enemy, const sHero& hero)
{
    return std::min(GapTo(enemy.Left, hero), GapTo(enemy.Right, hero));
}

// Where a star flies: the enemy is level with the hero, not above him in
// the top of a jump or on something higher, nor below him. The colours
// looked for lie about the middle of an enemy's cell, as the hero's face
// does in his; a star flies level with his face and hits what is less than
// most of a cell above or below it.
bool LevelWithHero(const sEnemy& enemy, const sHero& hero)
{
    constexpr int kLevel = 24;
    return enemy.Bottom >= hero.Bottom - kLevel && enemy.Top <= hero.Bottom + kLevel;
}

// A star thrown the way the enemy is: the hero turned back by a tap of
// the left key first when it is behind him (the walk's next step turns him
// again), the throw key then pressed once, as a person taps it.
void ThrowStarAt(cWalk& walk, const sEnemy& enemy, const sHero& hero)
{
    if (enemy.Left + enemy.Right < hero.Left + hero.Right) {
        BringToFront(walk.Window());
        Press(VK_LEFT);
        PumpFor(kShortStepMs);
        Release(VK_LEFT);
    }
    Hold(walk, 'X', [](const sScreenShot&) { return false; }, 200);
}

// Waits while the nearest enemy is above the hero's level, in a jump (or
// on something higher): until it comes level with him (true, the enemy as
// it is then) or goes (true, none seen), or it stays up there (false).
bool WaitForItToLand(cWalk& walk, const sHero& hero, sEnemy& enemy)
{
    return walk.WaitFor(
        [&](const sScreenShot& s) {
            enemy = NearestEnemy(s, hero);
            return !enemy.bSeen || LevelWithHero(enemy, hero);
        },
        kLandingWaitMs);
}

// Meets the enemy seen from a standstill: a star once it is level with the
// hero (one out of a star's reach comes into it, or goes), after a wait
// while it is above him within a star's reach, or anywhere ahead when a
// jump is due (the jump would land under it). False when the walk is to go
// on: the enemy is above him farther off, or stays above.
bool MeetEnemy(cWalk& walk, const sHero& hero, sEnemy enemy, bool bJumpDue)
{
    if (!LevelWithHero(enemy, hero)) {
        if (GapTo(enemy, hero) > kStarReach && !bJumpDue) {
            return false;
        }
        if (!WaitForItToLand(walk, hero, enemy)) {
            return false;
        }
        if (!enemy.bSeen) {
            return true;
        }
    }
    ThrowStarAt(walk, enemy, hero);
    return true;
}

// A running jump (jump and right held): the jump key held until the hero
// stops rising, which is the highest jump at any frame rate; right held
// until the hero has come down again, on the ground or into a pit.
void RunningJump(cWalk& walk, const sHero& from)
{
    BringToFront(walk.Window());
    Press(VK_RIGHT);
    Press('Z');
    int top = from.Bottom;
    bool bFalling = false;
    walk.WaitFor(
        [&](const sScreenShot& s) {
            const sHero hero = FindHero(s);
            if (!hero.bSeen) {
                return false;
            }
            bFalling = hero.Bottom > top;
            top = std::min(top, hero.Bottom);
            return bFalling;
        },
        5000);
    Release('Z');
    std::vector<COLORREF> last = Sample(walk.Look());
    int lastBottom = -1;
    walk.WaitFor(
        [&](const sScreenShot& s) {
            std::vector<COLORREF> now = Sample(s);
            if (now == last) {
                return false;
            }
            last = std::move(now);
            const sHero hero = FindHero(s);
            const bool bDown = !hero.bSeen || (hero.Bottom > top + 8 && hero.Bottom == lastBottom);
            lastBottom = hero.Bottom;
            return bDown;
        },
        5000);
    Release(VK_RIGHT);
}

// A step to the right: the key held for a while, as a person taps it. The
// time, not what the screen shows meanwhile, ends it: a slow look would let
// the hero walk on as long as it takes.
void StepRight(cWalk& walk, int ms)
{
    BringToFront(walk.Window());
    Press(VK_RIGHT);
    PumpFor(ms);
    Release(VK_RIGHT);
}

}  // namespace

bool PlayToTheGoal(cWalk& walk, int timeoutMs, int& misses)
{
    const std::vector<COLORREF> ground = GroundColours(walk.Look());
    const DWORD start = GetTickCount();
    while (static_cast<int>(GetTickCount() - start) < timeoutMs) {
        const sScreenShot shot = walk.Look();
        if (BoxShown(shot, kWalkResultsPanel)) {
            return true;
        }
        if (BoxShown(shot, kWalkPlayMenu)) {
            ++misses;
            walk.Keep("miss");
            ToFirstLine(walk, kWalkPlayMenu, kMenuLine);
            TapUntil(walk, 'Z', [](const sScreenShot& s) { return !BoxShown(s, kWalkPlayMenu); });
            walk.WaitFor(Daylight, 120000);
            continue;
        }
        BringToFront(walk.Window());
        sHero hero;
        if (!Landed(walk, hero)) {
            continue;
        }
        const sScreenShot ahead = walk.Look();
        const sEnemy enemy = NearestEnemy(ahead, hero);
        const bool bJumpDue = DangerAhead(ahead, hero, ground, kJumpReach);
        if (enemy.bSeen && MeetEnemy(walk, hero, enemy, bJumpDue)) {
            continue;
        }
        if (bJumpDue) {
            RunningJump(walk, hero);
            continue;
        }
        const bool bCareful = enemy.bSeen || DangerAhead(ahead, hero, ground, kCarefulReach);
        StepRight(walk, bCareful ? kShortStepMs : kStepMs);
    }
    return false;
}
