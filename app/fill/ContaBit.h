#pragma once

// Counting bits is most of the fill's work: where the processor has an instruction for it, the
// functions marked so get a copy that uses it, picked when the program loads.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define SELVRA_CONTA_BIT __attribute__((target_clones("popcnt", "default")))
#else
#define SELVRA_CONTA_BIT
#endif
