/*
 * Helpers that run the designer command in a shell and hand its exit status and output to the
 * tests, with file access and scratch directories to support them. RunDesigner quotes each
 * argument, reads standard output through a pipe, and reads standard error back from a file in a
 * fresh TempDir.
 */
#include "host/HostTest.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace HostTest {
std::vector<std::string> Packages() {
    std::vector<std::string> Names;
    std::string All = SCALVANE_PACKAGES;
    // "A,B" gives "A.bpl" and "B.bpl"; an empty list gives no names.
    for (size_t Start = 0; Start < All.size();) {
        size_t End = All.find(',', Start);
        if (End == std::string::npos) End = All.size();
        Names.push_back(All.substr(Start, End - Start) + ".bpl");
        Start = End + 1;
    }
    return Names;
}

std::string PackagePath(const std::string& FileName) {
    return std::string(SCALVANE_PACKAGE_DIR) + "/" + FileName;
}

// Takes the last listed package, so the list must not be empty.
std::string OwnPackage() {
    return Packages().back();
}

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream S;
    S << In.rdbuf();
    return S.str();
}

void WriteFile(const std::string& Path, const std::string& Data) {
    std::ofstream(Path, std::ios::binary) << Data;
}

// Each call makes a new directory, so keep the result to reach the same files again.
std::string TempDir() {
    static int Count = 0;
    auto Dir = std::filesystem::temp_directory_path() /
               ("host-test-" + std::to_string(::getpid()) + "-" + std::to_string(++Count));
    // A process id can recur, so leftovers under the same name are cleared.
    std::filesystem::remove_all(Dir);
    std::filesystem::create_directories(Dir);
    return Dir.string();
}

std::string PatchedCopy(const std::string& FileName, const std::string& Dir,
                        void (*Patch)(std::string& Bytes)) {
    std::string Bytes = ReadFile(PackagePath(FileName));
    Patch(Bytes);
    std::string Path = Dir + "/" + FileName;
    WriteFile(Path, Bytes);
    return Path;
}

namespace {
// Closes the quotes around each inner quote: it's becomes 'it'\''s'.
std::string Quote(const std::string& S) {
    std::string R = "'";
    for (char C : S)
        R += C == '\'' ? std::string("'\\''") : std::string(1, C);
    return R + "'";
}
} // namespace

TRun RunDesigner(const std::vector<std::string>& Args) {
    std::string Err = TempDir() + "/stderr";
    std::string Cmd = "LC_ALL=C.UTF-8 " + Quote(DESIGNER);
    for (const std::string& A : Args)
        Cmd += " " + Quote(A);
    // popen carries only standard output, so errors go to a file.
    Cmd += " 2>" + Quote(Err);
    TRun R{};
    FILE* P = ::popen(Cmd.c_str(), "r");
    char Buffer[4096];
    size_t N;
    while ((N = std::fread(Buffer, 1, sizeof Buffer, P)) > 0)
        R.Out.append(Buffer, N);
    int Status = ::pclose(P);
    R.Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    R.Err = ReadFile(Err);
    return R;
}

std::vector<std::string> Lines(const std::string& Text) {
    std::vector<std::string> L;
    std::istringstream In(Text);
    for (std::string Line; std::getline(In, Line);) {
        // CR LF and LF texts thus compare equal.
        if (!Line.empty() && Line.back() == '\r') Line.pop_back();
        L.push_back(Line);
    }
    return L;
}
} // namespace HostTest
