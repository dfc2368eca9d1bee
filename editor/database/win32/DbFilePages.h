#pragma once
// The pages of the database window that name a file: character-specific
// bitmaps (whose commit rebuilds the editor's images of them), pictures,
// sound effects and music (both with "再生").

#include "data/database/DbFileRows.h"
#include "editor/database/win32/DbPage.h"

class cCharaBmpPage : public cDbTablePage<cDbBmpCharaExc> {
public:
    cCharaBmpPage(cDatabaseSheet& sheet, cWindow* pParent, cApp* pApp);
    // Copies back when opened, and always rebuilds the editor's images of
    // the table.
    void Commit() override;

protected:
    void UpdateCtrls() override;
    std::vector<cListCtrlBase*> RightClickLists() override { return {&List()}; }
};

// Pictures (no "再生"), sound effects and music.
template <class T>
class cFileRowPage : public cDbTablePage<T> {
public:
    cFileRowPage(eDbPage page, cCheckedVector<T>& table, cDatabaseSheet& sheet, cWindow* pParent, cApp* pApp);

protected:
    void UpdateCtrls() override;
    bool OnPageCommand(uint16_t id, uint16_t code) override;
    std::vector<cListCtrlBase*> RightClickLists() override { return {&this->List()}; }
};

using cPicturePage = cFileRowPage<cDbPicture>;
using cSoundPage = cFileRowPage<cDbSound>;
using cBgmPage = cFileRowPage<cDbBgm>;

cDbPage* MakePicturePage(cDatabaseSheet& sheet, cWindow* pParent, cApp* pApp);
cDbPage* MakeSoundPage(cDatabaseSheet& sheet, cWindow* pParent, cApp* pApp);
cDbPage* MakeBgmPage(cDatabaseSheet& sheet, cWindow* pParent, cApp* pApp);
