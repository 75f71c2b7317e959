// The classes a reader that keeps everything makes while it reads a form file:
// forms and frames of classes the program does not have, with a published field
// for each component their entry names, and the placeholder classes that carry
// the file's class names. Instances keep their classes alive.
#pragma once

#include "vcl/classes/TStandIns.h"

#include <map>
#include <memory>
#include <utility>

class TMetaClass;

class TRuntimeClasses : public TStandIns {
public:
    TComponent* CreateForm(const String& ClassName, const std::vector<String>& FieldNames) override;
    TComponent* CreateFrame(TComponent* AOwner, const String& ClassName,
                            const std::vector<String>& FieldNames) override;
    TComponent* CreatePlaceholder(TComponent* AOwner, const String& ClassName,
                                  TPlaceholderKind Kind) override;
    void Attach(TComponent* Instance, TComponent* AParent) override;
    bool IsPlaceholder(const TComponent* Instance) const override;

private:
    // One class per name and kind for the whole file.
    std::shared_ptr<TMetaClass> PlaceholderClass(const String& ClassName, TPlaceholderKind Kind);

    std::map<std::pair<String, TPlaceholderKind>, std::shared_ptr<TMetaClass>> FPlaceholders;
};
