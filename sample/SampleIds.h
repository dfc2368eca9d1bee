#pragma once
// The numbers that tie the sample project together: rows of its database
// tables, picture numbers in its sheets, entries of its common palette, and
// the names of its files. The pictures, sounds and records of the sample all
// take them from here.

#include <cstdint>

// Game title (System.dat) and the name on the title picture.
extern const char* const kSampleTitle;
extern const char* const kSampleTitleLatin;

// Database rows.
enum eSampleAnimeSet : int16_t { kAnimeSetPlain = 0, kAnimeSetWalk = 1, kSampleAnimeSetRows };
enum eSampleAnime : int16_t { kAnimeNone = 0, kAnimeActionA = 1, kAnimeJump = 2, kSampleAnimeRows };
enum eSampleEffect : int16_t { kEffectNone = 0, kEffectSpark = 1, kSampleEffectRows };
// The character-effect table is the factory one: row 1 bursts.
enum eSampleCharaEffect : int16_t { kCharaEffectNone = 0, kCharaEffectBurst = 1 };
// So is the screen-effect table: row 1 moves the screen.
enum eSampleScrEffect : int16_t { kScrEffectNone = 0, kScrEffectMove = 1 };
enum eSamplePicture : int16_t { kPictureNone = 0, kPictureSign = 1 };
enum eSampleSound : int16_t {
    kSoundNone = 0, kSoundJump, kSoundShot, kSoundHeal, kSoundCoin, kSoundEnemyShot, kSampleSoundRows,
};
enum eSampleBgm : int16_t { kBgmNone = 0, kBgmTitle = 1, kBgmStage = 2, kSampleBgmRows };

// Frames of every character row: standing, two steps, in the air.
enum eSampleFrame : int32_t { kFrameStand = 0, kFrameStepA = 1, kFrameStepB = 2, kFrameAir = 3, kCharaFrames = 4 };

// Pictures of the sheets: rows of Character1.bmp, items of Item.bmp, shots
// of Shot.bmp.
enum eSampleChara : int16_t { kCharaHero = 1, kCharaWalker = 2, kCharaFrog = 3, kSampleCharaCount };
enum eSampleItem : int16_t { kItemHeart = 1, kItemCoin = 2, kItemStar = 3, kItemGoal = 4, kSampleItemCount };
enum eSampleShot : int16_t { kShotStar = 1, kShotSeed = 2, kSampleShotCount };

// Blocks: each is the picture of that number in Block.bmp and the entry of
// that index in the common palette.
enum eSampleBlock : int16_t {
    kBlockGrass = 1,
    kBlockDirt,
    kBlockBrick,
    kBlockPlank,
    kBlockSpikes,     // kills the hero
    kBlockSpring,     // jumps whoever stands on it
    kBlockMud,        // slows
    kBlockBeltLeft,   // carries to the left
    kBlockBeltRight,  // carries to the right
    kBlockQuestion,   // gives a coin to the hero standing on it
    kBlockCloud,      // scenery, no hit
    kBlockBush,       // scenery in front of characters
    kBlockSign,       // scenery with a mark
    kBlockSticky,     // no jumping from it
    kBlockGate,       // lets enemies through
    kSampleBlockCount,
};

// Common palette entries of characters and items: the same numbers as their
// pictures.
constexpr int16_t kEntryHero = kCharaHero;
constexpr int16_t kEntryWalker = kCharaWalker;
constexpr int16_t kEntryFrog = kCharaFrog;

// Factions.
constexpr uint8_t kFactionHero = 0;
constexpr uint8_t kFactionEnemy = 1;

// Stage files. The world starts at area 1; clearing an area goes on to the
// next number of the same name.
extern const char* const kWorldStage1;    // data\stg4\World1-1.stg4_533
extern const char* const kWorldStage2;    // data\stg4\World1-2.stg4_533
extern const char* const kChallengeStage1;  // data\stg4\c01-1.stg4_533
extern const char* const kChallengeStage2;  // data\stg4\c01-2.stg4_533
extern const char* const kTemplateStage;  // Default.stg4_533, under data\stg4 and default\stg4
