#pragma once
// The memory a record of a stage cell holds beyond its own size: the
// lists, strings and parts it keeps on the heap (a character's flows with
// their conditions and commands, down to the flows an item command
// gives), each allocation counted with the heap's own bookkeeping. A cell
// of a stage costs sizeof(record) + HeldBytes(record): a character with
// flows holds many times its own size.

#include <cstdint>

#include "data/records/EdBlock.h"
#include "data/records/EdChara.h"
#include "data/records/EdItem.h"

// What the heap adds to every allocation (its header and rounding).
constexpr uint64_t kHeapBlockOverhead = 16;

uint64_t HeldBytes(const cEdBlock& block);
uint64_t HeldBytes(const cEdChara& chara);
uint64_t HeldBytes(const cEdItem& item);
