#pragma once
// Where a writer's bytes go, and the block buffer that long files are written through.

#include <cassert>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace tarvello {

// Where a writer's bytes go; Write throws FileFailure when the bytes cannot be taken.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual void Write(const char* data, std::size_t size) = 0;
};

// Collects bytes and hands them to a sink in large blocks, so that a long file costs
// few writes and is never held in memory as a whole. A writer reserves room for its
// longest line, writes the line in place and commits where it ends. Call Flush at the
// end: nothing is written on destruction.
class BlockWriter {
public:
    static constexpr std::size_t kCapacity = 256 * 1024;

    explicit BlockWriter(ByteSink& sink) : sink_(sink), data_(new char[kCapacity]) {}

    // Room for `size` more bytes, at most kCapacity; returns where they go.
    char* Reserve(std::size_t size)
    {
        // A larger reservation would run past the block even when it is empty.
        assert(size <= kCapacity);
        if (kCapacity - used_ < size)
            Flush();
        return data_.get() + used_;
    }

    // The bytes reserved end at `end`.
    void Commit(const char* end)
    {
        // Written past the block: the reservation was shorter than what was written.
        assert(end >= data_.get() + used_ && end <= data_.get() + kCapacity);
        used_ = static_cast<std::size_t>(end - data_.get());
    }

    // Text of at most kCapacity bytes.
    void Append(std::string_view text)
    {
        char* out = Reserve(text.size());
        std::memcpy(out, text.data(), text.size());
        Commit(out + text.size());
    }

    void Flush()
    {
        if (used_ > 0)
            sink_.Write(data_.get(), used_);
        used_ = 0;
    }

private:
    ByteSink& sink_;
    std::unique_ptr<char[]> data_;
    std::size_t used_ = 0;
};

} // namespace tarvello
