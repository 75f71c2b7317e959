// The command line of every tool: options are declared once, with their help and
// what values they take, so that --help and the usage errors always agree.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// A bad command line; what() names the option or step and says what is valid.
class EUsage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TOptionParser {
public:
    // Synopsis is the line after "usage: PROGRAM"; Summary says what the tool does.
    TOptionParser(std::string Program, std::string Synopsis, std::string Summary);

    void AddFlag(const std::string& Name, const std::string& Help, std::function<void()> OnSeen);
    // Valid says which values the option takes ("a whole number from 48 to 480"); it is
    // shown in the help and in the error when OnValue throws EUsage with no text.
    void AddValue(const std::string& Name, const std::string& Meta, const std::string& Help,
                  const std::string& Valid, std::function<void(const std::string&)> OnValue);
    // Operands in their order, all required; the last may be Repeated (one or more).
    void AddOperand(const std::string& Meta, const std::string& Help,
                    std::function<void(const std::string&)> OnValue, bool Repeated = false);
    // Free text after the options (a tool's steps, its exit statuses).
    void AddNotes(const std::string& Text);

    // False when the arguments ask for the help, which is then the tool's only work.
    // Raises EUsage for an unknown option, a missing or bad value, or missing operands.
    bool Parse(const std::vector<std::string>& Args);
    std::string Help() const;
    const std::string& Program() const { return FProgram; }

private:
    struct TOption {
        std::string Name, Meta, Help, Valid;
        bool Repeated = false;
        std::function<void()> OnSeen;
        std::function<void(const std::string&)> OnValue;
    };
    const TOption* Find(const std::string& Name) const;
    void Apply(const TOption& O, const std::string& Value) const;

    std::string FProgram, FSynopsis, FSummary, FNotes;
    std::vector<TOption> FOptions;
    std::vector<TOption> FOperands;
};

// A whole number from Min to Max; raises EUsage (empty text) for anything else, so
// that the option's own description of its values is what the user reads.
int ParseIntIn(const std::string& Text, int Min, int Max);
// "WxH" and the like: two whole numbers around one separator, each within its range.
void ParsePairIn(const std::string& Text, char Separator, int Min, int Max, int& A, int& B);

// A tool's main: reads the command line, then does the work. Exit status 0 after the
// help or finished work, 2 for a usage error, 1 for work that failed; every error is
// one line on stderr, led by the program's name.
int RunTool(TOptionParser& Parser, int Argc, char** Argv, const std::function<void()>& Work);
// The same for a tool of several commands, each with a parser of its own: Parse
// returns false for the help, which Help gives.
int RunTool(const std::string& Program,
            const std::function<bool(const std::vector<std::string>&)>& Parse,
            const std::function<std::string()>& Help, int Argc, char** Argv,
            const std::function<void()>& Work);
