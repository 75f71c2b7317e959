// Threads, the last error, the version query and libraries.

#include "DesktopState.h"

#include <algorithm>
#include <dlfcn.h>
#include <filesystem>
#include <optional>
#include <sys/syscall.h>
#include <unistd.h>

using namespace WinImpl;

namespace {

// Each thread has its own value, so a failure on one thread does not overwrite the error another
// is about to read.
thread_local DWORD LastError = ERROR_SUCCESS;

// Changes ASCII letters only, whatever the locale, and leaves the bytes of longer UTF-8 sequences
// untouched.
std::string Lower(std::string Text) {
    std::transform(Text.begin(), Text.end(), Text.begin(),
                   [](char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C + 32) : C; });
    return Text;
}

// "lib/a.so" gives "lib" and a bare "a.so" gives ".". For "/a.so" the slash is at index 0, and the
// minimum length of 1 keeps the root as "/".
std::string DirectoryOf(const std::string& Path) {
    size_t Slash = Path.rfind('/');
    return Slash == std::string::npos ? "." : Path.substr(0, std::max<size_t>(Slash, 1));
}

// An unreadable link gives an empty string, which FindIn takes as nothing to search.
std::string ProgramDirectory() {
    std::error_code Error;
    auto Path = std::filesystem::read_symlink("/proc/self/exe", Error);
    return Error ? std::string() : DirectoryOf(Path.string());
}

// Where this library itself lies: the build puts the window manager's library there.
std::string OwnDirectory() {
    Dl_info Info;
    if (!dladdr(reinterpret_cast<void*>(&LoadLibraryW), &Info) || !Info.dli_fname) return {};
    return DirectoryOf(Info.dli_fname);
}

// The first candidate present in the directory, its name compared without case.
std::optional<std::string> FindIn(const std::string& Directory,
                                  const std::vector<std::string>& Candidates) {
    if (Directory.empty()) return std::nullopt;
    // The listing is gathered once because it is searched again for each candidate. An error ends
    // the reading quietly, and the entries found so far are still used.
    std::vector<std::filesystem::path> Entries;
    std::error_code Error;
    for (auto It = std::filesystem::directory_iterator(Directory, Error);
         !Error && It != std::filesystem::directory_iterator(); It.increment(Error))
        Entries.push_back(It->path());
    for (const std::string& Candidate : Candidates)
        for (const auto& Entry : Entries)
            if (Lower(Entry.filename().string()) == Lower(Candidate)) return Entry.string();
    return std::nullopt;
}

// Turns a Windows library name into files to try. "Lib\DwmApi.dll" is split into the directory
// "Lib" and the stem "dwmapi", and the candidates are "libdwmapi.so" and then "DwmApi.dll". A name
// with another extension is tried just as given.
HMODULE Load(std::string_view Function, std::string Name) {
    if (ShouldFail(Function)) return nullptr;
    if (Name.empty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::replace(Name.begin(), Name.end(), '\\', '/');
    size_t Slash = Name.rfind('/');
    std::string Base = Slash == std::string::npos ? Name : Name.substr(Slash + 1);
    std::string Directory = Slash == std::string::npos ? "" : DirectoryOf(Name);
    std::string LowerBase = Lower(Base);
    size_t Dot = LowerBase.rfind('.');
    std::string Extension = Dot == std::string::npos ? "" : LowerBase.substr(Dot);
    std::string Stem = LowerBase.substr(0, Dot);
    bool WindowsName = Extension.empty() || Extension == ".dll";

    auto& S = State();
    std::vector<std::string> Directories;
    {
        TDesktopLock Lock(S.Mutex);
        // The desktop can be set up without this library. The test precedes the search, so the
        // load fails even if the file is there, whichever directory was named.
        if (WindowsName && Stem == "dwmapi" && !S.DwmPresent) {
            SetLastError(ERROR_MOD_NOT_FOUND);
            return nullptr;
        }
        // Copied under the lock so that reading directories and running dlopen happen without
        // holding it.
        Directories = S.LibraryDirectories;
    }
    std::vector<std::string> Candidates;
    if (WindowsName) Candidates.push_back("lib" + Stem + ".so");
    Candidates.push_back(Base);
    // A directory in the name replaces the whole search list. Otherwise the configured directories
    // come first, then the program's, then this library's.
    if (!Directory.empty())
        Directories = {Directory};
    else {
        Directories.push_back(ProgramDirectory());
        Directories.push_back(OwnDirectory());
    }

    void* Handle = nullptr;
    // A file that is found but cannot be opened does not end the search; the next directory is
    // tried.
    for (const std::string& D : Directories)
        if (auto Path = FindIn(D, Candidates))
            if ((Handle = dlopen(Path->c_str(), RTLD_NOW | RTLD_LOCAL))) break;
    // A bare name is finally left to the system loader's own search path.
    if (!Handle && Directory.empty())
        for (const std::string& Candidate : Candidates)
            if ((Handle = dlopen(Candidate.c_str(), RTLD_NOW | RTLD_LOCAL))) break;
    if (!Handle) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    TDesktopLock Lock(S.Mutex);
    // dlopen returns the same handle for a library that is already open, so loads are counted per
    // handle. A new entry starts at zero.
    ++S.Modules[Handle];
    return reinterpret_cast<HMODULE>(Handle);
}

template <typename TInfo, typename TInfoEx>
BOOL FillVersion(std::string_view Function, TInfo* Info) {
    if (ShouldFail(Function)) return FALSE;
    // The caller states by the size field which of the two structures it passed, and any other
    // size is refused before anything is written.
    if (!Info || (Info->dwOSVersionInfoSize != sizeof(TInfo) &&
                  Info->dwOSVersionInfoSize != sizeof(TInfoEx))) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    auto& S = State();
    TDesktopLock Lock(S.Mutex);
    Info->dwMajorVersion = S.Major;
    Info->dwMinorVersion = S.Minor;
    Info->dwBuildNumber = S.Build;
    // 4.10 and 4.90 are the consumer line; every other version the NT line.
    Info->dwPlatformId =
        S.Major == 4 && S.Minor > 0 ? VER_PLATFORM_WIN32_WINDOWS : VER_PLATFORM_WIN32_NT;
    std::fill(std::begin(Info->szCSDVersion), std::end(Info->szCSDVersion), 0);
    // The extra fields exist just in the larger structure; writing them for the smaller one would
    // run past the caller's memory.
    if (Info->dwOSVersionInfoSize == sizeof(TInfoEx)) {
        auto* Ex = static_cast<TInfoEx*>(Info);
        Ex->wServicePackMajor = 0;
        Ex->wServicePackMinor = 0;
        Ex->wSuiteMask = 0;
        Ex->wProductType = VER_NT_WORKSTATION;
        Ex->wReserved = 0;
    }
    return TRUE;
}

} // namespace

DWORD GetCurrentThreadId() {
    // The system call is made once per thread, and the result is kept for later calls.
    thread_local const auto Id = static_cast<DWORD>(syscall(SYS_gettid));
    return Id;
}

DWORD GetLastError() {
    return LastError;
}

void SetLastError(DWORD dwErrCode) {
    LastError = dwErrCode;
}

BOOL GetVersionExA(LPOSVERSIONINFOA lpVersionInformation) {
    return FillVersion<OSVERSIONINFOA, OSVERSIONINFOEXA>("GetVersionExA", lpVersionInformation);
}

BOOL GetVersionExW(LPOSVERSIONINFOW lpVersionInformation) {
    return FillVersion<OSVERSIONINFOW, OSVERSIONINFOEXW>("GetVersionExW", lpVersionInformation);
}

HMODULE LoadLibraryA(LPCSTR lpLibFileName) {
    // A null name becomes an empty one, which Load refuses with ERROR_INVALID_PARAMETER.
    return Load("LoadLibraryA", lpLibFileName ? lpLibFileName : "");
}

HMODULE LoadLibraryW(LPCWSTR lpLibFileName) {
    // File names are kept in UTF-8 on this system.
    std::string Name;
    for (LPCWSTR P = lpLibFileName; P && *P; ++P) {
        char32_t C = *P;
        // Joins a surrogate pair into one code point and steps over its second half: D83D DE00
        // becomes 1F600, written below as F0 9F 98 80. Looking at P[1] stays within the string
        // because the terminator follows at the latest.
        if (C >= 0xD800 && C < 0xDC00 && P[1] >= 0xDC00 && P[1] < 0xE000)
            C = 0x10000 + ((C - 0xD800) << 10) + (*++P - 0xDC00);
        if (C < 0x80)
            Name += static_cast<char>(C);
        else if (C < 0x800) {
            Name += static_cast<char>(0xC0 | (C >> 6));
            Name += static_cast<char>(0x80 | (C & 0x3F));
        } else if (C < 0x10000) {
            Name += static_cast<char>(0xE0 | (C >> 12));
            Name += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
            Name += static_cast<char>(0x80 | (C & 0x3F));
        } else {
            Name += static_cast<char>(0xF0 | (C >> 18));
            Name += static_cast<char>(0x80 | ((C >> 12) & 0x3F));
            Name += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
            Name += static_cast<char>(0x80 | (C & 0x3F));
        }
    }
    return Load("LoadLibraryW", Name);
}

FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName) {
    if (ShouldFail("GetProcAddress")) return nullptr;
    auto& S = State();
    {
        TDesktopLock Lock(S.Mutex);
        // Handles that Load did not give out, or that have been freed completely, are refused
        // before they can reach dlsym.
        if (!S.Modules.count(hModule)) {
            SetLastError(ERROR_INVALID_HANDLE);
            return nullptr;
        }
    }
    // Ordinals (a number in the pointer's low word) have no meaning in these libraries.
    void* Symbol =
        reinterpret_cast<uintptr_t>(lpProcName) > 0xFFFF ? dlsym(hModule, lpProcName) : nullptr;
    if (!Symbol) SetLastError(ERROR_PROC_NOT_FOUND);
    return reinterpret_cast<FARPROC>(Symbol);
}

BOOL FreeLibrary(HMODULE hLibModule) {
    if (ShouldFail("FreeLibrary")) return FALSE;
    auto& S = State();
    {
        TDesktopLock Lock(S.Mutex);
        auto It = S.Modules.find(hLibModule);
        if (It == S.Modules.end()) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        // The entry goes with the last load, after which GetProcAddress refuses the handle.
        // dlclose runs on every successful call, since each load made its own dlopen.
        if (--It->second == 0) S.Modules.erase(It);
    }
    dlclose(hLibModule);
    return TRUE;
}
