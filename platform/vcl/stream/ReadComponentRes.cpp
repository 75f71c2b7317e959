/*
 * Builds components from form data, either resources linked with a class or the contents of a form
 * file, by handing the bytes to a TReader. ReadInheritedResources applies the resources found
 * along the class's ancestry, unless a TCreateNewScope on the same thread has switched that off.
 * Form files in text form are first converted to binary in memory, together with a line map for
 * the reader.
 */
#include "vcl/stream/ReadComponentRes.h"

#include "rtl/Exception.h"
#include "rtl/SysUtils.h"
#include "vcl/core/TComponent.h"
#include "vcl/stream/ObjectConvert.h"
#include "vcl/stream/TReader.h"

#include <vector>

namespace {
thread_local bool CreatingNew = false;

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

// Keeping the previous value lets scopes nest: when an inner one ends, the outer one still
// suppresses resources.
TCreateNewScope::TCreateNewScope() : FSaved(CreatingNew) {
    CreatingNew = true;
}
TCreateNewScope::~TCreateNewScope() {
    CreatingNew = FSaved;
}

bool ReadInheritedResources(TComponent* Instance, const TMetaClass& Stop, bool Required) {
    if (CreatingNew) return false;
    std::vector<const TMetaClass*> Chain;
    for (const TMetaClass* C = &Instance->ClassType(); C && C != &Stop; C = C->ClassParent())
        Chain.push_back(C);
    bool Own = !Chain.empty() && FindFormResource(*Chain.front());
    // Thrown before anything is read, so Instance is still untouched.
    if (!Own && Required)
        throw EResNotFound(_D("Resource ") + AnsiUpperCase(Instance->ClassName()) +
                           _D(" not found"));
    // Chain runs from the class upwards, so it is walked backwards: for TB derived from TA, TA's
    // resource is read first and TB's is applied on top of it.
    for (auto It = Chain.rbegin(); It != Chain.rend(); ++It)
        if (const TResourceInfo* R = FindFormResource(**It)) {
            TReader Reader(R->Data, AnsiUpperCase((*It)->ClassName()));
            Reader.ReadRootComponent(Instance);
        }
    return Own;
}

namespace {
TAnyFormFile ReadFormFile(const std::string& Data, const String& SourceName, TComponent* Root,
                          int CodePage, bool KeepUnknown) {
    TTextLineMap Lines;
    // Stays empty for binary input, which is read straight from Data. The reader gets a view, so
    // this buffer has to outlive it.
    std::string Binary;
    if (!IsBinaryForm(Data)) Binary = ObjectTextToBinary(Data, SourceName, &Lines, CodePage);
    TReader Reader(Binary.empty() ? std::string_view(Data) : std::string_view(Binary), SourceName,
                   Binary.empty() ? nullptr : &Lines);
    Reader.SetKeepUnknown(KeepUnknown);
    TAnyFormFile R;
    R.Root = Reader.ReadRootComponent(Root);
    R.Placeholders = Reader.PlaceholderCount();
    R.KeptValues = Reader.KeptValueCount();
    return R;
}
} // namespace

TComponent* ReadComponentFromFormFile(const std::string& Data, const String& SourceName,
                                      TComponent* Root, int CodePage) {
    return ReadFormFile(Data, SourceName, Root, CodePage, false).Root;
}

TAnyFormFile ReadAnyFormFile(const std::string& Data, const String& SourceName, int CodePage) {
    return ReadFormFile(Data, SourceName, nullptr, CodePage, true);
}
