// Compiled with the program's include path only, by the test
// program_cannot_include_tests: it must fail, because program code may not
// include the tests' headers.
#include "common/ports.h"
#include "tests/fixtures/recorders.h"
