// The CT-e tab's routines on the manager window, over what they use of it: the chosen set of
// the CT-e and trip grids, the ticks set again after a run, the CT-e service's status and
// mode, the mode at show time, and what a tick in a grid enables.

#include "edoc/U_eDocAbaCTe.h"

#include "edoc/JanelaGerenciador.h"
#include "edoc/U_eDocCTe.h"
#include "edoc/U_eDocCTeTX2.h"
#include "edoc/U_eDocGrades.h"
#include "edoc/U_eDocRegras.h"

#include "frame/U_RotinasBanco.h"
#include "frame/U_DataModule_Library.h"
#include "platform/dataaware/CxGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Timer.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <memory>

namespace talvo::edoc {

namespace {

// Works on the manager window through the JanelaGerenciador reference it is handed, and keeps no
// state of its own between calls. The two selection routines turn ticked grid rows into IN-clause
// list 1 and then reopen the window's query of chosen CT-e, so filling the list has to come before
// the open. That list and that query are shared, so each new selection replaces the previous one.
// The mode and status routines ask the Manager over HTTP paths, pass the reply through
// validaException, parse it and only then touch the mode panel.
QString textoErroCTe(const std::exception& e)
{
    if (const auto* m = dynamic_cast<const ErroManager*>(&e))
        return m->texto();
    return QString::fromUtf8(e.what());
}

} // namespace

std::shared_ptr<GradeSelecao> criarGradeCTe(dataaware::TcxGridDBTableView* grade, db::Query* lista)
{
    return gradeDaLista(grade, lista, "ID_CTE", false);
}

namespace paginaCTe {

// Returns the window's own query, not a copy: the next routine that reopens it changes the rows
// under a caller still holding the pointer. Callers that need the set for longer copy it out
// first, as processaAverbacaoCTe does with ctesSelecionados.
db::Query* selecionarCTe(JanelaGerenciador& j)
{
    frame::LimpaClausulaIn(1);
    const bool abaCTe = j.abaVisivel(AbaEdoc::CTe);
    // Any visible tab other than the CT-e one falls back to the trip grid.
    dataaware::TcxGridDBTableView* grade = j.gradeCTe(abaCTe ? AbaEdoc::CTe : AbaEdoc::Viagem);
    if (grade && grade->GetDataSource() && grade->GetDataSource()->DataSet()) {
        db::DataSet* lista = grade->GetDataSource()->DataSet();
        if (lista->Active()) {
            const int sel = lista->FieldByName(QStringLiteral("SEL"))->Index();
            const int id = lista->FieldByName(QStringLiteral("ID_CTE"))->Index();
            // Ids enter the list in the order the grid shows them, not in dataset order. With no
            // grid, no dataset or a closed one, the list stays empty and the query below is still
            // opened.
            for (int registro : grade->RecordsInDisplayOrder())
                if (lista->rowValue(registro, sel).toString() == QLatin1String("1"))
                    frame::InsereClausulaIn(1, lista->rowValue(registro, id).toDouble());
        }
    }
    db::Query* escolhidos = j.cteEscolhidos();
    escolhidos->Close();
    escolhidos->SetDatabase(&frame::Data_Base());
    escolhidos->Open();
    return escolhidos;
}

// Failures end here as a log line instead of reaching the caller, because processaAverbacaoCTe
// also calls this from its catch block, before it logs its own error.
void remarcarSelecaoCTe(JanelaGerenciador& j, const std::vector<CTeSelecionado>& selecao)
{
    try {
        db::Query* lista = j.documentoAtual();
        if (!lista)
            return;
        lista->Close();
        lista->Open();
        // An id that the reopened list no longer contains is skipped, so fewer rows may end up
        // ticked than the selection holds.
        for (const CTeSelecionado& c : selecao)
            if (lista->Locate(QStringLiteral("ID_CTE"), c.id_cte)) {
                lista->Edit();
                lista->FieldByName(QStringLiteral("SEL"))->SetAsInteger(1);
                lista->Post();
            }
    } catch (const std::exception& e) {
        j.exibirLog(textoErroCTe(e), kCorProgresso);
    }
}

void consultarStatusServicoCTe(JanelaGerenciador& j)
{
    const PainelModoEdoc p = j.painelModo();
    // The button's enabled state doubles as the guard: while it is disabled, further calls return
    // without sending a request.
    if (!p.atualizaStatus->isEnabled())
        return;
    p.atualizaStatus->setEnabled(false);
    j.exibirLog(QStringLiteral("Consultando Status do Serviço..."), kCorProgresso);
    const QString r = j.managerEdoc().get(QStringLiteral("/ManagerAPIWeb/cte/status"));
    if (j.verificarCertificadoVencido(r))
        return;
    j.managerEdoc().validaException(r);
    const StatusServico st = lerStatusServicoCTe(r);
    p.ambiente->setText(st.ambiente);
    // A negative item means no mode to show, so the combo keeps its current entry.
    if (st.itemModo >= 0) {
        // Blocks the combo's signals while the index is set, so showing the reported mode does not
        // run the slots connected to it.
        const QSignalBlocker b(p.modo);
        p.modo->setCurrentIndex(st.itemModo);
    }
    // Reads the combo rather than the reply, so it also holds when the index was left alone: with
    // itemModo -1 and the combo at 1, the reason stays visible.
    p.motivoContingencia->setVisible(p.modo->currentIndex() == 1);
    p.scan->setText(st.scan);
    p.sefaz->setText(st.sefaz);
    j.limparLog();
    p.timerStatus->SetEnabled(true);
}

void alterarModoCTe(JanelaGerenciador& j, const QString& texto)
{
    const PainelModoEdoc p = j.painelModo();
    try {
        const QString aviso = j.fluxoCTe().alterarModoCTe(texto);
        if (p.modo->currentIndex() != 1)
            consultarStatusServicoCTe(j);
        // Comes after the status query, which sets the same visibility from the combo index; here
        // the requested text has the last word, in any letter case.
        p.motivoContingencia->setVisible(texto.toUpper() == QLatin1String("FS-DA"));
        ui::MessageDlg(aviso, ui::mtInformation, {ui::mbOK});
    } catch (const std::exception& e) {
        ui::MessageDlg(QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r")
                           + textoErroCTe(e),
                       ui::mtError, {ui::mbOK});
    }
}

// Writes to the panel only in contingency; for NORMAL it returns early and leaves the combo and
// the labels as they were.
QString retornaModoCTe(JanelaGerenciador& j)
{
    const QString r = j.managerEdoc().get(QStringLiteral("/ManagerAPIWeb/cte/modo?getconfig"));
    j.managerEdoc().validaException(r);
    const ModoCTeManager modo = lerModoCTe(r);
    if (!modo.contingencia)
        return QStringLiteral("NORMAL");
    const PainelModoEdoc p = j.painelModo();
    p.ambiente->setText(modo.ambiente);
    p.modo->setCurrentIndex(1);
    p.motivoContingencia->setVisible(true);
    return QStringLiteral("CONTINGENCIA");
}

void carregarModoAtualAbas(JanelaGerenciador& j)
{
    const PainelModoEdoc p = j.painelModo();
    try {
        if (j.telaCTeAtiva()) {
            // The returned text is not needed here; the call is made for what it sets on the
            // panel.
            retornaModoCTe(j);
        } else {
            const bool mdfe = j.abaVisivel(AbaEdoc::MDFe);
            const QString r = j.managerEdoc().get(mdfe ? QStringLiteral("/ManagerAPIWeb/mdfe/modo?getconfig")
                                                       : QStringLiteral("/ManagerAPIWeb/nfe/modo?getconfig"));
            j.managerEdoc().validaException(r);
            const int item = itemModoAtual(modoOperacaoDe(r));
            // Ignores an item outside the combo's entries: with two entries, 0 and 1 are applied,
            // while -1 or 2 leave the selection unchanged.
            if (item >= 0 && item < p.modo->count())
                p.modo->setCurrentIndex(item);
        }
        p.motivoContingencia->setVisible(p.modo->currentIndex() != 0);
        j.semControle(false);
        j.exibirFalhaComunicacao(false);
    } catch (const std::exception& e) {
        // Any exception from the request, the validation or the parsing leads here, so a reply
        // that cannot be read is also shown as a communication failure.
        j.semControle(true);
        j.exibirFalhaComunicacao(true, QStringLiteral("Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo. [")
                                           + textoErroCTe(e) + QStringLiteral("]"));
    }
}

BotoesCTeMarcado marcarCTeNaGrade(JanelaGerenciador& j, dataaware::TcxGridDBTableView* grade)
{
    frame::LimpaClausulaIn(1);
    if (grade && grade->GetDataSource() && grade->GetDataSource()->DataSet() && grade->GetDataSource()->DataSet()->Active()) {
        db::DataSet* lista = grade->GetDataSource()->DataSet();
        const int sel = lista->FieldByName(QStringLiteral("SEL"))->Index();
        const int id = lista->FieldByName(QStringLiteral("ID_CTE"))->Index();
        // the row being ticked still holds its new value in the field, not yet in the row
        const int atual = lista->RecNo() - 1;
        // RecNo counts from 1 and the rows from 0: with RecNo 3, r = 2 is read from the field and
        // the others from their stored rows. If that row is being unticked, the field no longer
        // gives "1" and its id is left out.
        for (int r = 0; r < lista->RecordCount(); ++r) {
            const QString marca = r == atual ? lista->FieldByName(QStringLiteral("SEL"))->AsString() : lista->rowValue(r, sel).toString();
            if (marca == QLatin1String("1"))
                frame::InsereClausulaIn(1, lista->rowValue(r, id).toDouble());
        }
    }
    db::Query* escolhidos = j.cteEscolhidos();
    escolhidos->Close();
    escolhidos->SetDatabase(&frame::Data_Base());
    escolhidos->Open();
    // Only the last row of the query decides the buttons, however many CT-e are ticked.
    escolhidos->Last();
    // With nothing ticked the query may be empty, so an empty species and 0 are passed instead of
    // reading fields without a row.
    return botoesCTeMarcado(
        escolhidos->IsEmpty() ? QString() : escolhidos->FieldByName(QStringLiteral("ESPECIE"))->AsString(),
        escolhidos->IsEmpty() ? 0 : escolhidos->FieldByName(QStringLiteral("DOCUMENTO_EMITIDO_FORA_SISTEMA"))->AsInteger());
}

} // namespace paginaCTe

} // namespace talvo::edoc
