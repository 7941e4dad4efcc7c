// Puts the program-wide objects back to their start-up state between tests.
#pragma once

void ResetProgramState();
