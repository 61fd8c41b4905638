#include "platform/dialog_loading.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/fatal_failure.h"
#include "platform/resources/dialog_template.h"
#include "platform/resources/resource_index.h"
#include "platform/utf8.h"
#include "platform/win_api.h"

namespace fw {

namespace {

constexpr WORD kClassButton = 0x0080;
constexpr WORD kClassEdit = 0x0081;
constexpr WORD kClassStatic = 0x0082;
constexpr WORD kClassListBox = 0x0083;

bool namesClass(const res::ResourceRef& windowClass, WORD ordinal, std::u16string_view name)
{
    if (windowClass.isOrdinal)
        return windowClass.ordinal == ordinal;
    return std::equal(windowClass.text.begin(), windowClass.text.end(), name.begin(), name.end(),
                      [](char16_t a, char16_t b) {
                          auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; };
                          return lower(a) == lower(b);
                      });
}

std::string className(const res::ResourceRef& windowClass)
{
    if (windowClass.isOrdinal) {
        char ordinal[8];
        std::snprintf(ordinal, sizeof ordinal, "0x%04X", windowClass.ordinal);
        return ordinal;
    }
    // Appended, not prepended: GCC 12 warns falsely of overlap in "..." + std::string.
    std::string quoted = "\"";
    quoted += toUtf8(windowClass.text);
    quoted += '"';
    return quoted;
}

std::unique_ptr<Window> fail(WORD templateId, const std::string& why)
{
    reportFatalFailure("dialog " + std::to_string(templateId) + " cannot be made: " + why);
    return nullptr;
}

}  // namespace

std::optional<WindowKind> controlKind(const res::ResourceRef& windowClass)
{
    if (namesClass(windowClass, kClassStatic, u"static"))
        return WindowKind::Static;
    if (namesClass(windowClass, kClassButton, u"button"))
        return WindowKind::Button;
    if (namesClass(windowClass, kClassEdit, u"edit"))
        return WindowKind::Edit;
    if (namesClass(windowClass, kClassListBox, u"listbox"))
        return WindowKind::ListBox;
    return std::nullopt;
}

std::unique_ptr<Window> loadDialog(Module* module, WORD templateId, CWnd* object, Window* owner)
{
    auto data = module ? module->find(res::kTypeDialog, templateId) : std::nullopt;
    if (!data)
        return fail(templateId, "the program has no such dialog template");
    auto tmpl = res::parseDialogTemplate(*data);
    if (!tmpl)
        return fail(templateId, "its template cannot be read");

    std::vector<res::MenuItem> menu;
    if (tmpl->menu.isOrdinal && tmpl->menu.ordinal != 0) {
        auto menuData = module->find(res::kTypeMenu, tmpl->menu.ordinal);
        auto items = menuData ? res::parseMenuTemplate(*menuData) : std::nullopt;
        if (!items)
            return fail(templateId, "its menu " + std::to_string(tmpl->menu.ordinal) + " is missing or cannot be read");
        menu = std::move(*items);
    }
    for (const res::DialogItem& item : tmpl->items) {
        if (!controlKind(item.windowClass))
            return fail(templateId, "control " + std::to_string(static_cast<std::int16_t>(item.id & 0xFFFF)) +
                                        " is of window class " + className(item.windowClass) +
                                        ", which this platform does not provide");
    }

    std::unique_ptr<Window> dialog = createDialogWindow(*tmpl, *data, std::move(menu), object, owner);
    if (!dialog)
        return fail(templateId, "the system cannot make its windows from the template");
    dialog->id = templateId;
    if (!dialog->menuItems.empty())
        dialog->menu = std::make_unique<ItemMenu>(dialog->menuItems);
    liveDialogs().push_back(dialog.get());
    return dialog;
}

void unloadDialog(std::unique_ptr<Window> dialog)
{
    auto& live = liveDialogs();
    live.erase(std::remove(live.begin(), live.end(), dialog.get()), live.end());
    for (auto& c : dialog->controls) {
        if (c->object)
            c->object->m_hWnd = nullptr;
        // The picture on display belongs to its control.
        if (c->bitmap)
            DeleteObject(c->bitmap);
    }
    if (dialog->object)
        dialog->object->m_hWnd = nullptr;
    destroyDialogWindow(std::move(dialog));
}

std::vector<Window*>& liveDialogs()
{
    static std::vector<Window*> dialogs;
    return dialogs;
}

}  // namespace fw
