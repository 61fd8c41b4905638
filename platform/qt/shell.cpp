// Opening web addresses with the desktop's default handler.
#include <QDesktopServices>
#include <QUrl>

#include <cstring>

#include "platform/qt/backend.h"
#include "platform/test_support.h"

namespace fw {

namespace {

std::function<void(const std::string&)>& urlOpener()
{
    static std::function<void(const std::string&)> opener;
    return opener;
}

HINSTANCE shellResult(std::uintptr_t code) { return reinterpret_cast<HINSTANCE>(code); }

constexpr std::uintptr_t kHandedOn = 42;
constexpr std::uintptr_t kNoAssociation = 31;

}  // namespace

HINSTANCE ShellExecuteA(HWND, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters, LPCSTR, int)
{
    // Only the default verb on a web address, with nothing added to it.
    if ((lpOperation && std::strcmp(lpOperation, "open") != 0) || (lpParameters && *lpParameters) || !lpFile)
        return shellResult(kNoAssociation);
    const QUrl url(QString::fromUtf8(lpFile), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return shellResult(kNoAssociation);
    if (urlOpener()) {
        urlOpener()(lpFile);
        return shellResult(kHandedOn);
    }
    // Qt hands the address to the freedesktop opener directly, not through a shell.
    return shellResult(QDesktopServices::openUrl(url) ? kHandedOn : kNoAssociation);
}

namespace test {
void setUrlOpener(std::function<void(const std::string&)> opener) { urlOpener() = std::move(opener); }
}  // namespace test

}  // namespace fw
