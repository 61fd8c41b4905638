// The translation of keystrokes for one dialog while its modal loop runs.
#pragma once

#include <QObject>

#include "platform/qt/backend.h"

namespace fw {

class KeyTranslation final : public QObject {
public:
    explicit KeyTranslation(QtWindow* dialog);
    ~KeyTranslation() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QtWindow* m_dialog;
};

}  // namespace fw
