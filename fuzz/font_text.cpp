// The font text over any input: applied to a font and written again, the
// written text must apply to a fresh font and write the same text.
#include "FuzzCheck.h"
#include "settings/FontText.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Font font("Tahoma", 8, clWindowText);
    FontFromText(font, text);
    const std::string written = FontToText(font);

    Font again("Tahoma", 8, clWindowText);
    FontFromText(again, written);
    FUZZ_CHECK(FontToText(again) == written, "a font text does not read back: " + written + " / " + FontToText(again));
    return 0;
}
