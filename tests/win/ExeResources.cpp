// Reads a program file's resources as Explorer and the loader do: its manifest, with each entry
// Brinecount declares, and its version resource, with the project's version.
//   usage: exe-resources.exe PROGRAM.exe VERSION
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Raised by Check alone; wmain turns it into the last line printed and the exit code.
int failures = 0;

// Goes on after a failure, so that one run names everything that is wrong with the program file.
void Check(const char* what, bool ok) {
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", what);
    failures += ok ? 0 : 1;
}

// Gives the manifest's bytes as they lie in the file, or an empty string when there is none; every
// text check on it then fails by itself, with no special case in wmain.
std::string Manifest(HMODULE program) {
    HRSRC found = ::FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    if (found == nullptr) {
        return {};
    }
    HGLOBAL loaded = ::LoadResource(program, found);
    const auto* bytes = static_cast<const char*>(::LockResource(loaded));
    // The length has to come from SizeofResource, since resource data need not end in a null
    // character.
    return bytes == nullptr ? std::string() : std::string(bytes, ::SizeofResource(program, found));
}

// Looks in one string table only, so a text stored under another language or code page reads as
// empty. The value found points into `info`; the returned string is a copy.
std::wstring VersionString(const std::vector<char>& info, const wchar_t* name) {
    void* value = nullptr;
    UINT size = 0;
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    if (!::VerQueryValueW(info.data(), key.c_str(), &value, &size) || size == 0) {
        return {};
    }
    return std::wstring(static_cast<const wchar_t*>(value));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::printf("usage: exe-resources PROGRAM VERSION\n");
        return 2;
    }
    // Mapped as data: none of the program's code runs, and its imports are not loaded.
    HMODULE program = ::LoadLibraryExW(argv[1], nullptr,
                                       LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (program == nullptr) {
        std::printf("FAILED: the program file cannot be read\n");
        return 1;
    }
    const std::string manifest = Manifest(program);
    const auto has = [&manifest](const char* text) {
        return manifest.find(text) != std::string::npos;
    };
    Check("a manifest", !manifest.empty());
    Check("common controls 6",
          has("Microsoft.Windows.Common-Controls") && has("version=\"6.0.0.0\""));
    // The order counts, as Windows takes the first value in the list that it knows.
    Check("per-monitor scaling, version 2 first", has("PerMonitorV2, PerMonitor"));
    Check("the older per-monitor value", has(">true/pm<"));
    Check("Windows 7", has("{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"));
    Check("Windows 8", has("{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"));
    Check("Windows 8.1", has("{1f676c76-80e1-4239-95bb-83d0f6d0da78}"));
    Check("Windows 10 and 11", has("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"));
    // Searched in two parts because the tag may carry attributes, such as a namespace, between its
    // name and its value.
    Check("long paths", has("<longPathAware") && has(">true</longPathAware>"));
    Check("no elevation", has("level=\"asInvoker\""));
    ::FreeLibrary(program);

    DWORD handle = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(argv[1], &handle);
    std::vector<char> info(size);
    // With no version resource the size is 0, and the read is not tried on the empty buffer. The
    // checks below are then skipped, so this counts as one failure.
    Check("a version resource", size > 0 && ::GetFileVersionInfoW(argv[1], 0, size, info.data()));
    if (size > 0) {
        const std::wstring version = argv[2];
        Check("the product name", VersionString(info, L"ProductName") == L"Brinecount");
        Check("the file name", VersionString(info, L"OriginalFilename") == L"brinecount.exe");
        Check("a description", !VersionString(info, L"FileDescription").empty());
        Check("the project's version as the product's",
              VersionString(info, L"ProductVersion") == version);
        Check("and as the file's", VersionString(info, L"FileVersion") == version);
        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT length = 0;
        // Each 32-bit half holds two numbers. For 2.5.1 the MS half is 0x00020005 and the LS half
        // 0x00010000, which gives "2.5.1". The fourth number is not compared, so VERSION must have
        // exactly three parts.
        Check("the fixed version",
              ::VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) &&
                  fixed != nullptr &&
                  std::to_wstring(HIWORD(fixed->dwFileVersionMS)) + L"." +
                          std::to_wstring(LOWORD(fixed->dwFileVersionMS)) + L"." +
                          std::to_wstring(HIWORD(fixed->dwFileVersionLS)) ==
                      version);
    }
    std::printf("%d failed\n", failures);
    return failures == 0 ? 0 : 1;
}
