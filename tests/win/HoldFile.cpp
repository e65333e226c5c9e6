// Another program holding a file open with no sharing, as some editors and backup tools do:
// no other program may open it meanwhile.
//   usage: hold-file.exe FILE SECONDS   (prints "held" once it has the file)
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        return 2;
    }
    const HANDLE file = ::CreateFileW(argv[1], GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::printf("cannot hold the file (%lu)\n", ::GetLastError());
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    ::Sleep(static_cast<DWORD>(std::wcstod(argv[2], nullptr) * 1000));
    ::CloseHandle(file);
    return 0;
}
