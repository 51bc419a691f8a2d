#pragma once
// Descriptors 0, 1 and 2 held for standard input, output and error from the start.

namespace tarvello::cli {

// Opens /dev/null on each of descriptors 0, 1 and 2 that the caller left closed, so that
// no file or pipe the program opens later takes its number (the batch's signal pipe on
// descriptor 0 would be read as input; a report opened on descriptor 1 would receive
// the output). Each is opened the way it cannot be used, standard input for writing
// and the others for reading, so the program meets the error a closed descriptor gives,
// "Bad file descriptor", where it reads or writes them, and reports it as it would.
// False when a descriptor is closed and /dev/null cannot be opened.
bool HoldClosedStandardStreams();

} // namespace tarvello::cli
