#pragma once
// The pages of the database window that name a file: character-specific
// bitmaps (whose commit rebuilds the editor's images of them), pictures,
// sound effects and music (both with "再生").

#include "data/database/DbFileRows.h"
#include "editor/database/win32/DbPage.h"

class cCharaBmpPage : public cDbTablePage<cDbBmpCharaExc> {
public:
    cCharaBmpPage(cDatabaseSheet& sheet, cWindow* pParent, cApp* pApp);
    // Rebuilds the editor's images from the rows to be stored (the working
    // copy when opened, else the table), then copies back when opened. A
    // picture that could not be loaded is told once; rows that bring one
    // are withheld, the table and its images left as they were.
    eDbCommit Commit() override;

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
