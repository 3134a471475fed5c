#pragma once
// A hook a plug-in fills when it is loaded. The loader runs the objects' initialisers in
// the order the linker laid them out, the plug-in's own objects before those of the
// libraries linked into it, so a hook made in the usual turn would be emptied again after
// the plug-in's registration had filled it. Made first, it starts empty and keeps what is
// put into it.
#define TALVO_GANCHO __attribute__((init_priority(101)))
