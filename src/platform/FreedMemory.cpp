#include "platform/FreedMemory.h"

// Any C library header names the library; glibc's malloc_trim is its own.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void ReturnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
