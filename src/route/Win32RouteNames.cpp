#include "route/Win32RouteNames.h"

#include <sddl.h>

#include <optional>

#include "io/InstanceKey.h"
#include "io/PlayerPlaces.h"
#include "text/WideText.h"

namespace brine {

namespace {

constexpr std::wstring_view kPipePrefix = L"\\\\.\\pipe\\";

std::wstring UserSid() {
    return UserSidOf(::GetCurrentProcess());
}

// The folder of the open routes' marks; empty when there is none.
std::wstring RoutesFolder() {
    std::string error;
    NativePlayerPlaces places;
    const std::optional<std::string> state = places.StateFolder(error);
    if (!state) {
        return {};
    }
    const std::wstring folder = LongPath(*state + "\\routes");
    ::CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

}  // namespace

std::wstring UserSidOf(HANDLE process) {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(process, TOKEN_QUERY, &token)) {
        return {};
    }
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> buffer(size);
    std::wstring sid;
    if (::GetTokenInformation(token, TokenUser, buffer.data(), size, &size)) {
        wchar_t* text = nullptr;
        if (::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid,
                                     &text)) {
            sid = text;
            ::LocalFree(text);
        }
    }
    ::CloseHandle(token);
    return sid;
}

std::wstring PipeNameFor(const std::string& workDir) {
    const std::string key = InstanceKey(Utf8(UserSid()) + "|" + workDir);
    return std::wstring(kPipePrefix) + L"brinecount-" + WidePath(key);
}

std::vector<std::wstring> OpenPipeNames() {
    std::vector<std::wstring> names;
    const std::wstring folder = RoutesFolder();
    if (folder.empty()) {
        return names;
    }
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW((folder + L"\\brinecount-*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        names.push_back(std::wstring(kPipePrefix) + found.cFileName);
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return names;
}

std::wstring PipeMarkOf(const std::wstring& pipeName) {
    const std::wstring folder = RoutesFolder();
    return folder.empty() ? std::wstring() : folder + L"\\" + pipeName.substr(kPipePrefix.size());
}

HANDLE MakePipeInstance(const std::wstring& name, bool first, DWORD instances) {
    const std::wstring sddl = L"D:P(A;;GA;;;" + UserSid() + L")";
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1,
                                                                &descriptor, nullptr)) {
        return INVALID_HANDLE_VALUE;
    }
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
    const HANDLE pipe = ::CreateNamedPipeW(
        name.c_str(),
        PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | (first ? FILE_FLAG_FIRST_PIPE_INSTANCE : 0),
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, instances,
        256, 256, 0, &attributes);
    ::LocalFree(descriptor);
    return pipe;
}

}  // namespace brine
