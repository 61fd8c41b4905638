// Everything the application code includes from the platform.
#pragma once

#include "platform/app.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "platform/gdi.h"
#include "platform/geometry.h"
#include "platform/list_box.h"
#include "platform/menu.h"
#include "platform/message_map.h"
#include "platform/static_control.h"
#include "platform/win_api.h"
#include "platform/win_types.h"
#include "platform/wnd.h"
