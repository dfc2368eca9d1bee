/*
 * Builds a small in-memory database from the caller's effect sizes and frame times, plus one fixed
 * animation and one picture. Each call makes a separate database that is kept until the program
 * ends.
 */
#include "native/game/actors/PresentationDatabase.h"

#include <list>

#include "data/database/Database.h"

const cDatabase* PresentationDatabase(const std::vector<sEffectSpec>& effects)
{
    // A list never moves its elements when it grows, so pointers returned earlier stay valid.
    static std::list<cDatabase> s_Databases;
    cDatabase& db = s_Databases.emplace_back();
    // Fills row 0, so the first spec gets index 1.
    db.m_cgEffect.resize(1);
    for (const sEffectSpec& spec : effects) {
        cDbEffect row;
        row.m_nWidth = spec.Width;
        row.m_nHeight = spec.Height;
        row.m_cgFrame.clear();
        for (int32_t time : spec.FrameTimes) {
            cDbEffectFrame frame;
            frame.m_nTime = time;
            row.m_cgFrame.push_back(frame);
        }
        db.m_cgEffect.push_back(row);
    }
    db.m_cgAnime.resize(1);
    cDbAnime anime;
    anime.m_cgFrame.clear();
    for (int32_t cell : {3, 4}) {
        cDbAnimeFrame frame;
        frame.m_nCell = cell;
        frame.m_nTime = 1;
        anime.m_cgFrame.push_back(frame);
    }
    db.m_cgAnime.push_back(anime);
    db.m_cgPicture.resize(1);
    cDbPicture picture;
    picture.m_strPath = "no such folder/no such picture.bmp";
    db.m_cgPicture.push_back(picture);
    return &db;
}
