// What a reader that keeps everything makes for an entry of a class the program
// lacks: a form or frame class made at run time, or a placeholder. Those classes are
// forms and controls, which stand above this unit, so the forms unit provides them
// when it starts; the reader only asks.
#pragma once

#include "rtl/String.h"

#include <memory>
#include <vector>

class TComponent;

// What a placeholder's entry holds: nothing of a control, a place and a size, or
// a place and a size with entries inside it.
enum class TPlaceholderKind { pkComponent, pkControl, pkWinControl };

class TStandIns {
public:
    virtual ~TStandIns() = default;

    // A form of a class made for ClassName, with a published field per name.
    virtual TComponent* CreateForm(const String& ClassName,
                                   const std::vector<String>& FieldNames) = 0;
    virtual TComponent* CreateFrame(TComponent* AOwner, const String& ClassName,
                                    const std::vector<String>& FieldNames) = 0;
    virtual TComponent* CreatePlaceholder(TComponent* AOwner, const String& ClassName,
                                          TPlaceholderKind Kind) = 0;
    // Instance was just read inside AParent: a placeholder parent that lists no such
    // child keeps it, so that writing gives it back where it was.
    virtual void Attach(TComponent* Instance, TComponent* AParent) = 0;
    // Whether Instance stands in for a class the program lacks, whichever set made it
    // (an inherited entry changes a placeholder that the ancestor's reading made).
    virtual bool IsPlaceholder(const TComponent* Instance) const = 0;

    // A fresh set for one file (its classes live as long as their instances), or
    // nullptr when no unit provides them.
    static std::unique_ptr<TStandIns> ForFile();
    using TMaker = std::unique_ptr<TStandIns> (*)();
    static void SetMaker(TMaker Maker);
};
