// The two exclusion lists: names typed as one text, separated by ";", kept as a
// list of names that is looked up without regard to letter case.
#include "component/Scalvane.h"

namespace {
// Every ";" ends an entry, empty ones included; a last part without one counts
// only when it is not empty. Spaces belong to the names.
void SplitNames(const String& Text, TStringList& List) {
    List.Clear();
    String Rest = Text;
    for (size_t At; (At = Rest.find(';')) != String::npos; Rest = Rest.substr(At + 1))
        List.Add(Rest.substr(0, At));
    if (!Rest.empty()) List.Add(Rest);
}
} // namespace

void TScalvane::SetNoResizeFntCtl(const String& Value) {
    if (Value != FNoResizeFntCtl) FNoResizeFntCtl = Value;
    if (!Designing()) SetNoResizeFntCtls();
}

void TScalvane::SetNoResizeCtl(const String& Value) {
    if (Value != FNoResizeCtl) FNoResizeCtl = Value;
    if (!Designing()) SetNoResizeCtls();
}

void TScalvane::SetNoResizeFntCtls() {
    SplitNames(FNoResizeFntCtl, *FNoResizeFntCtls);
}

void TScalvane::SetNoResizeCtls() {
    SplitNames(FNoResizeCtl, *FNoResizeCtls);
}
