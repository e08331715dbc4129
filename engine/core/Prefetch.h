#pragma once
// Asks the processor to bring the memory at an address into its caches ahead of use. Loops over many
// objects scattered on the heap call it a few objects ahead, so that they wait on memory less. A hint
// only: any address is allowed and nothing is read.
namespace Engine {

inline void Prefetch(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#else
    (void)address;
#endif
}

}  // namespace Engine
