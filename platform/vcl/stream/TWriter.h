// Writes a component and the components it contains into the binary form of a
// form file: published properties that differ from their defaults, values that
// components define themselves, events by handler name, references by name.
#pragma once

#include "vcl/stream/TFiler.h"
#include "vcl/stream/TValueWriter.h"

#include <cstdint>
#include <vector>

class TPersistent;

class TWriter : public TFiler {
public:
    TWriter() = default;
    void WriteRootComponent(TComponent* Root);
    const std::string& Data() const { return FOut.Data(); }

    // Values, for components' own DefineProperties writers.
    void WriteInteger(int64_t Value) { FOut.WriteInteger(Value); }
    void WriteString(const String& Value) { FOut.WriteString(Value); }
    void WriteIdent(const String& Value) { FOut.WriteIdent(Value); }
    void WriteBoolean(bool Value) { FOut.WriteBoolean(Value); }
    void WriteFloat(double Value) { FOut.WriteFloat(Value); }
    void WriteListBegin() { FOut.WriteListBegin(); }
    void WriteListEnd() { FOut.WriteListEnd(); }

    void DefineProperty(const String& Name, TReaderProc ReadData, TWriterProc WriteData,
                        bool HasData) override;
    void DefineBinaryProperty(const String& Name, TBinaryReadProc ReadData,
                              TBinaryWriteProc WriteData, bool HasData) override;

private:
    void WriteComponent(TComponent* Component);
    void WriteProperties(TPersistent* Instance, const String& Prefix, int Depth);
    String ReferenceName(TComponent* Target) const;

    TValueWriter FOut;
    String FPrefix; // the path of the persistent being written, as "Font."
    TComponent* FMethodRoot = nullptr;
};

// The root and everything it contains, in the binary form.
std::string WriteComponentToBinary(TComponent* Root);
