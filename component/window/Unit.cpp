// The unit's start and end, and the values it keeps for all its instances.
#include "component/window/ScalvaneUnit.h"
#include "rtl/UnitTable.h"

TList* InstanceList = nullptr;
HHOOK HookHandle = nullptr;
int32_t OSMajorVersion = 0;
int32_t OSMinorVersion = 0;
int32_t LastScreenWidth = 0;
int32_t LastScreenHeight = 0;
BOOL DwmFrameActive = FALSE;
HMODULE DwmLibrary = nullptr;
bool IsJapanese = false;

namespace {
int InitCount = 0;
bool VersionTaken = false;

// The 8-bit builds call the 8-bit variants, as their hosts' do.
#ifdef RTL_NARROW_STRING
using TVersionInfo = OSVERSIONINFOA;
BOOL QueryVersion(TVersionInfo* Info) {
    return GetVersionExA(Info);
}
HMODULE LoadDwmLibrary() {
    return LoadLibraryA("dwmapi.dll");
}
#else
using TVersionInfo = OSVERSIONINFOW;
BOOL QueryVersion(TVersionInfo* Info) {
    return GetVersionExW(Info);
}
HMODULE LoadDwmLibrary() {
    return LoadLibraryW(u"dwmapi.dll");
}
#endif

void TakeOSVersion() {
    TVersionInfo Info{};
    Info.dwOSVersionInfoSize = sizeof Info;
    if (QueryVersion(&Info)) {
        OSMajorVersion = static_cast<int32_t>(Info.dwMajorVersion);
        OSMinorVersion = static_cast<int32_t>(Info.dwMinorVersion);
    }
}

// The window manager's library is bound on first use, so that the unit also
// starts where the library is missing.
void TakeCompositionState() {
    DwmFrameActive = FALSE;
    if (OSMajorVersion < 6) return;
    // Kept for the frame query, which binds its function from the same library.
    DwmLibrary = LoadDwmLibrary();
    if (!DwmLibrary) return;
    using TIsEnabled = HRESULT (*)(BOOL*);
    // Through void (*)(): the one cast between function types that says "any function".
    auto Fn = reinterpret_cast<TIsEnabled>(
        reinterpret_cast<void (*)()>(GetProcAddress(DwmLibrary, "DwmIsCompositionEnabled")));
    if (Fn) {
        BOOL Enabled = FALSE;
        if (SUCCEEDED(Fn(&Enabled))) DwmFrameActive = Enabled;
    }
}
} // namespace

void ScalvaneInitialization() {
    if (InitCount-- != 0) return;
    InstanceList = new TList;
    ReindexInstances();
    if (!VersionTaken) {
        TakeOSVersion();
        TakeCompositionState();
        VersionTaken = true;
    }
}

void ScalvaneFinalization() {
    if (InitCount++ != -1) return;
    // Forms that outlive the unit get their own procedures back: nothing would lead
    // their messages on once the list is gone.
    for (int I = 0; I < InstanceList->Count(); ++I)
        if (auto* Instance = *static_cast<TScalvane**>(InstanceList->Items(I)))
            Instance->StopInterception();
    delete InstanceList;
    InstanceList = nullptr;
    ReindexInstances();
    // No hook outlives the unit.
    if (HookHandle) {
        UnhookWindowsHookEx(HookHandle);
        HookHandle = nullptr;
    }
}

static TUnitRegistration
    ScalvaneUnit({"Scalvane", {}, ScalvaneInitialization, ScalvaneFinalization});
