/*
 * Forwards both accessors to the current Application, which must already exist.
 */
#include "app/programstate.h"

#include "app/application.h"

namespace korventa {

ProgramState& Program() { return Application::Current()->State(); }
WindowServices& ProgramServices() { return *Application::Current(); }

}  // namespace korventa
