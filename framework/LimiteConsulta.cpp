/*
 * Opens a query while a watch checks the clock and, once the wait grows long, a cancel window. The
 * watch's callback shares two flags with the code after it, which tell a stop asked for here from
 * an error of the statement itself. Control comes back normally only when the query has opened: a
 * stop closes it, shows a message and ends in the abort, while other errors go on to the caller.
 */
#include "framework/LimiteConsulta.h"

#include "frame/U_DataModule_Library.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/oracle/Watch.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QSettings>

#include <memory>

namespace talvo::framework {

namespace {

// The cancel window shows only for a statement that is already slow.
constexpr qint64 kMostraCancelarApos = 700;

} // namespace

long long TempoLimiteFiltroMs()
{
    // A zero, negative or non-numeric setting falls back to 60000; 2.5 gives 2500.
    const double segundos = QSettings().value(QStringLiteral("Filtro/TempoLimiteSegundos"), 60.0).toDouble();
    return segundos > 0 ? static_cast<long long>(segundos * 1000) : 60000;
}

void AbreConsultaLimitada(db::Query& consulta)
{
    db::Database& banco = consulta.GetDatabase() ? *consulta.GetDatabase() : frame::Data_Base();
    const long long limite = TempoLimiteFiltroMs();
    QElapsedTimer relogio;
    relogio.start();
    bool estourou = false;
    bool cancelado = false;
    std::unique_ptr<QProgressDialog> janela;
    {
        oracle::StatementWatch vigia(banco.connection(), [&] {
            const qint64 passado = relogio.elapsed();
            if (passado > limite) {
                estourou = true;
                return true;
            }
            if (passado > kMostraCancelarApos) {
                if (!janela) {
                    janela = std::make_unique<QProgressDialog>(QStringLiteral("Filtrando os registros..."),
                                                               QStringLiteral("Cancelar"), 0, 0);
                    janela->setObjectName(QStringLiteral("F_FiltroAguarde"));
                    janela->setWindowModality(Qt::ApplicationModal);
                    janela->setMinimumDuration(0);
                    janela->show();
                }
                // Open is still running at this point, so without this call a click on the button
                // would not be noticed. The window is application-modal, which keeps the user out
                // of the other windows meanwhile.
                QCoreApplication::processEvents();
                if (janela->wasCanceled()) {
                    cancelado = true;
                    return true;
                }
            }
            return false;
        });
        try {
            consulta.Open();
            return;
        } catch (const std::exception&) {
            // With neither flag set the failure is the statement's own and goes on unchanged.
            if (!estourou && !cancelado)
                throw;
        }
    }
    // The watch is out of scope by now, so its callback cannot run while the message is open.
    janela.reset();
    consulta.Close();
    if (estourou)
        ui::MessageDlg(QStringLiteral("O filtro passou do tempo limite de %1 segundos e foi interrompido.\r"
                                      "Restrinja o critério e tente de novo.")
                           .arg(double(limite) / 1000.0),
                       ui::mtWarning, {ui::mbOK});
    else
        ui::MessageDlg(QStringLiteral("O filtro foi cancelado."), ui::mtInformation, {ui::mbOK});
    ui::Abort();
}

} // namespace talvo::framework
