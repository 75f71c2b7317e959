// The classes a reader that keeps everything makes while it reads a form file:
// forms and frames of classes the program does not have, with a published field
// for each component their entry names, and the placeholder classes that carry
// the file's class names. Instances keep their classes alive.
#pragma once

#include "rtl/String.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

class TMetaClass;

enum class TPlaceholderKind { pkComponent, pkControl, pkWinControl };

class TRuntimeClasses {
public:
    std::shared_ptr<TMetaClass> FormClass(const String& ClassName,
                                          const std::vector<String>& FieldNames);
    std::shared_ptr<TMetaClass> FrameClass(const String& ClassName,
                                           const std::vector<String>& FieldNames);
    // One class per name and kind for the whole file.
    std::shared_ptr<TMetaClass> PlaceholderClass(const String& ClassName, TPlaceholderKind Kind);

private:
    std::map<std::pair<String, TPlaceholderKind>, std::shared_ptr<TMetaClass>> FPlaceholders;
};
