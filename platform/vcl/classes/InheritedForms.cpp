/*
 * Does two jobs: it follows an inherited form file back to its ancestors on disk, and it joins
 * binary forms. FindAncestorForms alternates between the unit source, which gives the ancestor's
 * class, and the folder, which gives that class's form file, until a root is not inherited.
 * Joining reads both forms into TEntry trees, changes the ancestor's tree and writes it out, with
 * property values carried as undecoded bytes. One call joins two forms, so a longer chain is
 * joined from the oldest on, each result serving as the next ancestor.
 */
#include "vcl/classes/InheritedForms.h"

#include "rtl/SysUtils.h"
#include "vcl/classes/ObjectConvert.h"
#include "vcl/classes/TValueReader.h"
#include "vcl/classes/TValueWriter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {
// A file that cannot be opened gives an empty string, in which RootEntryOf finds no entry.
std::string ReadWhole(const std::filesystem::path& Path) {
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream S;
    S << In.rdbuf();
    return S.str();
}

// Compares byte by byte; the casts are needed because tolower is undefined for negative char
// values.
bool SameName(std::string_view A, std::string_view B) {
    return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) {
               return std::tolower(static_cast<unsigned char>(X)) ==
                      std::tolower(static_cast<unsigned char>(Y));
           });
}

// One entry of a binary form and everything inside it.
struct TEntry {
    int Flags = 0, ChildPos = 0;
    std::string ClassName, Name;
    // A list and not a map: after a merge a name may stand twice, and the later value has to be
    // read last.
    std::vector<std::pair<std::string, std::string>> Values; // name, encoded value
    std::vector<TEntry> Children;
};

// Follows the stream's order: prefix, class, name, values up to a list end, then children up to a
// second one. WriteEntry must keep the same order.
TEntry ReadEntry(TValueReader& In) {
    TEntry E;
    In.EnterNesting();
    In.ReadPrefix(E.Flags, E.ChildPos);
    E.ClassName = In.ReadStr();
    E.Name = In.ReadStr();
    while (!In.EndOfList()) {
        std::string Name = In.ReadStr();
        // The value is taken as the bytes between two reader positions, so no value type needs
        // handling here and WriteEntry gives it back unchanged.
        const size_t Start = In.Position();
        In.SkipValue();
        E.Values.emplace_back(std::move(Name), std::string(In.Slice(Start, In.Position())));
    }
    In.ReadListEnd();
    while (!In.EndOfList())
        E.Children.push_back(ReadEntry(In));
    In.ReadListEnd();
    In.LeaveNesting();
    return E;
}

void WriteEntry(TValueWriter& Out, const TEntry& E) {
    Out.WritePrefix(E.Flags, E.ChildPos);
    Out.WriteStr(E.ClassName);
    Out.WriteStr(E.Name);
    for (const auto& [Name, Value] : E.Values) {
        Out.WriteStr(Name);
        Out.WriteRaw(Value);
    }
    Out.WriteListEnd();
    for (const TEntry& C : E.Children)
        WriteEntry(Out, C);
    Out.WriteListEnd();
}

// Looks through all direct children before going deeper, so a near entry wins over a nested one of
// the same name. The pointer leads into a Children vector and lasts only until that vector
// changes.
TEntry* FindEntry(TEntry& In, std::string_view Name) {
    for (TEntry& C : In.Children)
        if (SameName(C.Name, Name)) return &C;
    for (TEntry& C : In.Children)
        if (TEntry* Found = FindEntry(C, Name)) return Found;
    return nullptr;
}

// The descendant's entry D changes the ancestor's entry A: its values come after
// A's, its inherited children change A's of their name, its own children are added.
void Merge(TEntry& A, const TEntry& D, TEntry& Root) {
    A.Values.insert(A.Values.end(), D.Values.begin(), D.Values.end());
    for (const TEntry& C : D.Children) {
        TEntry* Same = C.Flags & ffInherited ? FindEntry(A, C.Name) : nullptr;
        // The descendant may list an entry under another parent than the ancestor does; the whole
        // form is searched then, and the entry is changed where the ancestor has it.
        if (!Same && C.Flags & ffInherited) Same = FindEntry(Root, C.Name);
        if (Same) {
            Merge(*Same, C, Root);
            continue;
        }
        // Reached by the descendant's own entries, and by inherited ones whose name is found
        // nowhere.
        TEntry Added = C;
        // A child position counts among the ancestor's children, which now stand here.
        if (Added.Flags & ffChildPos && Added.ChildPos >= 0 &&
            static_cast<size_t>(Added.ChildPos) <= A.Children.size()) {
            // With children A and B, position 1 gives A, new, B; position 2 equals the count and
            // appends. The flag is cleared because the order of the entries now says the same.
            const int Pos = Added.ChildPos;
            Added.Flags &= ~ffChildPos;
            A.Children.insert(A.Children.begin() + Pos, std::move(Added));
        } else {
            // No position, or one past the end, such as 5 among 2 children: the entry goes last.
            Added.Flags &= ~ffChildPos;
            A.Children.push_back(std::move(Added));
        }
    }
}

std::string_view Trimmed(std::string_view S) {
    const size_t First = S.find_first_not_of(" \t\r\n");
    // Blank text has to leave here, as substr would throw on npos.
    if (First == std::string_view::npos) return {};
    return S.substr(First, S.find_last_not_of(" \t\r\n") - First + 1);
}
} // namespace

// Reads no further than the root's header. Both results are reset first, so a caller's old values
// do not survive a failure.
bool RootEntryOf(std::string_view Data, std::string& ClassName, bool& Inherited) {
    ClassName.clear();
    Inherited = false;
    if (IsBinaryForm(Data)) {
        try {
            TValueReader In(WithoutResourceHeader(Data, _D("form")), _D("form"));
            In.ReadSignature();
            int Flags = 0, ChildPos = 0;
            In.ReadPrefix(Flags, ChildPos);
            ClassName = In.ReadStr();
            Inherited = (Flags & ffInherited) != 0;
            return !ClassName.empty();
        } catch (const std::exception&) {
            // A damaged binary form counts as a file without an entry, so a search through a
            // folder goes on past it.
            return false;
        }
    }
    // A UTF-8 byte order mark would otherwise become part of the keyword and spoil the comparison.
    if (Data.substr(0, 3) == "\xEF\xBB\xBF") Data.remove_prefix(3);
    // "object Name: TClass", "inherited Name: TClass [2]", or without the name.
    const std::string_view Line = Trimmed(Data.substr(0, Data.find('\n')));
    const size_t Space = Line.find_first_of(" \t");
    if (Space == std::string_view::npos) return false;
    const std::string_view Keyword = Line.substr(0, Space);
    if (!SameName(Keyword, "object") && !SameName(Keyword, "inherited") &&
        !SameName(Keyword, "inline"))
        return false;
    // "inherited Form2: TForm2 [2]" leaves "Form2: TForm2 [2]" here, "TForm2 [2]" after the colon
    // and "TForm2" once cut at the blank or bracket.
    std::string_view Rest = Trimmed(Line.substr(Space));
    if (const size_t Colon = Rest.find(':'); Colon != std::string_view::npos)
        Rest = Trimmed(Rest.substr(Colon + 1));
    Rest = Rest.substr(0, Rest.find_first_of(" \t["));
    ClassName = std::string(Rest);
    Inherited = SameName(Keyword, "inherited");
    return !ClassName.empty();
}

std::string AncestorClassInUnit(const std::string& FormPath, const std::string& ClassName) {
    const std::filesystem::path Form(FormPath);
    // The class name as a word of the source, whatever its case (Pascal ignores it).
    std::string Word;
    // Keeps only letters, digits and underscores, so that no character of the name acts as a
    // pattern in the expressions below.
    for (char C : ClassName)
        Word += std::isalnum(static_cast<unsigned char>(C)) || C == '_' ? std::string(1, C)
                                                                        : std::string();
    if (Word.empty()) return {};
    const std::regex Pascal("\\b" + Word + "\\s*=\\s*class\\s*\\(\\s*([A-Za-z_][\\w.]*)",
                            std::regex::icase);
    // Words between "class" and the name, such as an export macro, are skipped, and so are
    // namespaces before the ancestor: "class PACKAGE TForm2 : public Forms::TForm1" gives TForm1.
    const std::regex Cpp("class\\s+(?:\\w+\\s+)*" + Word +
                             "\\s*:\\s*(?:public\\s+)?(?:\\w+::)*([A-Za-z_]\\w*)",
                         std::regex::icase);
    for (const char* Ext : {".pas", ".h", ".hpp", ".cpp"}) {
        std::filesystem::path Unit = Form;
        Unit.replace_extension(Ext);
        std::error_code Error;
        // The error_code form makes a missing file a plain false and not an exception.
        if (!std::filesystem::is_regular_file(Unit, Error)) continue;
        const std::string Source = ReadWhole(Unit);
        std::smatch M;
        if (std::regex_search(Source, M, std::string(Ext) == ".pas" ? Pascal : Cpp)) {
            std::string Ancestor = M[1];
            // A unit-qualified name (Unit1.TForm1) names the class after the last dot.
            if (const size_t Dot = Ancestor.rfind('.'); Dot != std::string::npos)
                Ancestor = Ancestor.substr(Dot + 1);
            return Ancestor;
        }
    }
    return {};
}

std::string FormFileOfClass(const std::string& FormPath, const std::string& ClassName) {
    // For a bare file name the folder is empty: "." is searched then, and the answer is a bare
    // name too.
    const std::filesystem::path Folder = std::filesystem::path(FormPath).parent_path();
    std::error_code Error;
    std::vector<std::filesystem::path> Candidates;
    for (const auto& E : std::filesystem::directory_iterator(
             Folder.empty() ? std::filesystem::path(".") : Folder, Error)) {
        const std::string Ext = E.path().extension().string();
        if (E.is_regular_file(Error) && (SameName(Ext, ".dfm") || SameName(Ext, ".xfm")))
            Candidates.push_back(E.path());
    }
    // Directory order is unspecified; sorting gives the same answer each time when two files hold
    // the class.
    std::sort(Candidates.begin(), Candidates.end());
    for (const auto& P : Candidates) {
        std::string Class;
        bool Inherited = false;
        if (RootEntryOf(ReadWhole(P), Class, Inherited) && SameName(Class, ClassName))
            return Folder.empty() ? P.filename().string() : P.string();
    }
    return {};
}

TAncestorChain FindAncestorForms(const std::string& Path, std::string_view Data) {
    TAncestorChain Chain;
    std::string Class;
    bool Inherited = false;
    if (!RootEntryOf(Data, Class, Inherited) || !Inherited) return Chain;
    // Holds canonical paths, so that one file spelled in two ways counts as one. The starting form
    // is in it from the beginning, which also catches a chain that leads back to it.
    std::set<std::string> Seen{std::filesystem::weakly_canonical(Path).string()};
    std::string File = Path;
    // Each round moves File and Class one ancestor up. A break leaves the files found so far in
    // the chain.
    while (Inherited) {
        const std::string Ancestor = AncestorClassInUnit(File, Class);
        if (Ancestor.empty()) {
            Chain.Missing =
                "no unit source beside " + File + " says which class " + Class + " inherits from";
            break;
        }
        const std::string AncestorFile = FormFileOfClass(File, Ancestor);
        if (AncestorFile.empty()) {
            Chain.Missing = "no form file of " + Ancestor + ", the ancestor of " + Class +
                            ", in the folder of " + File;
            break;
        }
        if (!Seen.insert(std::filesystem::weakly_canonical(AncestorFile).string()).second) {
            Chain.Missing = "the ancestors of " + Class + " lead back to " + AncestorFile;
            break;
        }
        // Found nearest first but kept oldest first: from TForm3 the list is TForm2's file, then
        // TForm1's before it.
        Chain.Files.insert(Chain.Files.begin(), AncestorFile);
        File = AncestorFile;
        // Also sets Class and Inherited for the next round; a root that is not inherited ends the
        // loop with Missing empty.
        if (!RootEntryOf(ReadWhole(File), Class, Inherited)) break;
    }
    return Chain;
}

namespace {
// The root entry of an ancestor's binary form, whole.
TEntry AncestorRoot(std::string_view Ancestor) {
    TValueReader A(WithoutResourceHeader(Ancestor, _D("ancestor")), _D("ancestor"));
    A.ReadSignature();
    return ReadEntry(A);
}

std::string WrittenAsForm(const TEntry& Root) {
    TValueWriter Out;
    Out.WriteSignature();
    WriteEntry(Out, Root);
    return Out.TakeData();
}
} // namespace

std::string MergeInheritedBinary(std::string_view Ancestor, std::string_view Descendant) {
    TValueReader D(WithoutResourceHeader(Descendant, _D("form")), _D("form"));
    D.ReadSignature();
    TEntry Root = AncestorRoot(Ancestor);
    const TEntry Own = ReadEntry(D);
    // The joined root takes the descendant's identity but loses the inherited mark, since the
    // result no longer depends on another file.
    Root.Flags = Own.Flags & ~ffInherited;
    Root.ChildPos = Own.ChildPos;
    Root.ClassName = Own.ClassName;
    Root.Name = Own.Name;
    // Root is passed twice: as the entry to change and as the whole form in which moved entries
    // are looked up.
    Merge(Root, Own, Root);
    return WrittenAsForm(Root);
}

// Reads only the descendant's root header; its values and children are left out of the result.
std::string AncestorUnderRootOf(std::string_view Ancestor, std::string_view Descendant) {
    TValueReader D(WithoutResourceHeader(Descendant, _D("form")), _D("form"));
    D.ReadSignature();
    TEntry Root = AncestorRoot(Ancestor);
    int Flags = 0, ChildPos = 0;
    // Read to reach the class name behind it; the root keeps the ancestor's own flags and
    // position.
    D.ReadPrefix(Flags, ChildPos);
    Root.ClassName = D.ReadStr();
    Root.Name = D.ReadStr();
    return WrittenAsForm(Root);
}
