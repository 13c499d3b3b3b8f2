#pragma once
/*
 * The resource library "mrvrsc.dll" hands out its pictures by resource name
 * through two exports. The program loads the library, looks a name up,
 * copies the bytes into a picture of its own and frees the library.
 *
 * "MiravelResource"(name, &data, &size): 1 when the library holds a
 * resource of that name (compared without regard to ASCII case, as resource
 * names are on Windows): *data and *size then give its bytes. 0 for any
 * other name or a null argument, leaving *data and *size untouched.
 *
 * The bytes are a whole image file:
 * - "ICON_" + n (n = 0..62, 100..103, 201..262, 301..362, in decimal): a
 *   Windows icon file (.ico) holding the same picture at 16 x 16, 32 x 32
 *   and 48 x 48, each as a PNG image. Qt reads every size with QImageReader
 *   (format "ico", imageCount() and jumpToImage()).
 * - "BITMAP_0": a Windows bitmap file (.bmp), 435 x 64.
 *
 * The bytes belong to the library and vanish when it is freed: copy them
 * (QImage::loadFromData and QPixmap::loadFromData copy) before freeing.
 *
 * "MiravelResourceName"(index): the name of resource number index, from 0
 * on, or null past the last one; for listing what the library holds.
 *
 * Calling convention: stdcall on 32-bit Windows, the plain C convention
 * elsewhere; callers declare their pointers with MRVRSC_CALL.
 */
#include <stddef.h>

#if defined(_WIN32) && !defined(_WIN64)
#define MRVRSC_CALL __stdcall
#else
#define MRVRSC_CALL
#endif

#if defined(MRVRSC_BUILDING)
#if defined(_WIN32)
#define MRVRSC_API __declspec(dllexport)
#else
#define MRVRSC_API __attribute__((visibility("default")))
#endif
#else
#define MRVRSC_API
#endif

#define MRVRSC_FILE_NAME "mrvrsc.dll"

#ifdef __cplusplus
extern "C" {
#endif

typedef int(MRVRSC_CALL* MiravelResourceFunction)(const char* name, const unsigned char** data, size_t* size);
typedef const char*(MRVRSC_CALL* MiravelResourceNameFunction)(size_t index);

MRVRSC_API int MRVRSC_CALL MiravelResource(const char* name, const unsigned char** data, size_t* size);
MRVRSC_API const char* MRVRSC_CALL MiravelResourceName(size_t index);

#ifdef __cplusplus
}
#endif
