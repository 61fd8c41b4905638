// What assistive technology says of a window besides its text: the
// system's annotation service holds the name and description for the
// window's client object, and each change is announced as a window event.
#include "platform/win_api.h"
#include "platform/win32/backend.h"

#include <initguid.h>  // the annotation service's identifiers, defined here
#include <objbase.h>
#include <oleacc.h>

namespace fw {

namespace {

// The annotation service, made once on this thread and kept for the
// process's life, as its annotations must be.
IAccPropServices* annotations()
{
    static IAccPropServices* const service = [] {
        IAccPropServices* made = nullptr;
        const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        if (SUCCEEDED(com) || com == RPC_E_CHANGED_MODE)
            CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                             reinterpret_cast<void**>(&made));
        return made;
    }();
    return service;
}

BOOL annotate(HWND hWnd, const MSAAPROPID& property, LPCSTR text, ::DWORD change)
{
    const ::HWND native = nativeOf(hWnd);
    IAccPropServices* service = annotations();
    if (!native || !service)
        return FALSE;
    const std::wstring wide = widen(text);
    if (FAILED(service->SetHwndPropStr(native, OBJID_CLIENT, CHILDID_SELF, property, wide.c_str())))
        return FALSE;
    NotifyWinEvent(change, native, OBJID_CLIENT, CHILDID_SELF);
    return TRUE;
}

}  // namespace

BOOL SetAccessibleName(HWND hWnd, LPCSTR lpszName)
{
    return annotate(hWnd, PROPID_ACC_NAME, lpszName, EVENT_OBJECT_NAMECHANGE);
}

BOOL SetAccessibleDescription(HWND hWnd, LPCSTR lpszDescription)
{
    return annotate(hWnd, PROPID_ACC_DESCRIPTION, lpszDescription, EVENT_OBJECT_DESCRIPTIONCHANGE);
}

}  // namespace fw
