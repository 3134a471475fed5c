// The NF-e family of the native window: its send, resolve and cancellation buttons reach
// the authority through the window's kit.

#include "edoc/U_Inutilizacao.h"
#include "edoc/U_eDocNFeCancelamento.h"
#include "edoc/U_eDocDocumentos.h"
#include "edoc/U_eDocPlugBoleto.h"
#include "edoc/U_eDocTX2Banco.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/native/U_eDoc_Nativo_Email.h"
#include "edoc/native/U_eDoc_Nativo_Familias.h"
#include "edoc/native/U_eDoc_Nativo_Interno.h"
#include "edoc/native/U_eDoc_Nativo_NFe.h"
#include "edoc/native/U_eDoc_Nativo_NFeTX2.h"
#include "edoc/native/U_eDoc_Nativo_Viagem.h"
#include "platform/db/Field.h"
#include "platform/dataaware/StdCtrls.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGroupBox>
#include <QTextEdit>

namespace talvo::edoc::nativo {

namespace {

// Carries out the NF-e buttons of the native window. registrarNFeNativa stores one lambda per
// operation in familiaNFe(), and each lambda builds a temporary NFeNativa over the window, runs
// one operation and drops it. The constructor ties envio and retorno to the window and to each
// other through callbacks. An operation copies the selected rows with notasDaSelecao and hands the
// copies to envio; atualizarSelecao then reloads the list and ticks the same notes again. What has
// to outlast one operation is kept in the window or in the static of notaSaida_, since the members
// of NFeNativa go with the temporary.
const QColor kPreto(0, 0, 0);
const QColor kVermelho(255, 0, 0);

// A missing column and a null value both give an empty string, so a caller cannot tell them apart;
// through toInt() either becomes 0.
QString texto(const db::Query* q, const char* campo)
{
    db::Field* f = q->FindField(QString::fromLatin1(campo));
    return f && !f->IsNull() ? f->AsString() : QString();
}

} // namespace

// Copies the rows so that later edits, Close or Locate calls on the datasets cannot disturb a loop
// over the notes. It moves the cursor of the dataset passed in; without rows the result is empty.
std::vector<NotaSelecionada> notasDaSelecao(db::Query* selecao)
{
    std::vector<NotaSelecionada> r;
    if (!temLinhas(selecao))
        return r;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        NotaSelecionada n;
        n.id_nota_fiscal = texto(selecao, "id_nota_fiscal").toInt();
        n.numero_documento = texto(selecao, "numero_documento");
        n.serie = texto(selecao, "serie");
        n.situacao = texto(selecao, "situacao");
        n.chave_acesso = texto(selecao, "chave_acesso");
        n.forma_emissao = texto(selecao, "forma_emissao");
        n.tipo_documento = texto(selecao, "tipo_documento").toInt();
        r.push_back(n);
    }
    // The loop ends at Eof, so the cursor is put back on the first row for whoever reads the
    // current row next.
    selecao->First();
    return r;
}

// The callbacks capture this, so the object must stay at its address, and the window must outlive
// it. Callbacks read the window when they are called, whereas plain values such as
// FIntervaloConsultaSefaz and abaOrdemCompra are copied here and do not follow later changes.
NFeNativa::NFeNativa(TF_eDoc_Nativo& janela)
    : janela_(janela)
    , envio(janela.spdNFe, retorno)
{
    auto log = [this](const QString& t, const QColor& c) { janela_.exibirLog(t, c); };
    retorno.exibirLog = log;
    retorno.motivoContingencia = [this] { return janela_.motivoContingencia(); };
    retorno.transmitirNFeUnica = [this](int id) { return envio.transmitirNFeUnica(id); };
    // These are the answers the window holds at construction. The last flag comes from the
    // cancellation dialog, so it starts as false and gerenciaCancelamento replaces the whole set
    // after the dialog closes.
    retorno.resposta = {janela.justificativa, janela.motivo, janela.reimprime, janela.id_recepcao_produto,
                        janela.sequencial_pedido_destino, janela.cancelamento_nota, false};
    envio.exibirLog = log;
    envio.mensagem = [](const QString& t, bool advertencia) {
        ui::MessageDlg(t, advertencia ? ui::mtWarning : ui::mtError, {ui::mbOK});
    };
    envio.modoAtual = [this] { return janela_.modoAtualNFe(); };
    envio.validaException = [this](const QString& r) { janela_.validaException(r); };
    envio.montarTX2NFe = [this](int id) {
        nativo::ParametrosTX2NFe p;
        p.ambiente = letraAmbiente(janela_.lblAmbiente->text());
        db::DataSet* pref = janela_.Q_UsuarioPreferencias;
        // A preference row still being inserted is treated like a missing one: impressoraEdoc then
        // gets false, 0 and an empty printer name, and no field is read.
        const bool existe = temLinhas(janela_.Q_UsuarioPreferencias) && pref->State() != db::dsInsert;
        p.impressora = impressoraEdoc(existe, existe ? pref->FieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC"))->AsInteger() : 0,
                                      existe ? pref->FieldByName(QStringLiteral("IMPRESSORA"))->AsString() : QString());
        // The sales parameters go into p before the source is built from it, so the source starts
        // with the complete set.
        lerParametrosVendasTX2NFe(p, id);
        FonteTX2NFeNativa fonte(p);
        fonte.exibirLog = [this](const QString& t, const QColor& c) { janela_.exibirLog(t, c); };
        fonte.setarDigitacao = [this](int nota) { retorno.setarNFeDigitacao(nota); };
        TNFe nfe;
        nfe.id_nota = id;
        montarTX2NFe(fonte, nfe);
        return nfe.NFe.join(QStringLiteral("\r\n"));
    };
    envio.remessaContaOrdemPendente = [this] {
        // Tested at each call, not at construction. With the tab hidden the check is not run and
        // the answer is false.
        const bool romaneio = janela_.PageControl1->isTabVisible(janela_.PageControl1->indexOf(janela_.TabSheetRomaneio));
        return romaneio && verificarRemessaContaOrdem(janela_.v_sequencial_romaneio_selecionado, nullptr,
                                                      [this](const QString& t, const QColor& c) { janela_.exibirLog(t, c); });
    };
    // The window keeps painting through the waits; its buttons are disabled meanwhile.
    envio.esperar = [](int ms) {
        // A wait of 200 ms handles events in rounds of at most about 50 ms until the deadline has
        // passed. A handler that takes longer is not interrupted, so the wait can overrun. With 0
        // the loop body does not run; -1 is Qt's value for a timer that never expires.
        QDeadlineTimer fim(ms);
        while (!fim.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    };
    envio.atualizarNumeracaoNFe = [this](const NotaSelecionada& n) {
        // The note can be in both datasets, in one or in none, so each is searched on its own and
        // skipped without a match. Locate leaves the cursor on the note, and in Q_NFeSelecionada
        // that is the row valorSelecao reads.
        for (db::Query* q : {janela_.Q_NFe, janela_.Q_NFeSelecionada}) {
            if (!temLinhas(q) || !q->Locate(QStringLiteral("ID_NOTA_FISCAL"), n.id_nota_fiscal))
                continue;
            q->Edit();
            q->FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->SetAsString(n.numero_documento);
            q->FieldByName(QStringLiteral("SERIE"))->SetAsString(n.serie);
            q->FieldByName(QStringLiteral("CHAVE_ACESSO"))->SetAsString(n.chave_acesso);
            q->Post();
        }
        // Lets the grid show the new number while the batch is still running.
        QCoreApplication::processEvents();
    };
    envio.abaOrdemCompra = janela.PageControl1->isTabVisible(janela.PageControl1->indexOf(janela.TabSheetOrdemCompra));
    envio.FIntervaloConsultaSefaz = janela.FIntervaloConsultaSefaz;
    envio.FNumeroTentativas = janela.FNumeroTentativas;
    envio.aposEnvio = [this] {
        db::Query* selecao = janela_.selecionarNFe();
        verificaSelecaoReenviarEmail(janela_, selecao, true);
        gerenciaReenvioemails(janela_, selecao, true);
    };
    envio.confirmar = [](const QString& pergunta) { return confirmar(pergunta); };
    envio.limparLog = [this] { janela_.RichProgresso->clear(); };
    envio.agora = [this] { return janela_.ServerDate(); };
    envio.aposCancelamento = [this](int idNota) {
        if (passosNativos().supplierPayCancelarFaturamento)
            passosNativos().supplierPayCancelarFaturamento(janela_, idNota);
    };
    // Reads the current row of Q_NFeSelecionada without searching for a note. No rows, an unknown
    // field and a null all give 0, the same as a stored 0.
    retorno.valorSelecao = [this](const QString& campo) {
        db::Field* f = temLinhas(janela_.Q_NFeSelecionada) ? janela_.Q_NFeSelecionada->FindField(campo) : nullptr;
        return f && !f->IsNull() ? f->AsInteger() : 0;
    };
}

void NFeNativa::resolverNFeFacade(db::Query* selecao)
{
    // These two callbacks are set here because they need selecao, which the constructor does not
    // receive. They keep the pointer, so the dataset must stay alive until envio has finished.
    envio.atualizarSelecao = [this, selecao] { atualizarSelecao(selecao); };
    envio.aposResolver = [this, selecao] {
        if (passosNativos().aposTransmissaoRomaneio)
            passosNativos().aposTransmissaoRomaneio(janela_);
        if (passosNativos().supplierPayCancelarFaturamento)
            for (const NotaSelecionada& n : notasDaSelecao(selecao))
                passosNativos().supplierPayCancelarFaturamento(janela_, n.id_nota_fiscal);
    };
    envio.resolverNFeFacade(notasDaSelecao(selecao));
}

void NFeNativa::atualizarSelecao(db::Query* selecao)
{
    // Failures end as a log line and are not passed on. enviarNFeFacade relies on this: it calls
    // this method inside its own catch block, where a second exception would keep the first
    // message from being logged.
    try {
        // Taken before the list is closed, because the ids are what finds the notes again
        // afterwards.
        const std::vector<NotaSelecionada> notas = notasDaSelecao(selecao);
        db::Query* lista = janela_.queryAtiva();
        if (!lista)
            return;
        lista->Close();
        lista->Open();
        for (const auto& n : notas) {
            // A note that the reloaded list no longer contains is passed over, and the others
            // still get their tick.
            if (!lista->Locate(QStringLiteral("ID_NOTA_FISCAL"), n.id_nota_fiscal))
                continue;
            lista->Edit();
            lista->FieldByName(QStringLiteral("SEL"))->SetAsString(QStringLiteral("1"));
            lista->Post();
            if (lista == janela_.Q_NFe && texto(lista, "situacao") == QLatin1String("C"))
                janela_.GroupCancelamento->setVisible(true);
        }
    } catch (const std::exception& e) {
        janela_.exibirLog(textoErro(e), kPreto);
    }
}

void NFeNativa::enviarNFeFacade(db::Query* selecao)
{
    std::vector<NotaSelecionada> notas = notasDaSelecao(selecao);
    // A refused selection leaves here before the log is cleared, and the list is not reloaded.
    if (!envio.validarSelecaoNFe(notas, QStringLiteral("E")))
        return;
    try {
        janela_.RichProgresso->clear();
        // Read once, so the steps before and after the transmission take the same branch even if
        // the tab changes while events are processed during the waits.
        const bool romaneio = janela_.PageControl1->isTabVisible(janela_.PageControl1->indexOf(janela_.TabSheetRomaneio));
        if (romaneio && passosNativos().antesTransmissaoRomaneio)
            passosNativos().antesTransmissaoRomaneio(janela_);
        envio.transmitirLoteNFe(notas);
        if (romaneio && passosNativos().aposTransmissaoRomaneio)
            passosNativos().aposTransmissaoRomaneio(janela_);
        janela_.exibirLog(QString(), kPreto);
        if (passosNativos().gerenciarBoletosFaturamento)
            passosNativos().gerenciarBoletosFaturamento(janela_, selecao);
        // the pallet voucher of the selection's note; it never stops the send
        try {
            documentosDaJanela(janela_)->documentos->valePalletAposEnvio(selecao);
        } catch (...) {
        }
        atualizarSelecao(selecao);
        if (passosNativos().aposEnvioMonitoramento)
            passosNativos().aposEnvioMonitoramento(janela_);
    } catch (const std::exception& e) {
        // The list is reloaded on failure too, since part of the batch may have changed before the
        // exception. The error is logged last, in red after an empty line.
        atualizarSelecao(selecao);
        janela_.exibirLog(QString(), kVermelho);
        janela_.exibirLog(textoErro(e), kVermelho);
    }
}

bool NFeNativa::verificaSelecaoCancelamento(db::Query* selecao)
{
    EnvioNFeNativo::ChecagemCancelamento c;
    c.codigoModo = janela_.modoAtualNFe().codigo;
    c.apuracaoAbateFechada = janela_.V_ValidaSigSifApuracaoFechamentoAbate;
    c.existeGuiaRecolhimento = janela_.V_ExistGuiaRecolhimento;
    return envio.verificaSelecaoCancelamento(notasDaSelecao(selecao), c, notaSaida_());
}

// A static, because the check and the cancellation each run on their own temporary NFeNativa and a
// member would be lost in between. One value serves the whole process, so the check has to come
// before the dialog each time; otherwise the dialog sees the result of an earlier check.
QString& NFeNativa::notaSaida_()
{
    // kept from the check to the dialog of the same cancellation
    static QString flag = QStringLiteral("0");
    return flag;
}

void NFeNativa::gerenciaCancelamento(db::Query* selecao)
{
    const bool romaneio = janela_.PageControl1->isTabVisible(janela_.PageControl1->indexOf(janela_.TabSheetRomaneio));
    // The dialog has the window as parent and a unique_ptr as owner; its destructor detaches it
    // from the parent, so it is deleted once. It must live past ShowModal, because
    // vVariosDocumentosComLeitor is read from it afterwards.
    std::unique_ptr<TF_eDocNFeCancelamento> dialogo(TF_eDocNFeCancelamento::create(
        &janela_, janela_.Q_NFeSelecionada, janela_.Q_ParametrosVendas, romaneio, [this](QWidget* sender) {
            // InformacoesDoCancelamento
            auto* d = qobject_cast<TF_eDocNFeCancelamento*>(sender);
            if (!d)
                return;
            janela_.dadosCancelamento(d->MemoJustificativaCancelamento->Text(), d->vMotivoCancelamento, d->vReimprime,
                                      d->vRecepcaoFisica, d->vPedidoDestino, d->vCancelar);
        }));
    dialogo->MemoJustificativaCancelamento->clear();
    dialogo->imprime = janela_.imprimePapel;
    dialogo->vNotaFaturamento = notaSaida_() == QLatin1String("1");
    dialogo->ShowModal();
    // Without a confirmed cancellation no note is touched and the list is not reloaded.
    if (!janela_.cancelamento_nota)
        return;
    // The constructor took its copy before the dialog was shown, so the answers are taken again
    // here, before the first note is cancelled.
    retorno.resposta = {janela_.justificativa, janela_.motivo, janela_.reimprime, janela_.id_recepcao_produto,
                        janela_.sequencial_pedido_destino, janela_.cancelamento_nota, dialogo->vVariosDocumentosComLeitor};
    const bool utilizaNFe = janela_.utilizaNFe();
    for (const NotaSelecionada& n : notasDaSelecao(selecao)) {
        if (utilizaNFe)
            envio.cancelarNFe(n.id_nota_fiscal, true);
        else
            envio.cancelarNotaSemNFe(n.id_nota_fiscal);
    }
    atualizarSelecao(selecao);
}

namespace {

// Adapts the registered IInutilizarNFe interface to envio. Each request builds a new NFeNativa on
// janela, which must not be null by then, and four fields of the result are passed on, with the
// XML lines joined by line feeds.
class InutilizacaoNativa : public IInutilizarNFe {
public:
    TF_eDoc_Nativo* janela = nullptr;
    ResultadoInutilizacao InutilizarNFe(int aAno, const QString& aCNPJCPF, const QString& aModelo, const QString& aSerie,
                                        const QString& aNFIni, const QString& aNFFin, const QString& aJustificativa) override
    {
        NFeNativa nfe(*janela);
        const TRetornoManager r = nfe.envio.InutilizarNFe(aAno, aCNPJCPF, aModelo, aSerie, aNFIni, aNFFin, aJustificativa);
        return {r.codigoRetorno, r.descricaoRetorno, r.protocolo, r.XML.join(QLatin1Char('\n'))};
    }
};

// Never destroyed: the library's last window leaves it while the library's statics are
// being torn down.
InutilizacaoNativa& inutilizacao()
{
    static InutilizacaoNativa& i = *new InutilizacaoNativa;
    return i;
}

} // namespace

// The latest window takes over. If A registers and then B, retiring A changes nothing because
// janela is B; retiring B clears both the pointer and the registration.
void registrarInutilizacaoNativa(TF_eDoc_Nativo* janela)
{
    inutilizacao().janela = janela;
    registrarInutilizarNFe(&inutilizacao());
}

void retirarInutilizacaoNativa(TF_eDoc_Nativo* janela)
{
    if (inutilizacao().janela != janela)
        return;
    inutilizacao().janela = nullptr;
    // Another implementation registered in the meantime is left in place.
    if (inutilizarNFeRegistrado() == &inutilizacao())
        registrarInutilizarNFe(nullptr);
}

// Must run before the window's buttons look up their operations. Each temporary lives until its
// call returns, so the callbacks holding this stay valid for the whole operation.
void registrarNFeNativa()
{
    familiaNFe().verificaCancelamento = [](TF_eDoc_Nativo& janela, db::Query* selecao) {
        return NFeNativa(janela).verificaSelecaoCancelamento(selecao);
    };
    familiaNFe().cancelar = [](TF_eDoc_Nativo& janela, db::Query* selecao) { NFeNativa(janela).gerenciaCancelamento(selecao); };
    familiaNFe().enviar = [](TF_eDoc_Nativo& janela, db::Query* selecao) { NFeNativa(janela).enviarNFeFacade(selecao); };
    familiaNFe().resolver = [](TF_eDoc_Nativo& janela, db::Query* selecao) { NFeNativa(janela).resolverNFeFacade(selecao); };
    familiaNFe().atualizarSelecao = [](TF_eDoc_Nativo& janela, db::Query* selecao) {
        NFeNativa(janela).atualizarSelecao(selecao);
    };
}

} // namespace talvo::edoc::nativo
