// The previewer's side of the showcase: loads any form file the user names, with
// whatever classes it holds, optionally drops a TScalvane on it as the designer
// would, and tells why a form's TScalvane would stay inert.
#pragma once

#include <ostream>
#include <string>

class TCustomForm;
class TScalvane;

class TFormPreview {
public:
    // Reads Data, the file Path holds (text in CodePage), into a new form; with
    // AddScalvane, a form without a TScalvane gets one named Scalvane1, with its
    // field and the design metrics of the form in the file. Placeholders receives
    // how many entries stand in for classes the program lacks. Notes receives a line
    // for each thing the user should know of how the file was read: the code page a
    // text was taken in when the locale left it open, placeholders shown at a size
    // their file does not give, an inherited form's ancestors read or missing.
    // AncestorMissing tells that an inherited form's ancestor could not be found, so
    // that the form lacks what it would give. EReadError on failure.
    static TCustomForm* Load(const std::string& Data, const std::string& Path, int CodePage,
                             bool AddScalvane, int& Placeholders, std::ostream& Notes,
                             bool& AncestorMissing);
    // The same from the file at Path; EReadError naming the file when it is a
    // directory or cannot be opened or read.
    static TCustomForm* LoadFile(const std::string& Path, int CodePage, bool AddScalvane,
                                 int& Placeholders, std::ostream& Notes, bool& AncestorMissing);
    // Adds the TScalvane entry to the end of the root's entries of a binary form,
    // unless the root already holds one.
    static void AddScalvaneEntry(std::string& Binary);
    // Why the component S on Form would take no part in the form's life, or empty
    // when it is active.
    static std::string InertReason(TCustomForm* Form, TScalvane* S);
    // One line per TScalvane of the form: "scalvane NAME active", or inert and why.
    static void ReportScalvanes(TCustomForm* Form, std::ostream& Out);
};
