#include "platform/message_map.h"

namespace fw {

const MessageMap* CCmdTarget::GetThisMessageMap()
{
    static const MessageMapEntry entries[] = {{0, 0, 0, 0, nullptr}};
    static const MessageMap map = {nullptr, entries};
    return &map;
}

const MessageMapEntry* FindMessageEntry(const MessageMap* map, UINT message, WPARAM wParam, LPARAM lParam)
{
    const UINT code = HIWORD(wParam) == CN_ACCELERATOR && lParam == 0 ? 0 : HIWORD(wParam);
    // Every WM_CTLCOLOR kind is bound through the one OnCtlColor row.
    const UINT key = (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) ? WM_CTLCOLOR : message;
    for (; map; map = map->base) {
        for (const MessageMapEntry* e = map->entries; e->message != 0; ++e) {
            if (e->message != key)
                continue;
            if (key == WM_COMMAND && (e->id != LOWORD(wParam) || e->code != code))
                continue;
            return e;
        }
    }
    return nullptr;
}

}  // namespace fw
