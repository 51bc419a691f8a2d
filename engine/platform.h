#pragma once
// The engine computes in the 80-bit x87 extended format (long double) and sets the x87
// control word and MXCSR itself, through GCC-style inline assembly: it builds for
// x86-64 with GCC or Clang only.

#if !defined(__x86_64__) || !(defined(__GNUC__) || defined(__clang__))
#error "Tarvello's engine needs x86-64 with GCC or Clang: it computes in the 80-bit long double format and sets the x87 control words"
#endif
