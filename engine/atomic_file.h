#pragma once
// Replacing a file as a whole: readers see the earlier file or the complete new one,
// never a part, and an interrupted or failed write leaves the earlier file as it was.

#include <cstddef>
#include <functional>
#include <string>

namespace tarvello {

// Where a writer's bytes go; Write throws FileFailure when the bytes cannot be taken.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual void Write(const char* data, std::size_t size) = 0;
};

// Writes a new file through `write` and, once it is complete and on disk, puts it in
// place of `name` with one rename.
//
// The new file is written beside `name` under a temporary name "NAME.xxxxxx", which is
// removed on any failure.
//
// Throws FileFailure "Cannot write NAME: reason"; whatever `write` throws is passed on
// after the temporary file is removed.
void ReplaceFile(const std::string& name, const std::function<void(ByteSink&)>& write);

} // namespace tarvello
