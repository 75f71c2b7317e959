// A status bar's panels, left to right.
#pragma once

#include "vcl/comctrls/TStatusPanel.h"

// Narrows the collection's items to TStatusPanel; the unchecked casts rely on the factory that the
// constructor hands to TCollection.
class TStatusPanels : public TCollection {
    VCL_DECLARE_CLASS(TStatusPanels, TCollection)
public:
    TStatusPanels();
    TStatusPanel* Items(int Index) const {
        return static_cast<TStatusPanel*>(TCollection::Items(Index));
    }
    TStatusPanel* Add() { return static_cast<TStatusPanel*>(TCollection::Add()); }
};
