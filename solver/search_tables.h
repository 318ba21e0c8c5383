// Tables of the division search indexed by cell and dot: a few megabytes
// on a large board, of which one count writes a small share. Writing them
// all at every size change would cost a fresh search more than the count
// itself, so they are taken from the system untouched and its pages are
// handed out only where the search writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

namespace division_search {

// Reads 0 wherever it was not written since it grew.
class ZeroedTable {
public:
    // Grows to hold `count` entries, all 0 again when it grows.
    void Reserve(size_t count)
    {
        if (count <= size)
            return;
        void* grown = std::calloc(count, sizeof(int32_t));
        if (grown == nullptr)
            throw std::bad_alloc();
        entries.reset(static_cast<int32_t*>(grown));
        size = count;
    }
    int32_t& operator[](size_t i) { return entries[i]; }
    int32_t operator[](size_t i) const { return entries[i]; }

private:
    struct Free {
        void operator()(int32_t* p) const { std::free(p); }
    };
    std::unique_ptr<int32_t[], Free> entries;
    size_t size = 0;
};

} // namespace division_search
