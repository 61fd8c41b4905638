// Static message maps: each class binds messages and command identifiers
// to member handlers in a table; unbound messages go to its base's table
// and finally to default processing.
#pragma once

#include <cstddef>

#include "platform/geometry.h"
#include "platform/win_types.h"

namespace fw {

class CCmdTarget;

struct MessageMapEntry {
    UINT message;  // 0 ends the table
    UINT id;       // command identifier, for WM_COMMAND rows
    UINT code;     // notification code, for WM_COMMAND rows
    WPARAM value;  // row value handed to a parameterised command handler
    LRESULT (*handler)(CCmdTarget* target, UINT message, WPARAM wParam, LPARAM lParam, WPARAM value);
};

struct MessageMap {
    const MessageMap* base;
    const MessageMapEntry* entries;  // ends with a row whose message is 0
};

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;
    virtual const MessageMap* GetMessageMap() const { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap();
};

// The row that handles `message` (and, for WM_COMMAND, `wParam`'s identifier
// and notification code), searching the class's table and then its bases'.
// A command from an accelerator (code 1 without a control) takes the rows
// of code 0, as a menu choice does.
const MessageMapEntry* FindMessageEntry(const MessageMap* map, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace fw

#define DECLARE_MESSAGE_MAP()                                        \
public:                                                              \
    const ::fw::MessageMap* GetMessageMap() const override;          \
    static const ::fw::MessageMap* GetThisMessageMap();

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                          \
    const ::fw::MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const ::fw::MessageMap* theClass::GetThisMessageMap() {                             \
        using ThisClass [[maybe_unused]] = theClass;                                                   \
        using TheBaseClass = baseClass;                                               \
        static const ::fw::MessageMapEntry entries[] = {

#define END_MESSAGE_MAP()                                                    \
            {0, 0, 0, 0, nullptr}};                                             \
        static const ::fw::MessageMap map = {TheBaseClass::GetThisMessageMap(), entries}; \
        return &map;                                                         \
    }

#define FW_MSG_THUNK(body)                                                                    \
    [](::fw::CCmdTarget* target, [[maybe_unused]] ::fw::UINT message, [[maybe_unused]] ::fw::WPARAM wParam, \
       [[maybe_unused]] ::fw::LPARAM lParam, [[maybe_unused]] ::fw::WPARAM value) -> ::fw::LRESULT {       \
        [[maybe_unused]] auto* self = static_cast<ThisClass*>(target);                        \
        body                                                                                  \
    }

#define ON_WM_SYSCOMMAND() \
    {::fw::WM_SYSCOMMAND, 0, 0, 0, FW_MSG_THUNK(self->OnSysCommand(static_cast<::fw::UINT>(wParam), lParam); return 0;)},
#define ON_WM_PAINT() \
    {::fw::WM_PAINT, 0, 0, 0, FW_MSG_THUNK(self->OnPaint(); return 0;)},
#define ON_WM_QUERYDRAGICON() \
    {::fw::WM_QUERYDRAGICON, 0, 0, 0, FW_MSG_THUNK(return reinterpret_cast<::fw::LRESULT>(self->OnQueryDragIcon());)},
#define ON_WM_CTLCOLOR()                                                                          \
    {::fw::WM_CTLCOLOR, 0, 0, 0, FW_MSG_THUNK(return reinterpret_cast<::fw::LRESULT>(self->OnCtlColor( \
        ::fw::CDC::FromHandle(reinterpret_cast<::fw::HDC>(wParam)),                               \
        ::fw::CWnd::FromHandle(reinterpret_cast<::fw::HWND>(lParam)),                             \
        message - ::fw::WM_CTLCOLORMSGBOX));)},
#define ON_WM_MOUSEMOVE()                                                                   \
    {::fw::WM_MOUSEMOVE, 0, 0, 0, FW_MSG_THUNK(self->OnMouseMove(static_cast<::fw::UINT>(wParam), \
        ::fw::CPoint(::fw::GET_X_LPARAM(lParam), ::fw::GET_Y_LPARAM(lParam))); return 0;)},
#define ON_WM_LBUTTONDOWN()                                                                   \
    {::fw::WM_LBUTTONDOWN, 0, 0, 0, FW_MSG_THUNK(self->OnLButtonDown(static_cast<::fw::UINT>(wParam), \
        ::fw::CPoint(::fw::GET_X_LPARAM(lParam), ::fw::GET_Y_LPARAM(lParam))); return 0;)},
#define ON_MESSAGE(msg, memberFn) \
    {msg, 0, 0, 0, FW_MSG_THUNK(return self->memberFn(wParam, lParam);)},
#define ON_COMMAND(id, memberFn) \
    {::fw::WM_COMMAND, static_cast<::fw::UINT>(id), 0, 0, FW_MSG_THUNK(self->memberFn(); return 0;)},
// A control's notification `code` from control `id`.
#define ON_CONTROL(code, id, memberFn) \
    {::fw::WM_COMMAND, static_cast<::fw::UINT>(id), static_cast<::fw::UINT>(code), 0, FW_MSG_THUNK(self->memberFn(); return 0;)},
#define ON_EN_CHANGE(id, memberFn) ON_CONTROL(::fw::EN_CHANGE, id, memberFn)
#define ON_LBN_DBLCLK(id, memberFn) ON_CONTROL(::fw::LBN_DBLCLK, id, memberFn)
// A command row that hands its own value to the handler, so one handler
// serves a whole table of commands.
#define ON_COMMAND_VALUE(id, rowValue, memberFn)                              \
    {::fw::WM_COMMAND, static_cast<::fw::UINT>(id), 0, static_cast<::fw::WPARAM>(rowValue), \
     FW_MSG_THUNK(self->memberFn(static_cast<decltype(rowValue)>(value)); return 0;)},
