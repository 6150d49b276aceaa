/*
 * Hands the arguments to CliProgram and returns its exit status.
 */
#include "cli/CliProgram.h"
#include "cli/ProgramArguments.h"

int main(int argc, char* argv[]) {
    return CliProgram::Main(ProgramArguments(argc, argv));
}
