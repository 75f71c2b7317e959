/*
 * Turns the words of a size list into TCheckSize values. ParseList cuts the text at commas and
 * Parse decides the kind of each part: the fixed words first, then a factor, then a client size.
 * Whatever fits none of them ends in the one EUsage at the bottom.
 */
#include "TCheckSize.h"

#include "cmdline/TOptionParser.h"

#include <charconv>

TCheckSize TCheckSize::Parse(const std::string& Text) {
    TCheckSize S;
    S.Text = Text;
    if (Text == "min") {
        S.Kind = ckMin;
        return S;
    }
    if (Text == "max") {
        S.Kind = ckMax;
        return S;
    }
    if (Text == "maximized") {
        S.Kind = ckMaximized;
        return S;
    }
    // The length test keeps a lone "x" out. The number must fill everything before the final x, so
    // "1.5ax" is refused; "nanx" fails the range test, as NaN compares false.
    if (Text.size() > 1 && Text.back() == 'x') {
        double F = 0;
        const char* End = Text.data() + Text.size() - 1;
        auto [Ptr, Error] = std::from_chars(Text.data(), End, F);
        // Beyond these the window manager holds the form anyway.
        if (Error == std::errc() && Ptr == End && F >= 0.05 && F <= 20) {
            S.Kind = ckFactor;
            S.Factor = F;
            return S;
        }
    } else if (Text.find('x') != std::string::npos) {
        // The parser's own complaint is swallowed so that the fuller message below is given
        // instead.
        try {
            ParsePairIn(Text, 'x', 1, 32767, S.Width, S.Height);
            S.Kind = ckClient;
            return S;
        } catch (const EUsage&) {
        }
    }
    throw EUsage("bad size '" + Text +
                 "': a size is a factor of the design size (0.5x), a client size (800x600), "
                 "min, max or maximized");
}

std::vector<TCheckSize> TCheckSize::ParseList(const std::string& Text) {
    std::vector<TCheckSize> R;
    size_t Start = 0;
    while (true) {
        const size_t End = Text.find(',', Start);
        R.push_back(Parse(Text.substr(Start, End == std::string::npos ? End : End - Start)));
        if (End == std::string::npos) break;
        Start = End + 1;
    }
    return R;
}

std::vector<TCheckSize> TCheckSize::Defaults() {
    return ParseList("0.5x,0.75x,1.5x,2x,min,max,maximized");
}
