// One form open in the designer: read from its form file in design mode (every
// component in csDesigning, so that components only hold their values), changed by
// dropping components and setting properties, and written back. An inherited form
// is read over its ancestors' form files and written back against them.
#pragma once

#include "rtl/String.h"

#include <memory>
#include <string>
#include <vector>

class TComponent;
class TCustomForm;
class TDesignForm;
class TPalette;

class TDesignSession {
public:
    // Reads the form file at Path, text (in CodePage; 0: the locale's) or binary; the
    // reader's errors (EReadError, EClassNotFound) name the file and the place.
    TDesignSession(const std::string& Path, const TPalette& Palette, int CodePage = 0);
    ~TDesignSession();
    TDesignSession(const TDesignSession&) = delete;
    TDesignSession& operator=(const TDesignSession&) = delete;

    TCustomForm* Form() const;
    bool ReadBinary() const { return FBinary; }
    // What the user should know of how the file was read, a line each: the code page
    // a text was taken in where the locale left it open, an inherited form's ancestor
    // (read first, or missing).
    const std::vector<std::string>& Notes() const { return FNotes; }

    // Puts a new component of a palette class (or any registered class) on the form,
    // named Name or, when that is empty, after its class ("Scalvane1").
    TComponent* Drop(const String& ClassName, const String& Name);
    // Sets a published property of the form or one of its components from text, as
    // the object inspector does ("Caption", "Font.Size"); the component's own refusal
    // reaches the caller, led by what was set ("Scalvane1.FormWidth = -1: ...").
    void Set(const String& ComponentName, const String& Property, const String& Value);
    void SetClientSize(int Width, int Height);
    // The form file as it stands now: in the binary form with a resource header
    // unless the binary form read had none; a text read with a byte order mark
    // keeps it.
    std::string Save(bool Binary) const;

private:
    void SetValue(const String& ComponentName, const String& Property, const String& Value);
    // Reads the ancestors' form files (the oldest first) into FAncestor, the form the
    // session's form is written against, and gives their joined binary form.
    std::string ReadAncestors(const std::vector<std::string>& Files, int CodePage);
    const TPalette& FPalette;
    std::unique_ptr<TDesignForm> FForm;
    std::unique_ptr<TDesignForm> FAncestor; // an inherited form's ancestor, as its files give it
    bool FBinary = false;
    std::vector<std::string> FNotes;
    bool FResourceHeader = true;
    bool FByteOrderMark = false;
};
