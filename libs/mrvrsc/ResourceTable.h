#pragma once
#include <cstddef>

// The pictures drawn at build time, one entry per resource name; the table
// itself is written by the generator.
struct ResourceEntry {
    const char* Name;
    const unsigned char* Data;
    std::size_t Size;
};

extern const ResourceEntry ResourceTable[];
extern const std::size_t ResourceTableSize;
