/*
 * Turns a package file into a running part of the process and takes it out again. Loading first
 * reads the file and refuses it on flavour, machine, module type or a unit that another loaded
 * package contains, all before dlopen can run any of its code. Then the required libraries are
 * opened, the package itself is opened and checked against its own unit table, and its units are
 * started. Finished packages stand on one process-wide list, which serves repeated loads and the
 * unit check. That list is shared without a lock, so loads and unloads must not overlap.
 */
#include "host/PackageLoader.h"

#include "host/EPackageError.h"
#include "host/PackageExports.h"
#include "host/PackageFormat.h"
#include "rtl/String.h"
#include "vcl/classes/ClassRegistry.h"
#include "vcl/classes/TMetaClass.h"

#include <dirent.h>
#include <dlfcn.h>
#include <elf.h>
#include <strings.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>

namespace {
// The list holds plain pointers but owns the packages: LoadPackage releases each one into it, and
// UnloadPackage takes it off and deletes it.
std::vector<TPackage*>& Packages() {
    static std::vector<TPackage*> List;
    return List;
}

[[noreturn]] void Refuse(const std::string& FileName, const std::string& Reason) {
    throw EPackageError::InFile(FileName, Reason);
}

// dlerror hands out its text once and then forgets it, so this must be called right after the
// failure, before another dl call. Line breaks become spaces because a refusal is one line.
std::string DlError() {
    const char* E = dlerror();
    std::string S = E ? E : "unknown error";
    std::replace(S.begin(), S.end(), '\n', ' ');
    return S;
}

std::string DirectoryOf(const std::string& Path) {
    size_t Slash = Path.find_last_of('/');
    return Slash == std::string::npos ? "." : Path.substr(0, Slash);
}

// The file called Name in Dir, compared without regard to case as the host's file
// system does; empty when there is none.
std::string FindInDirectory(const std::string& Dir, const std::string& Name) {
    // The deleter closes the directory on each way out, the early return from the loop included.
    std::unique_ptr<DIR, int (*)(DIR*)> D(opendir(Dir.c_str()), closedir);
    if (!D) return {};
    while (dirent* E = readdir(D.get()))
        if (strcasecmp(E->d_name, Name.c_str()) == 0) return Dir + "/" + E->d_name;
    return {};
}

// A required package's file: the name as the package gives it, with ".bpl" when it
// has no extension, beside the package or with the run-time library.
std::string ResolveRequired(const std::string& PackageDir, std::string Name) {
    // A dot anywhere in the name counts as an extension: "rtl" becomes "rtl.bpl", while "rtl.bpl"
    // stays as it is.
    if (Name.find('.') == std::string::npos) Name += ".bpl";
    const std::string Runtime = RuntimeDirectory();
    for (const std::string& Dir :
         {PackageDir, Runtime + "/packages", Runtime + "/../packages", Runtime})
        if (std::string Path = FindInDirectory(Dir, Name); !Path.empty()) return Path;
    return {};
}

// Resolves links so that two paths to one file compare equal; a path that cannot be resolved comes
// back unchanged.
std::string RealPath(const std::string& Path) {
    char Resolved[PATH_MAX];
    return realpath(Path.c_str(), Resolved) ? Resolved : Path;
}

std::string ModuleOf(void* Address) {
    Dl_info Info{};
    return dladdr(Address, &Info) && Info.dli_fname ? RealPath(Info.dli_fname) : std::string();
}

// A required package must be this process's own run-time library or VCL: another
// copy of them would bring a second class registry and a second desktop.
bool IsOwnRuntime(const std::string& Path) {
    // One function from each library stands for it: the file that holds its address is the copy
    // this process runs. Both are looked up once and kept.
    static const std::string Rtl = ModuleOf(reinterpret_cast<void*>(&UTF8ToString));
    static const std::string Vcl = ModuleOf(reinterpret_cast<void*>(&RegisterClass));
    std::string Real = RealPath(Path);
    return Real == Rtl || Real == Vcl;
}

// The ELF machine number this code was built for, which LoadPackage compares with the one in the
// package's header.
uint16_t ProcessMachine() {
#if defined(__x86_64__)
    return EM_X86_64;
#elif defined(__i386__)
    return EM_386;
#elif defined(__aarch64__)
    return EM_AARCH64;
#else
    return EM_NONE;
#endif
}

void* Bind(void* Handle, const char* Name) {
    // Clears any error left pending by an earlier call; a name that is not found gives null, which
    // StartPackage tests for.
    dlerror();
    return dlsym(Handle, Name);
}

// Starts a loaded library as a package and registers its classes into Classes; on
// failure it is closed again.
const TPackageInfoTable* StartPackage(const TPackageInfo& Info, void* Handle,
                                      const std::string& FileName,
                                      std::vector<TMetaClass*>& Classes) {
    // Refuse throws, so Fail does not return and the code after each check may rely on it. As the
    // handle is closed here, LoadPackage must not close it again after a refusal.
    auto Fail = [&](const std::string& Reason) {
        dlclose(Handle);
        Refuse(FileName, Reason);
    };
    auto Init = reinterpret_cast<TPackageInitializeProc>(Bind(Handle, "Initialize"));
    auto Fini = reinterpret_cast<TPackageFinalizeProc>(Bind(Handle, "Finalize"));
    auto GetTable = reinterpret_cast<TGetPackageInfoTableProc>(
        Bind(Handle, PackageExports::ElfName(PackageExports::GetPackageInfoTable).c_str()));
    if (!Init) Fail("not a package (it exports no Initialize)");
    if (!Fini) Fail("not a package (it exports no Finalize)");
    if (!GetTable) Fail("not a package (it exports no @GetPackageInfoTable)");
    // The table is fetched before Initialize runs, so a package must be able to give it while its
    // units are not yet started.
    const TPackageInfoTable* Table = GetTable();
    // Count, names and order must all agree with the information read from the file; a null table
    // counts as a mismatch.
    bool Same = Table && Table->UnitCount == Info.Contains.size();
    for (uint32_t I = 0; Same && I < Table->UnitCount; ++I)
        Same = Table->Units[I].Name && Info.Contains[I].Name == Table->Units[I].Name;
    if (!Same) Fail("its package information does not match its unit table");
    // Looked up before Initialize, so that a name clash refuses the package without starting its
    // units.
    for (uint32_t I = 0; I < Table->ClassCount; ++I)
        if (GetClass(Table->Classes[I]->ClassName()))
            Fail("a class named " + StringToUTF8(Table->Classes[I]->ClassName()) +
                 " is already registered");
    try {
        Init();
    } catch (const std::exception& E) {
        Fail(std::string("its initialization failed: ") + E.what());
    }
    // Classes register only once Initialize has returned, and each is noted in Classes so that
    // UnloadPackage can take it out again.
    for (uint32_t I = 0; I < Table->ClassCount; ++I) {
        RegisterClass(*Table->Classes[I]);
        Classes.push_back(Table->Classes[I]);
    }
    return Table;
}
} // namespace

void* TPackage::Symbol(const char* Name) const {
    return Bind(FHandle, Name);
}

int ProcessBits() {
    return static_cast<int>(sizeof(void*) * CHAR_BIT);
}

int ProcessCharSize() {
    return static_cast<int>(sizeof(Char));
}

// A 64-bit package with 8-bit strings has no designer and gives the empty name, which leaves the
// hint out of LoadPackage's message.
std::string DesignerName(int Bits, int CharSize) {
    if (Bits == 64 && CharSize == 2) return "designer";
    if (Bits == 32 && CharSize == 2) return "designer32";
    if (Bits == 32 && CharSize == 1) return "designer32a";
    return {};
}

std::string FlavourName(int Bits, int CharSize) {
    return std::to_string(Bits) + "-bit package with " + (CharSize == 1 ? "8-bit" : "UTF-16") +
           " strings";
}

// Taken from where UTF8ToString was actually loaded from, not from a setting; "." when dladdr
// cannot tell.
std::string RuntimeDirectory() {
    Dl_info Info{};
    if (!dladdr(reinterpret_cast<void*>(&UTF8ToString), &Info) || !Info.dli_fname) return ".";
    return DirectoryOf(Info.dli_fname);
}

// This is the live list in load order, so a caller that unloads packages while walking it must
// walk a copy.
const std::vector<TPackage*>& LoadedPackages() {
    return Packages();
}

TPackage* LoadPackage(const std::string& Path) {
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
    // name.
    std::string FileName = Path.substr(Path.find_last_of('/') + 1);
    char Resolved[PATH_MAX];
    if (!realpath(Path.c_str(), Resolved)) Refuse(FileName, "no such file");
    // Packages are known by resolved path, so a second load through a link only raises the count,
    // and Initialize does not run again.
    for (TPackage* P : Packages())
        if (P->FPath == Resolved) {
            ++P->FLoadCount;
            return P;
        }

    // Held here until the release at the end, so a refusal on the way deletes the object and it
    // never reaches the list.
    std::unique_ptr<TPackage> P(new TPackage);
    P->FPath = Resolved;
    P->FFileName = FileName;
    // Each names the file in what it refuses.
    P->FFile = TPackageFile::Read(Resolved);
    P->FInfo = P->FFile.Info();
    const TPackageInfo& Info = P->FInfo;
    // Tested before the machine, so that the message can name a fitting designer: 32 bits with
    // 8-bit strings gives "designer32a".
    if (P->FFile.Bits() != ProcessBits() || Info.CharSize != ProcessCharSize()) {
        std::string Designer = DesignerName(P->FFile.Bits(), Info.CharSize);
        Refuse(FileName, "a " + FlavourName(P->FFile.Bits(), Info.CharSize) +
                             "; this program takes a " +
                             FlavourName(ProcessBits(), ProcessCharSize()) +
                             (Designer.empty() ? "" : " (" + Designer + " loads it)"));
    }
    // Equal bitness is not enough: x86-64 and AArch64 are both 64-bit.
    if (P->FFile.Machine() != ProcessMachine())
        Refuse(FileName, "a package for another machine (ELF machine " +
                             std::to_string(P->FFile.Machine()) + ")");
    if ((Info.Flags & PackageFormat::pfModuleMask) != PackageFormat::pfPackage)
        Refuse(FileName, "not a package (its module type is not package)");
    // A unit lives in one loaded package at a time; SysInit, the start-up unit that
    // every module carries for itself, and weakly packaged units excepted.
    for (const TPackageInfo::TUnit& U : Info.Contains)
        for (TPackage* Other : U.Name == "SysInit" ? std::vector<TPackage*>() : Packages())
            for (const TPackageInfo::TUnit& V : Other->FInfo.Contains)
                if (U.Name == V.Name && !(U.Flags & PackageFormat::UnitWeak))
                    Refuse(FileName, "it contains unit " + U.Name +
                                         ", which is also contained in package " +
                                         Other->FFileName);

    // Closes what has been opened so far, the latest first; each failure from here on must call it
    // before throwing.
    auto CloseRequired = [&] {
        for (auto It = P->FRequired.rbegin(); It != P->FRequired.rend(); ++It)
            dlclose(*It);
    };
    std::string Dir = DirectoryOf(Resolved);
    for (const std::string& Name : Info.Requires) {
        std::string RequiredPath = ResolveRequired(Dir, Name);
        bool Own = !RequiredPath.empty() && IsOwnRuntime(RequiredPath);
        // Opened globally so that the package, opened afterwards, can resolve its symbols against
        // these libraries.
        void* H = Own ? dlopen(RequiredPath.c_str(), RTLD_NOW | RTLD_GLOBAL) : nullptr;
        if (!H) {
            std::string Why = RequiredPath.empty() ? "not found"
                              : !Own ? RequiredPath + " is not this program's run-time library"
                                     : DlError();
            CloseRequired();
            Refuse(FileName, "required package " + Name + ": " + Why);
        }
        P->FRequired.push_back(H);
    }
    // Local: two packages may hold the same unit's code, and each keeps its own.
    void* Handle = dlopen(Resolved, RTLD_NOW | RTLD_LOCAL);
    if (!Handle) {
        // The reason is fetched before CloseRequired, whose dlclose calls could replace the
        // pending error.
        std::string Why = DlError();
        CloseRequired();
        Refuse(FileName, Why);
    }
    try {
        P->FTable = StartPackage(Info, Handle, FileName, P->FClasses);
    } catch (...) {
        // A refusal by StartPackage has already closed Handle, which leaves the required libraries
        // to close here.
        CloseRequired();
        throw;
    }
    P->FHandle = Handle;
    P->FLoadCount = 1;
    Packages().push_back(P.get());
    return P.release();
}

// Package must come from LoadPackage and still be loaded; after the last unload the pointer is
// dead. With two loads, the first call only lowers the count to 1.
void UnloadPackage(TPackage* Package) {
    if (--Package->FLoadCount > 0) return;
    std::erase(Packages(), Package);
    // The metaclasses lie in the package, so they leave the registry while its library is still
    // open.
    for (TMetaClass* C : Package->FClasses)
        UnRegisterClass(*C);
    // Finalize is code inside the library and must run before dlclose; StartPackage has made sure
    // that it is exported.
    reinterpret_cast<TPackageFinalizeProc>(Package->Symbol("Finalize"))();
    // The package goes before the libraries it depends on.
    dlclose(Package->FHandle);
    for (auto It = Package->FRequired.rbegin(); It != Package->FRequired.rend(); ++It)
        dlclose(*It);
    delete Package;
}
