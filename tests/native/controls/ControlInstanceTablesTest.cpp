// The database pages' lists bind the database's tables: each table holds
// the record class its row names (the classes of eListRecord's Db kinds).
// A file of its own: the database's table numbering and the project
// context's cannot yet be seen together.

#include <type_traits>

#include "data/database/Database.h"

template <class V, class T>
constexpr bool kTableOf = std::is_same_v<typename V::value_type, T>;

static_assert(kTableOf<decltype(cDatabase::m_cgAnime), cDbAnime>);
static_assert(kTableOf<decltype(cDatabase::m_cgAnimeSet), cDbAnimeSet>);
static_assert(kTableOf<decltype(cDatabase::m_cgBgm), cDbBgm>);
static_assert(kTableOf<decltype(cDatabase::m_cgBmpCharaExc), cDbBmpCharaExc>);
static_assert(kTableOf<decltype(cDatabase::m_cgEffect), cDbEffect>);
static_assert(kTableOf<decltype(cDatabase::m_cgCharaEffect), cDbCharaEffect>);
static_assert(kTableOf<decltype(cDatabase::m_cgPicture), cDbPicture>);
static_assert(kTableOf<decltype(cDatabase::m_cgScrEffect), cDbScrEffect>);
static_assert(kTableOf<decltype(cDatabase::m_cgSound), cDbSound>);
static_assert(kTableOf<decltype(cDatabase::m_cgSwordType), cDbSwordType>);
