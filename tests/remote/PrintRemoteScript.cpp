// Prints the phone page's script, for the test that runs it in a browser.
#include <cstdio>

#include "remote/RemoteScript.h"

int main() {
    const std::string_view script = brine::RemoteScript();
    std::fwrite(script.data(), 1, script.size(), stdout);
    return 0;
}
