#pragma once
// What the electronic-document windows need of the traceability export: the send of a
// load's orders and the coloured line of their on-screen log.

#include <QColor>
#include <QString>

class QTextEdit;

namespace talvo::integrations {

class ISafeTrace {
public:
    virtual ~ISafeTrace() = default;

    // Raises on a missing parameter and on a failed send (the load left pending).
    virtual void EnviarIntegracaoSafeTrace(bool grava, double empresa, double romaneio) = 0;
    virtual void ExibirLogSafeTrace(QTextEdit* log, const QString& texto, const QColor& cor) = 0;
};

// The export as it stands: the functions of SafeTrace.h.
class TSafeTrace : public ISafeTrace {
public:
    void EnviarIntegracaoSafeTrace(bool grava, double empresa, double romaneio) override;
    void ExibirLogSafeTrace(QTextEdit* log, const QString& texto, const QColor& cor) override;
};

} // namespace talvo::integrations
