#pragma once
// A unit's program-wide variables are written as one list,
//   #define QX_<UNIT>_GLOBALS(X) X(Name, start value, type) ...
// from which their declarations (QX_DECLARE_GLOBAL, in the unit's header),
// their definitions (QX_DEFINE_GLOBAL, in its source) and the tests' reset
// to the start values (QX_RESET_GLOBAL, through qx_ProgramGlobals.h) all
// follow, so that no variable can be missed by one of them. The type comes
// last, as it may hold commas.
#define QX_DECLARE_GLOBAL(Name, Start, ...) extern __VA_ARGS__ Name;
#define QX_DEFINE_GLOBAL(Name, Start, ...) __VA_ARGS__ Name = Start;
#define QX_RESET_GLOBAL(Name, Start, ...) Name = Start;
