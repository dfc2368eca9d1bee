/*
 * Keeps one process-wide platform pointer that is never null, because null selects the built-in
 * standard-library instance.
 */
#include "framework/Platform.h"

#include "framework/StdPlatform.h"

namespace {
cStdPlatform g_StdPlatform;
cPlatform* g_pPlatform = &g_StdPlatform;
}

cPlatform& Platform()
{
    return *g_pPlatform;
}

cPlatform* SetPlatform(cPlatform* pPlatform)
{
    cPlatform* pOld = g_pPlatform;
    g_pPlatform = pPlatform ? pPlatform : &g_StdPlatform;
    return pOld;
}
