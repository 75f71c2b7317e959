/*
 * Keeps resources in registration order and searches them from the front, so the first registered
 * of two equal entries is found.
 */
#include "ResourceTable.h"

#include <strings.h>

void TResourceTable::Register(TResourceInfo Resource) {
    FResources.push_back(std::move(Resource));
}

// The pointer refers into the vector and may dangle after a later Register.
const TResourceInfo* TResourceTable::Find(std::string_view Type, std::string_view Name) const {
    auto Same = [](std::string_view A, std::string_view B) {
        return A.size() == B.size() && strncasecmp(A.data(), B.data(), A.size()) == 0;
    };
    for (const TResourceInfo& R : FResources)
        if (Same(R.Type, Type) && Same(R.Name, Name)) return &R;
    return nullptr;
}
