#pragma once
// Value sources of the status condition and the status operation.

class cCharaBase;
class cEdCond;

// Condition kind 4 ("ステータス条件") on a character.
bool CheckStatusCondition(cEdCond& cond, cCharaBase& subject);
