// Where ShellExecuteA hands the web addresses it accepts: the desktop's
// default handler, or another opener put in its place.
#pragma once

#include <string>

namespace fw {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // True once the address has been handed on; never waits for it to open.
    virtual bool open(const std::string& url) = 0;
};

// The opener in use.
UrlOpener& urlOpener();
// Makes `opener` (which must outlive its use) the one in use; null puts the
// desktop's back.
void setUrlOpener(UrlOpener* opener);

// The backend's opener: the desktop's default handler for the address.
UrlOpener& desktopUrlOpener();

}  // namespace fw
