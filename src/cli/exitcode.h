#ifndef EXITCODE_H
#define EXITCODE_H

// The command line's exit codes, fixed for the programs that read them;
// --help lists them.
namespace ExitCode {
enum Code {
    Done = 0,         // uploaded, or listed
    LineInUse = 1,    // another program works on the line
    WrongUse = 2,     // an unknown option, no such line, no such project
    Refused = 3,      // the project or its package refused, the reason printed
    ScriptFailed = 4, // connect.bat failed
    CutOff = 5,       // connect.bat cut off by a limit
    Cancelled = 6,    // Ctrl+C, or the console closed
    LogChanged = 7,   // --verify-log: the upload log was changed, or cannot be read
    OutputLost = 8    // standard output could not be written
};
} // namespace ExitCode

#endif // EXITCODE_H
