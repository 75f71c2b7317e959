/*
 * Form data, whether linked in as a resource or handed over as a file's bytes, ends up in a
 * TReader that fills a component tree. Resource reads look data up through the metaclass of the
 * instance, while file reads first turn text into the binary form. TCreateNewScope and
 * ReadInheritedResources share one per-thread flag, which switches the inherited reading off while
 * a scope lives.
 */
#include "vcl/classes/ReadComponentRes.h"

#include "rtl/Exception.h"
#include "rtl/SysUtils.h"
#include "vcl/classes/ObjectConvert.h"
#include "vcl/classes/TComponent.h"
#include "vcl/classes/TReader.h"

#include <vector>

namespace {
thread_local bool CreatingNew = false;

// Resources are looked up by the class name in capitals, so TForm1 is sought as TFORM1; a class
// without a form gives null.
const TResourceInfo* FindFormResource(const TMetaClass& C) {
    return C.Resources().Find("RCDATA", StringToUTF8(AnsiUpperCase(C.ClassName())));
}
} // namespace

TComponent* ReadComponentRes(const String& ResName, TComponent* Instance) {
    const TResourceInfo* R =
        Instance->ClassType().Resources().Find("RCDATA", StringToUTF8(ResName));
    if (!R) throw EResNotFound(_D("Resource ") + ResName + _D(" not found"));
    TReader Reader(R->Data, ResName);
    return Reader.ReadRootComponent(Instance);
}

// The earlier value is kept so that scopes nest: when an inner one ends, the flag stays true until
// the outermost restores false.
TCreateNewScope::TCreateNewScope() : FSaved(CreatingNew) {
    CreatingNew = true;
}
TCreateNewScope::~TCreateNewScope() {
    CreatingNew = FSaved;
}

bool ReadInheritedResources(TComponent* Instance, const TMetaClass& Stop, bool Required) {
    // This comes before the Required check, so inside a scope a missing resource raises nothing.
    if (CreatingNew) return false;
    std::vector<const TMetaClass*> Chain;
    for (const TMetaClass* C = &Instance->ClassType(); C && C != &Stop; C = C->ClassParent())
        Chain.push_back(C);
    bool Own = !Chain.empty() && FindFormResource(*Chain.front());
    if (!Own && Required)
        throw EResNotFound(_D("Resource ") + AnsiUpperCase(Instance->ClassName()) +
                           _D(" not found"));
    // The chain was gathered from the class upwards, so it is walked backwards: values in a
    // descendant's form are read after, and over, its ancestor's.
    for (auto It = Chain.rbegin(); It != Chain.rend(); ++It)
        if (const TResourceInfo* R = FindFormResource(**It)) {
            TReader Reader(R->Data, AnsiUpperCase((*It)->ClassName()));
            Reader.ReadRootComponent(Instance);
        }
    return Own;
}

namespace {
TAnyFormFile ReadFormFile(const std::string& Data, const String& SourceName, TComponent* Root,
                          int CodePage, bool KeepUnknown,
                          const std::function<void(std::string&)>& Amend) {
    TTextLineMap Lines;
    const bool Text = !IsBinaryForm(Data);
    std::string Binary;
    TAnyFormFile R;
    if (Text && CodePage == 0) CodePage = TextFormCodePage(Data, &R.CodePageNote);
    if (Text) Binary = ObjectTextToBinary(Data, SourceName, &Lines, CodePage);
    if (Amend) {
        // Amend needs a buffer it may change, so binary input is copied here; converted text
        // already has one.
        if (!Text) Binary = std::string(WithoutResourceHeader(Data, SourceName));
        Amend(Binary);
    }
    // Unamended binary input is read straight from Data, without a copy.
    const bool Own = Text || Amend;
    TReader Reader(Own ? std::string_view(Binary) : std::string_view(Data), SourceName,
                   Text ? &Lines : nullptr);
    Reader.SetKeepUnknown(KeepUnknown);
    R.Root = Reader.ReadRootComponent(Root);
    R.Placeholders = Reader.PlaceholderCount();
    R.KeptValues = Reader.KeptValueCount();
    return R;
}
} // namespace

TComponent* ReadComponentFromFormFile(const std::string& Data, const String& SourceName,
                                      TComponent* Root, int CodePage) {
    return ReadFormFile(Data, SourceName, Root, CodePage, false, nullptr).Root;
}

TAnyFormFile ReadAnyFormFile(const std::string& Data, const String& SourceName, int CodePage,
                             const std::function<void(std::string&)>& Amend) {
    return ReadFormFile(Data, SourceName, nullptr, CodePage, true, Amend);
}
