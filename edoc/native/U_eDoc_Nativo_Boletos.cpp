/*
 * Wires the shared bank-slip steps to the native window, so that they read the load or the note
 * from its tabs and write to its log. Registration stores two callbacks, and each builds a fresh
 * step object per call and drops it when the call ends, so nothing is kept between runs.
 */
#include "edoc/native/U_eDoc_Nativo_Boletos.h"

#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/native/U_eDoc_Nativo_Familias.h"
#include "edoc/native/U_eDoc_Nativo_Interno.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <QApplication>
#include <QTabWidget>

namespace talvo::edoc::nativo {

// The callbacks hold the window by reference, so the returned object must not outlive it.
std::unique_ptr<BoletosPlugBoleto> boletosDaJanela(TF_eDoc_Nativo& j)
{
    auto b = std::make_unique<BoletosPlugBoleto>();
    b->numeraCadaTituloSemNumero = true;
    b->regraDevolucaoEntrada = false;
    b->homologadoSemTitulos = true;
    auto visivel = [&j](QWidget* aba) { return j.PageControl1->isTabVisible(j.PageControl1->indexOf(aba)); };
    b->abaAtiva = [&j, visivel] {
        // Goes by which tabs are visible, not by the current one; with both visible the load wins.
        return visivel(j.TabSheetRomaneio) ? AbaBoleto::Romaneio : visivel(j.TabSheetNFe) ? AbaBoleto::NFe : AbaBoleto::Outra;
    };
    b->romaneiosLista = [&j] {
        std::vector<double> r;
        db::Query* q = j.Q_Romaneio;
        if (!temLinhas(q))
            return r;
        for (q->First(); !q->Eof(); q->Next())
            r.push_back(q->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsFloat());
        // The walk moves the window's own dataset, so it is put back on the first row, not on the
        // row it came from.
        q->First();
        return r;
    };
    b->notaAtual = [&j] {
        return temLinhas(j.Q_NFe) ? j.Q_NFe->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat() : 0.0;
    };
    b->exibirLog = [&j](const QString& t, const QColor& c) { j.exibirLog(t, c); };
    b->cursorOcupado = [](bool ocupado) {
        if (ocupado)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    return b;
}

void registrarBoletosNativos()
{
    passosNativos().gerenciarBoletosFaturamento = [](TF_eDoc_Nativo& j, db::Query* selecao) {
        if (selecao)
            boletosDaJanela(j)->gerenciarBoletosAposEnvio(*selecao);
    };
    passosNativos().gerarBoletosNotas = [](TF_eDoc_Nativo& j, db::Query* selecao) {
        // the mail resend asks for the slips again
        if (selecao)
            boletosDaJanela(j)->gerarEnviarBoletos(*selecao, 1);
    };
}

} // namespace talvo::edoc::nativo
