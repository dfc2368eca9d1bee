#include "editor/database/DbTablePage.h"

#include "framework/PathText.h"

namespace {

const sDbFilePicker kCharaBmpPicker = {"bmp\\chara_sp\\", "専用bmpの選択", "BitmapFile ( *.bmp )", "*.bmp", "bmp"};
const sDbFilePicker kEffectPicker = {"bmp\\effect\\", "ビットマップの選択", "BitmapFile ( *.bmp )", "*.bmp", "bmp"};
const sDbFilePicker kPicturePicker = {"bmp\\picture\\", "ビットマップの選択", "BitmapFile ( *.bmp )", "*.bmp", "bmp"};
const sDbFilePicker kSoundPicker = {"wave", "効果音の選択", "WaveFile ( *.wav )", "*.wav", "wav"};
const sDbFilePicker kBgmPicker = {"bgm\\", "BGMの選択", "BgmFile ( *.mid;*.ogg )", "*.mid;*.ogg", "mid;ogg"};

const sDbPageSpec kPages[kDbPageCount] = {
    {kPageAnimeSet, 212, "基本アニメセット", eDbTable::AnimeSet, 1159, 0, 999, 1, nullptr},
    {kPageAnime, 226, "アニメ", eDbTable::Anime, 1160, 1, 999, 2, nullptr},
    {kPageCharaBmp, 141, "キャラの専用bmp", eDbTable::BmpCharaExc, 1054, 1, 999, 2, &kCharaBmpPicker},
    {kPageSwordType, 222, "ソードタイプ", eDbTable::SwordType, 1207, 0, 99, 1, nullptr},
    {kPageEffect, 211, "エフェクト", eDbTable::Effect, 1158, 1, 999, 2, &kEffectPicker},
    {kPageCharaEffect, 210, "キャラエフェクト", eDbTable::CharaEffect, 1157, 1, 999, 2, nullptr},
    {kPageScrEffect, 235, "画面エフェクト", eDbTable::ScrEffect, 1224, 1, 999, 2, nullptr},
    {kPagePicture, 237, "ピクチャー", eDbTable::Picture, 1232, 1, 999, 2, &kPicturePicker},
    {kPageSound, 199, "効果音", eDbTable::Sound, 1057, 1, 999, 2, &kSoundPicker},
    {kPageBgm, 220, "BGM", eDbTable::Bgm, 1198, 1, 999, 2, &kBgmPicker},
};

}  // namespace

const sDbPageSpec& DbPageSpec(eDbPage page)
{
    return kPages[page >= 0 && page < kDbPageCount ? page : 0];
}

bool NameFromPath(const std::string& path, std::string& name)
{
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
    if (NameFromPath(view.Text(pathId), name) && name != view.Text(kIdDbName)) {
        view.SetText(kIdDbName, name);
    }
}
