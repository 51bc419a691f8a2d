# Settings shared by the program's build and the fuzz targets' build (fuzz/), included
# right after project().

# The engine computes in the 80-bit x87 extended format (long double) and sets the x87
# control word and MXCSR through GCC-style inline assembly.
if(NOT CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$"
   OR NOT CMAKE_SIZEOF_VOID_P EQUAL 8
   OR NOT CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$")
    message(FATAL_ERROR
        "Tarvello needs x86-64 with GCC or Clang: its engine computes in the 80-bit "
        "long double format and sets the x87 control words. This build targets "
        "${CMAKE_SYSTEM_PROCESSOR} (${CMAKE_SIZEOF_VOID_P}-byte pointers) with "
        "${CMAKE_CXX_COMPILER_ID}.")
endif()

# Every target is built with these warnings, and nowhere else are warnings chosen.
# scripts/test.sh turns them into errors (TARVELLO_WERROR=ON) so that the build stays
# free of them; a user's build leaves them warnings, as a newer compiler may find new
# ones.
option(TARVELLO_WERROR "Treat compiler warnings as errors" OFF)
add_compile_options(-Wall -Wextra -Wshadow)
if(TARVELLO_WERROR)
    add_compile_options(-Werror)
endif()

# AddressSanitizer and UndefinedBehaviorSanitizer, stopping at the first report: the
# engine tests' sanitized build and the fuzz targets.
set(TARVELLO_SANITIZE_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
