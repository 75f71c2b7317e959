// What TReader and TWriter share: the root being streamed and the extra values
// that components declare for themselves.
#pragma once

#include "rtl/String.h"

#include <functional>
#include <string>

class TReader;
class TWriter;
class TComponent;
class TPersistent;

class TFiler {
public:
    using TReaderProc = std::function<void(TReader&)>;
    using TWriterProc = std::function<void(TWriter&)>;
    using TBinaryReadProc = std::function<void(const std::string&)>;
    using TBinaryWriteProc = std::function<std::string()>;

    virtual ~TFiler() = default;
    // A named value read by ReadData and, when HasData, written by WriteData.
    virtual void DefineProperty(const String& Name, TReaderProc ReadData, TWriterProc WriteData,
                                bool HasData) = 0;
    // The same for a block of bytes, stored as binary data.
    virtual void DefineBinaryProperty(const String& Name, TBinaryReadProc ReadData,
                                      TBinaryWriteProc WriteData, bool HasData) = 0;
    TComponent* Root() const { return FRoot; }
    // While an inherited form is written: the ancestor's counterpart of the persistent
    // whose values are being defined, so that it writes what differs from it; nullptr
    // otherwise (and always while reading).
    TPersistent* Ancestor() const { return FAncestor; }

protected:
    TComponent* FRoot = nullptr;
    TPersistent* FAncestor = nullptr;
};
