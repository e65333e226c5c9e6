// Defines the interface ids here rather than taking mingw's import library's: its
// IID_IAccessible is not the one clients ask for.
#include <initguid.h>
// Included after the ids' definition, on its own.
#include "win/FaceAccessible.h"

#include "shell/BoxTitles.h"
#include "text/WideText.h"

namespace brine {

namespace {

// A client that still holds the object after the window closed.
constexpr HRESULT kGone = static_cast<HRESULT>(0x80040108L);  // CO_E_OBJNOTCONNECTED

// Hands out a new BSTR that the caller must free. Empty text gives a null string and S_FALSE,
// which tells the client that there is no such text, not that the call failed.
HRESULT Text(const std::wstring& text, BSTR* out) {
    if (out == nullptr) {
        return E_INVALIDARG;
    }
    *out = text.empty() ? nullptr : ::SysAllocString(text.c_str());
    return *out != nullptr ? S_OK : S_FALSE;
}

// The answer for a property that the element does not have: a null string and S_FALSE.
HRESULT NoText(BSTR* out) {
    if (out == nullptr) {
        return E_INVALIDARG;
    }
    *out = nullptr;
    return S_FALSE;
}

// Wraps a number as VT_I4, the type in which child ids, roles and states are given to the client.
VARIANT Whole(long value) {
    VARIANT v;
    ::VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = value;
    return v;
}

// Graphic leaves the switch and shares the final return, so a value outside the enum is also
// reported as a graphic.
long RoleOf(AccessibleRole role) {
    switch (role) {
        case AccessibleRole::PushButton:
            return ROLE_SYSTEM_PUSHBUTTON;
        case AccessibleRole::StaticText:
            return ROLE_SYSTEM_STATICTEXT;
        case AccessibleRole::ProgressBar:
            return ROLE_SYSTEM_PROGRESSBAR;
        case AccessibleRole::ComboBox:
            return ROLE_SYSTEM_COMBOBOX;
        case AccessibleRole::Graphic:
            break;
    }
    return ROLE_SYSTEM_GRAPHIC;
}

// Right and bottom are exclusive, so controls that touch do not both claim the shared edge.
bool Contains(const PixelRect& r, int x, int y) {
    return x >= r.left && y >= r.top && x < r.right && y < r.bottom;
}

}  // namespace

FaceAccessible::FaceAccessible(HWND window, PlayerShell& shell, const Win32Look& look)
    : window_(window), shell_(shell), look_(look) {}

// One pointer serves all three ids, as IAccessible derives from IDispatch and that from IUnknown.
// The caller gets a reference of its own and must release it; for any other id the pointer is set
// to null.
HRESULT FaceAccessible::QueryInterface(REFIID id, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    if (::IsEqualIID(id, IID_IUnknown) || ::IsEqualIID(id, IID_IDispatch) ||
        ::IsEqualIID(id, IID_IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG FaceAccessible::AddRef() {
    return static_cast<ULONG>(::InterlockedIncrement(&references_));
}

// The count is taken from the decrement's result and not read from the member again, as the object
// may be gone by the return. Deleting itself requires that the object was made with new.
ULONG FaceAccessible::Release() {
    const LONG left = ::InterlockedDecrement(&references_);
    if (left == 0) {
        delete this;
    }
    return static_cast<ULONG>(left);
}

HRESULT FaceAccessible::GetTypeInfoCount(UINT* count) {
    if (count == nullptr) {
        return E_INVALIDARG;
    }
    *count = 0;
    return S_OK;
}

// Turns a client's child id into a control. Ids start at 1 and CHILDID_SELF is 0, so id 3 is
// controls[2]. A null result has two meanings, told apart by `valid`: true is the face as a whole,
// false a wrong type, an id out of range or a closed window. Callers must test `valid` before they
// read null as the face.
const AccessibleControl* FaceAccessible::ControlOf(const VARIANT& child, bool& valid) const {
    const auto controls = AccessibleControls();
    valid = window_ != nullptr && child.vt == VT_I4 && child.lVal >= CHILDID_SELF &&
            child.lVal <= static_cast<long>(controls.size());
    return valid && child.lVal != CHILDID_SELF ? &controls[static_cast<std::size_t>(child.lVal - 1)]
                                               : nullptr;
}

HRESULT FaceAccessible::get_accParent(IDispatch** parent) {
    if (parent == nullptr) {
        return E_INVALIDARG;
    }
    *parent = nullptr;
    if (window_ == nullptr) {
        return kGone;
    }
    // The parent is the window's own standard object, which holds the client area that this object
    // stands for. The client releases it.
    return ::AccessibleObjectFromWindow(window_, static_cast<DWORD>(OBJID_WINDOW), IID_IDispatch,
                                        reinterpret_cast<void**>(parent));
}

HRESULT FaceAccessible::get_accChildCount(long* count) {
    if (count == nullptr) {
        return E_INVALIDARG;
    }
    *count = static_cast<long>(AccessibleControls().size());
    // The count is written in either case; only the result tells that the window has closed.
    return window_ != nullptr ? S_OK : kGone;
}

// The children are simple elements: the client answers for them.
HRESULT FaceAccessible::get_accChild(VARIANT child, IDispatch** object) {
    if (object == nullptr) {
        return E_INVALIDARG;
    }
    *object = nullptr;
    bool valid = false;
    ControlOf(child, valid);
    // S_FALSE with a null object says that the id is good but has no object of its own, so the
    // client goes on asking this one with that id.
    return valid ? S_FALSE : E_INVALIDARG;
}

HRESULT FaceAccessible::get_accName(VARIANT child, BSTR* name) {
    bool valid = false;
    const AccessibleControl* control = ControlOf(child, valid);
    if (!valid) {
        return E_INVALIDARG;
    }
    // The face as a whole bears the box title.
    return Text(WideMessage(control ? control->name : kBoxTitle), name);
}

HRESULT FaceAccessible::get_accValue(VARIANT child, BSTR* value) {
    bool valid = false;
    const AccessibleControl* control = ControlOf(child, valid);
    if (!valid) {
        return E_INVALIDARG;
    }
    // Read from the shell at each call, so the client gets the present value. A reading is decoded
    // byte by byte, unlike names and descriptions, which go through WideMessage and may hold
    // UTF-8.
    return control ? Text(WideOf1252(shell_.Reading(*control).text), value) : NoText(value);
}

HRESULT FaceAccessible::get_accDescription(VARIANT child, BSTR* description) {
    bool valid = false;
    const AccessibleControl* control = ControlOf(child, valid);
    if (!valid) {
        return E_INVALIDARG;
    }
    return control ? Text(WideMessage(control->description), description) : NoText(description);
}

HRESULT FaceAccessible::get_accRole(VARIANT child, VARIANT* role) {
    bool valid = false;
    const AccessibleControl* control = ControlOf(child, valid);
    if (!valid || role == nullptr) {
        return E_INVALIDARG;
    }
    *role = Whole(control ? RoleOf(control->role) : ROLE_SYSTEM_CLIENT);
    return S_OK;
}

// Nothing here takes the keyboard from the game: no child is focusable.
HRESULT FaceAccessible::get_accState(VARIANT child, VARIANT* state) {
    bool valid = false;
    const AccessibleControl* control = ControlOf(child, valid);
    if (!valid || state == nullptr) {
        return E_INVALIDARG;
    }
    long flags = 0;
    if (control && control->readOnly) {
        flags |= STATE_SYSTEM_READONLY;
    }
    // Concerns the window, so a minimised or hidden one marks the face and every control in it as
    // invisible.
    if (::IsIconic(window_) || !::IsWindowVisible(window_)) {
        flags |= STATE_SYSTEM_INVISIBLE;
    }
    *state = Whole(flags);
    return S_OK;
}

// The child id is ignored, so even an unknown one gets the answer that there is no help.
HRESULT FaceAccessible::get_accHelp(VARIANT, BSTR* help) {
    return NoText(help);
}

HRESULT FaceAccessible::get_accHelpTopic(BSTR* file, VARIANT, long* topic) {
    if (topic != nullptr) {
        *topic = 0;
    }
    return NoText(file);
}

HRESULT FaceAccessible::get_accKeyboardShortcut(VARIANT, BSTR* shortcut) {
    return NoText(shortcut);
}

// An empty VARIANT with S_FALSE means that nothing here has the focus.
HRESULT FaceAccessible::get_accFocus(VARIANT* focus) {
    if (focus == nullptr) {
        return E_INVALIDARG;
    }
    ::VariantInit(focus);
    return S_FALSE;
}

HRESULT FaceAccessible::get_accSelection(VARIANT* selection) {
    if (selection == nullptr) {
        return E_INVALIDARG;
    }
    ::VariantInit(selection);
    return S_FALSE;
}

HRESULT FaceAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    bool valid = false;
    const AccessibleControl* control = ControlOf(child, valid);
    if (!valid) {
        return E_INVALIDARG;
    }
    // Must use the same test as accDoDefaultAction, so that an action is named exactly where one
    // can be carried out.
    return control && AccessibleAction(*control) ? Text(L"Press", action) : NoText(action);
}

HRESULT FaceAccessible::accLocation(long* left, long* top, long* width, long* height,
                                    VARIANT child) {
    bool valid = false;
    const AccessibleControl* control = ControlOf(child, valid);
    if (!valid || left == nullptr || top == nullptr || width == nullptr || height == nullptr) {
        return E_INVALIDARG;
    }
    RECT area{};
    if (control) {
        // Gives the control's area in the window's client coordinates, the same ones that
        // GetClientRect uses for the face as a whole.
        area = look_.OnWindow(AccessiblePlace(*control));
    } else {
        ::GetClientRect(window_, &area);
    }
    // Only the corner is moved to screen coordinates, as the client wants a corner and a size. An
    // area from (10, 20) to (30, 50) in a client area at (100, 200) gives left 110, top 220, width
    // 20 and height 30.
    POINT corner{area.left, area.top};
    ::ClientToScreen(window_, &corner);
    *left = corner.x;
    *top = corner.y;
    *width = area.right - area.left;
    *height = area.bottom - area.top;
    return S_OK;
}

HRESULT FaceAccessible::accNavigate(long direction, VARIANT start, VARIANT* end) {
    bool valid = false;
    ControlOf(start, valid);
    if (!valid || end == nullptr) {
        return E_INVALIDARG;
    }
    ::VariantInit(end);
    const long count = static_cast<long>(AccessibleControls().size());
    // 0 stands for no target, which is free for this because child ids start at 1; it ends as
    // S_FALSE with an empty VARIANT.
    long to = 0;
    switch (direction) {
        case NAVDIR_FIRSTCHILD:
            // Only the face has children; asked from a control, both first and last child find
            // nothing.
            to = start.lVal == CHILDID_SELF ? 1 : 0;
            break;
        case NAVDIR_LASTCHILD:
            to = start.lVal == CHILDID_SELF ? count : 0;
            break;
        case NAVDIR_NEXT:
            // Siblings follow the order of the controls without wrapping round: with 5 of them, 4
            // leads to 5 and 5 to nothing. The face itself has no neighbours here.
            to = start.lVal != CHILDID_SELF && start.lVal < count ? start.lVal + 1 : 0;
            break;
        case NAVDIR_PREVIOUS:
            to = start.lVal > 1 ? start.lVal - 1 : 0;
            break;
        default:
            // Moves by direction on screen, such as up or left, are not offered.
            return E_NOTIMPL;
    }
    if (to == 0) {
        return S_FALSE;
    }
    *end = Whole(to);
    return S_OK;
}

// The first control in reading order under the point: a button or figure before the
// background it lies on.
HRESULT FaceAccessible::accHitTest(long x, long y, VARIANT* child) {
    if (child == nullptr || window_ == nullptr) {
        return E_INVALIDARG;
    }
    ::VariantInit(child);
    POINT at{x, y};
    ::ScreenToClient(window_, &at);
    RECT client{};
    ::GetClientRect(window_, &client);
    // Must come before the division by the zoom: that rounds towards zero, so a point at -1 would
    // become 0 and seem to lie on the face.
    if (!::PtInRect(&client, at)) {
        return S_FALSE;
    }
    const int zoom = look_.Zoom();
    const auto controls = AccessibleControls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Controls are placed in unzoomed face pixels, so the point is scaled down to them: 45 at
        // zoom 2 is 22. The first match wins, which makes the order of AccessibleControls matter.
        if (Contains(AccessiblePlace(controls[i]), at.x / zoom, at.y / zoom)) {
            *child = Whole(static_cast<long>(i + 1));
            return S_OK;
        }
    }
    *child = Whole(CHILDID_SELF);
    return S_OK;
}

HRESULT FaceAccessible::accDoDefaultAction(VARIANT child) {
    bool valid = false;
    const AccessibleControl* control = ControlOf(child, valid);
    if (!valid) {
        return E_INVALIDARG;
    }
    // Neither the face as a whole nor a control without an action can be pressed.
    if (control == nullptr || !AccessibleAction(*control)) {
        return DISP_E_MEMBERNOTFOUND;
    }
    shell_.PressButton(*control);
    return S_OK;
}

}  // namespace brine
