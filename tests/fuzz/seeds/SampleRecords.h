#pragma once
// Palette elements and their parts with something in every list, and a stage
// holding them, for seeds that reach past the empty lists of new records.

#include "data/records/EdBlock.h"
#include "data/records/EdChara.h"
#include "data/records/EdCond.h"
#include "data/records/EdFlow.h"
#include "data/records/EdItem.h"
#include "data/records/EdKeyCond.h"
#include "data/stage/Stage.h"

cEdCond SampleCond();
cEdKeyCond SampleKeyCond();
// A flow with conditions, key conditions and commands: a movement, a shot
// and a line of code.
cEdFlow SampleFlow();
// Item commands, one of them giving the character a flow.
cEdCommandVector SampleItemCommands();

cEdBlock SampleBlock();
cEdChara SampleChara();
cEdItem SampleItem();

// A list of the sample and a new record.
template <class V, class R>
V SampleAndNew(const R& sample)
{
    V list;
    list.push_back(sample);
    list.push_back(R());
    return list;
}

// A 6 x 5 stage: a floor, the player, a character holding an item, palette
// entries, a background layer and a named variable.
cStage SampleStage();
