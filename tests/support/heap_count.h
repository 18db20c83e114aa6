#pragma once
// The bytes the program holds on the heap, for tests and benchmarks that bound memory. Linking
// heap_count.cpp replaces the global allocation functions, so it goes into binaries of their
// own. The bytes asked are counted, so a vector's unused capacity counts too.
#include <cstddef>

namespace plevorin {

// The bytes held now.
std::size_t HeapBytesNow();

// The most bytes held since the last ResetHeapPeak.
std::size_t HeapPeakBytes();

// Starts a new peak at the bytes held now, and returns them.
std::size_t ResetHeapPeak();

}  // namespace plevorin
