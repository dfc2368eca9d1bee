// Of the sample's sources, this file and SampleRecordFiles.cpp are the ones
// that write the project's record files.

#include "sample/SampleDatabase.h"

#include "data/database/Database.h"
#include "data/files/ProjectPaths.h"
#include "data/files/RecordTable.h"
#include "sample/HeavyStage.h"
#include "sample/SampleIds.h"
#include "sample/SamplePictures.h"
#include "sample/SampleSounds.h"

namespace {

template <class V>
void SaveTable(cSampleOutput& out, V& table, const char* path)
{
    // The outcome of the save goes to out.Check together with the path as the table list gives it,
    // not the one made by out.Path.
    out.Check(SaveRecordTable(table, out.Path(path)), path);
}

using PathOf = const char* (*)(eDbTable);

// Saves the ten tables of db, with pathOf choosing between the default and the data files. db is
// changed on the way, so callers that return it afterwards hand back what was written.
void SaveTables(cSampleOutput& out, cDatabase& db, PathOf pathOf)
{
    // Has to come before the first save, so that the files hold the rows as this call leaves them.
    db.FixNoneRows();
    SaveTable(out, db.m_cgAnimeSet, pathOf(eDbTable::AnimeSet));
    SaveTable(out, db.m_cgAnime, pathOf(eDbTable::Anime));
    SaveTable(out, db.m_cgBmpCharaExc, pathOf(eDbTable::BmpCharaExc));
    SaveTable(out, db.m_cgSwordType, pathOf(eDbTable::SwordType));
    SaveTable(out, db.m_cgEffect, pathOf(eDbTable::Effect));
    SaveTable(out, db.m_cgCharaEffect, pathOf(eDbTable::CharaEffect));
    SaveTable(out, db.m_cgScrEffect, pathOf(eDbTable::ScrEffect));
    SaveTable(out, db.m_cgPicture, pathOf(eDbTable::Picture));
    SaveTable(out, db.m_cgSound, pathOf(eDbTable::Sound));
    SaveTable(out, db.m_cgBgm, pathOf(eDbTable::Bgm));
}

void SetFrames(cDbAnime& anime, std::initializer_list<std::pair<int32_t, int32_t>> cellsAndTimes)
{
    // Drops whatever frames the animation already has, so the list given is the whole animation.
    anime.m_cgFrame.clear();
    for (const auto& [cell, time] : cellsAndTimes) {
        cDbAnimeFrame frame;
        frame.m_nCell = cell;
        frame.m_nTime = time;
        anime.m_cgFrame.push_back(frame);
    }
}

// The editor previews an animation on a picture of the character sheet,
// numbered from 1: the hero's.
void ShowOnTheHero(cDbAnime& anime)
{
    anime.m_nSampleKind = kSampleChara;
    anime.m_nSampleNo = kCharaHero;
}

// A set's four animations share the set's sample graphic.
void ShowOnTheHero(cDbAnimeSet& set)
{
    for (cDbAnime& anime : set.m_cgPattern) {
        ShowOnTheHero(anime);
    }
}

// Standing, moving while standing, flying, moving while flying.
cDbAnimeSet WalkingSet()
{
    cDbAnimeSet set;
    set.m_strName = "歩く";
    ShowOnTheHero(set);
    SetFrames(set.m_cgPattern[0], {{kFrameStand, 10}});
    SetFrames(set.m_cgPattern[1], {{kFrameStepA, 1}, {kFrameStepB, 1}});
    SetFrames(set.m_cgPattern[2], {{kFrameAir, 10}});
    // The slots are fixed by position, so these four calls must keep their indices. Both moving
    // patterns alternate two cells with a time of 1 each, while the still ones hold a single cell.
    SetFrames(set.m_cgPattern[3], {{kFrameAir, 1}, {kFrameStand, 1}});
    return set;
}

cDbAnime JumpAnime()
{
    cDbAnime anime;
    anime.m_strName = "ジャンプ";
    ShowOnTheHero(anime);
    SetFrames(anime, {{kFrameAir, 5}});
    return anime;
}

cDbEffect SparkEffect()
{
    cDbEffect effect;
    effect.m_strName = "ヒット";
    effect.m_strPath = kSparkPicture;
    // One frame for each cell of the spark picture, from 0 to kSparkFrames - 1, each with a time
    // of 1.
    for (int32_t cell = 0; cell < kSparkFrames; ++cell) {
        cDbEffectFrame frame;
        frame.m_nCell = cell;
        frame.m_nTime = 1;
        effect.m_cgFrame.push_back(frame);
    }
    return effect;
}

// A character or screen effect of a kind with that kind's default
// parameters.
template <class Row>
Row KindEffect(const char* name, int32_t kind, const cEffectKindTable& kinds)
{
    Row effect;
    effect.m_strName = name;
    effect.m_nKind = kind;
    for (int32_t p = 0; p < kEffectParamCount; ++p) {
        // Copies the defaults out of the kind table, so a changed default there reaches the
        // sample's effects without an edit here.
        effect.m_nnParam[p] = kinds.Param(kind, p).Default;
    }
    return effect;
}

// Serves each row type that has just a name and a path to set: pictures, sounds and music. Other
// fields keep the values the row type starts with.
template <class Row>
Row FileRow(const char* name, const char* path)
{
    Row row;
    row.m_strName = name;
    row.m_strPath = path;
    return row;
}

}  // namespace

// Starts from the rows a new cDatabase holds and then overwrites, cuts or appends. Other records
// refer to rows by number, so the order of the appends below is part of the data.
cDatabase SampleDatabase()
{
    cDatabase db;
    // The factory rows the sample keeps hold values the editor's fields
    // take, so that looking at them in the editor changes nothing.
    ShowOnTheHero(db.m_cgAnimeSet[kAnimeSetPlain]);
    ShowOnTheHero(db.m_cgAnime[kAnimeActionA]);
    // Takes the first number after the factory sets; a row appended before it would shift it.
    db.m_cgAnimeSet.push_back(WalkingSet());
    db.m_cgAnime.push_back(JumpAnime());
    db.m_cgEffect[kEffectNone].m_strName = "なし";
    // Leaves exactly kEffectSpark rows, so the spark appended next lands at the index kEffectSpark
    // whatever the factory table held.
    db.m_cgEffect.resize(kEffectSpark);
    db.m_cgEffect.push_back(SparkEffect());
    // Replaces a row in place, so the table must already reach this index; the rows around it keep
    // their numbers.
    db.m_cgCharaEffect[kCharaEffectBurst] = KindEffect<cDbCharaEffect>("破裂", 1, CharaEffectKinds);
    db.m_cgScrEffect[kScrEffectMove] = KindEffect<cDbScrEffect>("", 1, ScrEffectKinds);
    // The same step as for the spark: the sign's picture gets the number kPictureSign.
    db.m_cgPicture.resize(kPictureSign);
    db.m_cgPicture.push_back(FileRow<cDbPicture>("看板", kSignPicture));
    // The factory sounds go completely, and a sound's number becomes its position in kDbSounds.
    db.m_cgSound.clear();
    for (const sDbSound& sound : kDbSounds) {
        db.m_cgSound.push_back(FileRow<cDbSound>(sound.Name, sound.Path));
    }
    db.m_cgBgm.clear();
    // Music numbers follow from these three lines: 0 is the row without a file, 1 the title and 2
    // the stage.
    db.m_cgBgm.push_back(FileRow<cDbBgm>("なし", ""));
    db.m_cgBgm.push_back(FileRow<cDbBgm>("タイトル", kTitleMusicFile));
    db.m_cgBgm.push_back(FileRow<cDbBgm>("ステージ", kStageMusicFile));
    return db;
}

cDatabase WriteDefaultDatabase(cSampleOutput& out)
{
    // Nothing is edited between construction and saving, so these files hold the factory rows.
    cDatabase db;
    SaveTables(out, db, DatabaseDefaultPath);
    return db;
}

cDatabase WriteSampleDatabase(cSampleOutput& out)
{
    cDatabase db = SampleDatabase();
    SaveTables(out, db, DatabaseDataPath);
    return db;
}

// Call it after WriteSampleDatabase, which writes the same screen-effect file and would put the
// sample's table back. The other nine files are left alone, and db is updated so that it matches
// the disk.
void WriteEveryScreenEffect(cSampleOutput& out, cDatabase& db)
{
    db.m_cgScrEffect = EveryScreenEffect();
    SaveTable(out, db.m_cgScrEffect, DatabaseDataPath(eDbTable::ScrEffect));
}
