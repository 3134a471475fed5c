// The entry points of the native window: the setters, one entry per family of documents,
// the certificate notice and the purchase order's cancellation blockers.

#include "edoc/U_eDocServicos.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/native/U_eDoc_NativoRegras.h"
#include "edoc/native/U_eDoc_Nativo_Familias.h"
#include "edoc/native/U_eDoc_Nativo_Interno.h"

#include "frame/U_RotinasBanco.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace talvo::edoc {

using namespace nativo;

// Keeps the three values on the window and checks nothing; a later call replaces all of them
// together.
void TF_eDoc_Nativo::parametroControleDataFaturamento(qint32 p, const QString& data, qint32 empresa)
{
    vParametroDataFaturamento = p;
    vDataFaturamento = data;
    vCodigoEmpresa = empresa;
}

// Has to be set before gerenciarNFe, which compares it with kIdentificadorNotaEntrada to decide
// whether the note is also looked up among the incoming notes.
void TF_eDoc_Nativo::fncSetIdentificador(const QString& pIdentificador)
{
    vIdentificador = pIdentificador;
}

void TF_eDoc_Nativo::fncSetEmitenteCTe(double pEmitente)
{
    FEmitente_CTe = pEmitente;
}

void TF_eDoc_Nativo::dadosCancelamento(const QString& pJustificativa, const QString& pMotivo, int pReimprime,
                                       int pIdRecepcaoProduto, int pSequencialPedidoDestino, bool pCancelamentoNota)
{
    justificativa = pJustificativa;
    motivo = pMotivo;
    reimprime = pReimprime;
    id_recepcao_produto = pIdRecepcaoProduto;
    sequencial_pedido_destino = pSequencialPedidoDestino;
    cancelamento_nota = pCancelamentoNota;
}

// Two captions only: any environment other than akProducao is shown as Homologação.
void TF_eDoc_Nativo::ambienteDoKit(const fiscalkit::KitComponent& kit)
{
    lblAmbiente->setText(kit.Ambiente == fiscalkit::akProducao ? QStringLiteral("Produção") : QStringLiteral("Homologação"));
}

// Readies the window for the NF-e kit and is shared by the NF-e, load and purchase order entries.
// The modes are listed before index 0 is selected, since the selection needs an item to point at,
// and the reason shows only while the kit is out of normal mode.
void TF_eDoc_Nativo::configurarKitNFe()
{
    listarModosNFe();
    comboModo->setCurrentIndex(0);
    statusServicoNFe();
    mostrarMotivoSe(spdNFe.GetModoOperacao() != fiscalkit::moNormal);
    ambienteDoKit(spdNFe);
}

// Fills the NF-e labels and the DFe labels in one pass, each set from its own query. A query
// without rows blanks its labels, so nothing of a previously shown document stays on screen.
void TF_eDoc_Nativo::preencherRotulosNFe()
{
    auto preencher = [](db::Query* q, const QList<QPair<QString, QLabel*>>& rotulos) {
        const bool tem = temLinhas(q);
        for (const auto& [campo, rotulo] : rotulos) {
            // FindField lets a label name a column that the query doesn't return: the label is
            // then left blank.
            const db::Field* f = tem ? q->FindField(campo) : nullptr;
            rotulo->setText(f ? f->DisplayText() : QString());
        }
    };
    preencher(Q_NFe, rotulosNFe_);
    preencher(Q_NotasDestinadas, rotulosDFe_);
}

// Opens one note, picks between the incoming view (DFe tab) and the company's own note, prepares
// the kit and runs the window modally. The result is read from the database afterwards; when there
// is nothing to manage, the default TNFe goes back and the window is not shown.
TNFe TF_eDoc_Nativo::gerenciarNFe(qint32 id_nota_fiscal)
{
    TNFe r;
    mostrarSomenteAbas({TabSheetNFe});
    btnExportaRomaneioExcel->hide();
    PageControl1->setCurrentWidget(TabSheetNFe);
    Panel4->hide();
    btnComprovante->show();

    Q_NFe->Close();
    Q_NFe->ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsInteger(id_nota_fiscal);
    Q_NFe->Open();
    // The warning doesn't end the call. An entry note may have no row in Q_NFe and still be found
    // in Q_NotasDestinadas; the return below needs both to be empty, or Q_NFe alone when the
    // identifier is not the entry note's.
    if (Q_NFe->IsEmpty())
        avisar(QStringLiteral("Não foi encontrado nenhum documento eletrônico a ser gerenciado"));
    // Assigned on every call, so the NFC-e choice of an earlier note can't carry over to this one.
    FIs_NFCe = temLinhas(Q_NFe) && Q_NFe->FieldByName(QStringLiteral("IS_NFCE"))->AsInteger() == 1;
    if (FIs_NFCe)
        spdNFCe = CriarComponenteNFCe(Q_NFe->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat(), pastaConfiguracaoKit);
    const bool notaEntrada = vIdentificador == kIdentificadorNotaEntrada;
    if (notaEntrada) {
        Q_NotasDestinadas->Close();
        Q_NotasDestinadas->ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsInteger(id_nota_fiscal);
        Q_NotasDestinadas->Open();
    }
    if (Q_NFe->IsEmpty() && (!notaEntrada || Q_NotasDestinadas->IsEmpty()))
        return r;
    abrirParametros();
    abrirParametrosVendas();
    preencherRotulosNFe();

    // The incoming view needs all three: the entry note identifier, a row in Q_NotasDestinadas and
    // IMPORTADA equal to 1. An entry note with IMPORTADA 0 takes the own-note branch.
    const bool dfe = notaEntrada && temLinhas(Q_NotasDestinadas)
        && Q_NotasDestinadas->FieldByName(QStringLiteral("IMPORTADA"))->AsInteger() == 1;
    // mostrarSomenteAbas was called for the NF-e tab above, so the two tabs are swapped here
    // before the DFe one becomes current.
    if (dfe) {
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheetNFe), false);
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheetDFe), true);
        PageControl1->setCurrentWidget(TabSheetDFe);
        comboModo->setEnabled(false);
        Panel1->show();
        // An incoming note can only be viewed, printed or exported, so the buttons that act on an
        // own document go. The certificate panel is hidden here too and comes back below when the
        // company uses NF-e, so that show() has to stay after this loop.
        for (QWidget* w : std::initializer_list<QWidget*>{pnlVerificaCertificado, Pnl_Impressao, GroupCancelamento, GroupBoxEdoc,
                                                          Label15, Label17, btnEnvia, btnResolve, btnComprovante, btnDocumentos,
                                                          btnTermoCompromisso, btnEncerra, btnInutiliza, BtnCertificados,
                                                          btnCancela, btnReenvia, BtnMonitoramento})
            w->hide();
        for (QPushButton* b : {btnPreview, btnImprime, btnExporta})
            b->show();
        // Upper-cased so that the comparison ignores case. A kind other than NFE or CTE leaves the
        // label and the tab caption as they were.
        const QString especie = Q_NotasDestinadas->FieldByName(QStringLiteral("ESPECIE"))->AsString().toUpper();
        if (especie == QLatin1String("NFE")) {
            LblDanfeDacte->setText(QStringLiteral("DANFE"));
            PageControl1->setTabText(PageControl1->indexOf(TabSheetDFe), QStringLiteral(" NFe "));
        } else if (especie == QLatin1String("CTE")) {
            LblDanfeDacte->setText(QStringLiteral("DACTE"));
            PageControl1->setTabText(PageControl1->indexOf(TabSheetDFe), QStringLiteral(" CTe "));
        }
        // Closes the gap left by the hidden buttons: three buttons 75 wide, starting at 11, 90 and
        // 169, which leaves 4 pixels between neighbours (11 + 75 + 4 = 90).
        LblDanfeDacte->move(14, LblDanfeDacte->y());
        btnImprime->setGeometry(11, 20, 75, 25);
        btnPreview->setGeometry(90, 20, 75, 25);
        btnExporta->setGeometry(169, 20, 75, 25);
        if (utilizaNFe()) {
            abrirParametros();
            VerificaVencimentoCertificado(QStringLiteral("nfe"));
            pnlVerificaCertificado->show();
            Pnl_Impressao->hide();
            resize(width(), 531);
        }
    } else {
        // Reached with an empty Q_NFe when an entry note exists in Q_NotasDestinadas but isn't
        // marked as imported; the own-note fields read below would have no row.
        if (Q_NFe->IsEmpty()) {
            avisar(kSemDocumentoProprio);
            return r;
        }
        GroupCancelamento->setVisible(Q_NFe->FieldByName(QStringLiteral("SITUACAO"))->AsString() == QLatin1String("C"));
        if (utilizaNFe()) {
            modoPapelOuEletronico(605);
            abrirParametros();
            VerificaVencimentoCertificado(QStringLiteral("nfe"));
            carregarMotivosContingencia(Q_Parametros->FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA"))->AsString());
        } else {
            modoPapelOuEletronico(605);
        }
        // The flag belongs to the window, so it is cleared before the test: only a note of origin
        // FE, linked to a purchase order, can turn it on.
        V_ExistGuiaRecolhimento = false;
        if (Q_NFe->FieldByName(QStringLiteral("ORIGEM"))->AsString() == QLatin1String("FE")) {
            // Goes from the entry note through ACERTO_NOTA_FISCAL to ACERTO to find the purchase
            // order. Only the first row is used, and no row or a null order leaves the flag false.
            db::Query q;
            q.SetDatabaseName(QStringLiteral("Data_Base"));
            q.SQL().setLines({QStringLiteral("SELECT A.ID_ORDEM_COMPRA_GADO FROM TALVO_PEC.ACERTO A, TALVO_PEC.ACERTO_NOTA_FISCAL AN"),
                              QStringLiteral(" WHERE A.ID_ACERTO = AN.ID_ACERTO"),
                              QStringLiteral("   AND AN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA")});
            q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA"))->SetValue(Q_NFe->FieldByName(QStringLiteral("SEQUENCIAL_NOTA"))->Value());
            q.Open();
            if (!q.IsEmpty() && !q.Fields()[0]->IsNull())
                V_ExistGuiaRecolhimento = existeGuiaRecolhimento(q.Fields()[0]->AsInteger(), empresaDaChamada());
        }
    }
    // An NFC-e has its own kit component with a single mode, so the reason stays hidden. The
    // pointer is tested as well: without a component the NF-e kit is configured instead.
    if (FIs_NFCe && spdNFCe) {
        listarModoUnico();
        comboModo->setCurrentIndex(0);
        statusServicoNFCe();
        mostrarMotivoSe(false);
        ambienteDoKit(*spdNFCe);
    } else {
        configurarKitNFe();
    }
    mostrarModal();
    // Runs the query again with the same parameter, because the status may have changed while the
    // window was open; the caller gets the stored status, not the one read at the start.
    Q_NFe->Close();
    Q_NFe->Open();
    if (temLinhas(Q_NFe)) {
        r.id_nota = Q_NFe->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsInteger();
        r.situacao = Q_NFe->FieldByName(QStringLiteral("SITUACAO"))->AsString();
        r.descricao_situacao = Q_NFe->FieldByName(QStringLiteral("SITUACAO_NOTA"))->AsString();
    }
    // Cleared again so that a later document doesn't inherit this note's answer.
    V_ExistGuiaRecolhimento = false;
    return r;
}

// Manages the documents of a load. With an empty list it returns before any kit work; a company
// that doesn't use NF-e gets only the layout, without the certificate check, the contingency
// reasons or the kit.
void TF_eDoc_Nativo::gerenciarRomaneio()
{
    // Clears key 14 in its destructor, so the rows go on every way out: the early return for an
    // empty load, an exception and the normal close.
    struct LimpaChave14 {
        ~LimpaChave14()
        {
            // A destructor that lets an exception out ends the program, so a failed clean-up is
            // swallowed here.
            try {
                frame::LimpaClausulaIn(14);
            } catch (...) {
                // the rows go with the session
            }
        }
    } limpa;
    mostrarSomenteAbas({TabSheetRomaneio});
    PageControl1->setCurrentWidget(TabSheetRomaneio);
    btnExportaRomaneioExcel->show();
    btnComprovante->show();
    Panel4->show();
    abrirLista(Q_Romaneio);
    abrirParametros();
    abrirParametrosVendas();
    if (Q_Romaneio->IsEmpty())
        return;
    if (utilizaNFe()) {
        modoPapelOuEletronico(600);
        VerificaVencimentoCertificado(QStringLiteral("nfe"));
        carregarMotivosContingencia(Q_Parametros->FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA"))->AsString());
        configurarKitNFe();
    } else {
        modoPapelOuEletronico(600);
    }
    const int romaneio = Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsInteger();
    // The steps are slots filled at registration, and an empty one is skipped. Both run before the
    // window is shown.
    if (passosNativos().verificaViagemRomaneio)
        passosNativos().verificaViagemRomaneio(*this, romaneio);
    // The last two arguments are alternatives: here the load number and 0, in gerenciarViagem 0
    // and the ID_CTE_VIAGEM.
    if (passosNativos().verificarMDFeViagem)
        passosNativos().verificarMDFeViagem(*this, romaneio, 0);
    mostrarModal();
}

// Manages the CT-e list. An empty list warns and returns before the parameters, the certificate or
// the kit are touched.
void TF_eDoc_Nativo::gerenciarCTe()
{
    mostrarSomenteAbas({TabSheetCTe});
    PageControl1->setCurrentWidget(TabSheetCTe);
    for (QPushButton* b : {btnExportaRomaneioExcel, BtnCertificados, btnTermoCompromisso, btnComprovante})
        b->hide();
    Panel4->show();
    btnDocumentos->show();
    LblDanfeDacte->setText(QStringLiteral("DACTE"));
    abrirLista(Q_Cte);
    if (Q_Cte->IsEmpty()) {
        avisar(kSemDocumentoProprio);
        return;
    }
    // The parameters come first: the certificate check takes its number of warning days from
    // Q_Parametros, and the contingency reasons are read from the same row.
    abrirParametros();
    VerificaVencimentoCertificado(QStringLiteral("cte"));
    carregarMotivosContingencia(Q_Parametros->FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA"))->AsString());
    listarModosCTe();
    statusServicoCTe();
    comboModo->setCurrentIndex(0);
    mostrarMotivoSe(spdCTe.GetModoOperacao() != fiscalkit::moNormal);
    ambienteDoKit(spdCTe);
    mostrarModal();
}

// Same course as gerenciarCTe and the same spdCTe kit, but over Q_Viagem, and with the MDF-e check
// of the trip just before the window opens.
void TF_eDoc_Nativo::gerenciarViagem()
{
    mostrarSomenteAbas({TabSheetViagem});
    PageControl1->setCurrentWidget(TabSheetViagem);
    for (QPushButton* b : {btnExportaRomaneioExcel, BtnCertificados, btnTermoCompromisso, btnComprovante})
        b->hide();
    Panel4->show();
    btnDocumentos->show();
    LblDanfeDacte->setText(QStringLiteral("DACTE"));
    abrirLista(Q_Viagem);
    if (Q_Viagem->IsEmpty()) {
        avisar(QStringLiteral("Nenhum documento eletrônico a ser gerenciado"));
        return;
    }
    abrirParametros();
    VerificaVencimentoCertificado(QStringLiteral("cte"));
    carregarMotivosContingencia(Q_Parametros->FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA"))->AsString());
    listarModosCTe();
    statusServicoCTe();
    comboModo->setCurrentIndex(0);
    mostrarMotivoSe(spdCTe.GetModoOperacao() != fiscalkit::moNormal);
    ambienteDoKit(spdCTe);
    // Q_Viagem is known to have a row here, so the trip id can be read; it stays after the empty
    // test above.
    if (passosNativos().verificarMDFeViagem)
        passosNativos().verificarMDFeViagem(*this, 0, Q_Viagem->FieldByName(QStringLiteral("ID_CTE_VIAGEM"))->AsInteger());
    mostrarModal();
}

// Manages the MDF-e list with its own kit, spdMDFe. The closing button is shown here, while the
// driver, voiding and document buttons are hidden.
void TF_eDoc_Nativo::gerenciarMDFe()
{
    mostrarSomenteAbas({TabSheetMDFe});
    PageControl1->setCurrentWidget(TabSheetMDFe);
    Panel4->show();
    for (QPushButton* b : {btnEncerra, btnPreview, btnExporta})
        b->show();
    for (QPushButton* b : {btnInserirCondutor, btnComprovante, btnInutiliza, btnDocumentos, btnTermoCompromisso, BtnCertificados})
        b->hide();
    LblDanfeDacte->setText(QStringLiteral("DAMDFE"));
    posicionarBotoesImpressao(350);
    abrirLista(Q_MDFe);
    if (Q_MDFe->IsEmpty()) {
        avisar(kSemDocumentoProprio);
        return;
    }
    abrirParametros();
    VerificaVencimentoCertificado(QStringLiteral("mdfe"));
    carregarMotivosContingencia(Q_Parametros->FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA"))->AsString());
    carregarModosMDFe();
    comboModo->setCurrentIndex(0);
    statusServicoMDFe();
    mostrarMotivoSe(spdMDFe.GetModoOperacao() != fiscalkit::moNormal);
    ambienteDoKit(spdMDFe);
    mostrarModal();
}

// Despite its name, the argument is used as a key of TALVO.CLAUSULA_IN: the rows under it hold the
// numbers of the notes to list.
void TF_eDoc_Nativo::gerenciarNFSe(qint32 id_nota_fiscal)
{
    mostrarSomenteAbas({TabSheetNFSe});
    PageControl1->setCurrentWidget(TabSheetNFSe);
    btnExportaRomaneioExcel->hide();
    btnComprovante->hide();
    // The notes of the call, kept so that a reopening after the NF-e selection (which
    // reuses key 10) lists the same notes again.
    keyNFSe_ = id_nota_fiscal;
    idsNFSe_.clear();
    {
        // The numbers must be in memory before Q_NFSe opens, because the handler below deletes the
        // rows of the key first; run with an empty list, it would wipe the selection. With 501 and
        // 502 under key 10, each opening clears key 10 and inserts 501 and 502 again.
        db::Query q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().setLines({QStringLiteral("SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = :CHAVE")});
        q.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(id_nota_fiscal);
        q.Open();
        for (; !q.Eof(); q.Next())
            idsNFSe_ << q.Fields()[0]->AsInteger();
    }
    Q_NFSe->Close();
    Q_NFSe->ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsInteger(id_nota_fiscal);
    // Attached before the first Open and left on the query, so reopenings pass through it too. The
    // key is read from the parameter at that moment, not captured.
    Q_NFSe->BeforeOpen = [this](db::DataSet&) {
        // Key 10 is also where the NF-e selection puts the current row's title.
        const int chave = Q_NFSe->ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->AsInteger();
        frame::LimpaClausulaIn(chave);
        for (int id : idsNFSe_)
            frame::InsereClausulaIn(chave, id);
    };
    Q_NFSe->Open();
    Panel4->show();
    if (Q_NFSe->IsEmpty()) {
        avisar(kSemDocumentoProprio);
        return;
    }
    abrirParametros();
    VerificaVencimentoCertificado(QStringLiteral("nfse"));
    carregarMotivosContingencia(Q_Parametros->FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA"))->AsString());
    modoPapelOuEletronico(600, false);
    mostrarModal();
}

// Manages the NF-e of a purchase order. The two flags that block its cancellation are worked out
// just before the window is shown and hold only for this call.
void TF_eDoc_Nativo::gerenciarOrdemCompra(qint32 id_ordem_compra)
{
    mostrarSomenteAbas({TabSheetOrdemCompra});
    PageControl1->setCurrentWidget(TabSheetOrdemCompra);
    btnExportaRomaneioExcel->hide();
    btnComprovante->hide();
    // The lookup may find no such column, in which case there is nothing to hide.
    if (auto* col = DBTVOrdemCompra->GetColumnByFieldName(QStringLiteral("ID_NOTA_FISCAL")))
        col->SetVisible(false);
    Q_OrdemCompra->Close();
    Q_OrdemCompra->ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))->SetAsInteger(id_ordem_compra);
    Q_OrdemCompra->Open();
    // Both start as false, so an order without documents leaves nothing blocked.
    V_ValidaSigSifApuracaoFechamentoAbate = false;
    V_ExistGuiaRecolhimento = false;
    Panel4->show();
    // Resets the two flags on every exit, exceptions included. It holds a reference to the window,
    // which outlives this local object.
    struct Libera {
        TF_eDoc_Nativo& w;
        ~Libera()
        {
            w.V_ValidaSigSifApuracaoFechamentoAbate = false;
            w.V_ExistGuiaRecolhimento = false;
        }
    } libera{*this};
    if (Q_OrdemCompra->IsEmpty()) {
        avisar(kSemDocumentoProprio);
        return;
    }
    abrirParametros();
    configurarKitNFe();
    carregarMotivosContingencia(Q_Parametros->FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA"))->AsString());
    VerificaVencimentoCertificado(QStringLiteral("nfe"));
    V_ValidaSigSifApuracaoFechamentoAbate = apuracaoAbateFechada(id_ordem_compra);
    V_ExistGuiaRecolhimento = existeGuiaRecolhimento(id_ordem_compra, Q_OrdemCompra->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    mostrarModal();
}

// The manager window's check: one count for both windows.
bool TF_eDoc_Nativo::apuracaoAbateFechada(qint32 idOrdemCompra)
{
    return edoc::apuracaoSigSifFechada(idOrdemCompra);
}

// Asks two questions in turn: whether the company is set to inform the guide, and whether the
// order has one. A company without a parameter row, or with any value but 1, answers false without
// the second query.
bool TF_eDoc_Nativo::existeGuiaRecolhimento(qint32 idOrdemCompra, const QVariant& codigoEmpresa)
{
    db::Query p;
    p.SetDatabaseName(QStringLiteral("Data_Base"));
    p.SQL().setLines({QStringLiteral("SELECT NVL(INFORMAR_GUIA_RECOLHIMENTO, 0) INFORMAR FROM TALVO_PEC.PARAMETRO_ORDEM_COMPRA_GADO"),
                      QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    p.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(codigoEmpresa);
    p.Open();
    if (p.IsEmpty() || p.Fields()[0]->AsInteger() != 1)
        return false;
    db::Query g;
    g.SetDatabaseName(QStringLiteral("Data_Base"));
    // COUNT over a column skips nulls, so guides without a number don't count: three rows, one of
    // them with a null NUMERO_GUIA, give 2.
    g.SQL().setLines({QStringLiteral("SELECT COUNT(NUMERO_GUIA) QTD FROM TALVO_PEC.ORDEM_COMPRA_GUIA_REC_ICMS"),
                      QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO")});
    g.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))->SetAsInteger(idOrdemCompra);
    g.Open();
    return !g.IsEmpty() && g.Fields()[0]->AsInteger() > 0;
}

// Shows the certificate's expiry date and, when it is near, a notice. Whatever the kit or the
// database throws as a std::exception ends in a message box, so the entry that called it still
// goes on to open the window.
void TF_eDoc_Nativo::VerificaVencimentoCertificado(const QString& tipo)
{
    lblInfoCertificado->clear();
    try {
        // Without a parameter row the notice period is 50 days.
        const int aviso = temLinhas(Q_Parametros) ? Q_Parametros->FieldByName(QStringLiteral("QTD_DIAS_NOTIFICACAO"))->AsInteger() : 50;
        QDateTime vencimento;
        if (tipo == QLatin1String("cte"))
            vencimento = spdCTe.VencimentoCertificado();
        else if (tipo == QLatin1String("mdfe"))
            vencimento = spdMDFe.GetVencimentoCertificado();
        else if (tipo == QLatin1String("nfe"))
            vencimento = spdNFe.VencimentoCertificado();
        // A default QDateTime is invalid, so a date that was never filled in ends here, before the
        // day count.
        if (!vencimento.isValid()) {
            lblInfoCertificado->setText(QStringLiteral("Data de Validade do Certificado não encontrada!"));
            return;
        }
        const QString data = vencimento.toString(QStringLiteral("dd/MM/yyyy"));
        lblInfoDataCertificado->setText(data);
        db::Query q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        // The database does the subtraction, so the count follows the server's clock. Both sides
        // are truncated to midnight, which gives whole days: expiring today is 0 at any hour,
        // tomorrow 1, yesterday -1. The bound text has no time part, which to_date takes as
        // midnight.
        q.SQL().setLines({QStringLiteral(" select (trunc (to_date (:data,'DD/MM/YYYY HH24:MI:SS')) - trunc(sysdate)) Dias "),
                          QStringLiteral(" from dual")});
        q.ParamByName(QStringLiteral("data"))->SetAsString(data);
        q.Open();
        const int dias = q.IsEmpty() ? 0 : q.Fields()[0]->AsInteger();
        const QString texto = avisoVencimentoCertificado(dias, aviso);
        lblInfoCertificado->setText(texto);
        // An empty text means that no notice is due and keeps the date navy; any notice turns it
        // red.
        lblInfoDataCertificado->setStyleSheet(texto.isEmpty() ? QStringLiteral("color: navy; font-weight: bold;")
                                                              : QStringLiteral("color: red; font-weight: bold;"));
    } catch (const std::exception& e) {
        ui::MessageDlg(QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o parâmetro \"caminho do certificado\"!")
                           + QStringLiteral("\n") + textoErro(e),
                       ui::mtError, {ui::mbOK});
    }
}

} // namespace talvo::edoc
