#pragma once
// Palette elements and their parts with something in every list, for seeds
// that reach past the empty lists of new records.

#include "data/records/EdBlock.h"
#include "data/records/EdChara.h"
#include "data/records/EdCond.h"
#include "data/records/EdFlow.h"
#include "data/records/EdItem.h"
#include "data/records/EdKeyCond.h"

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
