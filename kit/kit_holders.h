// The two stateless objects the kit's widgets and draw helpers belong to. The
// kit writes them as free functions, so the instances hold nothing and nothing
// reads them; they exist, like every kit object, from before the entry point
// to exit.
#pragma once

struct Widgets {};
struct DrawHelpers {};

extern Widgets* gWidgets;
extern DrawHelpers* gDrawHelpers;

void InitWidgets();
void InitDrawHelpers();
