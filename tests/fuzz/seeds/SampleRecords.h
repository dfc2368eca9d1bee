#pragma once
// Palette elements and their parts with something in every list, for seeds
// that reach past the empty lists of new records.

#include "data/EdBlock.h"
#include "data/EdChara.h"
#include "data/EdCond.h"
#include "data/EdFlow.h"
#include "data/EdItem.h"
#include "data/EdKeyCond.h"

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
