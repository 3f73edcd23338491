/*
 * Parses the command line, then runs the app or returns the parser's exit code.
 */
#include "app/AppOptions.h"
#include "app/AppRunner.h"

int main(int argc, char** argv) {
    gg::app::ParseResult parsed = gg::app::ParseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    return gg::app::RunApp(*parsed.options);
}
