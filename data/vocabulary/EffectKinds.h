#pragma once
// The kinds of character effects and screen effects: their names, a note on
// their drawing speed, and the label, range and default of each of their five
// parameters. Both programs build the same tables; effect rows store a kind
// number and the five parameter values.

#include <cstdint>

#include "data/vocabulary/EffectParameter.h"

constexpr int32_t kEffectParamCount = 5;

class cEffectKindTable {
public:
    // names and notes: one entry per kind (kind - 1), then an empty entry;
    // params: five per kind, kind 0 included.
    constexpr cEffectKindTable(const char* const* pNames, const char* const* pNotes,
                               const EffectParamSpec* pParams, int32_t kindCount)
        : m_pNames(pNames), m_pNotes(pNotes), m_pParams(pParams), m_nKindCount(kindCount)
    {
    }

    // Highest kind number (kinds run from 1).
    int32_t KindCount() const { return m_nKindCount; }
    // Empty text for a kind outside 1..KindCount().
    const char* Name(int32_t kind) const;
    const char* Note(int32_t kind) const;
    // Label, range and default of parameter p (0..4) of a kind (0..KindCount()); an unused
    // parameter, and any kind or index outside the table, gives the empty entry.
    const EffectParamSpec& Param(int32_t kind, int32_t p) const;
    // The names in kind order, ended by an empty entry (choice lists).
    const char* const* Names() const { return m_pNames; }

private:
    const char* const* m_pNames;
    const char* const* m_pNotes;
    const EffectParamSpec* m_pParams;
    int32_t m_nKindCount;
};

extern const cEffectKindTable CharaEffectKinds;
extern const cEffectKindTable ScrEffectKinds;
