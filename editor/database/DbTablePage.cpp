/*
 * Holds the fixed description of each database page and the rule that derives a record's name from
 * its file path. DbPageSpec hands out references into a constant table, so callers may keep them.
 * ApplyNameFromFile works on what the controls show, and takes the new name from NameFromPath.
 */
#include "editor/database/DbTablePage.h"

#include "framework/PathText.h"

namespace {

const sDbFilePicker kCharaBmpPicker = {"bmp\\chara_sp\\", "専用bmpの選択", "BitmapFile ( *.bmp )", "*.bmp", "bmp"};
const sDbFilePicker kEffectPicker = {"bmp\\effect\\", "ビットマップの選択", "BitmapFile ( *.bmp )", "*.bmp", "bmp"};
const sDbFilePicker kPicturePicker = {"bmp\\picture\\", "ビットマップの選択", "BitmapFile ( *.bmp )", "*.bmp", "bmp"};
const sDbFilePicker kSoundPicker = {"wave", "効果音の選択", "WaveFile ( *.wav )", "*.wav", "wav"};
const sDbFilePicker kBgmPicker = {"bgm\\", "BGMの選択", "BgmFile ( *.mid;*.ogg )", "*.mid;*.ogg", "mid;ogg"};

// Entries must stand in eDbPage order, because DbPageSpec indexes by position. Where one leading
// row is hidden the table gets at least 2 rows, and where none is hidden at least 1, so each list
// has a row to show.
const sDbPageSpec kPages[kDbPageCount] = {
    {kPageAnimeSet, kAnimeSetPageTemplate, "基本アニメセット", eDbTable::AnimeSet, kIdAnimeSetList, 0, 999, 1, nullptr},
    {kPageAnime, kAnimePageTemplate, "アニメ", eDbTable::Anime, kIdAnimeList, 1, 999, 2, nullptr},
    {kPageCharaBmp, kCharaBmpPageTemplate, "キャラの専用bmp", eDbTable::BmpCharaExc, kIdCharaBmpList, 1, 999, 2,
     &kCharaBmpPicker},
    {kPageSwordType, kSwordTypePageTemplate, "ソードタイプ", eDbTable::SwordType, kIdSwordTypeList, 0, 99, 1, nullptr},
    {kPageEffect, kEffectPageTemplate, "エフェクト", eDbTable::Effect, kIdEffectList, 1, 999, 2, &kEffectPicker},
    {kPageCharaEffect, kCharaEffectPageTemplate, "キャラエフェクト", eDbTable::CharaEffect, kIdCharaEffectList, 1, 999,
     2, nullptr},
    {kPageScrEffect, kScrEffectPageTemplate, "画面エフェクト", eDbTable::ScrEffect, kIdScrEffectList, 1, 999, 2,
     nullptr},
    {kPagePicture, kPicturePageTemplate, "ピクチャー", eDbTable::Picture, kIdPictureList, 1, 999, 2, &kPicturePicker},
    {kPageSound, kSoundPageTemplate, "効果音", eDbTable::Sound, kIdSoundList, 1, 999, 2, &kSoundPicker},
    {kPageBgm, kBgmPageTemplate, "BGM", eDbTable::Bgm, kIdBgmList, 1, 999, 2, &kBgmPicker},
};

}  // namespace

const sDbPageSpec& DbPageSpec(eDbPage page)
{
    return kPages[page >= 0 && page < kDbPageCount ? page : 0];
}

bool NameFromPath(const std::string& path, std::string& name)
{
    // Works on a copy, so name stays untouched on failure: "bmp\effect\fire.bmp" gives "fire",
    // while "fire" without an extension returns false.
    std::string file = path;
    StripFolder(file);
    if (!RemoveExtension(file)) {
        return false;
    }
    name = file;
    return true;
}

void ApplyNameFromFile(iPanelView& view, uint16_t checkId, uint16_t pathId)
{
    if (!view.IsChecked(checkId)) {
        view.Enable(kIdDbName, true);
        return;
    }
    view.Enable(kIdDbName, false);
    std::string name;
    // A path that yields no name leaves the old text in the disabled edit, and a name that already
    // matches is not set again.
    if (NameFromPath(view.Text(pathId), name) && name != view.Text(kIdDbName)) {
        view.SetText(kIdDbName, name);
    }
}
