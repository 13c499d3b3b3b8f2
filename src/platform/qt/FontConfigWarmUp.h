#pragma once
#include <thread>

// Reading the font configuration (its XML files and font caches) is most of
// the first use of a font, which the window's faces need before anything is
// drawn. Begun on a thread of its own as the program starts, it runs while
// the application object connects to the display and loads its platform
// plug-in, which take about as long. Wait before the first font is used;
// until then nothing else touches the configuration.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    void Wait();

private:
    std::thread Reader;
};
