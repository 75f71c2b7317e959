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
    if (!Own && Required)
        throw EResNotFound(_D("Resource ") + AnsiUpperCase(Instance->ClassName()) +
                           _D(" not found"));
    for (auto It = Chain.rbegin(); It != Chain.rend(); ++It)
        if (const TResourceInfo* R = FindFormResource(**It)) {
            TReader Reader(R->Data, AnsiUpperCase((*It)->ClassName()));
            Reader.ReadRootComponent(Instance);
        }
    return Own;
}

TComponent* ReadComponentFromFormFile(const std::string& Data, const String& SourceName,
                                      TComponent* Root) {
    if (IsBinaryForm(Data)) {
        TReader Reader(Data, SourceName);
        return Reader.ReadRootComponent(Root);
    }
    TTextLineMap Lines;
    std::string Binary = ObjectTextToBinary(Data, SourceName, &Lines);
    TReader Reader(Binary, SourceName, &Lines);
    return Reader.ReadRootComponent(Root);
}
