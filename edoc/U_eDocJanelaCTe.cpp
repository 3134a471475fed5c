// The CT-e tab of the manager-mode window: its list and selection, the entry, the mode
// combo of the CT-e tabs and the CT-e road's set-up over FluxoCTe; the tab's routines
// (U_eDocAbaCTe) see the window through JanelaGerenciador.

#include "edoc/U_eDoc.h"
#include "edoc/U_eDocAbaCTe.h"
#include "edoc/U_eDocGrades.h"
#include "edoc/U_eDocCTeTX2.h"
#include "edoc/U_eDocServicos.h"

#include "frame/U_DataModule_Library.h"
#include "platform/dataaware/CxGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Timer.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace talvo::edoc {

void TF_eDoc::montarAbaCTe()
{
    Q_Cte = new db::Query(this);
    Q_Cte->setObjectName(QStringLiteral("Q_Cte"));
    Q_Cte->SQL().setLines({
        QStringLiteral("SELECT /*9038*/ n.*,"),
        QStringLiteral("       CASE WHEN n.situacao IN ('P', 'D') AND ct.documento_manual = 0 THEN 1 ELSE 0 END sel,"),
        QStringLiteral("       substr(talvo_fis.pkg_cte.descricao_situacao(n.situacao), 1, 100) situacao_nota,"),
        QStringLiteral("       substr(talvo_fis.pkg_cte.descricao_forma_emissao(n.forma_emissao), 1, 100) modo,"),
        QStringLiteral("       decode(n.tipo_cte, 0, 'Normal', 1, 'Complemento de Valores', 2, 'Anulação de Valores', 3, 'Substitutivo') descricao_tipo_cte,"),
        QStringLiteral("       n.numero_protocolo || ' - ' || to_char(n.data_autorizacao, 'dd/mm/yyyy HH24:MI:SS') protocolo,"),
        QStringLiteral("       n.numero_protocolo_cancelamento || ' - ' || to_char(n.data_cancelamento, 'dd/mm/yyyy HH24:MI:SS') protocolo_cancelamento,"),
        QStringLiteral("       e.cpf_cnpj cnpj, e.nome, nvl(n.total, 0) valor_prest_servico_total, ct.documento_manual,"),
        QStringLiteral("       '' linha_digitavel, nvl(n.cte_importado_terceiro, 0) cte_importado_terceiro_sel,"),
        QStringLiteral("       s.numero_averbacao, decode(s.situacao_averbacao, 'A', 'Aut', 'P', 'Proc', 'C', 'Canc') situacao_averbacao"),
        QStringLiteral("  FROM talvo_fis.cte n, talvo_ven.entidade e, talvo_fis.categoria_cte ct,"),
        QStringLiteral("       (SELECT s1.id_cte, s1.numero_averbacao, s1.situacao_averbacao FROM talvo_fis.cte_seguro s1"),
        QStringLiteral("         WHERE s1.responsavel_seguro = 4"),
        QStringLiteral("           AND s1.id_cte_seguro = (SELECT min(s2.id_cte_seguro) FROM talvo_fis.cte_seguro s2"),
        QStringLiteral("                                    WHERE s2.id_cte = s1.id_cte AND s2.responsavel_seguro = 4)) s"),
        QStringLiteral(" WHERE n.id_cte IN (SELECT numero FROM talvo.clausula_in WHERE chave = 15)"),
        QStringLiteral("   AND n.fechado = 1"),
        QStringLiteral("   AND ct.id_categoria_cte = n.id_categoria_cte"),
        QStringLiteral("   AND e.id_entidade(+) = n.emitente_id_entidade"),
        QStringLiteral("   AND s.id_cte(+) = n.id_cte"),
        QStringLiteral(" ORDER BY n.numero_documento"),
    });
    // the mark lives in the cached rows only: nothing of it is applied to the server
    auto* upd = new db::UpdateSQL(Q_Cte);
    upd->setObjectName(QStringLiteral("UpdCTe"));
    Q_Cte->SetUpdateObject(upd);
    Q_Cte->SetCachedUpdates(true);
    DS_Cte = new dataaware::DataSource(this);
    DS_Cte->setObjectName(QStringLiteral("DS_Cte"));
    DS_Cte->SetDataSet(Q_Cte);

    Q_CTeSelecionado = new db::Query(this);
    Q_CTeSelecionado->setObjectName(QStringLiteral("Q_CTeSelecionado"));
    Q_CTeSelecionado->SQL().setLines({
        QStringLiteral("SELECT n.id_cte, n.serie, n.especie, n.numero_documento, n.situacao, n.chave_acesso,"),
        QStringLiteral("       substr(talvo_nfe.descricao_situacao(n.situacao, 'NF'), 1, 100) situacao_nota,"),
        QStringLiteral("       substr(talvo_nfe.descricao_forma_emissao(n.forma_emissao), 1, 100) modo,"),
        QStringLiteral("       n.destinatario_id_entidade, n.destinatario_razao_social, n.tomador_id_entidade, n.tomador_razao_social,"),
        QStringLiteral("       n.recebedor_id_entidade, n.recebedor_razao_social, n.expedidor_id_entidade, n.expedidor_razao_social,"),
        QStringLiteral("       n.remetente_id_entidade, n.remetente_razao_social, n.forma_emissao, n.tomador_papel,"),
        QStringLiteral("       n.emitente_razao_social, n.emitente_cidade || ' - ' || n.emitente_uf emitente_cidade,"),
        QStringLiteral("       decode(n.tomador_papel, 0, n.remetente_id_entidade, 1, n.expedidor_id_entidade, 2, n.recebedor_id_entidade,"),
        QStringLiteral("              3, n.destinatario_id_entidade, 4, n.tomador_id_entidade) id_entidade_email,"),
        QStringLiteral("       ns.id_nota_fiscal, n.emitente_id_entidade, cf.sequencial_carta_frete, ct.documento_manual,"),
        QStringLiteral("       CASE WHEN EXISTS (SELECT 1 FROM talvo_fis.cte_carta_frete_emissao cfe"),
        QStringLiteral("                          WHERE cfe.sequencial_carta_frete = cf.sequencial_carta_frete) THEN 1 ELSE 0 END impressa,"),
        QStringLiteral("       '' linha_digitavel, n.cte_importado_terceiro,"),
        QStringLiteral("       NVL(ct.documento_emitido_fora_sistema, 0) documento_emitido_fora_sistema"),
        QStringLiteral("  FROM talvo_fis.cte n, talvo_mat.nota_saida ns, talvo_fis.cte_carta_frete cf, talvo_fis.empresa em,"),
        QStringLiteral("       talvo_fis.categoria_cte ct"),
        QStringLiteral(" WHERE n.id_cte IN (SELECT numero FROM talvo.clausula_in WHERE chave = 1)"),
        QStringLiteral("   AND ns.sequencial_nota_saida(+) = n.sequencial_nota_saida"),
        QStringLiteral("   AND cf.id_cte(+) = n.id_cte"),
        QStringLiteral("   AND em.codigo_empresa = n.codigo_empresa"),
        QStringLiteral("   AND ct.id_categoria_cte = n.id_categoria_cte"),
    });

    cxGridDBTCTeAvulso = new dataaware::TcxGridDBTableView(TabSheetCTe);
    cxGridDBTCTeAvulso->setObjectName(QStringLiteral("cxGridDBTCTeAvulso"));
    cxGridDBTCTeAvulso->SetDataSource(DS_Cte);
    std::vector<dataaware::ColumnSpec> colunas = colunasComMarca({
        {"SERIE", QStringLiteral("Série")},
        {"NUMERO_DOCUMENTO", QStringLiteral("Documento")},
        {"DESCRICAO_TIPO_CTE", QStringLiteral("Tipo")},
        {"SITUACAO_NOTA", QStringLiteral("Situação")},
        {"MODO", QStringLiteral("Modo")},
        {"NOME", QStringLiteral("Emitente")},
        {"VALOR_PREST_SERVICO_TOTAL", QStringLiteral("Valor Prestação")},
        {"PROTOCOLO", QStringLiteral("Protocolo")},
        {"PROTOCOLO_CANCELAMENTO", QStringLiteral("Protocolo Cancelamento")},
        {"NUMERO_AVERBACAO", QStringLiteral("Averbação")},
        {"SITUACAO_AVERBACAO", QStringLiteral("Sit. Averbação")},
        {"CHAVE_ACESSO", QStringLiteral("Chave de Acesso")},
        {"ID_CTE", QStringLiteral("ID")},
    });
    cxGridDBTCTeAvulso->SetColumns(colunas);
    auto* v = new QVBoxLayout(TabSheetCTe);
    v->addWidget(cxGridDBTCTeAvulso, 1);
    montarAverbacaoCTe();
}

bool TF_eDoc::telaCTeAtiva() const
{
    const auto visivel = [this](QWidget* aba) { return PageControl1->isTabVisible(PageControl1->indexOf(aba)); };
    return visivel(TabSheetCTe) || (visivel(TabSheetViagem) && TabSheetViagem->isVisible());
}

TFormaEmissao TF_eDoc::formaEmissaoCTeAtual() const
{
    TFormaEmissao f = formaEmissaoCTe(comboModo->currentIndex());
    f.MotivoContingencia = motivoContingencia();
    return f;
}

void TF_eDoc::carregarModosCTe()
{
    const int atual = comboModo->currentIndex();
    const QSignalBlocker bloqueio(comboModo);
    comboModo->clear();
    comboModo->addItems({QStringLiteral("Normal"), QStringLiteral("FS-DA"), QStringLiteral("SVC-RS"), QStringLiteral("SVC-SP")});
    comboModo->setCurrentIndex(atual < 0 ? 0 : atual);
    desabilitaItemModo(comboModo, 1, true, vPermiteContigenciaFSDA);
}

void TF_eDoc::carregarModosNFSe()
{
    const QSignalBlocker bloqueio(comboModo);
    comboModo->clear();
    comboModo->addItem(QStringLiteral("Normal"));
    comboModo->setCurrentIndex(0);
}

bool TF_eDoc::abrirCTe()
{
    mostrarSomente(TabSheetCTe);
    for (QWidget* b : {static_cast<QWidget*>(btnExportaRomaneioExcel), static_cast<QWidget*>(BtnCertificados),
                       static_cast<QWidget*>(btnTermoCompromisso), static_cast<QWidget*>(btnComprovante)})
        b->hide();
    Panel4->show();
    btnDocumentos->show();
    LblDanfeDacte->setText(QStringLiteral("DACTE"));
    PageControl1->setCurrentWidget(TabSheetCTe);
    Q_Cte->Close();
    Q_Cte->SetDatabase(&frame::Data_Base());
    Q_Cte->Open();
    if (db::Field* sel = Q_Cte->FindField(QStringLiteral("SEL")))
        sel->OnChange = [this](db::Field&) { cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(); };
    if (Q_Cte->IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), ui::mtWarning, {ui::mbOK});
        return false;
    }
    for (const char* c : {"VALOR_PREST_SERVICO_TOTAL", "VALOR_PRESTACAO_SERVICO_TOTAL", "VALOR_TOTAL_CARGA"})
        if (db::Field* f = Q_Cte->FindField(QString::fromLatin1(c)))
            f->SetDisplayFormat(QStringLiteral("#,0.00"));
    configurarManager(Q_Cte->FieldByName(QStringLiteral("CNPJ"))->Value());
    VerificaVencimentoCertificado(QStringLiteral("cte"));
    carregarMotivosContingencia(Q_Parametros->IsEmpty()
                                    ? QString()
                                    : Q_Parametros->FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA"))->AsString());
    carregarModosCTe();
    carregarModoAtual = [](TF_eDoc& w) { w.carregarModoAtualAbas(); };
    auto grade = criarGradeCTe(cxGridDBTCTeAvulso, Q_Cte);
    gradeAtiva = [this, grade]() -> GradeSelecao* { return telaCTeAtiva() ? grade.get() : nullptr; };
    return true;
}

void TF_eDoc::gerenciarCTe()
{
    if (abrirCTe())
        ShowModal();
}

db::Query* TF_eDoc::selecionarCTe()
{
    return paginaCTe::selecionarCTe(*this);
}

std::vector<CTeSelecionado> TF_eDoc::ctesSelecionados(db::Query* selecao)
{
    return ctesDaSelecao(selecao);
}

FluxoCTe& TF_eDoc::fluxoCTe()
{
    if (!fluxoCTe_) {
        bancoCTe_ = std::make_unique<BancoCTeOracle>();
        fluxoCTe_ = std::make_unique<FluxoCTe>(manager, *bancoCTe_);
        fluxoCTe_->exibirLog = [this](const QString& t, const QColor& c) { exibirLog(t, c); };
        fluxoCTe_->avisar = [](const Aviso& a) { ui::MessageDlg(a.texto, ui::mtWarning, {ui::mbOK}); };
        fluxoCTe_->limparLog = [this] { RichProgresso->clear(); };
        fluxoCTe_->consultarStatusServico = [this] { consultarStatusServicoCTe(); };
        fluxoCTe_->remarcarSelecao = [this](const std::vector<CTeSelecionado>& s) { remarcarSelecaoCTe(s); };
        fluxoCTe_->averbarCTeEnviados = [this](const std::vector<CTeSelecionado>& s) { processaAverbacaoCTe(s, true); };
        fluxoCTe_->reabrirSelecao = [this] {
            Q_CTeSelecionado->Close();
            Q_CTeSelecionado->Open();
            return ctesSelecionados(Q_CTeSelecionado);
        };
        // the text and the checks read the window's connection, their lines go to its log
        fluxoCTe_->gerarTX2CTe = [this](double id) {
            TX2CTe tx2;
            tx2.exibirLog = [this](const QString& t, const QColor& c) { exibirLog(t, c); };
            TCTe te;
            te.id_cte = int(id);
            tx2.gerarTX2CTe(te);
            return te.CTe;
        };
        fluxoCTe_->validarTagsCTe = [this](const QString& numero, double id) {
            TX2CTe tx2;
            tx2.exibirLog = [this](const QString& t, const QColor& c) { exibirLog(t, c); };
            return tx2.validaDadosCTe(numero, int(id));
        };
        fluxoCTe_->numerosNaOrdemDaGrade = [this] {
            QStringList numeros;
            const bool viagem = PageControl1->currentWidget() == TabSheetViagem;
            dataaware::TcxGridDBTableView* grade = viagem && cxGridDBTViagem ? cxGridDBTViagem : cxGridDBTCTeAvulso;
            grade->FullExpand();
            db::DataSet* lista = grade->GetDataSource()->DataSet();
            const int n = lista->FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->Index();
            for (int registro : grade->RecordsInDisplayOrder())
                numeros << lista->rowValue(registro, n).toString();
            return numeros;
        };
    }
    fluxoCTe_->forma = formaEmissaoCTeAtual();
    fluxoCTe_->motivoContingencia = motivoContingencia();
    fluxoCTe_->aba = abaAtual() == AbaEdoc::Viagem ? AbaEdoc::Viagem : AbaEdoc::CTe;
    fluxoCTe_->versaoLayout = Q_Parametros->Active() && !Q_Parametros->IsEmpty() && Q_Parametros->FindField(QStringLiteral("VERSAO_CTE_MODAL"))
        ? Q_Parametros->FieldByName(QStringLiteral("VERSAO_CTE_MODAL"))->AsString()
        : QString();
    bancoCTe_->sequencialRomaneio = v_sequencial_romaneio_selecionado;
    return *fluxoCTe_;
}

void TF_eDoc::remarcarSelecaoCTe(const std::vector<CTeSelecionado>& selecao)
{
    paginaCTe::remarcarSelecaoCTe(*this, selecao);
}

void TF_eDoc::consultarStatusServicoCTe()
{
    paginaCTe::consultarStatusServicoCTe(*this);
}

void TF_eDoc::alterarModoCTe(const QString& texto)
{
    paginaCTe::alterarModoCTe(*this, texto);
}

QString TF_eDoc::retornaModoCTe()
{
    return paginaCTe::retornaModoCTe(*this);
}

void TF_eDoc::carregarModoAtualAbas()
{
    paginaCTe::carregarModoAtualAbas(*this);
}

// Ticking a CT-e enables the actions that fit the kind of the last selected document.
void TF_eDoc::marcarCTeNaGrade(dataaware::TcxGridDBTableView* grade)
{
    const BotoesCTeMarcado b = paginaCTe::marcarCTeNaGrade(*this, grade);
    if (b.todos) {
        habilitaBotoes(true, false);
    } else if (b.impressao) {
        btnImprime->setEnabled(true);
        btnPreview->setEnabled(true);
        for (QPushButton* x : {btnEnvia, btnResolve, btnCancela, btnEncerra, btnReenvia, btnExporta, btnInutiliza, btnDocumentos,
                               BtnCertificados})
            x->setEnabled(false);
        btnTermoCompromisso->hide();
    } else {
        habilitaBotoes(false, false);
    }
    if (b.cancela)
        btnCancela->setEnabled(true);
}

void TF_eDoc::cxGridDBTCTeAvulsoSelPropertiesEditValueChanged()
{
    marcarCTeNaGrade(cxGridDBTCTeAvulso);
}

void TF_eDoc::cxGridDBTViagemSelPropertiesEditValueChanged()
{
    marcarCTeNaGrade(cxGridDBTViagem);
}

} // namespace talvo::edoc
