#include "platform/url_opener.h"

namespace fw {

namespace {
UrlOpener* g_opener = nullptr;
}

UrlOpener& urlOpener() { return g_opener ? *g_opener : desktopUrlOpener(); }

void setUrlOpener(UrlOpener* opener) { g_opener = opener; }

}  // namespace fw
