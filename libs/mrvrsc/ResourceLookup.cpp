/*
 * Resolves names by a linear scan of the generated table, and lists them by index. Nothing is
 * copied: callers get pointers straight into the table.
 */
#include "mrvrsc/ResourceLookup.h"

#include "mrvrsc/ResourceTable.h"

namespace {

char AsciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameName(const char* a, const char* b)
{
    for (; *a != '\0' && *b != '\0'; ++a, ++b)
        if (AsciiUpper(*a) != AsciiUpper(*b))
            return false;
    // The loop stops once either name ends, so this holds only if both end together: "ICON_1" does
    // not match "ICON_10".
    return *a == *b;
}

}  // namespace

extern "C" {

MRVRSC_API int MRVRSC_CALL MiravelResource(const char* name, const unsigned char** data, size_t* size)
{
    if (name == nullptr || data == nullptr || size == nullptr)
        return 0;
    for (std::size_t index = 0; index < ResourceTableSize; ++index) {
        if (SameName(ResourceTable[index].Name, name)) {
            *data = ResourceTable[index].Data;
            *size = ResourceTable[index].Size;
            return 1;
        }
    }
    return 0;
}

MRVRSC_API const char* MRVRSC_CALL MiravelResourceName(size_t index)
{
    return index < ResourceTableSize ? ResourceTable[index].Name : nullptr;
}

}  // extern "C"
