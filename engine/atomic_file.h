#pragma once
// Replacing a file as a whole: readers see the earlier file or the complete new one,
// never a part, and an interrupted or failed write leaves the earlier file as it was.

#include <functional>
#include <string>

#include "byte_sink.h"

namespace tarvello {

// Writes a new file through `write` and, once it is complete and on disk, puts it in
// place of `name` with one rename.
//
// - The new file is written unnamed (O_TMPFILE) beside `name` and given a temporary
//   name only when complete; where the file system cannot do that it is written under
//   a temporary name "NAME.xxxxxx" from the start.
// - A temporary file is removed on any failure, and on SIGINT, SIGTERM and SIGHUP
//   once RemoveTemporaryFilesOnSignals has run.
// - An earlier regular file lends the new one its mode, and its owner and group where
//   the process may set them. An earlier file the process may not write is refused
//   with "Permission denied". A symbolic link `name` is replaced, not followed.
//
// Throws FileFailure "Cannot write NAME: reason", where the reason of a folder the
// process may not write is "the folder cannot be written (Permission denied)"; whatever
// `write` throws is passed on after the temporary file is removed.
void ReplaceFile(const std::string& name, const std::function<void(ByteSink&)>& write);

// Installs handlers for SIGINT, SIGTERM and SIGHUP that remove the named temporary
// files of replacements under way and then end the process as the signal's default
// action does. A signal the process ignores stays ignored. Call once, early.
void RemoveTemporaryFilesOnSignals();

namespace atomic_file_internal {

// How new files are created. Unnamed falls back to Named by itself where the file
// system lacks unnamed files; Named is forced by the tests of that fallback.
enum class TemporaryFileKind { Unnamed, Named };
void SetTemporaryFileKind(TemporaryFileKind kind);

} // namespace atomic_file_internal

} // namespace tarvello
