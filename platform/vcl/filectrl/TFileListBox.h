// The files of one directory that match a mask, by name and sorted as the host
// sorts them (letter case aside). The list is read again whenever the directory
// or the mask changes; it is not kept in form files.
#pragma once

#include "vcl/stdctrls/TCustomListBox.h"

#include <vector>

class TFileListBox : public TCustomListBox {
    VCL_DECLARE_CLASS(TFileListBox, TCustomListBox)
public:
    // Starts in the process's current directory.
    explicit TFileListBox(TComponent* AOwner);

    // Absolute, without a trailing separator (but "/"). A path that names no
    // directory raises EInvalidOperation and changes nothing.
    const String& Directory() const { return FDirectory; }
    void SetDirectory(const String& Value);
    // One or more wildcard patterns ('*', '?') separated by ';', matched without
    // regard to letter case; "*.*" matches every name, with a dot or without.
    const String& Mask() const { return FMask; }
    void SetMask(const String& Value);
    // Reads the directory again.
    void Update();

private:
    bool IsMaskStored() const;

    String FDirectory;
    String FMask;
};

// Dir made absolute (against the current directory) and normal; EInvalidOperation
// when it names no directory.
String ExpandDirectory(const String& Dir);
// The process's current directory, or the root when it has gone away.
String StartDirectory();
// The names of Dir's entries that are directories (or else files), hidden ones
// (a leading '.') left out, sorted without regard to letter case.
std::vector<String> ListDirectory(const String& Dir, bool Directories);
// Whether Name matches one of the ';'-separated patterns of Mask.
bool MatchesMask(const String& Name, const String& Mask);
