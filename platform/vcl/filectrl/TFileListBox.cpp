/*
 * Reads a directory's entries, filters them by a wildcard mask and shows the names that pass in a
 * list box. A new directory goes through ExpandDirectory, which gives an absolute, normal path or
 * throws, before the control stores it. Update then rebuilds the items from the stored directory
 * and mask. Setting either to the value it already has reads nothing, so a change on disk shows
 * only after a call to Update.
 */
#include "vcl/filectrl/TFileListBox.h"

#include "rtl/Exception.h"
#include "rtl/SysUtils.h"
#include "vcl/classes/TClassBuilder.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
fs::path ToPath(const String& S) {
    return fs::path(StringToUTF8(S));
}
// u8string gives char8_t text, hence the cast to char; U is a named local because the view points
// into it.
String FromPath(const fs::path& P) {
    const std::u8string U = P.u8string();
    return UTF8ToString(std::string_view(reinterpret_cast<const char*>(U.data()), U.size()));
}

// '*' takes any run of characters, '?' any one. Backtracks only to the last
// star, so no pattern takes more than length times length steps.
bool MatchPattern(StringView Name, StringView Pattern) {
    // Star is the place of the last '*' and Mark the character of Name where its run now ends.
    // "ABC" against "*C": the star first takes nothing, 'C' fails on 'A' and then on 'B', Mark
    // moves to 2, and 'C' matches there.
    size_t N = 0, P = 0, Star = StringView::npos, Mark = 0;
    while (N < Name.size()) {
        if (P < Pattern.size() && (Pattern[P] == '?' || Pattern[P] == Name[N])) {
            ++N;
            ++P;
        } else if (P < Pattern.size() && Pattern[P] == '*') {
            Star = P++;
            Mark = N;
        } else if (Star != StringView::npos) {
            // The last star takes one more character and the pattern after it is tried again from
            // there.
            P = Star + 1;
            N = ++Mark;
        } else {
            return false;
        }
    }
    // Stars left at the end match an empty run, so "A**" takes "A".
    while (P < Pattern.size() && Pattern[P] == '*')
        ++P;
    return P == Pattern.size();
}
} // namespace

String StartDirectory() {
    try {
        return ExpandDirectory(_D("."));
    } catch (const EInvalidOperation&) {
        return _D("/");
    }
}

String ExpandDirectory(const String& Dir) {
    // current_path reports its failure in E, which is tested below before is_directory writes to
    // it again.
    std::error_code E;
    fs::path P = ToPath(Dir);
    if (P.is_relative()) P = fs::current_path(E) / P;
    // Works on the text alone: "." and ".." are folded and links are not resolved. "/usr/lib/"
    // keeps its separator here, so it has no file name, and the next line cuts it to "/usr/lib";
    // "/" has no relative part and stays.
    P = P.lexically_normal();
    if (P.has_relative_path() && !P.has_filename()) P = P.parent_path();
    // An empty Dir is refused by name, since joined to the current directory it would pass as that
    // directory.
    if (E || Dir.empty() || !fs::is_directory(P, E))
        throw EInvalidOperation(_D("Directory not found: ") + Dir);
    return FromPath(P);
}

std::vector<String> ListDirectory(const String& Dir, bool Directories) {
    std::vector<String> Names;
    // An error while stepping ends the loop too, and the names read so far are kept.
    std::error_code E;
    // An unreadable directory simply shows nothing, as the host's search finds nothing.
    for (fs::directory_iterator It(ToPath(Dir), E), End; !E && It != End; It.increment(E)) {
        String Name = FromPath(It->path().filename());
        if (Name.empty() || Name[0] == '.') continue;
        // Has its own error code, so that an entry whose type can't be read is skipped without
        // ending the listing.
        std::error_code TypeError;
        bool IsDirectory = It->is_directory(TypeError);
        if (TypeError) continue;
        // A link counts as what it points to. Entries that are neither directories nor regular
        // files, such as sockets, appear in neither list.
        if (IsDirectory ? Directories : !Directories && It->is_regular_file(TypeError))
            Names.push_back(std::move(Name));
    }
    // Names that differ only in letter case are ordered by their exact text, which keeps the
    // result the same from one reading to the next.
    std::sort(Names.begin(), Names.end(), [](const String& A, const String& B) {
        String UA = AnsiUpperCase(A), UB = AnsiUpperCase(B);
        return UA != UB ? UA < UB : A < B;
    });
    return Names;
}

bool MatchesMask(const String& Name, const String& Mask) {
    const String UName = AnsiUpperCase(Name), UMask = AnsiUpperCase(Mask);
    // "*.txt;*.cpp" gives the ranges 0 to 5 and 6 to 11, then Start is 12 and the loop ends. An
    // empty piece is skipped, so a trailing ';' does no harm and an empty mask matches no name.
    size_t Start = 0;
    while (Start <= UMask.size()) {
        size_t End = std::min(UMask.find(';', Start), UMask.size());
        const String Trimmed = Trim(UMask.substr(Start, End - Start));
        const StringView Pattern = Trimmed;
        // A trailing ".*" also takes a name without an extension, as the host's masks do.
        const bool AnyExtension =
            Pattern.size() >= 2 && Pattern.substr(Pattern.size() - 2) == _D(".*");
        // "MAKEFILE" fails against "*.*" for want of a dot, but passes against the "*" left once
        // ".*" is cut off.
        if (!Pattern.empty() &&
            (MatchPattern(UName, Pattern) ||
             (AnyExtension && MatchPattern(UName, Pattern.substr(0, Pattern.size() - 2)))))
            return true;
        Start = End + 1;
    }
    return false;
}

TMetaClass& TFileListBox::StaticClass() {
    static TMetaClass M(_D("TFileListBox"), &TCustomListBox::StaticClass(),
                        &CreateComponent<TFileListBox>);
    // The static's initialiser runs the chain once, on the first call. Directory is not among the
    // properties, so a form file carries the mask but not the directory.
    static const bool Filled =
        (TClassBuilder<TFileListBox>(M)
             .Ord(_D("Align"), TypeInfoTAlign, &TFileListBox::Align, &TFileListBox::SetAlign,
                  alNone)
             .Ord(_D("Anchors"), TypeInfoTAnchors, &TFileListBox::Anchors,
                  &TFileListBox::SetAnchors)
             .Stored(&TFileListBox::IsAnchorsStored)
             .Ord(_D("Color"), TypeInfoTColor, &TFileListBox::Color, &TFileListBox::SetColor,
                  clWindow)
             .Obj<TSizeConstraints>(_D("Constraints"), &TFileListBox::Constraints,
                                    &TFileListBox::SetConstraints)
             .Bool(_D("Enabled"), &TFileListBox::Enabled, &TFileListBox::SetEnabled, true)
             .Obj<TFont>(_D("Font"), &TFileListBox::Font, &TFileListBox::SetFont)
             .Stored(&TFileListBox::IsFontStored)
             .Int(_D("ItemHeight"), &TFileListBox::ItemHeight, &TFileListBox::SetItemHeight, 16)
             .Str(_D("Mask"), &TFileListBox::Mask, &TFileListBox::SetMask)
             .Stored(&TFileListBox::IsMaskStored)
             .Bool(_D("ParentFont"), &TFileListBox::ParentFont, &TFileListBox::SetParentFont, true)
             .Int(_D("TabOrder"), &TFileListBox::TabOrder, &TFileListBox::SetTabOrder, -1)
             .Stored(&TFileListBox::IsTabOrderStored)
             .Bool(_D("TabStop"), &TFileListBox::TabStop, &TFileListBox::SetTabStop, true)
             .Bool(_D("Visible"), &TFileListBox::Visible, &TFileListBox::SetVisible, true)
             .Event(_D("OnClick"), TypeInfoTNotifyEvent(), &TFileListBox::FOnClick),
         true);
    (void)Filled;
    return M;
}

TFileListBox::TFileListBox(TComponent* AOwner) : TCustomListBox(AOwner), FMask(_D("*.*")) {
    SetBounds(0, 0, 145, 97);
    // The fields are set directly rather than through the setters, so the directory is read once,
    // when both are in place.
    FDirectory = StartDirectory();
    Update();
}

bool TFileListBox::IsMaskStored() const {
    // Has to be the constructor's mask: a mask left out of the form file comes back as that one.
    return FMask != _D("*.*");
}

void TFileListBox::SetDirectory(const String& Value) {
    // Expanded before the comparison, so "/tmp/" counts as no change from "/tmp"; a throw here
    // leaves the old directory and items as they were.
    String Dir = ExpandDirectory(Value);
    if (Dir == FDirectory) return;
    FDirectory = Dir;
    Update();
}

void TFileListBox::SetMask(const String& Value) {
    if (Value == FMask) return;
    FMask = Value;
    Update();
}

void TFileListBox::Update() {
    Items()->BeginUpdate();
    Items()->Clear();
    for (const String& Name : ListDirectory(FDirectory, false))
        if (MatchesMask(Name, FMask)) Items()->Add(Name);
    Items()->EndUpdate();
}
