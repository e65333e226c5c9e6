// Looks at the running Brinecount window as a Windows screen reader does, through Microsoft
// Active Accessibility, from a process of its own:
//   accessible-probe list         every child of the client area as "role<TAB>name", with
//                                 "<TAB>read-only" for what a reader cannot change; exits 1
//                                 when one has no name or no role of the table, or is a push
//                                 button whose default action is not Press
//   accessible-probe press NAME   runs the default action of the child of that name
//   accessible-probe read NAME    the child's value
//   accessible-probe hear NAME    presses that button ("" presses none) and prints, once each,
//                                 the names of the children whose value change was announced
//                                 within 2 s
// Include <initguid.h> first: the ids of mingw's import library are not the ones asked for.
#include <initguid.h>
//
#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

IAccessible* face = nullptr;
std::vector<std::wstring> heard;

std::string Utf8(const std::wstring& wide) {
    if (wide.empty()) {
        return {};
    }
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), bytes.data(),
                          size, nullptr, nullptr);
    return bytes;
}

VARIANT Child(long id) {
    VARIANT v;
    ::VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

using Getter = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);

std::wstring TextOf(long id, Getter get) {
    BSTR text = nullptr;
    std::wstring result;
    if ((face->*get)(Child(id), &text) == S_OK && text != nullptr) {
        result = text;
    }
    ::SysFreeString(text);
    return result;
}

const char* RoleWord(long role) {
    switch (role) {
        case ROLE_SYSTEM_PUSHBUTTON:
            return "push button";
        case ROLE_SYSTEM_STATICTEXT:
            return "label";
        case ROLE_SYSTEM_PROGRESSBAR:
            return "progress bar";
        case ROLE_SYSTEM_COMBOBOX:
            return "combo box";
        case ROLE_SYSTEM_GRAPHIC:
            return "image";
        default:
            return "unknown";
    }
}

long ChildCount() {
    long count = 0;
    face->get_accChildCount(&count);
    return count;
}

long Named(const std::wstring& name) {
    for (long id = 1; id <= ChildCount(); ++id) {
        if (TextOf(id, &IAccessible::get_accName) == name) {
            return id;
        }
    }
    std::fprintf(stderr, "no control named %s\n", Utf8(name).c_str());
    std::exit(1);
}

int List() {
    int faults = 0;
    for (long id = 1; id <= ChildCount(); ++id) {
        VARIANT role;
        ::VariantInit(&role);
        face->get_accRole(Child(id), &role);
        const std::wstring name = TextOf(id, &IAccessible::get_accName);
        const std::string word = RoleWord(role.vt == VT_I4 ? role.lVal : 0);
        VARIANT state;
        ::VariantInit(&state);
        face->get_accState(Child(id), &state);
        const bool readOnly = state.vt == VT_I4 && (state.lVal & STATE_SYSTEM_READONLY) != 0;
        std::printf("%s\t%s%s\n", word.c_str(), Utf8(name).c_str(), readOnly ? "\tread-only" : "");
        if (name.empty() || word == "unknown") {
            std::fprintf(stderr, "  ^ unnamed or without a role\n");
            ++faults;
        }
        if (word == "push button" && TextOf(id, &IAccessible::get_accDefaultAction) != L"Press") {
            std::fprintf(stderr, "  ^ its default action is not Press\n");
            ++faults;
        }
    }
    return faults == 0 ? 0 : 1;
}

int Press(const std::wstring& name) {
    const HRESULT done = face->accDoDefaultAction(Child(Named(name)));
    if (done != S_OK) {
        std::fprintf(stderr, "the press failed: 0x%08lx\n", static_cast<unsigned long>(done));
        return 1;
    }
    return 0;
}

void CALLBACK Changed(HWINEVENTHOOK, DWORD, HWND, LONG object, LONG child, DWORD, DWORD) {
    if (object != OBJID_CLIENT || child <= 0) {
        return;
    }
    const std::wstring name = TextOf(child, &IAccessible::get_accName);
    for (const std::wstring& known : heard) {
        if (known == name) {
            return;
        }
    }
    heard.push_back(name);
}

int Hear(HWND window, const std::wstring& name) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    HWINEVENTHOOK hook = ::SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_VALUECHANGE,
                                           nullptr, Changed, process, 0, WINEVENT_OUTOFCONTEXT);
    if (!name.empty() && Press(name) != 0) {
        return 1;
    }
    const ULONGLONG until = ::GetTickCount64() + 2000;
    while (::GetTickCount64() < until) {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::DispatchMessageW(&message);
        }
    }
    ::UnhookWinEvent(hook);
    for (const std::wstring& control : heard) {
        std::printf("%s\n", Utf8(control).c_str());
    }
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring command = argc > 1 ? argv[1] : L"list";
    const std::wstring name = argc > 2 ? argv[2] : L"";
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    HWND window = nullptr;
    for (int i = 0; i < 100 && window == nullptr; ++i) {
        window = ::FindWindowW(L"Brinecount", nullptr);
        if (window == nullptr) {
            ::Sleep(100);
        }
    }
    if (window == nullptr) {
        std::fprintf(stderr, "no Brinecount window\n");
        return 1;
    }
    const HRESULT found = ::AccessibleObjectFromWindow(
        window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible, reinterpret_cast<void**>(&face));
    if (found != S_OK || face == nullptr) {
        std::fprintf(stderr, "no accessible object: 0x%08lx\n", static_cast<unsigned long>(found));
        return 1;
    }
    int status = 2;
    if (command == L"list") {
        status = List();
    } else if (command == L"press") {
        status = Press(name);
    } else if (command == L"read") {
        std::printf("%s\n", Utf8(TextOf(Named(name), &IAccessible::get_accValue)).c_str());
        status = 0;
    } else if (command == L"hear") {
        status = Hear(window, name);
    }
    face->Release();
    ::CoUninitialize();
    std::fflush(stdout);
    return status;
}
