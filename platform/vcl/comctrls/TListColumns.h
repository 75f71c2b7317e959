// A list view's columns, left to right.
#pragma once

#include "vcl/comctrls/TListColumn.h"

class TListColumns : public TCollection {
    VCL_DECLARE_CLASS(TListColumns, TCollection)
public:
    TListColumns();
    // The casts here and in Add hold because the constructor's factory makes every item a
    // TListColumn.
    TListColumn* Items(int Index) const {
        return static_cast<TListColumn*>(TCollection::Items(Index));
    }
    TListColumn* Add() { return static_cast<TListColumn*>(TCollection::Add()); }
};
