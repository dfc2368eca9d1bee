// The display lines of the report log and the DirectX diagnostic provider.

#include "game/engine/win32/GfxMessages.h"

#include "framework/Log.h"
#include "framework/Platform.h"
#include "game/engine/DisplayRules.h"
#include "game/engine/win32/DDInterface.h"
#include "game/engine/win32/DDState.h"

#include <initguid.h>

#include <dxdiag.h>

#include <memory>
#include <string>

namespace {

// The provider's root container, opened and closed with COM.
class cDxDiag {
public:
    cDxDiag()
    {
        m_bCom = SUCCEEDED(CoInitialize(nullptr));
        if (!m_bCom) {
            return;
        }
        if (FAILED(CoCreateInstance(CLSID_DxDiagProvider, nullptr, CLSCTX_INPROC_SERVER, IID_IDxDiagProvider,
                                    reinterpret_cast<void**>(&m_lpProvider)))) {
            return;
        }
        DXDIAG_INIT_PARAMS params = {};
        params.dwSize = sizeof params;
        params.dwDxDiagHeaderVersion = DXDIAG_DX9_SDK_VERSION;
        params.bAllowWHQLChecks = FALSE;
        if (FAILED(m_lpProvider->Initialize(&params)) || FAILED(m_lpProvider->GetRootContainer(&m_lpRoot))) {
            m_lpRoot = nullptr;
        }
    }
    ~cDxDiag()
    {
        SafeRelease(m_lpRoot);
        SafeRelease(m_lpProvider);
        if (m_bCom) {
            CoUninitialize();
        }
    }
    cDxDiag(const cDxDiag&) = delete;
    cDxDiag& operator=(const cDxDiag&) = delete;

    bool IsComReady() const { return m_bCom; }
    IDxDiagContainer* Child(const wchar_t* name) const
    {
        IDxDiagContainer* child = nullptr;
        if (m_lpRoot && FAILED(m_lpRoot->GetChildContainer(name, &child))) {
            child = nullptr;
        }
        return child;
    }

private:
    bool m_bCom = false;
    IDxDiagProvider* m_lpProvider = nullptr;
    IDxDiagContainer* m_lpRoot = nullptr;
};

// Setting the provider up surveys the whole machine and takes seconds: the
// one the Direct3D start's driver check opens is kept for the display
// report that follows the start, which then lets it go.
std::unique_ptr<cDxDiag> g_pKeptDiag;

cDxDiag& KeptDiag()
{
    if (!g_pKeptDiag) {
        g_pKeptDiag = std::make_unique<cDxDiag>();
    }
    return *g_pKeptDiag;
}

// A string property in the ANSI code page (at most 100 bytes); empty when
// it is missing, not a string or empty.
std::string StringProp(IDxDiagContainer* c, const wchar_t* name)
{
    VARIANT v;
    VariantInit(&v);
    std::string text;
    if (SUCCEEDED(c->GetProp(name, &v)) && v.vt == VT_BSTR && v.bstrVal && v.bstrVal[0]) {
        char buf[101] = {};
        WideCharToMultiByte(CP_ACP, 0, v.bstrVal, -1, buf, 100, nullptr, nullptr);
        text = buf;
    }
    VariantClear(&v);
    return text;
}

// -1 when the property is not a boolean, else 0 or 1. The provider gives
// VARIANT_TRUE (-1) for true.
int BoolProp(IDxDiagContainer* c, const wchar_t* name)
{
    VARIANT v;
    VariantInit(&v);
    int result = -1;
    if (SUCCEEDED(c->GetProp(name, &v)) && v.vt == VT_BOOL) {
        result = v.boolVal != VARIANT_FALSE ? 1 : 0;
    }
    VariantClear(&v);
    return result;
}

void WriteBoolLine(FILE* fp, IDxDiagContainer* c, const wchar_t* name, const char* label)
{
    const int b = BoolProp(c, name);
    if (b >= 0) {
        std::fprintf(fp, "%s : %s\n", label, b ? "○" : "×");
    }
}

void WriteDeviceLines(FILE* fp, IDxDiagContainer* device, UINT i)
{
    std::string s = StringProp(device, L"szChipType");
    if (!s.empty()) {
        std::fprintf(fp, "Destination : %s\n", s.c_str());
    }
    s = StringProp(device, L"szDisplayMemoryEnglish");
    if (!s.empty()) {
        std::fprintf(fp, "VRAM : %s\n", s.c_str());
    }
    IDirect3D9* d3d = g_lpDeviceData->lpD3D;
    D3DADAPTER_IDENTIFIER9 id = {};
    if (d3d && SUCCEEDED(d3d->GetAdapterIdentifier(i, 0, &id))) {
        const DWORD hi = static_cast<DWORD>(id.DriverVersion.HighPart);
        const DWORD lo = id.DriverVersion.LowPart;
        std::fprintf(fp, "Driver : %s %1d.%02d.%04d.%04d\n", id.Driver, HIWORD(hi), LOWORD(hi), HIWORD(lo),
                     LOWORD(lo));
    }
    s = StringProp(device, L"szDDIVersionEnglish");
    if (!s.empty()) {
        std::fprintf(fp, "DDI : %s\n", s.c_str());
    }
    D3DCAPS9 caps = {};
    if (d3d && SUCCEEDED(d3d->GetDeviceCaps(i, g_lpDeviceData->DeviceType, &caps))) {
        std::fprintf(fp, "TextureMaxSize : (%d,%d)\n", static_cast<int>(caps.MaxTextureWidth),
                     static_cast<int>(caps.MaxTextureHeight));
        std::fprintf(fp, "TextureMaxBlend : (%d,%d)\n", static_cast<int>(caps.MaxTextureBlendStages),
                     static_cast<int>(caps.MaxSimultaneousTextures));
        if (caps.Caps3 & D3DCAPS3_ALPHA_FULLSCREEN_FLIP_OR_DISCARD) {
            std::fputs("D3DCAPS3_ALPHA_FULLSCREEN_FLIP_OR_DISCARD\n", fp);
        }
        if (caps.TextureCaps & D3DPTEXTURECAPS_POW2) {
            std::fputs("D3DPTEXTURECAPS_POW2\n", fp);
        }
        if (caps.TextureCaps & D3DPTEXTURECAPS_SQUAREONLY) {
            std::fputs("D3DPTEXTURECAPS_SQUAREONLY\n", fp);
        }
    }
    WriteBoolLine(fp, device, L"bDDAccelerationEnabled", "DirectDraw");
    WriteBoolLine(fp, device, L"b3DAccelerationEnabled", "Direct3D");
    WriteBoolLine(fp, device, L"bAGPEnabled", "AGP");
}

}  // namespace

int WriteDisplayReport()
{
    struct sLetDiagGo {
        ~sLetDiagGo() { g_pKeptDiag.reset(); }
    } letGo;
    FILE* fp = Platform().OpenFile(ReportLogPath(), "rt+");
    if (!fp) {
        return 0;
    }
    std::fseek(fp, 0, SEEK_END);
    std::fputs(Disp().nWindowMode ? "Mode : Window\n" : "Mode : Fullscreen\n", fp);
    std::fprintf(fp, "Bpp : %d\n", static_cast<int>(Disp().nBitsPerPixel));
    if (IDirectDraw7* dd = g_DirectDraw.lpDD) {
        DDSCAPS2 caps = {};
        caps.dwCaps = DDSCAPS_VIDEOMEMORY;
        DWORD total = 0;
        DWORD freeMem = 0;
        dd->GetAvailableVidMem(&caps, &total, &freeMem);
        std::fprintf(fp, "VRAM Total : %.3fMB\n", total / 1048576.0);
        std::fprintf(fp, "VRAM Free : %.3fMB\n", freeMem / 1048576.0);
        DWORD rate = 0;
        dd->GetMonitorFrequency(&rate);
        std::fprintf(fp, "RR : %u\n", static_cast<unsigned>(rate));
    }
    if (g_lpDeviceData) {
        QueryDxDiag(fp);
    }
    std::fclose(fp);
    return 1;
}

int QueryDxDiag(FILE* fp)
{
    if (!g_lpDeviceData || !fp) {
        return 0;
    }
    const cDxDiag& diag = KeptDiag();
    if (!diag.IsComReady()) {
        return 0;
    }
    if (IDxDiagContainer* sys = diag.Child(L"DxDiag_SystemInfo")) {
        const std::string version = StringProp(sys, L"szDirectXVersionLongEnglish");
        if (!version.empty()) {
            std::fprintf(fp, "%s\n", version.c_str());
        }
        sys->Release();
    }
    std::fprintf(fp, "TextureMem : %dMB\n",
                 static_cast<int>(g_lpDeviceData->lpDevice->GetAvailableTextureMem() / 1048576));
    IDxDiagContainer* devices = diag.Child(L"DxDiag_DisplayDevices");
    if (!devices) {
        return 1;
    }
    DWORD count = 0;
    devices->GetNumberOfChildContainers(&count);
    for (DWORD i = 0; i < count; ++i) {
        std::fprintf(fp, "---デバイス%d\n", static_cast<int>(i));
        wchar_t name[256] = {};
        IDxDiagContainer* device = nullptr;
        if (FAILED(devices->EnumChildContainerNames(i, name, 256)) ||
            FAILED(devices->GetChildContainer(name, &device))) {
            continue;
        }
        WriteDeviceLines(fp, device, i);
        device->Release();
    }
    devices->Release();
    return 1;
}

int GetDdiVersion()
{
    const cDxDiag& diag = KeptDiag();
    IDxDiagContainer* devices = diag.Child(L"DxDiag_DisplayDevices");
    if (!devices) {
        return 99999;
    }
    int version = 99999;
    DWORD count = 0;
    wchar_t name[256] = {};
    IDxDiagContainer* first = nullptr;
    if (SUCCEEDED(devices->GetNumberOfChildContainers(&count)) && count > 0 &&
        SUCCEEDED(devices->EnumChildContainerNames(0, name, 256)) &&
        SUCCEEDED(devices->GetChildContainer(name, &first))) {
        version = ParseDdiVersion(StringProp(first, L"szDDIVersionEnglish"));
        first->Release();
    }
    devices->Release();
    return version;
}
