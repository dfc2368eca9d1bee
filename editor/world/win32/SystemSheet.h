#pragma once
// The system settings sheet "システムの設定": six pages bound straight to
// the system settings. 適用 and OK store the pages shown and write
// data\System.dat.

#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/database/Database.h"
#include "data/project/SystemData.h"
#include "editor/database/win32/EditorNotices.h"
#include "editor/world/SystemRules.h"
#include "editor/world/win32/SettingsPage.h"
#include "framework/win32/MciSound.h"
#include "framework/win32/MusicBank.h"
#include "framework/win32/PropSheet.h"

struct sSystemSheetSetup {
    cSystemData* pData = nullptr;
    const cDatabase* pDb = nullptr;  // the music entries offered
    std::string Path;                // data\System.dat
    iEditorNotices* pNotices = nullptr;
    cMusicBank* pMusic = nullptr;    // the music previews (slot 0)
    cMciSound* pSounds = nullptr;    // the sound previews (entry 0)
};

class cSystemSheet : public cPropSheet {
public:
    cSystemSheet(cWindow* pParent, cApp* pApp, std::unique_ptr<cPropSheet>* pHolder, const sSystemSheetSetup& setup);
    ~cSystemSheet() override;

    HWND Create();
    // The pages shown into the settings, the settings into the file; a
    // failed write is reported. True when written.
    bool Apply();

    cSettingsPage& Page(int32_t index) { return *m_Pages[static_cast<size_t>(index)]; }

private:
    void OnSoundCommand(cSettingsPage& page, uint16_t id);
    void PlayMusic(int32_t position);
    static void DrawFontPreview(cSettingsPage& page);
    void OnClosed();

    sSystemSheetSetup m_Setup;
    std::vector<std::string> m_Music;
    std::array<std::unique_ptr<cSettingsPage>, kSystemPageCount> m_Pages;
};

// Opens the sheet from parent (the stage editor) with every other window
// disabled; an old sheet in the holder goes.
cSystemSheet* OpenSystemSheet(std::unique_ptr<cPropSheet>& holder, cWindow* pParent, cApp* pApp,
                              const sSystemSheetSetup& setup);
