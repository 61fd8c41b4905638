// Restart registration with the session manager, as the base application
// object's InitInstance does it.
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSessionManager>
#include <QUuid>

#include "platform/app.h"

namespace fw {

BOOL CWinApp::InitInstance()
{
    if (m_pszAppName.empty() && QCoreApplication::instance())
        m_pszAppName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();

    if ((m_dwRestartManagerSupportFlags & AFX_RESTART_MANAGER_SUPPORT_RESTART) && QCoreApplication::instance()) {
        // The session manager starts us again with our own command line and
        // a marker that a restarted run ignores.
        QStringList command = QCoreApplication::arguments();
        command << QStringLiteral("/RestartByRestartManager:") + QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
        m_restartCommandLine = command.join(QLatin1Char(' ')).toStdString();
        if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QObject::connect(gui, &QGuiApplication::saveStateRequest, gui, [command](QSessionManager& manager) {
                manager.setRestartCommand(command);
                manager.setRestartHint(QSessionManager::RestartIfRunning);
            });
        }
    }
    return TRUE;
}

}  // namespace fw
