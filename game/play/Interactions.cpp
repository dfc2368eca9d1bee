// Meetings of objects: shots and swords with characters, body hits between
// factions, shots cancelling shots, and the hero taking items. Built with
// the interactions between objects; taking one item is here already, as the
// block items and the carried items of dying characters need it.

#include "game/play/PlayTables.h"
#include "game/play/PlayContext.h"

int cPlayContext::InteractObjects()
{
    return kPlayGoOn;
}

int cPlayContext::TakeItems(cPlayer&)
{
    return kPlayGoOn;
}

int cPlayContext::TakeItem(cItemActor& item, cPlayer& hero)
{
    const cEdItem& record = item.m_Item;
    if (record.m_ShowOverHead) {
        cTextObj icon;
        icon.m_Kind = 2;
        icon.m_IconKind = record.m_GraphicKind;
        icon.m_IconNo = record.m_GraphicNo;
        icon.m_IconFrame = record.m_Frame;
        icon.m_CharaId = hero.m_Id;
        icon.m_FramesLeft = 30;
        m_Texts.push_back(icon);
    }
    PlayDbSe(record.m_SoundNo);
    const cEdCommandVector commands = record.m_CmdList;
    return hero.RunItemCommands(commands);
}
