// The desktop's clipboard: the program's formats as MIME data.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/clipboard.h"
#include "platform/qt/backend.h"
#include "platform/resources/dib.h"

namespace fw {

void publishClipboard(HWND, const std::vector<ClipboardFormat>& formats)
{
    auto* data = new QMimeData;
    for (const ClipboardFormat& f : formats) {
        const auto* bytes = reinterpret_cast<const char*>(f.bytes.data());
        const auto size = static_cast<qsizetype>(f.bytes.size());
        if (f.format == CF_UNICODETEXT) {
            // UTF-16 up to its NUL.
            QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes), size / 2);
            if (const auto end = text.indexOf(QChar(0)); end >= 0)
                text.truncate(end);
            data->setText(text);
        } else if (f.format == CF_DIB) {
            if (auto image = res::decodePackedDib(f.bytes))
                data->setImageData(imageFromResource(std::move(*image), QImage::Format_RGB32));
        } else if (!f.name.empty()) {
            data->setData(QString::fromStdString(f.name), QByteArray(bytes, size));
        }
    }
    QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace fw
