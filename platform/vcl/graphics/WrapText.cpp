/*
 * Cuts the text at its line breaks, then, when wrapping, fills each line greedily by measuring the
 * line so far plus the next word. Empty text, or text ending in a break, still gives an empty last
 * line.
 */
#include "vcl/graphics/WrapText.h"

#include "vcl/graphics/TFont.h"

namespace {
void WrapLine(const String& Line, const TFont& Font, int Width, std::vector<String>& Lines) {
    String Current;
    size_t Start = 0;
    while (Start < Line.size()) {
        // The next word with the spaces before it.
        size_t End = Line.find_first_not_of(' ', Start);
        // A word takes its leading spaces along, so "ab  cd" splits into "ab" and "  cd" and joins
        // up again unchanged.
        End = End == String::npos ? Line.size() : Line.find(' ', End);
        if (End == String::npos) End = Line.size();
        const String Word = Line.substr(Start, End - Start);
        if (!Current.empty() && Font.TextWidth(Current + Word) > Width) {
            Lines.push_back(Current);
            // The spaces at a break go with it.
            const size_t First = Word.find_first_not_of(' ');
            Current = First == String::npos ? String() : Word.substr(First);
        } else {
            Current += Word;
        }
        Start = End;
    }
    Lines.push_back(Current);
}
} // namespace

std::vector<String> WrapText(const String& Text, const TFont& Font, int Width, bool Wrap) {
    std::vector<String> Lines;
    size_t Start = 0;
    while (true) {
        const size_t End = Text.find_first_of(_D("\r\n"), Start);
        const String Line = Text.substr(Start, End == String::npos ? End : End - Start);
        if (Wrap)
            WrapLine(Line, Font, Width, Lines);
        else
            Lines.push_back(Line);
        if (End == String::npos) return Lines;
        // "\r\n" is one break: "a\r\nb" gives two lines, while "a\n\rb" gives three.
        Start = End + (Text[End] == '\r' && End + 1 < Text.size() && Text[End + 1] == '\n' ? 2 : 1);
    }
}
