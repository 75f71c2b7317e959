/*
 * Registers the panel and its collection with the class system and ties the two together. The
 * panel's table hands each property's getter and setter to the builder, and the collection's
 * constructor supplies the factory that makes new panels.
 */
#include "vcl/comctrls/TStatusPanel.h"

#include "vcl/classes/TClassBuilder.h"
#include "vcl/comctrls/TStatusPanels.h"

TMetaClass& TStatusPanel::StaticClass() {
    static TMetaClass M(_D("TStatusPanel"), &TCollectionItem::StaticClass(), nullptr);
    // The chain sits in a static's initialiser, so the table is filled once, on the first call.
    static const bool Filled =
        (TClassBuilder<TStatusPanel>(M)
             .Ord(_D("Alignment"), TypeInfoTAlignment, &TStatusPanel::Alignment,
                  &TStatusPanel::SetAlignment, taLeftJustify)
             .Ord(_D("Bevel"), TypeInfoTStatusPanelBevel, &TStatusPanel::Bevel,
                  &TStatusPanel::SetBevel, pbLowered)
             .Ord(_D("Style"), TypeInfoTStatusPanelStyle, &TStatusPanel::Style,
                  &TStatusPanel::SetStyle, psText)
             .Str(_D("Text"), &TStatusPanel::Text, &TStatusPanel::SetText)
             .Int(_D("Width"), &TStatusPanel::Width, &TStatusPanel::SetWidth, 50),
         true);
    (void)Filled;
    return M;
}

TMetaClass& TStatusPanels::StaticClass() {
    static TMetaClass M(_D("TStatusPanels"), &TCollection::StaticClass(), nullptr);
    return M;
}

// Items and Add in the header cast to TStatusPanel on the strength of this factory.
TStatusPanels::TStatusPanels()
    : TCollection([](TCollection* C) { return std::make_unique<TStatusPanel>(C); }) {}
