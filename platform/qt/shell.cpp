// Opening web addresses: ShellExecuteA accepts only the default verb on a
// web address and hands it to the opener in use; the desktop's opener.
#include <QDesktopServices>
#include <QUrl>

#include <cstring>

#include "platform/url_opener.h"
#include "platform/win_api.h"

namespace fw {

namespace {

HINSTANCE shellResult(std::uintptr_t code) { return reinterpret_cast<HINSTANCE>(code); }

constexpr std::uintptr_t kHandedOn = 42;
constexpr std::uintptr_t kNoAssociation = 31;

class DesktopUrlOpener final : public UrlOpener {
public:
    // Qt hands the address to the freedesktop opener directly, not through a shell.
    bool open(const std::string& url) override { return QDesktopServices::openUrl(QUrl(QString::fromStdString(url))); }
};

}  // namespace

UrlOpener& desktopUrlOpener()
{
    static DesktopUrlOpener opener;
    return opener;
}

HINSTANCE ShellExecuteA(HWND, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters, LPCSTR, int)
{
    // Only the default verb on a web address, with nothing added to it.
    if ((lpOperation && std::strcmp(lpOperation, "open") != 0) || (lpParameters && *lpParameters) || !lpFile)
        return shellResult(kNoAssociation);
    const QUrl url(QString::fromUtf8(lpFile), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return shellResult(kNoAssociation);
    return shellResult(urlOpener().open(lpFile) ? kHandedOn : kNoAssociation);
}

}  // namespace fw
