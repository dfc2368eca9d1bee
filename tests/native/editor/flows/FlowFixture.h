#pragma once
// A small project for the flow editors' tests: named rows in every database
// table the commands refer to, common and stage palettes with a few
// entries, variable names, and fake services.

#include <gtest/gtest.h>

#include "FormHost.h"
#include "data/database/Database.h"
#include "data/project/Palette.h"
#include "data/records/EdCommand.h"
#include "data/stage/Stage.h"
#include "editor/flows/FlowEnv.h"
#include "support/ReportLogFixture.h"

class cFlowFixture : public cReportLogTest {
protected:
    cFlowFixture();

    // The environment of a record edited from an editor of that owner.
    sFlowEnv Env(eFlowOwner owner = eFlowOwner::Chara);
    // A new command of a kind of a table, its values sized to the kind.
    static cEdCommand Command(int32_t kind, int32_t table = 0);
    // The rules of a command code's dialog shown by a host: on a new command
    // of a kind (in the environment given, else a character's), or on
    // m_Cmd as it is.
    cFormHost& Open(int32_t kind, uint16_t code, int32_t table = 0);
    cFormHost& OpenWith(const sFlowEnv& env, int32_t kind, uint16_t code);
    cFormHost& OpenExisting(uint16_t code);

    cDatabase m_Db;
    cNameRecordVector m_CommonNames;
    cNameRecordVector m_StageNames;
    cPalette m_Palette;
    cStage m_Stage;
    cFakeFlowServices m_Services;
    int32_t m_LastStatus = -1;
    cEdCommand m_Cmd;
    std::unique_ptr<cFlowForm> m_pForm;
    std::unique_ptr<cFormHost> m_pHost;
};
