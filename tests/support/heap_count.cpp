/*
 * Replaces all global new and delete forms with a pair that puts a header before each block
 * holding the bytes asked, so that a running total and its peak can be read through HeapBytesNow,
 * HeapPeakBytes and ResetHeapPeak.
 */
#include "tests/support/heap_count.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

std::size_t heapNow = 0;
std::size_t heapPeak = 0;

// Every block starts with a header of `align` bytes that keeps its size.
void* Allocate(std::size_t size, std::size_t align) {
  // aligned_alloc needs a size that is a multiple of align, so the request is rounded up and one
  // more align is added for the header: size 10 at align 16 gives (10 + 31) / 16 × 16 = 32 bytes,
  // and the caller's part starts at byte 16.
  void* block = std::aligned_alloc(align, (size + 2 * align - 1) / align * align);
  if (block == nullptr) throw std::bad_alloc();
  *static_cast<std::size_t*>(block) = size;
  heapNow += size;
  heapPeak = std::max(heapPeak, heapNow);
  return static_cast<char*>(block) + align;
}

void Release(void* pointer, std::size_t align) noexcept {
  if (pointer == nullptr) return;
  // Release steps back by the same align that Allocate used, which is why every aligned delete
  // goes through AlignOf just as the aligned new does.
  void* block = static_cast<char*>(pointer) - align;
  heapNow -= *static_cast<std::size_t*>(block);
  std::free(block);
}

constexpr std::size_t kPlain = alignof(std::max_align_t);

std::size_t AlignOf(std::align_val_t align) {
  return std::max(kPlain, static_cast<std::size_t>(align));
}

}  // namespace

void* operator new(std::size_t size) {
  return Allocate(size, kPlain);
}
void* operator new[](std::size_t size) {
  return Allocate(size, kPlain);
}
void* operator new(std::size_t size, std::align_val_t align) {
  return Allocate(size, AlignOf(align));
}
void* operator new[](std::size_t size, std::align_val_t align) {
  return Allocate(size, AlignOf(align));
}
void operator delete(void* p) noexcept {
  Release(p, kPlain);
}
void operator delete[](void* p) noexcept {
  Release(p, kPlain);
}
void operator delete(void* p, std::size_t) noexcept {
  Release(p, kPlain);
}
void operator delete[](void* p, std::size_t) noexcept {
  Release(p, kPlain);
}
void operator delete(void* p, std::align_val_t align) noexcept {
  Release(p, AlignOf(align));
}
void operator delete[](void* p, std::align_val_t align) noexcept {
  Release(p, AlignOf(align));
}
void operator delete(void* p, std::size_t, std::align_val_t align) noexcept {
  Release(p, AlignOf(align));
}
void operator delete[](void* p, std::size_t, std::align_val_t align) noexcept {
  Release(p, AlignOf(align));
}

namespace plevorin {

std::size_t HeapBytesNow() {
  return heapNow;
}

std::size_t HeapPeakBytes() {
  return heapPeak;
}

std::size_t ResetHeapPeak() {
  heapPeak = heapNow;
  return heapNow;
}

}  // namespace plevorin
