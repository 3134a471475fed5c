// Cancela, Exporta XML and Reenvia Email of the manager-mode window: the facades that check
// the selection of the tab shown, ask, and hand each document to the routine of its kind.

#include "edoc/U_eDoc.h"

#include "edoc/U_eDocCancelamento.h"
#include "edoc/U_eDocPlugBoleto.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "framework/CodificaURL.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextEdit>

namespace talvo::edoc {

namespace {

const QString kCR = QStringLiteral("\r");

QString textoErro(const std::exception& e)
{
    if (auto* m = dynamic_cast<const ErroManager*>(&e))
        return m->texto();
    return QString::fromUtf8(e.what());
}

bool perguntar(const QString& texto)
{
    return ui::MessageDlg(texto, ui::mtConfirmation, {ui::mbYes, ui::mbNo}) == ui::mrYes;
}

// The buttons on again when a facade ends, however it ends.
struct BotoesAoFim {
    TF_eDoc& j;
    ~BotoesAoFim() { j.habilitaBotoes(true, false); }
};

QString valor(db::Query* q, const char* nome)
{
    db::Field* f = q->FindField(QString::fromLatin1(nome));
    return f && !f->IsNull() ? f->AsString() : QString();
}

} // namespace

void TF_eDoc::montarAcoes()
{
    connect(btnCancela, &QPushButton::clicked, this, [this] { ui::guarded(this, [this] { btnCancelaClick(btnCancela); }); });
    connect(btnExporta, &QPushButton::clicked, this, [this] { ui::guarded(this, [this] { btnExportaClick(btnExporta); }); });
    connect(btnReenvia, &QPushButton::clicked, this, [this] { ui::guarded(this, [this] { btnReenviaClick(btnReenvia); }); });
}

std::vector<DocumentoAcao> TF_eDoc::documentosAcao(db::Query* selecao)
{
    std::vector<DocumentoAcao> r;
    if (!selecao || !selecao->Active())
        return r;
    const bool cte = selecao->FindField(QStringLiteral("ID_CTE")) != nullptr;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        DocumentoAcao d;
        d.id = valor(selecao, cte ? "ID_CTE" : "ID_NOTA_FISCAL").toInt();
        d.numero_documento = valor(selecao, "NUMERO_DOCUMENTO");
        d.serie = valor(selecao, "SERIE");
        d.situacao = valor(selecao, "SITUACAO");
        d.chave_acesso = valor(selecao, "CHAVE_ACESSO");
        d.forma_emissao = valor(selecao, "FORMA_EMISSAO");
        d.tipo_documento = valor(selecao, "TIPO_DOCUMENTO").toInt();
        if (cte) {
            // the service taker by its role
            static const char* const papeis[] = {"REMETENTE", "EXPEDIDOR", "RECEBEDOR", "DESTINATARIO", "TOMADOR"};
            bool ok = false;
            const int papel = valor(selecao, "TOMADOR_PAPEL").toInt(&ok);
            if (ok && papel >= 0 && papel <= 4) {
                const QString p = QString::fromLatin1(papeis[papel]);
                d.id_entidade_dest = valor(selecao, (p + QStringLiteral("_ID_ENTIDADE")).toLatin1().constData()).toInt();
                d.nome_dest = valor(selecao, (p + QStringLiteral("_RAZAO_SOCIAL")).toLatin1().constData());
            }
        } else {
            d.nome_dest = valor(selecao, "NOME_DEST");
            d.id_entidade_dest = valor(selecao, "ID_ENTIDADE_DEST").toInt();
            d.id_recepcao_produto = valor(selecao, "ID_RECEPCAO_PRODUTO").toInt();
            d.sequencial_pedido_destino = valor(selecao, "SEQUENCIAL_PEDIDO_DESTINO").toInt();
        }
        r.push_back(d);
    }
    selecao->First();
    return r;
}

bool TF_eDoc::utilizaNFeVendas() const
{
    return !(Q_ParametrosVendas->Active() && !Q_ParametrosVendas->IsEmpty()
             && Q_ParametrosVendas->FindField(QStringLiteral("UTILIZA_NFE"))
             && Q_ParametrosVendas->FieldByName(QStringLiteral("UTILIZA_NFE"))->AsInteger() == 0);
}

void TF_eDoc::abrirParametrosEmpresa(double empresa)
{
    Q_Parametros->Close();
    Q_Parametros->SetDatabase(&frame::Data_Base());
    Q_Parametros->ParamByName(QStringLiteral("codigo_empresa"))->SetAsFloat(empresa);
    Q_Parametros->Open();
    reabrirParametrosVendas();
}

void TF_eDoc::reabrirParametrosVendas()
{
    const double empresa = Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                               ? Q_Parametros->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat()
                               : Q_Parametros->ParamByName(QStringLiteral("codigo_empresa"))->AsFloat();
    Q_ParametrosVendas->Close();
    Q_ParametrosVendas->SetDatabase(&frame::Data_Base());
    Q_ParametrosVendas->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(empresa);
    Q_ParametrosVendas->Open();
}

std::unique_ptr<AcoesEDoc> TF_eDoc::acoesEDoc()
{
    auto a = std::make_unique<AcoesEDoc>(manager, banco_, frame::Data_Base());
    auto p = [this](const char* c) {
        return Q_Parametros->Active() && !Q_Parametros->IsEmpty() && Q_Parametros->FindField(QString::fromLatin1(c))
                   ? Q_Parametros->FieldByName(QString::fromLatin1(c))->AsString()
                   : QString();
    };
    a->cnpj = cnpjManager(p("CNPJ"));
    a->grupo = p("EDOC_GRUPO");
    a->cidade = p("CIDADE");
    a->utilizaNFe = utilizaNFeVendas();
    a->aba = telaNFSeAtiva() ? AbaEdoc::NFSe : abaAtual();
    a->codigoModo = formaEmissaoAtual().codigo;
    a->apuracaoAbateFechada = V_ValidaSigSifApuracaoFechamentoAbate;
    a->existeGuiaRecolhimento = V_ExistGuiaRecolhimento;
    a->exibirLog = [this](const QString& t, const QColor& c) { exibirLog(t, c); };
    a->avisar = [](const QString& t) { ui::MessageDlg(t, ui::mtWarning, {ui::mbOK}); };
    a->informar = [](const QString& t) { ui::MessageDlg(t, ui::mtInformation, {ui::mbOK}); };
    a->erro = [](const QString& t) { ui::MessageDlg(t, ui::mtError, {ui::mbOK}); };
    a->habilitaBotoes = [this](bool h, bool e) { habilitaBotoes(h, e); };
    a->supplierPayCancelamento = [this](double id) { supplierPayCancelarFaturamento(id); };
    a->validaRetornoCancelamento = [this](const QString& retorno, const QString& chave, TRetornoManager& r, double id) {
        return fluxo().validaRetornoCancelamento(retorno, chave, r, id);
    };
    a->dataServidor = [] { return frame::DataServidor().toString(QStringLiteral("dd/MM/yyyy")); };
    a->cancelarNotaPapel = [this](const DocumentoAcao& n) {
        if (cancelarNotaPapel)
            cancelarNotaPapel(*this, n);
    };
    AcoesEDoc* acoes = a.get();
    a->dialogoCancelamento = [this, acoes](const QString& notaSaida) {
        bool confirmou = false;
        if (mostrarCancelamento) {
            confirmou = mostrarCancelamento(*this, notaSaida);
        } else {
            TF_eDoc* anterior = F_eDoc;
            F_eDoc = this;
            TF_eDocCancelamento dialogo(this);
            F_eDocCancelamento = &dialogo;
            dialogo.MemoJustificativaCancelamento->Lines().Clear();
            dialogo.validaReimpressao(notaSaida);
            dialogo.ShowModal();
            estadoCancelamento.vVariosDocumentosComLeitor = dialogo.vVariosDocumentosComLeitor;
            F_eDocCancelamento = nullptr;
            F_eDoc = anterior;
            confirmou = estadoCancelamento.cancelamento_nota;
        }
        acoes->justificativa = estadoCancelamento.justificativa;
        acoes->motivo = estadoCancelamento.motivo;
        acoes->reimprime = estadoCancelamento.reimprime;
        acoes->id_recepcao_produto = estadoCancelamento.id_recepcao_produto;
        acoes->sequencial_pedido_destino = estadoCancelamento.sequencial_pedido_destino;
        acoes->vVariosDocumentosComLeitor = estadoCancelamento.vVariosDocumentosComLeitor;
        acoes->confirmado = confirmou && estadoCancelamento.cancelamento_nota;
        return acoes->confirmado;
    };
    return a;
}

void TF_eDoc::btnCancelaClick(QObject*)
{
    ValidarDataFaturamentoRomaneio();
    if (FSemControle) {
        ui::MessageDlg(QStringLiteral("Atenção! \"Não poder ser efetuado o Cancelamento do Documento Fiscal\"! Processo sem Controle."),
                       ui::mtWarning, {ui::mbOK});
        return;
    }
    cancelarFacade();
}

void TF_eDoc::cancelarFacade()
{
    const BotoesAoFim fim{*this};
    auto limparEstado = [] {
        estadoCancelamento.justificativa.clear();
        estadoCancelamento.cancelamento_nota = false;
        estadoCancelamento.vVariosDocumentosComLeitor = false;
    };
    if (AbaMDFeAtiva()) {
        if (cancelarMDFePagina)
            cancelarMDFePagina(*this);
        return;
    }
    if (telaCTeAtiva()) {
        db::Query* selecao = selecionarCTe();
        const std::vector<CTeSelecionado> ctes = ctesSelecionados(selecao);
        CancelamentoCTe c(manager, fluxoCTe(), *bancoCTe_, frame::Data_Base());
        c.grupo = Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                      ? Q_Parametros->FieldByName(QStringLiteral("EDOC_GRUPO"))->AsString()
                      : QString();
        c.codigoModo = formaEmissaoCTeAtual().codigo;
        c.exibirLog = [this](const QString& t, const QColor& cor) { exibirLog(t, cor); };
        c.avisar = [](const QString& t) { ui::MessageDlg(t, ui::mtWarning, {ui::mbOK}); };
        c.erro = [](const QString& t) { ui::MessageDlg(t, ui::mtError, {ui::mbOK}); };
        c.consultarStatusServicoCTe = [this] { consultarStatusServicoCTe(); };
        c.verificaSelecaoCancelamentoCTe(ctes);
        if (!perguntar(QStringLiteral("Deseja realmente Cancelar esta(s) CTe(s)?")))
            return;
        RichProgresso->clear();
        limparEstado();
        habilitaBotoes(false, false);
        std::unique_ptr<AcoesEDoc> dialogo = acoesEDoc();
        c.dialogoCancelamento = [&c, &dialogo] {
            const bool ok = dialogo->dialogoCancelamento(QStringLiteral("0"));
            c.justificativa = dialogo->justificativa;
            c.confirmado = ok;
            return ok;
        };
        try {
            c.gerenciaCancelamentoCTe(ctes);
            processaAverbacaoCTe(ctes, true);
        } catch (const ui::SilentAbort&) {
            throw;
        } catch (const std::exception& e) {
            processaAverbacaoCTe(ctes, true);
            remarcarSelecaoCTe(ctes);
            exibirLog(QString(), kCorErro);
            exibirLog(textoErro(e), kCorErro);
        }
        return;
    }
    db::Query* selecao = selecionarNFe();
    std::unique_ptr<AcoesEDoc> a = acoesEDoc();
    const std::vector<DocumentoAcao> notas = documentosAcao(selecao);
    QString notaSaida;
    a->verificaSelecaoCancelamento(notas, notaSaida);
    if (!perguntar(QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?")))
        return;
    try {
        RichProgresso->clear();
        limparEstado();
        habilitaBotoes(false, false);
        // whether the notes go to the manager or to the paper cancellation is the setting
        // of the company the manager parameters are open for
        reabrirParametrosVendas();
        a->utilizaNFe = utilizaNFeVendas();
        // the notes as the dialog left them on the selection
        a->gerenciaCancelamento([this, selecao] { return documentosAcao(selecao); }, notaSaida);
        remarcarSelecao(selecao);
        if (utilizaSistemaMonitoramento)
            cancelarViagemMonitoramento();
        if (estadoCancelamento.cancelamento_nota && PageControl1->currentWidget() == TabSheetNFe) {
            preencherNFe();
            GroupCancelamento->show();
        }
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (const std::exception& e) {
        remarcarSelecao(selecao);
        exibirLog(QString(), kCorErro);
        exibirLog(textoErro(e), kCorErro);
    }
}

void TF_eDoc::btnExportaClick(QObject*)
{
    exportarXmlFacade();
}

void TF_eDoc::exportarXmlFacade()
{
    if (modoNotaDestinada()) {
        vTipo = QStringLiteral("Exportar");
        gerenciarNotaDestinada();
        return;
    }
    const BotoesAoFim fim{*this};
    if (AbaMDFeAtiva()) {
        if (exportarXMLMDFePagina)
            exportarXMLMDFePagina(*this);
        return;
    }
    const bool cte = telaCTeAtiva();
    std::unique_ptr<AcoesEDoc> a = acoesEDoc();
    {
        db::Query* selecao = cte ? selecionarCTe() : selecionarNFe();
        const std::vector<DocumentoAcao> docs = documentosAcao(selecao);
        if (cte)
            a->verificaSelecaoExportaXMLCTe(docs);
        else
            a->verificaSelecaoExportaXml(docs);
    }
    if (!perguntar(QStringLiteral("Deseja realmente Exportar o XML?")))
        return;
    try {
        habilitaBotoes(false, false);
        QString pasta;
        if (selecionarPasta) {
            pasta = selecionarPasta(*this);
        } else {
            ui::FolderDialog siSelecionaPasta(this);
            if (siSelecionaPasta.Execute())
                pasta = siSelecionaPasta.Directory();
        }
        if (pasta.isEmpty())
            return;
        RichProgresso->clear();
        db::Query* selecao = cte ? selecionarCTe() : selecionarNFe();
        for (const DocumentoAcao& d : documentosAcao(selecao)) {
            if (cte)
                a->exportarXmlCTe(d.chave_acesso, pasta);
            else
                a->exportarXmlNFe(d, pasta);
        }
        exibirLog(QString(), kCorSucesso);
        exibirLog(QStringLiteral("Xml gerado com Sucesso no caminho: ") + pasta, kCorSucesso);
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(QString(), kCorErro);
        exibirLog(textoErro(e), kCorErro);
    }
}

void TF_eDoc::btnReenviaClick(QObject*)
{
    reenviarEmailFacade();
}

void TF_eDoc::reenviarEmailFacade()
{
    const BotoesAoFim fim{*this};
    if (AbaMDFeAtiva()) {
        if (reenviarEmailMDFePagina)
            reenviarEmailMDFePagina(*this);
        return;
    }
    std::unique_ptr<AcoesEDoc> a = acoesEDoc();
    if (telaCTeAtiva()) {
        const std::vector<DocumentoAcao> ctes = documentosAcao(selecionarCTe());
        a->verificaSelecaoReenviarEmailCTe(ctes);
        if (!perguntar(QStringLiteral("Deseja reenviar o email da CTe?")))
            return;
        RichProgresso->clear();
        habilitaBotoes(false, false);
        for (const DocumentoAcao& c : ctes)
            a->reenviarEmailCTe(c.chave_acesso, c.nome_dest, c.numero_documento, c.id_entidade_dest);
        return;
    }
    if (telaNFSeAtiva()) {
        gerenciaReenvioemailsNFSe();
        return;
    }
    db::Query* selecao = selecionarNFe();
    const std::vector<DocumentoAcao> notas = documentosAcao(selecao);
    a->verificaSelecaoReenviarEmail(notas);
    if (!perguntar(QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?")))
        return;
    RichProgresso->clear();
    habilitaBotoes(false, false);
    a->gerenciaReenvioemails(notas);
    if (abaAtual() == AbaEdoc::Romaneio) {
        try {
            EnviarEmailTransportadora(selecao);
            enviarArquivosExpedicao(selecao);
        } catch (const std::exception& e) {
            exibirLog(textoErro(e), kCorErro);
        }
    }
    if (valor(Q_Parametros, "ENVIAR_EMAIL_BOLETO") == QLatin1String("1")
        && perguntar(QStringLiteral("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?"))) {
        RichProgresso->clear();
        habilitaBotoes(false, false);
        if (db::Query* boletos = selecionarNFe())
            boletos_->gerarEnviarBoletos(*boletos, 1);
    }
}

void TF_eDoc::gerenciarNotaDestinada()
{
    RichProgresso->clear();
    try {
        const QString chave = valor(Q_NotasDestinadas, "CHAVE_ACESSO_NFE");
        const QString especie = valor(Q_NotasDestinadas, "ESPECIE").toUpper();
        const QString numero = valor(Q_NotasDestinadas, "NOTA_ENTRADA");
        std::unique_ptr<AcoesEDoc> a = acoesEDoc();
        if (vTipo == QLatin1String("Exportar")) {
            const auto xml = a->xmlMDeExportado(chave);
            if (!xml) {
                exibirLog(QStringLiteral("Documento eletrônico ainda não disponibilizado pela Sefaz..."), kCorErro);
                return;
            }
            const QString filtro = QStringLiteral("Xml Files (.xml)|.xml");
            const QString nome = xml->arquivo + QStringLiteral(".xml");
            QString destino;
            if (salvarXMLDFe) {
                destino = salvarXMLDFe(*this, filtro, nome);
            } else {
                ui::FileDialog SalvarXMLDFe(ui::FileRequest::Save, this);
                SalvarXMLDFe.setFilter(filtro);
                SalvarXMLDFe.setFileName(nome);
                if (SalvarXMLDFe.Execute())
                    destino = SalvarXMLDFe.FileName();
            }
            if (!destino.isEmpty()) {
                QFile f(destino);
                if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(xml->xml) != xml->xml.size())
                    throw ErroManager(QStringLiteral("Não foi possível gravar o arquivo ") + destino);
            }
            exibirLog(QStringLiteral("Documento eletrônico salvo na pasta selecionada..."), kCorSucesso);
            return;
        }
        const bool nfe = especie == QLatin1String("NFE");
        if (!nfe && especie != QLatin1String("CTE"))
            return;
        exibirLog(QStringLiteral("Buscando documento eletrônico..."), kCorProgresso);
        exibirLog((nfe ? QStringLiteral("Realizando download da NF-e ") : QStringLiteral("Realizando download da CT-e ")) + numero
                      + QStringLiteral(" ..."),
                  kCorProgresso);
        // the key names the file and goes into the address: only a well-formed one
        if (!chaveAcessoValida(chave))
            throw ErroManager(QStringLiteral("Chave de acesso inválida: ") + chave);
        const QString servico = nfe ? QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=")
                                    : QStringLiteral("/ManagerAPIWeb/cte/imprime?ChaveNota=");
        if (vTipo == QLatin1String("Visualizar")) {
            const QString retorno = manager.get(servico + chave + (nfe ? QStringLiteral("&url=1&ModoImpressao=PDF")
                                                                       : QStringLiteral("&url=1")));
            if (retorno.toUpper().contains(QStringLiteral("EXCEPTION"))) {
                exibirLog(retorno, kCorErro);
                return;
            }
            const QString arquivo = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation)).filePath(chave + QStringLiteral(".pdf"));
            a->baixarArquivo(retorno, arquivo, true);
            exibirLog(QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ..."), kCorSucesso);
            const QString mesclado = frame::MesclaPDF({arquivo}, (nfe ? QStringLiteral("Danfe") : QStringLiteral("Dactes"))
                                                                     + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyhhmmss"))
                                                                     + QStringLiteral(".pdf"));
            if (abrirArquivoNotaDestinada)
                abrirArquivoNotaDestinada(mesclado);
            else
                frame::AbreArquivo(mesclado);
            return;
        }
        if (vTipo == QLatin1String("Imprimir")) {
            const QString retorno =
                nfe ? manager.get(servico + chave + QStringLiteral("&Impressora=")
                                  + framework::CodificaURL(ComboBoxImpressoras->currentText())
                                  + QStringLiteral("&ModoImpressao=Impressora&quantidade=1&Url=0"))
                    : manager.get(servico + chave + QStringLiteral("&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1"));
            if (retorno.toUpper().contains(QStringLiteral("EXCEPTION"))) {
                exibirLog(retorno, kCorErro);
                return;
            }
            ui::MessageDlg(QStringLiteral("Documento impresso na impressora padrão!"), ui::mtInformation, {ui::mbOK});
        }
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(textoErro(e), kCorErro);
    }
}

} // namespace talvo::edoc
