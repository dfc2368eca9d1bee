#pragma once
// The record class behind each kind of record list of the control-instance
// table, both ways: ListRecordType<R> is the class of R, ListRecordOf<T>()
// the kind of class T.

#include <string>
#include <tuple>
#include <type_traits>

#include "controls/ControlInstances.h"
#include "controls/RecordListModel.h"
#include "data/database/DbAnime.h"
#include "data/database/DbEffect.h"
#include "data/database/DbFileRows.h"
#include "data/database/DbKindEffect.h"
#include "data/database/DbSword.h"
#include "data/project/WorldMapRecords.h"
#include "data/records/EdCommand.h"
#include "data/records/EdCond.h"
#include "data/records/EdFlow.h"
#include "data/records/EdKeyCond.h"
#include "data/stage/StageRecords.h"

// In the order of eListRecord.
using ListRecordTypes =
    std::tuple<cDbAnime, cDbAnimeSet, cDbAnimeFrame, cDbBgm, cDbBmpCharaExc, cDbEffect, cDbEffectFrame, cDbCharaEffect,
               cDbPicture, cDbScrEffect, cDbSound, cDbSwordType, cDbSwordPos, cEdCond, cEdFlow, cEdKeyCond,
               cEdCommand, cWorldEvent, cWorldEventEntry, cStageBack, std::string>;

static_assert(std::tuple_size_v<ListRecordTypes> == static_cast<size_t>(eListRecord::Count));

template <eListRecord R>
using ListRecordType = std::tuple_element_t<static_cast<size_t>(R), ListRecordTypes>;

// eListRecord::Count for a class no list of the table is on.
template <class T, size_t I = 0>
constexpr eListRecord ListRecordOf()
{
    if constexpr (I == std::tuple_size_v<ListRecordTypes>) {
        return eListRecord::Count;
    } else if constexpr (std::is_same_v<T, std::tuple_element_t<I, ListRecordTypes>>) {
        return static_cast<eListRecord>(I);
    } else {
        return ListRecordOf<T, I + 1>();
    }
}

// True when a vector of type V holds the records of list kind R.
template <class V, eListRecord R>
constexpr bool kVectorHolds = std::is_same_v<typename V::value_type, ListRecordType<R>>;

// A list's set-up block as the comparison with its row needs it; the
// command set-up is the list control's (without it, none).
template <class T>
sListSetup ListSetupOf(uint16_t templateId, const cCtrlListInit<T>& init)
{
    sListSetup setup;
    setup.TemplateId = templateId;
    setup.ListId = init.Id;
    setup.Records = ListRecordOf<T>();
    setup.bCopy = init.pSource != nullptr;
    setup.bEditTarget = init.pEditTarget != nullptr;
    setup.bExtended = init.Settings.bExtended;
    setup.bNumbered = init.Settings.bNumbered;
    setup.MinCount = init.Settings.MinCount;
    setup.MaxCount = init.Settings.MaxCount;
    setup.Offset = init.Settings.Offset;
    setup.bEndLine = init.Settings.bEndLine;
    return setup;
}
