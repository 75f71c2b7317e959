// Writing a user's file without ever costing them the old one: the data goes to a
// temporary file beside it, which is renamed into place only once it is whole. "-"
// is standard output. Failures raise EWriteError naming the file and the system's
// reason, and leave the old file as it was.
#pragma once

#include <string>
#include <string_view>

// Path's new content. A path that is not a regular file (a device, a pipe) is
// written as it is; a symbolic link keeps pointing where it did.
void ReplaceFile(const std::string& Path, std::string_view Data);
// Refuses (EWriteError) an output that is the input: the same file under another
// name or through a link included. "-" is never the same as a file.
void RefuseSameFile(const std::string& Input, const std::string& Output);
// The whole content of Path, or of standard input for "-"; EReadError on failure.
std::string ReadWholeFile(const std::string& Path);
