// Inherited form files: a form file whose root entry is "inherited" holds only what
// its form changes of its ancestor's. The host's designer reads the ancestor's form
// file first; a tool that shows such a file alone shows a form without what the
// ancestor gives it. These find the ancestor's file beside the form's and join the
// two into the one form the program would build.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The root entry of a form file (text or binary): its class name and whether it is
// inherited. False when the file starts no entry.
bool RootEntryOf(std::string_view Data, std::string& ClassName, bool& Inherited);

// The class ClassName derives from, as the unit source beside FormPath declares it
// (Unit2.pas: "TForm2 = class(TForm1)"; Unit2.h or Unit2.cpp: "class TForm2 :
// public TForm1"); empty when no source there says.
std::string AncestorClassInUnit(const std::string& FormPath, const std::string& ClassName);

// The form file in FormPath's folder whose root entry is of class ClassName; empty
// when there is none.
std::string FormFileOfClass(const std::string& FormPath, const std::string& ClassName);

// What the files an inherited form file builds on are, ancestor first, or why they
// cannot all be found.
struct TAncestorChain {
    std::vector<std::string> Files; // the ancestors' form files, the oldest first
    std::string Missing;            // empty when every ancestor was found, else why not
};
// For the form file Path holding Data: nothing when its root is not inherited.
TAncestorChain FindAncestorForms(const std::string& Path, std::string_view Data);

// Joins an ancestor's binary form and its descendant's into the binary form of the
// descendant's whole form: the ancestor's values and entries, the descendant's
// values after them (so that they win), its inherited entries merged into the
// ancestor's entries of their name and its own entries added where it puts them.
std::string MergeInheritedBinary(std::string_view Ancestor, std::string_view Descendant);

// The ancestor's whole binary form under the root class and name of the descendant's
// binary form: what a form of the descendant's class holds before its own file is
// read over it.
std::string AncestorUnderRootOf(std::string_view Ancestor, std::string_view Descendant);
