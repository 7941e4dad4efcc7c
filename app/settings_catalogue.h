// The program's catalogue of settings, registered once on the first frame.
#pragma once

#include "element_registry.h"

extern bool gElementsRegistered;

// Registers every setting with its default on the first call; later calls do nothing.
void RegisterElements(ElementRegistry& registry);
