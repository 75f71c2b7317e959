// The designer's command line:
//   designer info PACKAGE
//   designer palette PACKAGE...
//   designer edit FORMFILE [--package P]... [--drop CLASS[:NAME]]...
//            [--set COMPONENT.PROPERTY=VALUE]... [--client WxH] [--dpi N]
//            [--locale ABBR] [--codepage N] [--save OUT [--text|--binary]]
#pragma once

#include "cmdline/TOptionParser.h"

#include <optional>
#include <string>
#include <vector>

struct TDesignerOptions {
    // A drop or a set, applied in the order given.
    struct TChange {
        bool Drop = false;
        std::string ClassName;     // drop
        std::string Name;          // drop: may be empty; set: the component
        std::string Property = {}; // set
        std::string Value = {};    // set
    };
    enum TCommand { dcInfo, dcPalette, dcEdit };
    TCommand Command = dcInfo;
    std::vector<std::string> Packages; // info: one; palette: one or more; edit: --package
    std::string FormFile;
    std::vector<TChange> Changes;
    std::optional<std::pair<int, int>> Client;
    std::optional<int> Dpi;
    std::optional<std::string> Locale;
    int CodePage = 0; // of a text form file; 0: the locale's
    std::optional<std::string> SaveTo;
    std::optional<bool> SaveBinary; // unset: as the form file was read

    // False when the arguments ask for the help. Raises EUsage naming the command or
    // option and what is valid.
    bool Parse(const std::vector<std::string>& Args);
    // Every command with its operands, its options and their values.
    static std::string Help();

private:
    // The parser of one command, writing into this object.
    void Declare(TOptionParser& Parser);
};
