// The settings reader over any text, then the writer: what the writer
// writes must read back to a state that writes the same text again.
#include "FuzzCheck.h"
#include "settings/FakeSettingsTarget.h"
#include "settings/SettingsFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    SavedSettings state;
    FakeSettingsTarget target;
    ReadSettingsText(text, state, target);
    const std::string written = SettingsText(state, target);

    SavedSettings again;
    FakeSettingsTarget againTarget;
    ReadSettingsText(written, again, againTarget);
    const std::string rewritten = SettingsText(again, againTarget);
    FUZZ_CHECK(rewritten == written, "written settings do not read back:\n" + written + "\n---\n" + rewritten);
    return 0;
}
