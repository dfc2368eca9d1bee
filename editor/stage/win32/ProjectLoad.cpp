/*
 * Loads the project in a fixed order: data files, palettes with the transparent colours, bitmaps,
 * composed previews, and last the character bitmaps of the database. A palette or a needed bitmap
 * that fails is reported through the prompt and ends the load, so previews are composed only after
 * the image pass has succeeded.
 */
#include "editor/stage/win32/ProjectLoad.h"

#include "data/files/DataPrompt.h"
#include "editor/stage/win32/CharaBmpImages.h"
#include "framework/FormatString.h"
#include "framework/GdiPalette.h"

namespace {

void ShowPaletteError(cDataPrompt& prompt, const char* path)
{
    std::string text;
    FormatString(text, "パレットの生成に失敗！\n%s が見つかりません！", path);
    prompt.ShowError(text);
}

bool LoadPalettes(const cSystemData& system, cEditorImages& images, cDataPrompt& prompt)
{
    if (!LoadPalette(kProjectPalettePath)) {
        ShowPaletteError(prompt, kProjectPalettePath);
        return false;
    }
    // Read only once the project palette has loaded, since its entry 0 is the transparent colour.
    const sPaletteEntry& transparent = GdiPalette().Entries[0];
    SetTransparentColor(ColorRefOf(transparent));
    if (!ReadBmpPalette(images.ConversionPalette(), kConversionPalettePath)) {
        ShowPaletteError(prompt, kConversionPalettePath);
        return false;
    }
    // Stored red, green, blue; 24-bit pixels are blue, green, red.
    const uint8_t bgr[3] = {system.m_byKeyB, system.m_byKeyG, system.m_byKeyR};
    SetTransparentRGB(bgr);
    return true;
}

bool MayBeMissing(int32_t index)
{
    return index == kImageBack || index == kImageWorldBack;
}

bool LoadImages(const cProjectData& project, cEditorImages& images, cDataPrompt& prompt)
{
    for (int32_t i = 0; i < kEditorImageCount; ++i) {
        const std::string name = EditorImageName(i, project.m_Stage, project.m_WorldMap);
        // An image without a file name is released, so a picture of an earlier load cannot stay in
        // its slot.
        if (name.empty()) {
            images[i].Release();
            continue;
        }
        // The load is tried for the two background images too; MayBeMissing only excuses their
        // failure, without a message.
        if (images[i].LoadBmp(EditorImageRequest(i, name)) || MayBeMissing(i)) {
            continue;
        }
        if (!images[i].LoadError().empty()) {
            prompt.ShowError(images[i].LoadError());
        }
        std::string text;
        FormatString(text, "%s が読み込めません！", name.c_str());
        prompt.ShowError(text);
        return false;
    }
    return true;
}

void BuildPreviews(cEditorImages& images)
{
    // A pass of its own, before the copies: clearing later would wipe what they put there.
    for (int32_t i = 0; i < kEditorImageCount; ++i) {
        if (IsClearedPreview(i)) {
            images[i].Fill(0);
        }
    }
    for (const sImageCopy& copy : PreviewCopies()) {
        const cGdiSurface& source = images[copy.Source];
        // A negative size stands for the whole source: -1 with a source 96 wide copies 96 pixels.
        const int32_t width = copy.Width < 0 ? source.Width() : copy.Width;
        const int32_t height = copy.Height < 0 ? source.Height() : copy.Height;
        images[copy.Target].Blt(copy.X, copy.Y, width, height, source, copy.SourceX, copy.SourceY, true);
    }
}

}  // namespace

bool LoadProject(cProjectData& project, cEditorImages& images, cDataPrompt& prompt,
                 std::vector<sCharaBitmapFailure>& unloadedBitmaps)
{
    LoadProjectData(project, &prompt);
    if (!LoadPalettes(project.m_System, images, prompt) || !LoadImages(project, images, prompt)) {
        return false;
    }
    BuildPreviews(images);
    unloadedBitmaps = LoadCharaBmpImages(images.CharaBitmaps(), project.m_Database.m_cgBmpCharaExc);
    return true;
}

eLoadResult LoadStartupStage(cProjectData& project, const std::string& path)
{
    return LoadStartupStageData(project, path);
}
