// The NFS-e tab of the manager-mode window.

#include "edoc/U_eDocNFSe.h"
#include "edoc/U_eDocGrades.h"

#include "edoc/U_eDoc.h"
#include "edoc/U_eDocSetaChaveNFSe.h"
#include "edoc/native/U_eDoc_Nativo_NFeRetorno.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/dataaware/DataSource.h"
#include "platform/dataaware/CxGrid.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Timer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace talvo::edoc {

QStringList sqlNFSe()
{
    return {
        QStringLiteral("SELECT /*9038*/ CASE WHEN nf.situacao IN ('P', 'D') THEN 1 ELSE 0 END sel,"),
        QStringLiteral("       NVL(m1.codigo, m2.codigo) modelo, nf.especie, nf.serie, nf.numero_documento,"),
        QStringLiteral("       SUBSTR(talvo_nfe.descricao_situacao(nf.situacao, 'NF'), 1, 100) situacao_nota,"),
        QStringLiteral("       SUBSTR(talvo_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) modo,"),
        QStringLiteral("       c.descricao categoria, nf.id_entidade_dest, e.codigo_entidade, e.nome nome_dest,"),
        QStringLiteral("       nf.data_emissao, nf.data_saida_entrada, nf.valor_total,"),
        QStringLiteral("       nf.usuario_criacao || ' ' || nf.data_criacao criacao, nf.id_nota_fiscal, nf.chave_acesso,"),
        QStringLiteral("       nf.situacao, nf.codigo_empresa, nf.tipo_documento, nf.forma_emissao, n.sequencial_nota_saida,"),
        QStringLiteral("       nf.usuario_criacao, t.sequencial_titulo_receber, '' linha_digitavel"),
        QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA n, TALVO_NFE.NOTA_FISCAL nf, TALVO_FIS.MODELO_DOCUMENTO_EFD m1,"),
        QStringLiteral("       TALVO_FIS.MODELO_DOCUMENTO_EFD m2, TALVO_VEN.CATEGORIA_PEDIDO c, TALVO_VEN.ENTIDADE e,"),
        QStringLiteral("       TALVO_FIN.TITULO_RECEBER t"),
        QStringLiteral(" WHERE n.id_nota_fiscal IN (SELECT numero FROM talvo.clausula_in WHERE chave = :id_nota_fiscal)"),
        QStringLiteral("   AND nf.id_nota_fiscal = n.id_nota_fiscal"),
        QStringLiteral("   AND m1.id_modelo_documento_efd(+) = nf.id_modelo_documento_efd"),
        QStringLiteral("   AND c.sequencial_categoria_pedido = n.sequencial_categoria_pedido"),
        QStringLiteral("   AND m2.id_modelo_documento_efd(+) = c.id_modelo_documento_efd"),
        QStringLiteral("   AND e.id_entidade = nf.id_entidade_dest"),
        QStringLiteral("   AND t.sequencial_nota_saida(+) = n.sequencial_nota_saida"),
        QStringLiteral(" ORDER BY nf.especie, nf.serie, n.sequencial_nota_saida"),
    };
}

nativo::CidadeLayoutNFSe cidadeBirigui()
{
    return {QStringLiteral("BIRIGUI"), QStringLiteral("BiriguiSP"), QStringLiteral("Birigui")};
}

namespace {

QString textoErro(const std::exception& e)
{
    if (auto* m = dynamic_cast<const ErroManager*>(&e))
        return m->texto();
    return QString::fromUtf8(e.what());
}

QString campo(db::Query* q, const char* nome)
{
    db::Field* f = q && q->Active() && !q->IsEmpty() ? q->FindField(QString::fromLatin1(nome)) : nullptr;
    return f && !f->IsNull() ? f->AsString() : QString();
}

// The native road's NFS-e steps over this window's widgets.
struct NFSeDaJanela {
    NFSeDaJanela(TF_eDoc& janela, db::Query* selecao)
        : j(janela)
        , retorno(&frame::Data_Base())
        , nfse(janela.manager, retorno, &frame::Data_Base())
    {
        nfse.cnpj = cnpjManager(campo(j.Q_Parametros, "CNPJ"));
        nfse.cidade = campo(j.Q_Parametros, "CIDADE");
        nfse.codigoEmpresa = j.Q_Parametros->Active() && !j.Q_Parametros->IsEmpty()
                                 ? j.Q_Parametros->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value()
                                 : QVariant();
        nfse.especial = cidadeBirigui();
        // the printer line only when the user prints through the manager on a chosen printer
        if (j.CheckUtilizaImpressaoEdoc->isChecked() && j.ComboBoxImpressoras->currentIndex() > 0)
            nfse.impressora = j.ComboBoxImpressoras->currentText();
        retorno.exibirLog = [this](const QString& t, const QColor& c) { j.exibirLog(t, c); };
        nfse.exibirLog = [this](const QString& t, const QColor& c) { j.exibirLog(t, c); };
        nfse.limparLog = [this] { j.RichProgresso->clear(); };
        nfse.validarSelecaoNFe = [this](const std::vector<nativo::NotaNFSe>& notas, const QString& op) {
            std::vector<NotaSelecionada> s;
            for (const nativo::NotaNFSe& n : notas) {
                NotaSelecionada x;
                x.id_nota_fiscal = n.id_nota_fiscal;
                x.numero_documento = n.numero_documento;
                x.serie = n.serie;
                x.situacao = n.situacao;
                s.push_back(x);
            }
            FluxoNFe fluxo(j.manager, banco, fonte);
            fluxo.avisar = [](const Aviso& a) { ui::MessageDlg(a.texto, ui::mtWarning, {ui::mbOK}); };
            fluxo.exibirLog = [this](const QString& t, const QColor& c) { j.exibirLog(t, c); };
            fluxo.aba = AbaEdoc::NFSe;
            return fluxo.validarOperacaoNFe(s, op);
        };
        nfse.atualizarNumeracaoNFe = [this](const NotaSelecionada& n) { j.copiarNumeracaoNota(n); };
        nfse.informarChave = [this](const QString& numero) {
            TF_eDocSetaChaveNFSe dialogo(&j);
            dialogo.edNFSe->setText(numero);
            dialogo.ShowModal();
        };
        nfse.atualizarSelecao = [this, selecao] { j.remarcarSelecao(selecao); };
        nfse.gerenciarBoletosFaturamento = [this, selecao] { j.gerenciarBoletosAposEnvio(selecao); };
        nfse.habilitaBotoes = [this](bool h, bool e) { j.habilitaBotoes(h, e); };
        nfse.confirmar = [](const QString& t) {
            return ui::MessageDlg(t, ui::mtConfirmation, {ui::mbYes, ui::mbNo}) == ui::mrYes;
        };
        nfse.avisar = [](const QString& t) { ui::MessageDlg(t, ui::mtWarning, {ui::mbOK}); };
    }
    TF_eDoc& j;
    BancoNFeOracle banco;
    FonteTX2NFeBanco fonte;
    nativo::RetornoNFeNativo retorno;
    nativo::NFSeNativo nfse;
};

} // namespace

void TF_eDoc::montarAbaNFSe()
{
    Q_NFSe = new db::Query(this);
    Q_NFSe->setObjectName(QStringLiteral("Q_NFSe"));
    Q_NFSe->SQL().setLines(sqlNFSe());
    // the mark lives in the cached rows only
    auto* upd = new db::UpdateSQL(Q_NFSe);
    upd->setObjectName(QStringLiteral("UpdateSQLNFSe"));
    Q_NFSe->SetUpdateObject(upd);
    Q_NFSe->SetCachedUpdates(true);
    DS_NFSe = new dataaware::DataSource(this);
    DS_NFSe->setObjectName(QStringLiteral("DS_NFSe"));
    DS_NFSe->SetDataSet(Q_NFSe);
    cxGridNFSeDBTb = new dataaware::TcxGridDBTableView(TabSheetNFSe);
    cxGridNFSeDBTb->setObjectName(QStringLiteral("cxGridNFSeDBTb"));
    cxGridNFSeDBTb->SetDataSource(DS_NFSe);
    std::vector<dataaware::ColumnSpec> colunas = colunasComMarca({
        {"MODELO", QStringLiteral("Modelo")},
        {"ESPECIE", QStringLiteral("Espécie")},
        {"SERIE", QStringLiteral("Série")},
        {"NUMERO_DOCUMENTO", QStringLiteral("Documento")},
        {"SITUACAO_NOTA", QStringLiteral("Situação")},
        {"MODO", QStringLiteral("Modo")},
        {"CATEGORIA", QStringLiteral("Categoria")},
        {"CODIGO_ENTIDADE", QStringLiteral("Código")},
        {"NOME_DEST", QStringLiteral("Tomador")},
        {"DATA_EMISSAO", QStringLiteral("Emissão")},
        {"VALOR_TOTAL", QStringLiteral("Valor Total")},
        {"CRIACAO", QStringLiteral("Criação")},
        {"ID_NOTA_FISCAL", QStringLiteral("ID")},
    });
    cxGridNFSeDBTb->SetColumns(colunas);
    auto* v = new QVBoxLayout(TabSheetNFSe);
    v->addWidget(cxGridNFSeDBTb, 1);
}

bool TF_eDoc::telaNFSeAtiva() const
{
    return PageControl1->isTabVisible(PageControl1->indexOf(TabSheetNFSe)) && PageControl1->currentWidget() == TabSheetNFSe;
}

bool TF_eDoc::abrirNFSe(qint32 chave)
{
    mostrarSomente(TabSheetNFSe);
    btnExportaRomaneioExcel->hide();
    btnComprovante->hide();
    Q_NFSe->Close();
    Q_NFSe->SetDatabase(&frame::Data_Base());
    Q_NFSe->ParamByName(QStringLiteral("id_nota_fiscal"))->SetAsInteger(chave);
    Q_NFSe->Open();
    Panel4->show();
    if (Q_NFSe->IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), ui::mtWarning, {ui::mbOK});
        return false;
    }
    if (db::Field* f = Q_NFSe->FindField(QStringLiteral("VALOR_TOTAL")))
        f->SetDisplayFormat(QStringLiteral("#,0.00"));
    configurarManager(QVariant());
    VerificaVencimentoCertificado(QStringLiteral("nfse"));
    carregarMotivosContingencia(Q_Parametros->IsEmpty()
                                    ? QString()
                                    : Q_Parametros->FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA"))->AsString());
    db::Query p;
    p.SetDatabase(&frame::Data_Base());
    p.SQL().setLines({QStringLiteral("SELECT P.UTILIZA_NFE FROM TALVO_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    p.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(Q_NFSe->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    p.Open();
    const bool utiliza = !p.IsEmpty() && p.Fields()[0]->AsInteger() == 1;
    Panel1->setVisible(utiliza);
    Pnl_Impressao->setVisible(!utiliza);
    if (!utiliza)
        resize(width(), 607 - Panel1->height());
    else
        resize(width(), 600);
    carregarModosNFSe();
    gradeAtiva = [this]() -> GradeSelecao* { return nullptr; };
    return true;
}

void TF_eDoc::gerenciarNFSe(qint32 chave)
{
    if (!abrirNFSe(chave))
        return;
    ShowModal();
    if (Q_NFSe->Active())
        Q_NFSe->Edit();
    carregarModosNFSe();
}

db::Query* TF_eDoc::selecionarNFSe()
{
    frame::LimpaClausulaIn(1);
    frame::LimpaClausulaIn(10);
    if (Q_NFSe->Active()) {
        const int sel = Q_NFSe->FieldByName(QStringLiteral("SEL"))->Index();
        const int id = Q_NFSe->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->Index();
        const int titulo = Q_NFSe->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->Index();
        for (int registro : cxGridNFSeDBTb->RecordsInDisplayOrder()) {
            if (Q_NFSe->rowValue(registro, sel).toString() != QLatin1String("1"))
                continue;
            frame::InsereClausulaIn(1, Q_NFSe->rowValue(registro, id).toDouble());
            const QVariant t = Q_NFSe->rowValue(registro, titulo);
            if (!t.isNull())
                frame::InsereClausulaIn(10, t.toDouble());
        }
    }
    Q_NFeSelecionada->Close();
    Q_NFeSelecionada->SetDatabase(&frame::Data_Base());
    Q_NFeSelecionada->Open();
    return Q_NFeSelecionada;
}

void TF_eDoc::consultarStatusServicoNFSe()
{
    // the city services have no status call: the panel says production and nothing is asked
    if (!btnAtualizaStatus->isEnabled())
        return;
    btnAtualizaStatus->setEnabled(false);
    verificarCertificadoVencido(QString());
    lblAmbiente->setText(QStringLiteral("Produção"));
    comboModo->setCurrentIndex(0);
    comboModo->setEnabled(false);
    GroupBoxMotivoContingencia->hide();
    lblSefaz->setText(QStringLiteral("-"));
    lblScan->setText(QStringLiteral("-"));
    TimerAtualizaStatus->SetEnabled(false);
    // the certificate panel's reset turns the buttons back on: Atualiza stays off
    btnAtualizaStatus->setEnabled(false);
}

void TF_eDoc::transmitirNFSe()
{
    habilitaBotoes(false, false);
    db::Query* selecao = selecionarNFe();
    NFSeDaJanela f(*this, selecao);
    std::vector<nativo::NotaNFSe> notas = nativo::notasNFSeDaSelecao(selecao);
    try {
        if (f.nfse.validarSelecaoNFe(notas, QStringLiteral("E"))) {
            if (!notas.empty())
                consultarStatusServicoNFSe();
            RichProgresso->clear();
            f.nfse.transmitirNFSe(notas);
            exibirLog(QString(), kCorProgresso);
            gerenciarBoletosAposEnvio(selecao);
            remarcarSelecao(selecao);
        }
    } catch (const ui::SilentAbort&) {
        habilitaBotoes(true, false);
        throw;
    } catch (const std::exception& e) {
        exibirLog(textoErro(e), kCorErro);
    }
    habilitaBotoes(true, false);
}

void TF_eDoc::resolverNFSeSelecionadas()
{
    habilitaBotoes(false, false);
    db::Query* selecao = selecionarNFe();
    NFSeDaJanela f(*this, selecao);
    const std::vector<nativo::NotaNFSe> notas = nativo::notasNFSeDaSelecao(selecao);
    try {
        if (f.nfse.validarSelecaoNFe(notas, QStringLiteral("R"))) {
            if (!notas.empty())
                consultarStatusServicoNFSe();
            RichProgresso->clear();
            f.nfse.resolverNFSe(notas);
            exibirLog(QString(), kCorProgresso);
            remarcarSelecao(selecao);
        }
    } catch (const ui::SilentAbort&) {
        habilitaBotoes(true, false);
        throw;
    } catch (const std::exception& e) {
        exibirLog(textoErro(e), kCorErro);
    }
    habilitaBotoes(true, false);
}

void TF_eDoc::gerenciaReenvioemailsNFSe()
{
    db::Query* selecao = selecionarNFe();
    NFSeDaJanela f(*this, selecao);
    f.nfse.gerenciaReenvioemailsNFSe(nativo::notasNFSeDaSelecao(selecao));
}

void TF_eDoc::enviarEmailNFSe(double idNotaFiscal, const QString& nomeDest, const QString& numero, double idEntidadeDest)
{
    NFSeDaJanela f(*this, nullptr);
    f.nfse.enviarEmailNFSe(int(idNotaFiscal), nomeDest, numero, int(idEntidadeDest));
}

} // namespace talvo::edoc
