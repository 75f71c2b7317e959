/*
 * Works out every rectangle once, in the constructor: the arrows leave the track, the track and
 * page give the thumb's length, and the room left over gives its offset. An early return leaves
 * the thumb empty and FHasThumb false.
 */
#include "TScrollBarLayout.h"

#include <algorithm>
#include <cstdint>

TScrollBarLayout::TScrollBarLayout(const RECT& Bounds, bool Vertical, int Min, int Max,
                                   int Position, int PageSize, int MinThumb) {
    // Worked along the bar's length; Along turns a span back into a rectangle.
    const int Start = Vertical ? Bounds.top : Bounds.left;
    const int Length = std::max(
        0, static_cast<int>(Vertical ? Bounds.bottom - Bounds.top : Bounds.right - Bounds.left));
    const int Thickness = std::max(
        0, static_cast<int>(Vertical ? Bounds.right - Bounds.left : Bounds.bottom - Bounds.top));
    auto Along = [&](int From, int To) {
        return Vertical ? RECT{Bounds.left, From, Bounds.right, To}
                        : RECT{From, Bounds.top, To, Bounds.bottom};
    };
    // A bar 17 thick and 20 long gets arrows of 10 and an empty track, so the arrows never
    // overlap.
    const int Arrow = std::min(Thickness, Length / 2);
    FFirstArrow = Along(Start, Start + Arrow);
    FSecondArrow = Along(Start + Length - Arrow, Start + Length);
    const int TrackStart = Start + Arrow, TrackLength = Length - 2 * Arrow;
    FTrack = Along(TrackStart, TrackStart + TrackLength);

    const int Page = std::max(PageSize, 0);
    // For 0 to 99 with a page of 10 this is 90, where the page shows 90 to 99.
    const int Last = Max - std::max(Page - 1, 0); // the largest position a page allows
    if (Last <= Min) return;
    const int64_t Range = static_cast<int64_t>(Max) - Min + 1;
    const int ThumbLength =
        Page == 0
            ? Thickness
            : std::max(MinThumb,
                       static_cast<int>(TrackLength * std::min<int64_t>(Page, Range) / Range));
    if (ThumbLength <= 0 || ThumbLength > TrackLength) return;
    // Rounded to the nearest pixel, as the window manager places it.
    const int64_t Steps = static_cast<int64_t>(Last) - Min;
    // Last > Min here, so Steps is never zero and the clamp's bounds are in order. With a track of
    // 200 and a thumb of 20, position 90 of 90 gives 180, flush with the track's end.
    const int64_t Offset = ((static_cast<int64_t>(std::clamp(Position, Min, Last)) - Min) *
                                (TrackLength - ThumbLength) +
                            Steps / 2) /
                           Steps;
    FThumb = Along(TrackStart + static_cast<int>(Offset),
                   TrackStart + static_cast<int>(Offset) + ThumbLength);
    FHasThumb = true;
}
