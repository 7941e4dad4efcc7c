/*
 * Defines the global state pointer, null until the application sets it.
 */
#include "kit_state.h"

KitState* gKitState = nullptr;
