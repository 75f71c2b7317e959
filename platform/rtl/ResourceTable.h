// Resources compiled into a module (program or shared library), found by type and
// name as the host's resource functions find them. Like the unit table, each module
// has its own; a registration only records where the bytes are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TResourceInfo {
    std::string Type; // "RCDATA", "BITMAP", ...
    std::string Name; // upper case, as the host's resource compiler stores names
    std::string_view Data;
};

class TResourceTable {
public:
    static TResourceTable& Module();
    void Register(TResourceInfo Resource);
    // Names are compared without regard to case; nullptr when absent.
    const TResourceInfo* Find(std::string_view Type, std::string_view Name) const;
    const std::vector<TResourceInfo>& Resources() const { return FResources; }

private:
    std::vector<TResourceInfo> FResources;
};

// As the unit table's: one per module, the code that searches it in the run-time library.
__attribute__((visibility("hidden"))) inline TResourceTable& TResourceTable::Module() {
    static TResourceTable Table;
    return Table;
}

struct TResourceRegistration {
    TResourceRegistration(const char* Type, const char* Name, const unsigned char* Data,
                          size_t Size) {
        TResourceTable::Module().Register(
            {Type, Name, {reinterpret_cast<const char*>(Data), Size}});
    }
};
