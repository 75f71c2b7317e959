/*
 * Reads whole files and replaces their content with POSIX calls, turning errno values into
 * exceptions that name the path. ReplaceFile takes one of three ways: to standard output, straight
 * into a target that is not a regular file, or into a temporary file renamed over the target.
 * WriteAll returns its error instead of throwing, so the descriptor and the temporary file can be
 * dealt with before WriteFailed raises. RefuseSameFile is a separate check that ReplaceFile does
 * not make itself.
 */
#include "FileReplace.h"

#include "Exception.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace {
[[noreturn]] void WriteFailed(const std::string& Path, int Error) {
    const std::string Name = Path == "-" ? "standard output" : Path;
    throw EWriteError(UTF8ToString("cannot write " + Name + ": " + std::strerror(Error)));
}

// All of Data to Fd, or the errno of the failure.
int WriteAll(int Fd, std::string_view Data) {
    // write may take only part of the data: if 4 of 10 bytes go out, the next round offers the
    // other 6. A call interrupted by a signal is simply repeated.
    while (!Data.empty()) {
        const ssize_t N = ::write(Fd, Data.data(), Data.size());
        if (N < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        Data.remove_prefix(static_cast<size_t>(N));
    }
    return 0;
}

// Where the data really goes: a link is followed, so that it stays a link.
std::string Destination(const std::string& Path) {
    struct stat S {};
    // lstat looks at the link itself, where stat would already have followed it. A path that does
    // not exist yet is returned unchanged.
    if (lstat(Path.c_str(), &S) != 0 || !S_ISLNK(S.st_mode)) return Path;
    char Resolved[PATH_MAX];
    if (realpath(Path.c_str(), Resolved)) return Resolved;
    return Path; // a dangling link is replaced by the file
}

// "a.txt" gives ".", "/a.txt" gives "/" and "/x/a.txt" gives "/x".
std::string DirectoryOf(const std::string& Path) {
    const size_t Slash = Path.find_last_of('/');
    if (Slash == std::string::npos) return ".";
    return Slash == 0 ? "/" : Path.substr(0, Slash);
}
} // namespace

void ReplaceFile(const std::string& Path, std::string_view Data) {
    if (Path == "-") {
        // WriteAll goes around the stream's buffer, so text still waiting there would otherwise
        // come out after the data.
        std::cout.flush();
        if (const int Error = WriteAll(STDOUT_FILENO, Data)) WriteFailed(Path, Error);
        return;
    }
    const std::string Target = Destination(Path);
    struct stat Old {};
    const bool Exists = ::stat(Target.c_str(), &Old) == 0;
    if (Exists && S_ISDIR(Old.st_mode)) WriteFailed(Path, EISDIR);
    // Renaming a file over a device or pipe would put an ordinary file in its place, so these are
    // opened and written directly.
    if (Exists && !S_ISREG(Old.st_mode)) {
        const int Fd = ::open(Target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (Fd < 0) WriteFailed(Path, errno);
        const int Error = WriteAll(Fd, Data);
        if (::close(Fd) != 0 && !Error) WriteFailed(Path, errno);
        if (Error) WriteFailed(Path, Error);
        return;
    }
    // "/x/a.txt" gives "/x/.a.txt.XXXXXX", whose last six characters mkstemp fills in. Staying in
    // the target's directory keeps the rename within one file system, where it replaces the name
    // in a single step.
    std::string Temp =
        DirectoryOf(Target) + "/." + Target.substr(Target.find_last_of('/') + 1) + ".XXXXXX";
    const int Fd = ::mkstemp(Temp.data());
    if (Fd < 0) WriteFailed(Path, errno);
    int Error = WriteAll(Fd, Data);
    // The file the user had keeps its permissions; a new one gets what umask allows.
    mode_t Mode = Old.st_mode & 07777;
    if (!Exists) {
        // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives
        // 0644; without this a new file would keep the owner-only mode of mkstemp.
        const mode_t Mask = ::umask(0);
        ::umask(Mask);
        Mode = 0666 & ~Mask;
    }
    // Each step runs only if nothing failed before, and the first error is the one reported; only
    // close is always called. fsync comes before rename so that the name does not move to data not
    // yet on disk.
    if (!Error && ::fchmod(Fd, Mode) != 0) Error = errno;
    if (!Error && ::fsync(Fd) != 0) Error = errno;
    if (::close(Fd) != 0 && !Error) Error = errno;
    if (!Error && ::rename(Temp.c_str(), Target.c_str()) != 0) Error = errno;
    if (Error) {
        ::unlink(Temp.c_str());
        WriteFailed(Path, Error);
    }
}

void RefuseSameFile(const std::string& Input, const std::string& Output) {
    if (Input == "-" || Output == "-") return;
    struct stat A {
    }, B{};
    // If either path cannot be examined, typically because the output does not exist yet, there is
    // nothing to refuse.
    if (::stat(Input.c_str(), &A) != 0 || ::stat(Output.c_str(), &B) != 0) return;
    // Device and inode together identify a file, whatever name or link led to it.
    if (A.st_dev == B.st_dev && A.st_ino == B.st_ino)
        throw EWriteError(UTF8ToString("refusing to write " + Output + ": it is the input " +
                                       Input + "; give another output file"));
}

std::string ReadWholeFile(const std::string& Path) {
    const std::string Name = Path == "-" ? "standard input" : Path;
    int Fd = STDIN_FILENO;
    if (Path != "-") {
        struct stat S {};
        // Opening a directory for reading can succeed and fail only at the first read, so it is
        // refused here by name.
        if (::stat(Path.c_str(), &S) == 0 && S_ISDIR(S.st_mode))
            throw EReadError(UTF8ToString("cannot read " + Name + ": it is a directory"));
        Fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC);
        if (Fd < 0)
            throw EReadError(UTF8ToString("cannot read " + Name + ": " + std::strerror(errno)));
    }
    std::string Data;
    char Buffer[65536];
    for (;;) {
        const ssize_t N = ::read(Fd, Buffer, sizeof Buffer);
        if (N == 0) break;
        if (N < 0) {
            if (errno == EINTR) continue;
            // Saved first, because close may change errno.
            const int Error = errno;
            if (Fd != STDIN_FILENO) ::close(Fd);
            throw EReadError(UTF8ToString("cannot read " + Name + ": " + std::strerror(Error)));
        }
        Data.append(Buffer, static_cast<size_t>(N));
    }
    if (Fd != STDIN_FILENO) ::close(Fd);
    return Data;
}
