// Brinecount: a damage tally kept on top of a sea-battle game.
#include <string_view>
#include <vector>

#include "app/QtLaunchPlatform.h"
#include "shell/Launch.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    brine::QtLaunchPlatform platform(argc, argv);
    return brine::Launch(args, platform);
}
