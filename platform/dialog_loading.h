// Dialogs made from their templates: what the template must hold for the
// dialog to be made, checked before the backend makes any window.
#pragma once

#include <memory>
#include <optional>

#include "platform/module.h"
#include "platform/window.h"

namespace fw {

// The kind of control a template's window class names; nothing for a class
// this platform does not provide (only Static, Button, Edit and ListBox).
std::optional<WindowKind> controlKind(const res::ResourceRef& windowClass);

// Dialog `templateId` of `module`, made by the backend and counted among the
// live dialogs; null, reported as a fatal failure, when the template is
// missing or malformed, its menu cannot be loaded or a control's class is
// not provided, or the backend cannot make the windows.
std::unique_ptr<Window> loadDialog(Module* module, WORD templateId, CWnd* object, Window* owner);
// Unbinds the window objects, frees the control's pictures and then the dialog.
void unloadDialog(std::unique_ptr<Window> dialog);

}  // namespace fw
