/*
 * Hands the command line to runProgram and returns its exit code.
 */
#include "program/program.h"

int main(int argc, char** argv) { return nrv::core::runProgram(argc, argv); }
