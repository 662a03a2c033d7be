/*
 * Keeps one ProgramState, built on first use; ResetProgram assigns over it, so references stay
 * valid.
 */
#include "shell/programstate.h"

namespace korventa {

namespace {
ProgramState& Storage() {
    static ProgramState state;
    return state;
}
}  // namespace

ProgramState& Program() { return Storage(); }

void ResetProgram() { Storage() = ProgramState{}; }

}  // namespace korventa
