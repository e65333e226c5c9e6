// Fontconfig reads its configuration and font caches on first use, a few milliseconds of the
// start. Begun on a thread of its own while the application connects to the display, that
// reading is done by the time the face draws its first letter.
#pragma once

#include <thread>

namespace brine {

class FontConfigWarmUp {
  public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Waits for the reading: no font is looked up while it may still run.
    void Finish();

  private:
    std::thread reading_;
};

}  // namespace brine
