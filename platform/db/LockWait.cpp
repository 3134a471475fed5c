#include "platform/db/LockWait.h"

#include "platform/oracle/Engine.h"

#include <QApplication>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

namespace talvo::db {

namespace {

// A short wait is normal between clerks; only a longer one is worth a window.
constexpr int kShowAfterMs = 700;

} // namespace

void installLockWaitDialog()
{
    oracle::setLockWaitHandler([](const std::string&, int waitedMs) {
        static QPointer<QProgressDialog> window;
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return true;
        auto dismiss = [] {
            if (QProgressDialog* w = window.data()) {
                window.clear();
                w->hide();
                w->deleteLater();
            }
        };
        if (waitedMs < kShowAfterMs) {
            dismiss();
            return true;
        }
        if (!window) {
            window = new QProgressDialog(QStringLiteral("Aguardando outro usuário liberar a tabela..."),
                                         QStringLiteral("Cancelar"), 0, 0);
            window->setObjectName(QStringLiteral("F_AguardaBloqueio"));
            window->setWindowModality(Qt::ApplicationModal);
            window->setMinimumDuration(0);
            window->setAttribute(Qt::WA_DeleteOnClose);
            // The wait asks every ~100 ms; when it stops asking (the table came free or
            // the statement failed) the window goes.
            auto* quiet = new QTimer(window);
            quiet->setObjectName(QStringLiteral("quiet"));
            quiet->setSingleShot(true);
            quiet->setInterval(400);
            QObject::connect(quiet, &QTimer::timeout, window, &QObject::deleteLater);
            window->show();
        }
        if (auto* quiet = window->findChild<QTimer*>(QStringLiteral("quiet")))
            quiet->start();
        QCoreApplication::processEvents();
        if (window->wasCanceled()) {
            dismiss();
            return false;
        }
        return true;
    });
}

} // namespace talvo::db
