// Where the parts of a scroll bar lie in its rectangle: an arrow button at each
// end, as long as the bar is thick (at most half the bar each), the track between
// them, and the thumb at the position within the range. Without a page the thumb
// is as long as the bar is thick; with one it shows the page's share of the
// range, never shorter than MinThumb. There is no thumb when nothing can scroll
// or the track is too short to hold it.
#pragma once

#include "win/WinDef.h"

class TScrollBarLayout {
public:
    TScrollBarLayout(const RECT& Bounds, bool Vertical, int Min, int Max, int Position,
                     int PageSize, int MinThumb);

    const RECT& FirstArrow() const { return FFirstArrow; } // left or top
    const RECT& SecondArrow() const { return FSecondArrow; }
    const RECT& Track() const { return FTrack; }
    bool HasThumb() const { return FHasThumb; }
    const RECT& Thumb() const { return FThumb; }

private:
    RECT FFirstArrow{}, FSecondArrow{}, FTrack{}, FThumb{};
    bool FHasThumb = false;
};
