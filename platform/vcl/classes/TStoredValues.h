// What a form file held for one component, kept by a reader that loses nothing:
// every value in the file's order, as the binary form encoded it, and whether a
// property took it or it is only kept (no property of that name, no handler of
// that name). The writer writes these back, so a form read and written again
// comes out as it was, whatever this library knows of its classes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TStoredValues {
public:
    struct TEntry {
        std::string Name;  // as the file spells it, dotted for sub-properties (Font.Height)
        std::string Value; // the encoded value, its type tag first
        bool Kept;         // true when nothing took the value
        uint8_t Type() const { return Value.empty() ? 0 : static_cast<uint8_t>(Value[0]); }
    };

    void Add(std::string_view Name, std::string_view Value, bool Kept) {
        FEntries.push_back({std::string(Name), std::string(Value), Kept});
    }
    const std::vector<TEntry>& Entries() const { return FEntries; }
    // A value that a property seemed to take but could not in the end (a reference
    // to a component of another kind) is kept after all.
    void MarkKept(size_t Index) { FEntries.at(Index).Kept = true; }
    size_t KeptCount() const;
    const TEntry* FindKept(std::string_view Name) const; // case-insensitive, first of that name

    // The entry's prefix flags (inherited, inline, child position), its place in
    // the file (entries numbered in reading order, the root 0) and the number of
    // the entry it was read inside.
    static constexpr size_t NoParent = SIZE_MAX;
    int Flags() const { return FFlags; }
    int ChildPos() const { return FChildPos; }
    size_t Sequence() const { return FSequence; }
    size_t ParentSequence() const { return FParentSequence; }
    void SetPlace(int Flags, int ChildPos, size_t Sequence, size_t ParentSequence = NoParent) {
        FFlags = Flags;
        FChildPos = ChildPos;
        FSequence = Sequence;
        FParentSequence = ParentSequence;
    }

    // The class and component names as the file spelt them: bytes that the
    // program's strings may not hold (a name beyond its 8-bit code page).
    const std::string& FileClassName() const { return FFileClassName; }
    const std::string& FileName() const { return FFileName; }
    void SetFileNames(std::string_view ClassName, std::string_view Name) {
        FFileClassName = ClassName;
        FFileName = Name;
    }

    // What the writer made of the component just after loading, entry by entry; a
    // value that still encodes the same is written as the file had it.
    void SetAsLoaded(std::vector<std::pair<std::string, std::string>> Values) {
        FAsLoaded = std::move(Values);
        FHasAsLoaded = true;
    }
    bool HasAsLoaded() const { return FHasAsLoaded; }
    // nullptr when the writer had no entry of that name then.
    const std::string* AsLoaded(std::string_view Name) const;

private:
    std::vector<TEntry> FEntries;
    std::vector<std::pair<std::string, std::string>> FAsLoaded;
    bool FHasAsLoaded = false;
    int FFlags = 0;
    int FChildPos = 0;
    size_t FSequence = 0;
    size_t FParentSequence = NoParent;
    std::string FFileClassName;
    std::string FFileName;
};
