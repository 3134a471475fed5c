// The pages of the title editor: the header's look-ups and checks, the current
// account, the amounts and currency, the manual approval, and the instructions,
// observations and comments pages, with the hooks the shell calls.

#include "finance/receivables/titles/RegrasPaginas.h"
#include "finance/receivables/titles/RelatorioTituloReceber.h"
#include "finance/receivables/titles/U_Acompanhamento_Titulo_Receber.h"
#include "finance/receivables/titles/U_GerarParcelasContasReceber.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Observacao_Instrucao.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "framework/C_EntryGrid2.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvo::finance {

namespace {

const QColor clWindow(Qt::white);
const QColor clBtnFace(240, 240, 240);
const QColor clMenu(240, 240, 240);

void pinta(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
}

// An edit and its search button, enabled together; the edit white or grey.
void habilita(dataaware::TDBEdit* e, QWidget* botao, bool on, const QColor& desligado = clBtnFace)
{
    e->setEnabled(on);
    e->SetReadOnly(!on);
    pinta(e, on ? clWindow : desligado);
    if (botao)
        botao->setEnabled(on);
}

db::Query* consulta(QObject* dono, const char* nome, const QStringList& sql)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(sql);
    return q;
}

// A one-row look-up: the first column, null without a row.
QVariant le(const QStringList& sql, const QList<std::pair<QString, QVariant>>& params)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines(sql);
    for (const auto& [nome, valor] : params)
        q.ParamByName(nome)->SetValue(valor);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields()[0]->Value();
}

QString texto(const char* s)
{
    return QString::fromUtf8(s);
}

// The shell's hooks, answered by the editor's own page handlers.
class PaginasTituloReceber : public PaginasTitulo {
public:
    void verifica_conta_contabil(TF_Titulo_Receber_Novo_Detalhe& e, double codigo) override
    {
        e.verifica_conta_contabil(codigo);
    }
    void DBEdit3Exit(TF_Titulo_Receber_Novo_Detalhe& e) override { e.DBEdit3Exit(&e); }
    void DBEdit30Exit(TF_Titulo_Receber_Novo_Detalhe& e) override { e.DBEdit30Exit(&e); }
    void DBEdit11Exit(TF_Titulo_Receber_Novo_Detalhe& e) override { e.DBEdit11Exit(&e); }
    void DBEdit27Enter(TF_Titulo_Receber_Novo_Detalhe& e) override { e.DBEdit27Enter(&e); }
    void DBEdit27Exit(TF_Titulo_Receber_Novo_Detalhe& e) override { e.DBEdit27Exit(&e); }
    void ValidaContaCorrente(TF_Titulo_Receber_Novo_Detalhe& e) override { e.ValidaContaCorrente(); }
    void RegraDataDesconto(TF_Titulo_Receber_Novo_Detalhe& e) override { e.AjustaDataDesconto(); }
    void ResumoMoedas(TF_Titulo_Receber_Novo_Detalhe& e) override { e.MontaResumo(); }
    void MostraCifras(TF_Titulo_Receber_Novo_Detalhe& e) override { e.MostraSimboloNacional(); }
    void MostraAprovacao(TF_Titulo_Receber_Novo_Detalhe& e) override { e.ExibeAprovacao(); }
    void TravaDesconto(TF_Titulo_Receber_Novo_Detalhe& e) override
    {
        e.HabilitaDesconto(!e.PossuiInstrucaoCampo(QStringLiteral("T")));
    }
    void TravaEmpresaLocal(TF_Titulo_Receber_Novo_Detalhe& e) override
    {
        e.HabilitaEmpresaLocal(!e.PossuiInstrucaoCampo(QStringLiteral("L")));
    }
    void PaginaAtiva(TF_Titulo_Receber_Novo_Detalhe& e, int pagina) override
    {
        e.ZeraCotacaoLiquidado();
        if (e.PageControl1->widget(pagina) == e.TabSheet6)
            e.AbreComentarios();
        else if (e.PageControl1->widget(pagina) == e.TabBoleto)
            e.HabilitaBotoesBoleto();
        else if (e.PageControl1->widget(pagina) == e.TabSheet4)
            e.AbreBordero();
        else if (e.PageControl1->widget(pagina) == e.TabConversao)
            e.AbreConversao();
        else if (e.PageControl1->widget(pagina) == e.TabSerasa)
            e.AbreSerasa();
        else if (e.PageControl1->widget(pagina) == e.TabSheet8)
            e.MostraComissaoTransferida();
    }
    void RestringeBotoesBoleto(TF_Titulo_Receber_Novo_Detalhe& e) override { e.RestringeBotoesBoleto(); }
    void RecolheComissaoConvertida(TF_Titulo_Receber_Novo_Detalhe& e) override { e.Pnl_ComissaoConversao->setVisible(false); }
    void CriaAcompanhamento(TF_Titulo_Receber_Novo_Detalhe& e) override
    {
        delete e.F_Acompanhamento_Titulo_Receber;
        e.F_Acompanhamento_Titulo_Receber = new TF_Acompanhamento_Titulo_Receber(&e, e.Ds_Comentario);
        e.AbreInstrucoes();
    }
    double GerarParcelas(TF_Titulo_Receber_Novo_Detalhe& e, const QDate& vencimento, double valor) override
    {
        TF_GerarParcelasContasReceber parcelas(&e);
        parcelas.PreparaNormal(vencimento, valor);
        parcelas.ShowModal();
        return parcelas.v_new_sequencial;
    }
};

} // namespace

std::unique_ptr<PaginasTitulo> NovasPaginasTitulo()
{
    return std::make_unique<PaginasTituloReceber>();
}

// ---- construction ----

void TF_Titulo_Receber_Novo_Detalhe::criaPaginas()
{
    Q_ContaContabil = consulta(
        this, "Q_ContaContabil",
        {QStringLiteral("SELECT E.CODIGO_EMPENHO, CC.CODIGO_CONTA_CONTABIL, NVL(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,"),
         QStringLiteral("       (SELECT COUNT(*) FROM TALVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO O WHERE O.CONTA = CC.CONTA) "
                        "POSSUI_OBJETO_CUSTO,"),
         QStringLiteral("       (SELECT MIN(O.CODIGO_OBJETO_CUSTO) FROM TALVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO O"),
         QStringLiteral("         WHERE O.CONTA = CC.CONTA HAVING COUNT(*) = 1) CODIGO_OBJETO_CUSTO,"),
         QStringLiteral("       (SELECT OC.DESCRICAO FROM TALVO_GER.OBJETO_CUSTO OC"),
         QStringLiteral("         WHERE OC.CODIGO_OBJETO_CUSTO = (SELECT MIN(O.CODIGO_OBJETO_CUSTO)"),
         QStringLiteral("                 FROM TALVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO O WHERE O.CONTA = CC.CONTA"),
         QStringLiteral("               HAVING COUNT(*) = 1)) DESCRICAO"),
         QStringLiteral("  FROM TALVO_GER.EMPENHO E, TALVO_FIS.CONTA_CONTABIL CC"),
         QStringLiteral(" WHERE CC.CONTA = E.CODIGO_EMPENHO"),
         QStringLiteral("   AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO"),
         QStringLiteral("   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
         QStringLiteral("        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM TALVO_FIS.FILIAL F"),
         QStringLiteral("                                  WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))")});
    // The title's receipt currencies other than the national one, in the order received.
    const QString moedasRecebidas = QStringLiteral(
        "SELECT X.MOEDA, ROW_NUMBER() OVER (ORDER BY X.PRIMEIRO) ORDEM FROM (SELECT R.MOEDA_RECEBIMENTO MOEDA, "
        "MIN(R.SEQUENCIAL_RECEBIMENTO_TITULO) PRIMEIRO FROM TALVO_FIN.RECEBIMENTO_TITULO R "
        "WHERE R.SEQUENCIAL_TITULO_RECEBER = :CHAVE AND NVL(R.CANCELADO, 0) = 0 "
        "AND R.MOEDA_RECEBIMENTO <> (SELECT MOEDA_NACIONAL FROM TALVO.CONFIG_TALVO) GROUP BY R.MOEDA_RECEBIMENTO) X");
    Q_ConfigTalvo = consulta(
        this, "Q_ConfigTalvo",
        {QStringLiteral("SELECT /*PRG #4050*/ C.CONTA_MOEDA_INTERNACIONAL,"),
         QStringLiteral("       (SELECT MAX(DECODE(M.ORDEM, 1, M.MOEDA)) FROM (%1) M) MOEDA_INTERNACIONAL1,").arg(moedasRecebidas),
         QStringLiteral("       (SELECT MAX(DECODE(M.ORDEM, 2, M.MOEDA)) FROM (%1) M) MOEDA_INTERNACIONAL2").arg(moedasRecebidas),
         QStringLiteral("  FROM TALVO.CONFIG_TALVO C")});
    // One row whatever was received: the four sources summed, the foreign columns
    // by the configured currencies or by the title's own receipt currencies.
    Q_Resumo = consulta(
        this, "Q_Resumo",
        {QStringLiteral("SELECT /*PRG #4050*/ NVL(SUM(X.N), 0) VALOR_LIQUIDO_N,"),
         QStringLiteral("       CASE WHEN MAX(C.CONTA_MOEDA_INTERNACIONAL) = 0 AND NVL(SUM(X.E1), 0) <> 0 THEN SUM(X.E1)"),
         QStringLiteral("            ELSE NVL(SUM(X.I1), 0) END VALOR_LIQUIDO_E1,"),
         QStringLiteral("       CASE WHEN MAX(C.CONTA_MOEDA_INTERNACIONAL) = 0 AND NVL(SUM(X.E2), 0) <> 0 THEN SUM(X.E2)"),
         QStringLiteral("            ELSE NVL(SUM(X.I2), 0) END VALOR_LIQUIDO_E2,"),
         QStringLiteral("       NVL(SUM(X.DOLAR), 0) VALOR_LIQUIDO_DOLAR"),
         QStringLiteral("  FROM TALVO.CONFIG_TALVO C, ("),
         QStringLiteral("        SELECT DECODE(NVL(R.MOEDA_RECEBIMENTO, C.MOEDA_NACIONAL), C.MOEDA_ESTRANGEIRA1, 0, C.MOEDA_ESTRANGEIRA2, 0,"),
         QStringLiteral("                      :MOEDA_INTERNACIONAL1, 0, :MOEDA_INTERNACIONAL2, 0, R.VALOR) N,"),
         QStringLiteral("               DECODE(NVL(R.MOEDA_RECEBIMENTO, C.MOEDA_NACIONAL), C.MOEDA_ESTRANGEIRA1, R.VALOR, 0) E1,"),
         QStringLiteral("               DECODE(NVL(R.MOEDA_RECEBIMENTO, C.MOEDA_NACIONAL), C.MOEDA_ESTRANGEIRA2, R.VALOR, 0) E2,"),
         QStringLiteral("               DECODE(NVL(R.MOEDA_RECEBIMENTO, C.MOEDA_NACIONAL), :MOEDA_INTERNACIONAL1, R.VALOR, 0) I1,"),
         QStringLiteral("               DECODE(NVL(R.MOEDA_RECEBIMENTO, C.MOEDA_NACIONAL), :MOEDA_INTERNACIONAL2, R.VALOR, 0) I2, 0 DOLAR"),
         QStringLiteral("          FROM TALVO_FIN.RECEBIMENTO_TITULO R, TALVO.CONFIG_TALVO C"),
         QStringLiteral("         WHERE R.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL AND NVL(R.CANCELADO, 0) = 0"),
         QStringLiteral("        UNION ALL"),
         QStringLiteral("        SELECT DECODE(NVL(R.MOEDA_RECEBIMENTO, C.MOEDA_NACIONAL), C.MOEDA_ESTRANGEIRA1, 0, C.MOEDA_ESTRANGEIRA2, 0, R.VALOR_LIQUIDO),"),
         QStringLiteral("               DECODE(NVL(R.MOEDA_RECEBIMENTO, C.MOEDA_NACIONAL), C.MOEDA_ESTRANGEIRA1, R.VALOR_LIQUIDO, 0),"),
         QStringLiteral("               DECODE(NVL(R.MOEDA_RECEBIMENTO, C.MOEDA_NACIONAL), C.MOEDA_ESTRANGEIRA2, R.VALOR_LIQUIDO, 0), 0, 0, 0"),
         QStringLiteral("          FROM TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE R, TALVO.CONFIG_TALVO C"),
         QStringLiteral("         WHERE R.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL"),
         QStringLiteral("        UNION ALL"),
         QStringLiteral("        SELECT CASE WHEN T.CODIGO_INDICE <> C.MOEDA_NACIONAL THEN ROUND(M.VALOR * M.TAXA_CONVERSAO, 2)"),
         QStringLiteral("                    ELSE ROUND(M.VALOR * NVL(TALVO_FIN.VALOR_INDICE(T.CODIGO_INDICE, F.DATA), 1), 2) END,"),
         QStringLiteral("               0, 0, 0, 0, M.VALOR"),
         QStringLiteral("          FROM TALVO_FIN.RECEBIMENTO_FATURA F, TALVO_FIN.MOVIMENTO_CONTRATO_CAMBIO M,"),
         QStringLiteral("               TALVO_FIN.TITULO_RECEBER T, TALVO.CONFIG_TALVO C"),
         QStringLiteral("         WHERE F.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL"),
         QStringLiteral("           AND T.SEQUENCIAL_TITULO_RECEBER = F.SEQUENCIAL_TITULO_RECEBER"),
         QStringLiteral("           AND M.ID_MOVIMENTO_CONTRATO_CAMBIO = F.ID_MOVIMENTO_CONTRATO_CAMBIO"),
         QStringLiteral("        UNION ALL"),
         QStringLiteral("        SELECT F.VALOR_RECEBIDO, 0, 0, 0, 0, ROUND(F.VALOR_RECEBIDO / NULLIF(F.VALOR_CAMBIO, 0), 2)"),
         QStringLiteral("          FROM TALVO_FIN.RECEBIMENTO_FATURA F"),
         QStringLiteral("         WHERE F.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL"),
         QStringLiteral("           AND F.ID_MOVIMENTO_CONTRATO_CAMBIO IS NULL) X")});
    Q_Cotacao = consulta(
        this, "Q_Cotacao",
        {QStringLiteral("SELECT X.*, ROUND(X.VALOR_ABERTO_CONVERSAO * X.COTACAO_HOJE, 2) VALOR_LIQUIDADO,"),
         QStringLiteral("       ROUND(:VALOR_LIQUIDO_E1 * X.COTACAO_HOJE, 2) VALOR_LIQE1_CONVERSAO,"),
         QStringLiteral("       ROUND(:VALOR_LIQUIDO_E2 * X.COTACAO_HOJE, 2) VALOR_LIQE2_CONVERSAO"),
         QStringLiteral("  FROM (SELECT NVL(SUM(M.VALOR), 0) VALOR_LIQUIDADO_CONVERSAO,"),
         QStringLiteral("               :VALOR_TOTAL - NVL(SUM(M.VALOR), 0) VALOR_ABERTO_CONVERSAO,"),
         QStringLiteral("               CASE WHEN :ORIGEM = 'F' AND :VALOR IS NOT NULL THEN :VALOR"),
         QStringLiteral("                    ELSE TALVO_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE) END VALOR_CAMBIO,"),
         QStringLiteral("               DECODE(NVL(TALVO_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE), 0), 0,"),
         QStringLiteral("                      TALVO_FIN.VALOR_INDICE(:CODIGO_INDICE, TRUNC(SYSDATE - 1)),"),
         QStringLiteral("                      TALVO_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE)) COTACAO_HOJE"),
         QStringLiteral("          FROM TALVO_FIN.CONTRATO_CAMBIO CC, TALVO_FIN.MOVIMENTO_CONTRATO_CAMBIO M,"),
         QStringLiteral("               TALVO_FIN.RECEBIMENTO_FATURA F"),
         QStringLiteral("         WHERE F.SEQUENCIAL_TITULO_RECEBER(+) = :SEQUENCIAL_TITULO_RECEBER"),
         QStringLiteral("           AND M.ID_MOVIMENTO_CONTRATO_CAMBIO = F.ID_MOVIMENTO_CONTRATO_CAMBIO"),
         QStringLiteral("           AND CC.ID_CONTRATO_CAMBIO(+) = M.ID_CONTRATO_CAMBIO) X")});

    // The receipt summary under the "Documento" page.
    auto* resumo = new QWidget(TabSheet1);
    auto* rl = new QHBoxLayout(resumo);
    rl->setContentsMargins(0, 0, 0, 0);
    auto painel = [&](const char* nome, const QString& titulo, QLabel** rotulo) {
        auto* p = new dataaware::TPanel(QString::fromLatin1(nome), resumo);
        auto* g = new QGridLayout(p);
        g->setContentsMargins(4, 2, 4, 2);
        auto* l = new QLabel(titulo, p);
        if (rotulo)
            *rotulo = l;
        g->addWidget(l, 0, 0, 1, 2);
        rl->addWidget(p);
        return p;
    };
    auto* dsResumo = new dataaware::DataSource(this);
    dsResumo->SetDataSet(Q_Resumo);
    auto linha = [&](dataaware::TPanel* p, int n, const QString& rotulo, const char* campo, QLabel** criado = nullptr) {
        auto* g = static_cast<QGridLayout*>(p->layout());
        auto* l = new QLabel(rotulo, p);
        if (criado)
            *criado = l;
        auto* v = new dataaware::TDBText(QString(), p);
        const QString nome = QString::fromLatin1(campo);
        v->setObjectName(QStringLiteral("DBText_") + nome);
        v->SetDataSource(nome.startsWith(QLatin1String("VALOR_LIQUIDO_")) ? dsResumo : DS_Titulo_Receber);
        v->SetDataField(nome);
        v->SetDisplayFormat(QStringLiteral(",0.00"));
        g->addWidget(l, n, 0);
        g->addWidget(v, n, 1);
    };
    pMoedaNacional = painel("pMoedaNacional", QStringLiteral("Moeda Nacional"), &lbMoedaNacional);
    lbMoedaNacional->setObjectName(QStringLiteral("lbMoedaNacional"));
    linha(pMoedaNacional, 1, QStringLiteral("Original"), "VALOR_CONVERTIDO");
    linha(pMoedaNacional, 2, QStringLiteral("Liquidado"), "VALOR_LIQUIDO_N");
    linha(pMoedaNacional, 3, QStringLiteral("Liquidado"), "VALOR_LIQUIDO_E1", &LbEstrangeira1);
    linha(pMoedaNacional, 4, QStringLiteral("Liquidado"), "VALOR_LIQUIDO_E2", &LbEstrangeira2);
    linha(pMoedaNacional, 5, QStringLiteral("Em Aberto"), "VALOR_ABERTO");
    linha(pMoedaNacional, 6, QStringLiteral("Atualizado"), "VALOR_ATUALIZADO");
    LbEstrangeira1->setObjectName(QStringLiteral("LbEstrangeira1"));
    LbEstrangeira2->setObjectName(QStringLiteral("LbEstrangeira2"));
    pCotacao = painel("pCotacao", QStringLiteral("Cotação"), nullptr);
    linha(pCotacao, 1, QStringLiteral("Hoje"), "COTACAO_HOJE");
    linha(pCotacao, 2, QStringLiteral("Câmbio"), "VALOR_CAMBIO");
    pMoedaEstrangeira = painel("pMoedaEstrangeira", QString(), &lbMoedaEstrangeira);
    lbMoedaEstrangeira->setObjectName(QStringLiteral("lbMoedaEstrangeira"));
    linha(pMoedaEstrangeira, 1, QStringLiteral("Original"), "VALOR_TOTAL_CONVERTIDO");
    linha(pMoedaEstrangeira, 2, QStringLiteral("Atualizado"), "VALOR_ATUALIZADO_DOLAR");
    linha(pMoedaEstrangeira, 3, QStringLiteral("Liquidado"), "VALOR_LIQUIDO_DOLAR");
    linha(pMoedaEstrangeira, 4, QStringLiteral("Em Aberto"), "VALOR_ABERTO_DOLAR");
    static_cast<QGridLayout*>(TabSheet1->layout())->addWidget(resumo, 7, 0, 1, 6);
    DBTextMoeda1 = new dataaware::TDBText(QStringLiteral("DBTextMoeda1"), TabSheet1);
    DBTextMoeda2 = new dataaware::TDBText(QStringLiteral("DBTextMoeda2"), TabSheet1);
    for (auto* t : {DBTextMoeda1, DBTextMoeda2}) {
        t->SetDataSource(DS_Titulo_Receber);
        t->SetDataField(QStringLiteral("CIFRA_MOEDA_NACIONAL"));
    }
    static_cast<QGridLayout*>(TabSheet1->layout())->addWidget(DBTextMoeda1, 3, 6);
    static_cast<QGridLayout*>(TabSheet1->layout())->addWidget(DBTextMoeda2, 2, 6);
    // The cost object shows once a company that requires it is left (DBEdit30Exit).
    for (QWidget* w : std::initializer_list<QWidget*>{lblObjetoCusto, DBEdit15, b_objeto_custo, edtDescricaoObjetoCusto})
        w->setVisible(false);
    Label45 = pnCotacaoDia->findChild<QLabel*>();
    Label45->setObjectName(QStringLiteral("Label45"));
    Label36 = new QLabel(QStringLiteral("Aprovação"), pnlSituacaoAprovacao);
    Label36->setObjectName(QStringLiteral("Label36"));
    pnlSituacaoAprovacao->layout()->addWidget(Label36);

    // "Lucros e Perdas": the indexes of the register are offered.
    Q_IndiceLucroPerda = consulta(this, "Q_IndiceLucroPerda",
                                  {QStringLiteral("SELECT CODIGO_INDICE, DESCRICAO FROM TALVO_FIN.INDICE ORDER BY DESCRICAO")});
    auto* dsIndice = new dataaware::DataSource(this);
    dsIndice->SetDataSet(Q_IndiceLucroPerda);
    auto* lp = new QGridLayout(TabSheet7);
    DBDateEdit5 = new dataaware::TDBDateEdit(TabSheet7);
    DBDateEdit5->setObjectName(QStringLiteral("DBDateEdit5"));
    DBDateEdit5->SetDataSource(DS_Titulo_Receber);
    DBDateEdit5->SetDataField(QStringLiteral("DATA_LUCRO_PERDA"));
    DBLookupComboBox1 = new dataaware::TDBLookupComboBox(TabSheet7);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->SetDataSource(DS_Titulo_Receber);
    DBLookupComboBox1->SetDataField(QStringLiteral("CODIGO_INDICE_LUCRO_PERDA"));
    DBLookupComboBox1->SetListSource(dsIndice);
    DBLookupComboBox1->SetKeyField(QStringLiteral("CODIGO_INDICE"));
    DBLookupComboBox1->SetListField(QStringLiteral("DESCRICAO"));
    DBEdit19 = new dataaware::TDBEdit(TabSheet7);
    DBEdit19->setObjectName(QStringLiteral("DBEdit19"));
    DBEdit19->SetDataSource(DS_Titulo_Receber);
    DBEdit19->SetDataField(QStringLiteral("VALOR_LUCRO_PERDA"));
    lp->addWidget(new QLabel(QStringLiteral("Data"), TabSheet7), 0, 0);
    lp->addWidget(DBDateEdit5, 0, 1);
    lp->addWidget(new QLabel(QStringLiteral("Moeda"), TabSheet7), 1, 0);
    lp->addWidget(DBLookupComboBox1, 1, 1);
    lp->addWidget(new QLabel(QStringLiteral("Valor"), TabSheet7), 2, 0);
    lp->addWidget(DBEdit19, 2, 1);
    lp->setRowStretch(3, 1);
    lp->setColumnStretch(2, 1);

    auto botoes = [&](QWidget* pagina, const char* add, const char* mod, const char* del,
                      dataaware::TSpeedButton** a, dataaware::TSpeedButton** m, dataaware::TSpeedButton** d,
                      const QString& dicaMod = {}, const QString& dicaDel = {}) {
        auto* barra = new QHBoxLayout;
        *a = new dataaware::TSpeedButton(QString::fromLatin1(add), QStringLiteral("Adiciona"), QString(), pagina);
        *m = new dataaware::TSpeedButton(QString::fromLatin1(mod), QStringLiteral("Modifica"), dicaMod, pagina);
        *d = new dataaware::TSpeedButton(QString::fromLatin1(del), QStringLiteral("Exclui"), dicaDel, pagina);
        for (auto* b : {*a, *m, *d})
            barra->addWidget(b);
        barra->addStretch(1);
        return barra;
    };

    // "Instruções".
    Q_Instrucao = consulta(
        this, "Q_Instrucao",
        {QStringLiteral("SELECT /*PRG #4050*/ IT.DATA, IT.DATA_CRIACAO, IT.CODIGO_INSTRUCAO_COBRANCA, IT.USUARIO, IT.COMPLEMENTO,"),
         QStringLiteral("       IT.SEQUENCIAL_INSTRUCAO_RECEBER, IT.SEQUENCIAL_TITULO_RECEBER, IT.USUARIO_CRIACAO USERNAME,"),
         QStringLiteral("       IT.SITUACAO_APROVACAO, IT.ID_BOLETIM_OCORRENCIA_DEV,"),
         QStringLiteral("       SUBSTR(IT.OBSERVACAO, 1, 250) OBSERVACAO_MOSTRAR, IT.OBSERVACAO,"),
         QStringLiteral("       IC.DESCRICAO, IC.NECESSITA_APROVACAO, IC.CAMPO_MODIFICACAO,"),
         QStringLiteral("       R.NUMERO_REMESSA, R.DATA_REMESSA, RT.DATA_RETORNO, RT.SEQUENCIAL_RETORNO,"),
         QStringLiteral("       (SELECT MAX(A.USUARIO) FROM TALVO_FIN.TITULO_PAGAR_APROVACAO A"),
         QStringLiteral("         WHERE A.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER AND A.TIPO = 'V'"),
         QStringLiteral("           AND A.DATA = (SELECT MAX(A2.DATA) FROM TALVO_FIN.TITULO_PAGAR_APROVACAO A2"),
         QStringLiteral("                          WHERE A2.SEQUENCIAL_INSTRUCAO_RECEBER = A.SEQUENCIAL_INSTRUCAO_RECEBER"),
         QStringLiteral("                            AND A2.TIPO = A.TIPO)) USUARIO_VISTO,"),
         QStringLiteral("       (SELECT TO_CHAR(MAX(A.DATA), 'DD/MM/YYYY HH24:MI:SS') FROM TALVO_FIN.TITULO_PAGAR_APROVACAO A"),
         QStringLiteral("         WHERE A.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER AND A.TIPO = 'V') "
                        "DATA_VISTO,"),
         QStringLiteral("       (SELECT MAX(A.USUARIO) FROM TALVO_FIN.TITULO_PAGAR_APROVACAO A"),
         QStringLiteral("         WHERE A.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER AND A.TIPO = 'A'"),
         QStringLiteral("           AND A.DATA = (SELECT MAX(A2.DATA) FROM TALVO_FIN.TITULO_PAGAR_APROVACAO A2"),
         QStringLiteral("                          WHERE A2.SEQUENCIAL_INSTRUCAO_RECEBER = A.SEQUENCIAL_INSTRUCAO_RECEBER"),
         QStringLiteral("                            AND A2.TIPO = A.TIPO)) USUARIO_APROVACAO,"),
         QStringLiteral("       (SELECT TO_CHAR(MAX(A.DATA), 'DD/MM/YYYY HH24:MI:SS') FROM TALVO_FIN.TITULO_PAGAR_APROVACAO A"),
         QStringLiteral("         WHERE A.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER AND A.TIPO = 'A') "
                        "DATA_APROVACAO"),
         QStringLiteral("  FROM TALVO_FIN.INSTRUCAO_TITULO IT, TALVO_FIN.INSTRUCAO_COBRANCA IC, TALVO_FIN.REMESSA R,"),
         QStringLiteral("       TALVO_FIN.RETORNO RT"),
         QStringLiteral(" WHERE IC.CODIGO_INSTRUCAO_COBRANCA(+) = IT.CODIGO_INSTRUCAO_COBRANCA"),
         QStringLiteral("   AND R.SEQUENCIAL_REMESSA(+) = IT.SEQUENCIAL_REMESSA"),
         QStringLiteral("   AND RT.SEQUENCIAL_RETORNO(+) = IT.SEQUENCIAL_RETORNO"),
         QStringLiteral("   AND IT.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL"),
         QStringLiteral(" ORDER BY IT.DATA_CRIACAO, IT.SEQUENCIAL_INSTRUCAO_RECEBER")});
    Q_Instrucao->SetCachedUpdates(true);
    Upd_Instrucao = new db::UpdateSQL(this);
    Upd_Instrucao->setObjectName(QStringLiteral("Upd_Instrucao"));
    Upd_Instrucao->InsertSQL().setLines(
        {QStringLiteral("INSERT INTO TALVO_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, CODIGO_INSTRUCAO_COBRANCA,"),
         QStringLiteral("  SEQUENCIAL_TITULO_RECEBER, DATA, USUARIO, USUARIO_CRIACAO, COMPLEMENTO, OBSERVACAO, DATA_CRIACAO, ORIGEM)"),
         QStringLiteral("VALUES (:SEQUENCIAL_INSTRUCAO_RECEBER, :CODIGO_INSTRUCAO_COBRANCA, :SEQUENCIAL_TITULO_RECEBER, :DATA,"),
         QStringLiteral("  :USUARIO, :USERNAME, :COMPLEMENTO, :OBSERVACAO, :DATA_CRIACAO, 'M')")});
    Upd_Instrucao->ModifySQL().setLines(
        {QStringLiteral("UPDATE TALVO_FIN.INSTRUCAO_TITULO SET OBSERVACAO = :OBSERVACAO"),
         QStringLiteral(" WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :OLD_SEQUENCIAL_INSTRUCAO_RECEBER")});
    Upd_Instrucao->DeleteSQL().setLines(
        {QStringLiteral("DELETE FROM TALVO_FIN.INSTRUCAO_TITULO"),
         QStringLiteral(" WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :OLD_SEQUENCIAL_INSTRUCAO_RECEBER")});
    Q_Instrucao->SetUpdateObject(Upd_Instrucao);
    DSQ_Instrucao_Titulo = new dataaware::DataSource(this);
    DSQ_Instrucao_Titulo->SetDataSet(Q_Instrucao);
    auto* il = new QVBoxLayout(TabSheet5);
    il->addLayout(botoes(TabSheet5, "b_add_instrucao", "b_mod_Instrucao", "b_del_instrucao", &b_add_instrucao,
                         &b_mod_Instrucao, &b_del_instrucao));
    DBGrid2 = new dataaware::TDBGrid(TabSheet5);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setToolTip(QStringLiteral("Duplo clique para mostrar a observação"));
    DBGrid2->SetDataSource(DSQ_Instrucao_Titulo);
    DBGrid2->SetReadOnly(true);
    DBGrid2->SetColumns({{QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), QStringLiteral("Chave")},
                         {QStringLiteral("DATA"), QStringLiteral("Data")},
                         {QStringLiteral("USERNAME"), QStringLiteral("Usuário")},
                         {QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), QStringLiteral("Instrução")},
                         {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")},
                         {QStringLiteral("COMPLEMENTO"), QStringLiteral("Complemento")},
                         {QStringLiteral("OBSERVACAO_MOSTRAR"), QStringLiteral("Observação")},
                         {QStringLiteral("NUMERO_REMESSA"), QStringLiteral("Remessa")},
                         {QStringLiteral("SEQUENCIAL_RETORNO"), QStringLiteral("Retorno")},
                         {QStringLiteral("DATA_REMESSA"), QStringLiteral("Data Remessa")},
                         {QStringLiteral("DATA_RETORNO"), QStringLiteral("Data Retorno")},
                         {QStringLiteral("USUARIO_VISTO"), QStringLiteral("Usuário Visto")},
                         {QStringLiteral("DATA_VISTO"), QStringLiteral("Data Visto")},
                         {QStringLiteral("USUARIO_APROVACAO"), QStringLiteral("Usuário Aprovação")},
                         {QStringLiteral("DATA_APROVACAO"), QStringLiteral("Data Aprovação")},
                         {QStringLiteral("DATA_CRIACAO"), QStringLiteral("Data Criação")}});
    il->addWidget(DBGrid2, 1);
    auto* menuInstrucao = new dataaware::TPopupMenu(QStringLiteral("PopupMenuInstrucao"), DBGrid2);
    AdicionaInstrucao1 = menuInstrucao->add(new dataaware::TMenuItem(QStringLiteral("AdicionaInstrucao1"),
                                                                     QStringLiteral("Adiciona"),
                                                                     QKeySequence(Qt::Key_Insert), menuInstrucao));
    ExcluiInstrucao1 = menuInstrucao->add(new dataaware::TMenuItem(QStringLiteral("ExcluiInstrucao1"),
                                                                   QStringLiteral("Exclui"),
                                                                   QKeySequence(Qt::CTRL | Qt::Key_Delete), menuInstrucao));
    SetControlPopupMenu(DBGrid2, menuInstrucao);
    AdicionaInstrucao1->OnClick = [this](QObject*) {
        if (b_add_instrucao->isEnabled())
            b_add_instrucao->click();
    };
    ExcluiInstrucao1->OnClick = [this](QObject*) {
        if (b_del_instrucao->isEnabled())
            b_del_instrucao->click();
    };
    F_Titulo_Receber_Novo_Detalhe_Instrucao = new TF_Titulo_Receber_Novo_Detalhe_Instrucao(this, DSQ_Instrucao_Titulo);

    // "Observações": the shell's Q_Observacao, edited in place.
    auto* ol = new QVBoxLayout(TabSheet3);
    ol->addLayout(botoes(TabSheet3, "b_add_observacao", "b_mod_observacao", "b_del_observacao", &b_add_observacao,
                         &b_mod_observacao, &b_del_observacao));
    DBGrid3 = new dataaware::TDBGrid(TabSheet3);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    DBGrid3->SetDataSource(DS_Observacao);
    DBGrid3->SetColumns({{QStringLiteral("DIA"), QStringLiteral("Dia")},
                         {QStringLiteral("N_NOTA"), QStringLiteral("Nota Nº")},
                         {QStringLiteral("SERIE"), QStringLiteral("Série")},
                         {QStringLiteral("VALOR"), QStringLiteral("Valor")}});
    ol->addWidget(DBGrid3, 1);

    // "Comentários".
    Q_Comentario = consulta(
        this, "Q_Comentario",
        {QStringLiteral("SELECT DATA_OCORRENCIA, DATA_PROX_OCORRENCIA, SUBSTR(COMENTARIO, 1, 200) COMENTARIO_MOSTRAR,"),
         QStringLiteral("       COMENTARIO, USUARIO, ID_COMENTARIO_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER,"),
         QStringLiteral("       ID_OCORRENCIA_TITULO_RECEBER, SEQUENCIAL_CHEQUE_PRE"),
         QStringLiteral("  FROM TALVO_FIN.COMENTARIO_TITULO_RECEBER"),
         QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL"),
         QStringLiteral(" ORDER BY DATA_OCORRENCIA DESC")});
    Q_Comentario->SetCachedUpdates(true);
    Upd_Comentario = new db::UpdateSQL(this);
    Upd_Comentario->setObjectName(QStringLiteral("Upd_Comentario"));
    Upd_Comentario->InsertSQL().setLines(
        {QStringLiteral("INSERT INTO TALVO_FIN.COMENTARIO_TITULO_RECEBER (ID_COMENTARIO_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER,"),
         QStringLiteral("  DATA_OCORRENCIA, DATA_PROX_OCORRENCIA, COMENTARIO, USUARIO, ID_OCORRENCIA_TITULO_RECEBER,"),
         QStringLiteral("  SEQUENCIAL_CHEQUE_PRE)"),
         QStringLiteral("VALUES (:ID_COMENTARIO_TITULO_RECEBER, :SEQUENCIAL_TITULO_RECEBER, :DATA_OCORRENCIA,"),
         QStringLiteral("  :DATA_PROX_OCORRENCIA, :COMENTARIO, :USUARIO, :ID_OCORRENCIA_TITULO_RECEBER, :SEQUENCIAL_CHEQUE_PRE)")});
    Upd_Comentario->ModifySQL().setLines(
        {QStringLiteral("UPDATE TALVO_FIN.COMENTARIO_TITULO_RECEBER SET DATA_OCORRENCIA = :DATA_OCORRENCIA,"),
         QStringLiteral("  DATA_PROX_OCORRENCIA = :DATA_PROX_OCORRENCIA, COMENTARIO = :COMENTARIO, USUARIO = :USUARIO,"),
         QStringLiteral("  ID_OCORRENCIA_TITULO_RECEBER = :ID_OCORRENCIA_TITULO_RECEBER, SEQUENCIAL_CHEQUE_PRE = :SEQUENCIAL_CHEQUE_PRE"),
         QStringLiteral(" WHERE ID_COMENTARIO_TITULO_RECEBER = :OLD_ID_COMENTARIO_TITULO_RECEBER")});
    Upd_Comentario->DeleteSQL().setLines(
        {QStringLiteral("DELETE FROM TALVO_FIN.COMENTARIO_TITULO_RECEBER"),
         QStringLiteral(" WHERE ID_COMENTARIO_TITULO_RECEBER = :OLD_ID_COMENTARIO_TITULO_RECEBER")});
    Q_Comentario->SetUpdateObject(Upd_Comentario);
    Ds_Comentario = new dataaware::DataSource(this);
    Ds_Comentario->SetDataSet(Q_Comentario);
    QParametroVenda = consulta(
        this, "QParametroVenda",
        {QStringLiteral("SELECT NVL(P.BO_PERMITE_USUARIO_EXCLUIR, 0) BO_PERMITE_USUARIO_EXCLUIR,"),
         QStringLiteral("       NVL(P.BO_PERMITE_OUTROS_EXCLUIR, 0) BO_PERMITE_OUTROS_EXCLUIR, U.USUARIO"),
         QStringLiteral("  FROM TALVO_VEN.PARAMETROS P, TALVO_VEN.PARAMETROS_USUARIO_COBRANCA U"),
         QStringLiteral(" WHERE U.CODIGO_EMPRESA(+) = P.CODIGO_EMPRESA"),
         QStringLiteral("   AND U.USUARIO(+) = :USUARIO"),
         QStringLiteral("   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    auto* cl = new QVBoxLayout(TabSheet6);
    cl->addLayout(botoes(TabSheet6, "b_add_comentario", "b_mod_comentario", "b_del_comentario", &b_add_comentario,
                         &b_mod_comentario, &b_del_comentario,
                         QStringLiteral("O comentário só poderá ser alterado pelo mesmo usuário que criou."),
                         QStringLiteral("A exclusão só será possível caso os paramêtros de venda estejam configurados.")));
    DBGrid4 = new dataaware::TDBGrid(TabSheet6);
    DBGrid4->setObjectName(QStringLiteral("DBGrid4"));
    DBGrid4->setToolTip(QStringLiteral("Duplo clique para visualizar o comentário"));
    DBGrid4->SetDataSource(Ds_Comentario);
    DBGrid4->SetReadOnly(true);
    DBGrid4->SetColumns({{QStringLiteral("DATA_OCORRENCIA"), QStringLiteral("Data")},
                         {QStringLiteral("COMENTARIO_MOSTRAR"), QStringLiteral("Comentário")},
                         {QStringLiteral("USUARIO"), QStringLiteral("Usuário")},
                         {QStringLiteral("DATA_PROX_OCORRENCIA"), QStringLiteral("Próximo Acompanhamento")}});
    cl->addWidget(DBGrid4, 1);

    // Dataset events.
    Q_Instrucao->AfterOpen = [this](db::DataSet&) { Q_Instrucao->AfterScroll(*Q_Instrucao); };
    Q_Instrucao->AfterScroll = [this](db::DataSet& d) {
        const bool vazia = d.IsEmpty();
        const bool pode = PodeExcluirInstrucao(vazia, vazia ? QVariant() : d.FieldByName(QStringLiteral("SEQUENCIAL_RETORNO"))->Value(),
                                               vazia ? QVariant() : d.FieldByName(QStringLiteral("NUMERO_REMESSA"))->Value(),
                                               titulos_->consulta);
        b_del_instrucao->SetEnabled(pode);
        ExcluiInstrucao1->SetEnabled(pode);
        b_mod_Instrucao->SetEnabled(PodeModificarInstrucao(
            vazia, frame::ValorConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).toInt(),
            vazia ? 0 : d.FieldByName(QStringLiteral("NECESSITA_APROVACAO"))->AsInteger(),
            vazia ? QString() : d.FieldByName(QStringLiteral("SITUACAO_APROVACAO"))->AsString()));
    };
    Q_Instrucao->AfterInsert = [this](db::DataSet& d) {
        d.FieldByName(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"))
            ->SetAsFloat(double(frame::ProximoValorSequencia(QStringLiteral("talvo_fin.sq_instrucao_titulo"))));
        d.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))
            ->SetValue(titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("CHAVE"))->Value());
        d.FieldByName(QStringLiteral("USUARIO"))->SetAsInteger(frame::CodigoUsuarioBanco());
        d.FieldByName(QStringLiteral("USERNAME"))->SetAsString(frame::UsuarioBanco());
        const QDateTime agora = frame::DataServidor();
        d.FieldByName(QStringLiteral("DATA"))->SetAsDateTime(agora);
        d.FieldByName(QStringLiteral("DATA_CRIACAO"))->SetAsDateTime(agora);
    };
    Q_Instrucao->BeforePost = [this](db::DataSet& d) {
        InstrucaoPostada i;
        i.codigo = d.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"))->Value();
        i.usuario = frame::UsuarioBanco();
        auto* dialogo = F_Titulo_Receber_Novo_Detalhe_Instrucao;
        if (!i.codigo.isNull()) {
            db::Query tipo;
            tipo.SetDatabase(&frame::Data_Base());
            tipo.SQL().setLines({QStringLiteral("SELECT CAMPO_MODIFICACAO, DESCRICAO,"),
                                 QStringLiteral("       TALVO_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) "
                                                "PERMISSAO_USUARIO"),
                                 QStringLiteral("  FROM TALVO_FIN.INSTRUCAO_COBRANCA WHERE CODIGO_INSTRUCAO_COBRANCA = :CODIGO")});
            tipo.ParamByName(QStringLiteral("CODIGO"))->SetValue(i.codigo);
            tipo.Open();
            // A code of no instruction type carries no permission: it is not stored.
            i.permissao = 0;
            if (!tipo.IsEmpty()) {
                i.campoModificacao = tipo.FieldByName(QStringLiteral("CAMPO_MODIFICACAO"))->AsString();
                i.descricao = tipo.FieldByName(QStringLiteral("DESCRICAO"))->AsString();
                i.permissao = tipo.FieldByName(QStringLiteral("PERMISSAO_USUARIO"))->AsInteger();
            }
        }
        i.idBoletim = d.FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"))->Value();
        i.complementoFocavel = dialogo->DBEdit2->isEnabled() && !dialogo->DBEdit2->ReadOnly();
        i.complemento = d.FieldByName(QStringLiteral("COMPLEMENTO"))->AsString();
        // The observation shown follows the observation once the type has passed.
        if (!i.codigo.isNull() && i.permissao != 0 && i.campoModificacao != QLatin1String("I"))
            d.FieldByName(QStringLiteral("OBSERVACAO_MOSTRAR"))
                ->SetAsString(d.FieldByName(QStringLiteral("OBSERVACAO"))->AsString().left(250));
        if (const std::optional<Recusa> r = RecusaPostInstrucao(i)) {
            if (i.codigo.isNull() && dialogo->DBEdit1->isVisible())
                dialogo->DBEdit1->setFocus(Qt::OtherFocusReason);
            RecusaGravacao(*r);
        }
    };
    Q_Instrucao->AfterPost = [this](db::DataSet&) { MostraSimboloNacional(); };
    Q_Instrucao->BeforeDelete = [this](db::DataSet& d) {
        const QVariant codigo = d.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"))->Value();
        const bool atualiza = le({QStringLiteral("SELECT NVL(ATUALIZA_TITULO, 0) FROM TALVO_FIN.INSTRUCAO_COBRANCA"),
                                  QStringLiteral(" WHERE CODIGO_INSTRUCAO_COBRANCA = :CODIGO")},
                                 {{QStringLiteral("CODIGO"), codigo}})
                                  .toInt()
            == 1;
        QDateTime ultima;
        if (atualiza)
            ultima = le({QStringLiteral("SELECT MAX(IT.DATA_CRIACAO) FROM TALVO_FIN.INSTRUCAO_TITULO IT,"),
                         QStringLiteral("       TALVO_FIN.INSTRUCAO_COBRANCA IC"),
                         QStringLiteral(" WHERE IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA"),
                         QStringLiteral("   AND NVL(IC.ATUALIZA_TITULO, 0) = 1"),
                         QStringLiteral("   AND IT.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL")},
                        {{QStringLiteral("SEQUENCIAL"), d.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->Value()}})
                         .toDateTime();
        if (const auto r = RecusaExclusaoInstrucao(atualiza, ultima,
                                                   d.FieldByName(QStringLiteral("DATA_CRIACAO"))->AsDateTime(),
                                                   d.FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"))->Value()))
            RecusaGravacao(*r);
    };
    Q_Observacao->AfterInsert = [this](db::DataSet& d) {
        d.FieldByName(QStringLiteral("ID_TITULO_RECEBER_OBSERVACAO"))
            ->SetAsFloat(double(frame::ProximoValorSequencia(QStringLiteral("talvo_fin.sq_titulo_receber_observacao"))));
        d.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))
            ->SetValue(titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("CHAVE"))->Value());
    };
    Q_Observacao->AfterPost = [](db::DataSet& d) {
        if (d.FieldByName(QStringLiteral("DIA"))->AsString().isEmpty()
            || d.FieldByName(QStringLiteral("VALOR"))->AsString().isEmpty())
            d.Delete();
    };
    Q_Comentario->AfterInsert = [this](db::DataSet& d) {
        d.FieldByName(QStringLiteral("ID_COMENTARIO_TITULO_RECEBER"))
            ->SetAsFloat(double(frame::ProximoValorSequencia(QStringLiteral("TALVO_FIN.SQ_COMENTARIO_TITULO_RECEBER"))));
        d.FieldByName(QStringLiteral("DATA_OCORRENCIA"))->SetAsDateTime(QDateTime::currentDateTime());
        d.FieldByName(QStringLiteral("USUARIO"))->SetAsString(frame::UsuarioBanco());
        d.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))
            ->SetValue(titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("CHAVE"))->Value());
    };

    // Handlers.
    b_cliente->OnClick = [this](QObject* s) { b_clienteClick(s); };
    btnCedente->OnClick = [this](QObject* s) { btnCedenteClick(s); };
    b_emitente->OnClick = [this](QObject* s) { b_emitenteClick(s); };
    b_representante->OnClick = [this](QObject* s) { b_representanteClick(s); };
    b_empresa->OnClick = [this](QObject* s) { b_empresaClick(s); };
    b_Local->OnClick = [this](QObject* s) { b_LocalClick(s); };
    B_Especie->OnClick = [this](QObject* s) { B_EspecieClick(s); };
    b_indice->OnClick = [this](QObject* s) { b_indiceClick(s); };
    b_banco->OnClick = [this](QObject* s) { b_bancoClick(s); };
    b_empenho->OnClick = [this](QObject* s) { b_empenhoClick(s); };
    b_objeto_custo->OnClick = [this](QObject* s) { b_objeto_custoClick(s); };
    b_conta_corrente->OnClick = [this](QObject* s) { b_conta_correnteClick(s); };
    DBEdit2->OnExit = [this](QObject* s) { DBEdit2Exit(s); };
    edtCedente->OnExit = [this](QObject* s) { edtCedenteExit(s); };
    DBEdit14->OnExit = [this](QObject* s) { DBEdit14Exit(s); };
    DBEdit16->OnExit = [this](QObject* s) { DBEdit16Exit(s); };
    DBEdit30->OnExit = [this](QObject* s) { DBEdit30Exit(s); };
    DBEdit11->OnExit = [this](QObject* s) { DBEdit11Exit(s); };
    DBEdit12->OnExit = [this](QObject* s) { DBEdit12Exit(s); };
    DBEdit3->OnExit = [this](QObject* s) { DBEdit3Exit(s); };
    DBEdit15->OnExit = [this](QObject* s) { DBEdit15Exit(s); };
    DBEdit27->OnEnter = [this](QObject* s) { DBEdit27Enter(s); };
    DBEdit27->OnExit = [this](QObject* s) { DBEdit27Exit(s); };
    DBEdit17->OnChange = [this](QObject* s) { DBEdit17Change(s); };
    DBEdit17->OnExit = [this](QObject* s) { DBEdit17Exit(s); };
    DBEdit8->OnExit = [this](QObject* s) { DBEdit8Exit(s); };
    DBEdit4->OnExit = [this](QObject* s) { DBEdit4Exit(s); };
    DBEdit7->OnEnter = [this](QObject* s) { DBEdit7Enter(s); };
    DBEdit7->OnExit = [this](QObject* s) { DBEdit7Exit(s); };
    VuvoduDBDateTimeEdit2->OnExit = [this](QObject* s) { VuvoduDBDateTimeEdit2Exit(s); };
    DBEdit13->OnExit = [this](QObject* s) { DBEdit13Exit(s); };
    DBLookupComboBox1->OnExit = [this](QObject* s) { DBLookupComboBox1Exit(s); };
    VuvoduDBRadioGroup1->OnClick = [this](QObject* s) { VuvoduDBRadioGroup1Change(s); };
    B_EnviarAprovacao->OnClick = [this](QObject* s) { B_EnviarAprovacaoClick(s); };
    b_add_instrucao->OnClick = [this](QObject* s) { b_add_instrucaoClick(s); };
    b_mod_Instrucao->OnClick = [this](QObject* s) { b_mod_InstrucaoClick(s); };
    b_del_instrucao->OnClick = [this](QObject* s) { b_del_instrucaoClick(s); };
    DBGrid2->OnDblClick = [this](QObject* s) { DBGrid2DblClick(s); };
    b_add_observacao->OnClick = [this](QObject* s) { b_add_observacaoClick(s); };
    b_mod_observacao->OnClick = [this](QObject* s) { b_mod_observacaoClick(s); };
    b_del_observacao->OnClick = [this](QObject* s) { b_del_observacaoClick(s); };
    b_add_comentario->OnClick = [this](QObject* s) { b_add_comentarioClick(s); };
    b_mod_comentario->OnClick = [this](QObject* s) { b_mod_comentarioClick(s); };
    b_del_comentario->OnClick = [this](QObject* s) { b_del_comentarioClick(s); };
    DBGrid4->OnDblClick = [this](QObject* s) {
        if (!Q_Comentario->IsEmpty())
            b_mod_comentarioClick(s);
    };
    for (dataaware::TDBGrid* g : {DBGrid2, DBGrid3}) {
        g->OnTitleClick = [g](dataaware::TColumn* c) {
            dataaware::DataGrid* grade = g;
            framework::CliqueTituloGrid(grade, c);
        };
    }
}

bool TF_Titulo_Receber_Novo_Detalhe::editando() const
{
    const db::DataSetState s = titulos_->Q_Titulo_Receber->State();
    return s == db::dsEdit || s == db::dsInsert;
}

// ---- look-ups and checks of the header ----

void TF_Titulo_Receber_Novo_Detalhe::nomeDaTabela(const char* coluna, const QString& sql, const QVariant& chave)
{
    db::Field* f = titulos_->Q_Titulo_Receber->FieldByName(QString::fromLatin1(coluna));
    const QVariant v = chave.isNull() ? QVariant() : le({sql}, {{QStringLiteral("CODIGO"), chave}});
    if (v.isNull())
        f->Clear();
    else
        f->SetValue(v);
}

void TF_Titulo_Receber_Novo_Detalhe::verificaEntidade(const QString& tabela, const QString& chaveTabela,
                                                      const QVariant& codigo, const QString& mensagem)
{
    const QVariant entidade =
        codigo.isNull() ? QVariant() : frame::BuscaCampoTabela(tabela, QStringLiteral("ID_ENTIDADE"), chaveTabela, QString(), codigo);
    if (entidade.isNull() || frame::EntidadeAtiva(entidade.toDouble()) == 0) {
        ui::MessageDlg(mensagem, ui::mtError, {ui::mbOK});
        ui::Abort();
    }
}

QVariant TF_Titulo_Receber_Novo_Detalhe::pesquisa(const QStringList& sql, int resultado, bool palavra,
                                                  const QString& coluna, QWidget* edit,
                                                  const std::function<void()>& saida)
{
    edit->setFocus(Qt::OtherFocusReason);
    framework::TF_PesquisaGlobal janela(this);
    janela.Query->SQL().setLines(sql);
    janela.ResultField = resultado;
    janela.WordSearch = palavra;
    const QVariant r = janela.Open();
    if (r.isNull())
        return r;
    db::Query& t = *titulos_->Q_Titulo_Receber;
    if (!editando())
        t.Edit();
    t.FieldByName(coluna)->SetValue(r);
    if (saida)
        saida();
    return r;
}

namespace {

QStringList pesquisaClientes(bool cgc)
{
    return {QStringLiteral("SELECT C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\"")
                + (cgc ? QStringLiteral(", C.CGC \"CGC\"") : QString()),
            QStringLiteral("  FROM TALVO_FIN.CLIENTE C, TALVO_VEN.ENTIDADE E"),
            QStringLiteral(" WHERE E.ID_ENTIDADE = C.ID_ENTIDADE"),
            QStringLiteral("   AND C.RAZAO_SOCIAL LIKE :wordsearch")};
}

QStringList pesquisaEmpresas()
{
    return {QStringLiteral("SELECT RAZAO_SOCIAL \"Empresa\", CODIGO_EMPRESA \"Código\" FROM TALVO_FIS.EMPRESA"),
            QStringLiteral(" WHERE TALVO.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1"),
            QStringLiteral("   AND RAZAO_SOCIAL LIKE :wordsearch")};
}

} // namespace

void TF_Titulo_Receber_Novo_Detalhe::b_clienteClick(QObject*)
{
    pesquisa(pesquisaClientes(true), 2, true, QStringLiteral("CODIGO_CLIENTE"), DBEdit2, [this] { DBEdit2Exit(DBEdit2); });
}

void TF_Titulo_Receber_Novo_Detalhe::btnCedenteClick(QObject*)
{
    pesquisa(pesquisaClientes(true), 2, true, QStringLiteral("CODIGO_CEDENTE"), edtCedente,
             [this] { edtCedenteExit(edtCedente); });
}

void TF_Titulo_Receber_Novo_Detalhe::b_emitenteClick(QObject*)
{
    pesquisa(pesquisaClientes(false), 2, true, QStringLiteral("CODIGO_CLIENTE_EMITENTE"), DBEdit14,
             [this] { DBEdit14Exit(DBEdit14); });
}

void TF_Titulo_Receber_Novo_Detalhe::b_representanteClick(QObject*)
{
    QStringList sql = {QStringLiteral("SELECT R.RAZAO_SOCIAL \"Razão Social\", R.CODIGO_REPRESENTANTE \"Código\""),
                       QStringLiteral("  FROM TALVO_FIN.REPRESENTANTE R, TALVO_VEN.ENTIDADE E"),
                       QStringLiteral(" WHERE E.ID_ENTIDADE = R.ID_ENTIDADE"),
                       QStringLiteral("   AND R.RAZAO_SOCIAL LIKE :wordsearch")};
    const bool filtra = frame::ValorConfiguracao(QStringLiteral("FILTRA_AGENTE_TITULO_RECEBER")).toInt() == 1;
    if (filtra) {
        // The customer is bound: the search window keeps parameters the caller set.
        sql << QStringLiteral("   AND R.CODIGO_REPRESENTANTE IN (SELECT CR.CODIGO_REPRESENTANTE")
            << QStringLiteral("         FROM TALVO_FIN.CLIENTE_REPRESENTANTE CR WHERE CR.CODIGO_CLIENTE = :CODIGO_CLIENTE)");
    }
    DBEdit16->setFocus(Qt::OtherFocusReason);
    framework::TF_PesquisaGlobal janela(this);
    janela.Query->SQL().setLines(sql);
    if (filtra)
        janela.Query->ParamByName(QStringLiteral("CODIGO_CLIENTE"))
            ->SetValue(titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value());
    janela.ResultField = 2;
    janela.WordSearch = true;
    const QVariant r = janela.Open();
    if (r.isNull())
        return;
    if (!editando())
        titulos_->Q_Titulo_Receber->Edit();
    titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE"))->SetValue(r);
    DBEdit16Exit(DBEdit16);
}

void TF_Titulo_Receber_Novo_Detalhe::b_empresaClick(QObject*)
{
    pesquisa(pesquisaEmpresas(), 2, true, QStringLiteral("CODIGO_EMPRESA"), DBEdit30, [this] { DBEdit30Exit(DBEdit30); });
}

void TF_Titulo_Receber_Novo_Detalhe::b_LocalClick(QObject*)
{
    pesquisa(pesquisaEmpresas(), 2, true, QStringLiteral("CODIGO_EMPRESA_LOCAL"), DBEdit11,
             [this] { DBEdit11Exit(DBEdit11); });
}

void TF_Titulo_Receber_Novo_Detalhe::B_EspecieClick(QObject*)
{
    pesquisa({QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\" FROM TALVO_FIN.ESPECIE_TITULO"),
              QStringLiteral(" ORDER BY DESCRICAO")},
             2, false, QStringLiteral("CODIGO_ESPECIE"), DBEdit12, [this] { DBEdit12Exit(DBEdit12); });
}

void TF_Titulo_Receber_Novo_Detalhe::b_indiceClick(QObject*)
{
    pesquisa({QStringLiteral("SELECT DESCRICAO \"Descricao\", CODIGO_INDICE \"Código\" FROM TALVO_FIN.INDICE")}, 2, false,
             QStringLiteral("CODIGO_INDICE"), DBEdit13, [this] { DBEdit13Exit(DBEdit13); });
}

void TF_Titulo_Receber_Novo_Detalhe::b_bancoClick(QObject*)
{
    pesquisa({QStringLiteral("SELECT NOME \"Nome\", CODIGO_BANCO \"Código\" FROM TALVO_FIN.BANCO"),
              QStringLiteral(" WHERE NOME LIKE :wordsearch")},
             2, true, QStringLiteral("CODIGO_BANCO"), DBEdit27, [this] { DBEdit27Exit(DBEdit27); });
}

void TF_Titulo_Receber_Novo_Detalhe::b_empenhoClick(QObject*)
{
    QStringList sql = {
        QStringLiteral(" SELECT X.* FROM( "),
        QStringLiteral("SELECT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\""),
        QStringLiteral("  FROM TALVO_GER.EMPENHO E, TALVO_GER.GRUPO_EMPENHO G"),
        QStringLiteral(" WHERE G.SEQUENCIAL_GRUPO_EMPENHO = E.SEQUENCIAL_GRUPO_EMPENHO"),
        QStringLiteral("   AND G.TIPO IN ('R','I')"),
        QStringLiteral("   AND E.ATIVO = 1"),
        QStringLiteral("   AND E.TIPO_EMPENHO_FINANCEIRO = 1"),
        QStringLiteral("   AND E.DESCRICAO LIKE :wordsearch"),
        QStringLiteral(")X "),
    };
    if (plano_contas_unificado == 1) {
        // The company is the row's numeric code, spliced as a number.
        const QString empresa = QString::number(
            titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsLargeInt());
        sql << QStringLiteral(", TALVO_FIS.CONTA_CONTABIL CC")
            << QStringLiteral(" WHERE X.\"Código\" = CC.CONTA")
            << QStringLiteral("   AND (CC.CODIGO_EMPRESA = %1 OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA")
                   .arg(empresa)
            << QStringLiteral("        FROM TALVO_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = %1))").arg(empresa)
            << QStringLiteral("   AND TALVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CONTA, CC.CODIGO_EMPRESA) = 0");
    }
    sql << QStringLiteral(" ORDER BY X.\"Código\"");
    pesquisa(sql, 2, true, QStringLiteral("CODIGO_EMPENHO"), DBEdit3, [this] { DBEdit3Exit(DBEdit3); });
}

void TF_Titulo_Receber_Novo_Detalhe::b_objeto_custoClick(QObject*)
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    QString sql = QStringLiteral("SELECT OC.DESCRICAO \"Descrição\", OC.CODIGO_OBJETO_CUSTO \"Código\" "
                                 "FROM TALVO_GER.OBJETO_CUSTO OC WHERE OC.ATIVO = 1");
    if (plano_contas_unificado == 1) {
        verifica_conta_contabil(t.FieldByName(QStringLiteral("CODIGO_EMPENHO"))->AsFloat());
        if (!Q_ContaContabil->IsEmpty() && Q_ContaContabil->FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO"))->AsInteger() > 1)
            sql += QStringLiteral(" AND OC.CODIGO_OBJETO_CUSTO IN (SELECT O.CODIGO_OBJETO_CUSTO FROM "
                                  "TALVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO O WHERE O.CONTA = %1)")
                       .arg(t.FieldByName(QStringLiteral("CODIGO_EMPENHO"))->AsLargeInt());
    }
    DBEdit15->setFocus(Qt::OtherFocusReason);
    framework::TF_PesquisaGlobal5 janela(this);
    const QVariant r = janela.Open(sql, 2, 1, 3, framework::pgWordSearch, QString());
    if (r.isNull())
        return;
    if (!editando())
        t.Edit();
    t.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->SetValue(r);
    DBEdit15Exit(DBEdit15);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit2Exit(QObject*)
{
    if (DBEdit2->text().trimmed().isEmpty() || !editando())
        return;
    db::Query& t = *titulos_->Q_Titulo_Receber;
    const QVariant cliente = t.FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value();
    nomeDaTabela("RAZAO_SOCIAL_CLIENTE",
                 QStringLiteral("SELECT RAZAO_SOCIAL FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO"), cliente);
    verificaEntidade(QStringLiteral("TALVO_FIN.CLIENTE"), QStringLiteral("CODIGO_CLIENTE"), cliente,
                     texto("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    Label32->setText(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.CLIENTE"), QStringLiteral("CGC"),
                                             QStringLiteral("CODIGO_CLIENTE"), QString(), cliente)
                         .toString());
    db::Field* cedente = t.FieldByName(QStringLiteral("CODIGO_CEDENTE"));
    if (cedente->IsNull() || cedente->AsFloat() == 0) {
        cedente->SetValue(cliente);
        edtCedenteExit(edtCedente);
    }
}

void TF_Titulo_Receber_Novo_Detalhe::edtCedenteExit(QObject*)
{
    if (edtCedente->text().trimmed().isEmpty() && titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("CODIGO_CEDENTE"))->IsNull())
        return;
    if (!editando())
        return;
    const QVariant cedente = titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("CODIGO_CEDENTE"))->Value();
    nomeDaTabela("RAZAO_SOCIAL_CEDENTE",
                 QStringLiteral("SELECT RAZAO_SOCIAL FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO"), cedente);
    verificaEntidade(QStringLiteral("TALVO_FIN.CLIENTE"), QStringLiteral("CODIGO_CLIENTE"), cedente,
                     texto("Atenção! Esse Cedente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit14Exit(QObject*)
{
    if (!editando())
        return;
    const QVariant emitente = titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("CODIGO_CLIENTE_EMITENTE"))->Value();
    nomeDaTabela("EMITENTE", QStringLiteral("SELECT RAZAO_SOCIAL FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO"),
                 emitente);
    if (!DBEdit14->text().trimmed().isEmpty())
        verificaEntidade(QStringLiteral("TALVO_FIN.CLIENTE"), QStringLiteral("CODIGO_CLIENTE"), emitente,
                         texto("Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit16Exit(QObject*)
{
    if (!editando())
        return;
    const QVariant agente = titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE"))->Value();
    nomeDaTabela("RAZAO_SOCIAL_REPRESENTANTE",
                 QStringLiteral("SELECT RAZAO_SOCIAL FROM TALVO_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :CODIGO"),
                 agente);
    if (!DBEdit16->text().trimmed().isEmpty())
        verificaEntidade(QStringLiteral("TALVO_FIN.REPRESENTANTE"), QStringLiteral("CODIGO_REPRESENTANTE"), agente,
                         texto("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit30Exit(QObject*)
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    const QVariant empresa = t.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value();
    if (editando())
        nomeDaTabela("RAZAO_SOCIAL_EMPRESA",
                     QStringLiteral("SELECT RAZAO_SOCIAL FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO"), empresa);
    Q_Parametro->Close();
    Q_Parametro->ParamByName(QStringLiteral("EMPRESA"))->SetValue(empresa);
    Q_Parametro->Open();
    if (!Q_Parametro->IsEmpty() && Q_Parametro->FieldByName(QStringLiteral("OBRIGATORIO_OBJETO_CUSTO"))->AsInteger() == 1)
        for (QWidget* w : std::initializer_list<QWidget*>{lblObjetoCusto, DBEdit15, b_objeto_custo, edtDescricaoObjetoCusto})
            w->setVisible(true);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit11Exit(QObject*)
{
    if (!editando())
        return;
    nomeDaTabela("RAZAO_SOCIAL_EMPRESA_ORIGEM",
                 QStringLiteral("SELECT RAZAO_SOCIAL FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO"),
                 titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))->Value());
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit12Exit(QObject*)
{
    if (!editando())
        return;
    nomeDaTabela("DESCRICAO_ESPECIE_TITULO",
                 QStringLiteral("SELECT DESCRICAO FROM TALVO_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = :CODIGO"),
                 titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("CODIGO_ESPECIE"))->Value());
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit3Exit(QObject*)
{
    if (!editando() || DBEdit3->text().trimmed().isEmpty())
        return;
    db::Query& t = *titulos_->Q_Titulo_Receber;
    const QVariant codigo = t.FieldByName(QStringLiteral("CODIGO_EMPENHO"))->Value();
    nomeDaTabela("DESCRICAO_EMPENHO", QStringLiteral("SELECT DESCRICAO FROM TALVO_GER.EMPENHO WHERE CODIGO_EMPENHO = :CODIGO"),
                 codigo);
    if (plano_contas_unificado == 1)
        verifica_conta_contabil(codigo.toDouble());
    auto recusa = [this](const QString& m) {
        ui::MessageDlg(m, ui::mtWarning, {ui::mbOK});
        DBEdit3->setFocus(Qt::OtherFocusReason);
        ui::Abort();
    };
    if (plano_contas_unificado != 0) {
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().setLines({QStringLiteral("SELECT TALVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CONTA, CC.CODIGO_EMPRESA) POSSUI_FILHO,"),
                          QStringLiteral("       NVL(E.ATIVO, 0) ATIVO, NVL(E.TIPO_EMPENHO_FINANCEIRO, 0) TIPO_EMPENHO_FINANCEIRO"),
                          QStringLiteral("  FROM TALVO_GER.EMPENHO E, TALVO_FIS.CONTA_CONTABIL CC"),
                          QStringLiteral(" WHERE CC.CONTA = E.CODIGO_EMPENHO AND E.CODIGO_EMPENHO = :CODIGO"),
                          QStringLiteral("   AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA"),
                          QStringLiteral("        FROM TALVO_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))")});
        q.ParamByName(QStringLiteral("CODIGO"))->SetValue(codigo);
        q.ParamByName(QStringLiteral("EMPRESA"))->SetValue(t.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
        q.Open();
        const bool vazio = q.IsEmpty();
        if (!vazio && q.FieldByName(QStringLiteral("POSSUI_FILHO"))->AsInteger() == 1)
            recusa(QStringLiteral("Não pode haver lançamentos para conta ") + DBEdit3->text().trimmed()
                   + QStringLiteral(" porque ela não é do Ultimo Nível"));
        if (vazio || q.FieldByName(QStringLiteral("ATIVO"))->AsInteger() == 0)
            recusa(QStringLiteral("Conta Contábil Desativada!!"));
        if (q.FieldByName(QStringLiteral("TIPO_EMPENHO_FINANCEIRO"))->AsInteger() == 0)
            recusa(QStringLiteral("Conta Contábil não ativada para Financeiro!!"));
        return;
    }
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT NVL(ATIVO, 0) ATIVO, NVL(TIPO_EMPENHO_FINANCEIRO, 0) TIPO_EMPENHO_FINANCEIRO"),
                      QStringLiteral("  FROM TALVO_GER.EMPENHO WHERE CODIGO_EMPENHO = :CODIGO")});
    q.ParamByName(QStringLiteral("CODIGO"))->SetValue(codigo);
    q.Open();
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("ATIVO"))->AsInteger() == 0)
        recusa(QStringLiteral("Empenho Desativado!!"));
    if (q.FieldByName(QStringLiteral("TIPO_EMPENHO_FINANCEIRO"))->AsInteger() == 0)
        recusa(QStringLiteral("Empenho não ativado para Financeiro!!"));
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit15Exit(QObject*)
{
    if (!editando() || DBEdit15->text().trimmed().isEmpty())
        return;
    const QVariant codigo = titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->Value();
    nomeDaTabela("DESCRICAO_OBJETO_CUSTO",
                 QStringLiteral("SELECT DESCRICAO FROM TALVO_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :CODIGO"), codigo);
    const QVariant ativo = le({QStringLiteral("SELECT NVL(ATIVO, 0) FROM TALVO_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :CODIGO")},
                              {{QStringLiteral("CODIGO"), codigo}});
    if (ativo.isNull() || ativo.toInt() == 0) {
        ui::MessageDlg(QStringLiteral("Objeto de Custo Desativado!!"), ui::mtWarning, {ui::mbOK});
        DBEdit15->setFocus(Qt::OtherFocusReason);
        ui::Abort();
    }
}

void TF_Titulo_Receber_Novo_Detalhe::verifica_conta_contabil(double codigo_empenho)
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    Q_ContaContabil->Close();
    Q_ContaContabil->ParamByName(QStringLiteral("CODIGO_EMPENHO"))->SetAsFloat(codigo_empenho);
    Q_ContaContabil->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(t.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    Q_ContaContabil->Open();
    const bool estavaEditando = editando();
    if (!estavaEditando && t.Active() && !t.IsEmpty())
        t.Edit();
    const bool vazio = Q_ContaContabil->IsEmpty();
    const int centro = vazio ? 0 : Q_ContaContabil->FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO"))->AsInteger();
    const int objetos = vazio ? 0 : Q_ContaContabil->FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO"))->AsInteger();
    if (centro == 1 && objetos == 1) {
        if (editando()) {
            t.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->SetValue(Q_ContaContabil->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->Value());
            t.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))->SetValue(Q_ContaContabil->FieldByName(QStringLiteral("DESCRICAO"))->Value());
        }
        b_objeto_custo->SetEnabled(false);
        DBEdit15->SetReadOnly(true);
        return;
    }
    if (centro != 0) {
        b_objeto_custo->SetEnabled(true);
        DBEdit15->SetReadOnly(false);
        return;
    }
    if (editando()) {
        t.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->Clear();
        t.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))->Clear();
    }
    b_objeto_custo->SetEnabled(false);
    DBEdit15->SetReadOnly(true);
}

void TF_Titulo_Receber_Novo_Detalhe::VuvoduDBRadioGroup1Change(QObject*)
{
    ExibeAprovacao();
    const int indice = VuvoduDBRadioGroup1->ItemIndex();
    if (indice == 2) {
        habilita(DBEdit2, b_cliente, true);
        habilita(DBEdit3, b_empenho, true);
        habilita(DBEdit14, b_emitente, true);
        habilita(DBEdit27, b_banco, true);
        lblDocumentoOrigem->setVisible(true);
        lblNumeroDocumento->setVisible(true);
        lblNumeroDocumento->setText(Q_Documento->Active() && !Q_Documento->IsEmpty()
                                        ? Q_Documento->FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->AsString()
                                        : QString());
    } else if (indice == 1) {
        DBEdit2->clear();
        habilita(DBEdit2, b_cliente, true);
        habilita(DBEdit3, b_empenho, true);
        habilita(DBEdit14, b_emitente, true);
        habilita(DBEdit27, b_banco, true);
        lblDocumentoOrigem->setVisible(false);
        lblNumeroDocumento->setVisible(false);
    } else {
        habilita(DBEdit2, b_cliente, true);
        habilita(DBEdit3, b_empenho, true);
        habilita(DBEdit27, b_banco, true);
        lblDocumentoOrigem->setVisible(false);
        lblNumeroDocumento->setVisible(false);
        habilita(DBEdit14, b_emitente, frame::ValorConfiguracao(QStringLiteral("UTILIZA_EMITENTE_TITULO")).toInt() != 0);
    }
    habilita(DBEdit17, nullptr, DBEdit27->isEnabled());
    b_conta_corrente->setEnabled(DBEdit17->isEnabled());
}

// ---- current account ----

namespace {

// The company filter of accounts, on the given column of the row.
const char* const kFiltroEmpresa =
    "   AND (C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM TALVO_FIS.FILIAL F"
    "        WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))";

} // namespace

void TF_Titulo_Receber_Novo_Detalhe::DBEdit27Enter(QObject*)
{
    OldCodBanco = titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("CODIGO_BANCO"))->AsFloat();
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit27Exit(QObject*)
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    const QVariant banco = t.FieldByName(QStringLiteral("CODIGO_BANCO"))->Value();
    NewCodBanco = banco.isNull() ? 0 : banco.toDouble();
    if (!editando() || banco.isNull())
        return;
    nomeDaTabela("NOME_BANCO", QStringLiteral("SELECT NOME FROM TALVO_FIN.BANCO WHERE CODIGO_BANCO = :CODIGO"), banco);
    if (frame::ValorConfiguracao(QStringLiteral("CONTA_CORRENTE_TITULO_RECEBER")).toInt() != 1 || NewCodBanco == OldCodBanco)
        return;
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    QStringList sql = {QStringLiteral("SELECT /*PRG #4050*/ C.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA"),
                       QStringLiteral("  FROM TALVO_FIN.CONTA_CORRENTE C, TALVO_FIN.BANCO B"),
                       QStringLiteral(" WHERE C.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE"),
                       QStringLiteral("   AND B.CODIGO_BANCO = :CODIGO_BANCO")};
    if (nUtilizaEmpresaLocal == 1)
        sql << QString::fromLatin1(kFiltroEmpresa);
    q.SQL().setLines(sql);
    q.ParamByName(QStringLiteral("CODIGO_BANCO"))->SetValue(banco);
    if (nUtilizaEmpresaLocal == 1)
        q.ParamByName(QStringLiteral("EMPRESA"))->SetValue(t.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    q.Open();
    if (!q.IsEmpty() && !q.FieldByName(QStringLiteral("NUMERO_CONTA"))->IsNull()) {
        t.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->SetValue(q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->Value());
        t.FieldByName(QStringLiteral("NUMERO_CONTA"))->SetValue(q.FieldByName(QStringLiteral("NUMERO_CONTA"))->Value());
    }
}

QVariant TF_Titulo_Receber_Novo_Detalhe::pesquisaContaCorrente(int colunaRetorno)
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    framework::TF_PesquisaGlobal janela(this);
    QStringList sql = {QStringLiteral("SELECT /*PRG #6025*/ C.NUMERO_CONTA \"Conta\", C.NOME \"Nome\", B.NOME \"Banco\","),
                       QStringLiteral("       A.NOME \"Agência\", C.SEQUENCIAL_CONTA_CORRENTE \"ID\""),
                       QStringLiteral("  FROM TALVO_FIN.CONTA_CORRENTE C, TALVO_FIN.AGENCIA A, TALVO_FIN.BANCO B"),
                       QStringLiteral(" WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"),
                       QStringLiteral("   AND B.CODIGO_BANCO = A.CODIGO_BANCO"),
                       QStringLiteral("   AND B.CODIGO_BANCO = :CODIGO_BANCO"),
                       QStringLiteral("   AND C.NOME LIKE :WORDSEARCH")};
    if (nUtilizaEmpresaLocal == 1)
        sql << QString::fromLatin1(kFiltroEmpresa);
    janela.Query->SQL().setLines(sql);
    janela.Query->ParamByName(QStringLiteral("CODIGO_BANCO"))->SetValue(t.FieldByName(QStringLiteral("CODIGO_BANCO"))->Value());
    if (nUtilizaEmpresaLocal == 1)
        janela.Query->ParamByName(QStringLiteral("EMPRESA"))
            ->SetValue(t.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))->Value());
    janela.ResultField = colunaRetorno;
    janela.WordSearch = true;
    return janela.Open();
}

void TF_Titulo_Receber_Novo_Detalhe::b_conta_correnteClick(QObject*)
{
    DBEdit17->setFocus(Qt::OtherFocusReason);
    const QVariant r = pesquisaContaCorrente(5);
    if (r.isNull())
        return;
    db::Query& t = *titulos_->Q_Titulo_Receber;
    if (!editando())
        t.Edit();
    t.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->SetValue(r);
    t.FieldByName(QStringLiteral("NUMERO_CONTA"))->SetValue(frame::BuscaCampoTabela(
        QStringLiteral("TALVO_FIN.CONTA_CORRENTE"), QStringLiteral("NUMERO_CONTA"), QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), QString(), r));
    t.FieldByName(QStringLiteral("NOME_CONTA_CORRENTE"))->SetValue(frame::BuscaCampoTabela(
        QStringLiteral("TALVO_FIN.CONTA_CORRENTE"), QStringLiteral("NOME"), QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), QString(), r));
    PesquisarConta = false;
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit17Change(QObject*)
{
    if (editando())
        PesquisarConta = true;
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit17Exit(QObject*)
{
    if (!PesquisarConta)
        return;
    PesquisarConta = false;
    db::Query& t = *titulos_->Q_Titulo_Receber;
    if (t.FieldByName(QStringLiteral("NUMERO_CONTA"))->AsString().isEmpty()) {
        t.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->Clear();
        t.FieldByName(QStringLiteral("NOME_CONTA_CORRENTE"))->Clear();
        return;
    }
    try {
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        QStringList sql = {QStringLiteral("SELECT /*PRG #4050*/ COUNT(1) QTDE"),
                           QStringLiteral("  FROM TALVO_FIN.CONTA_CORRENTE C, TALVO_FIN.AGENCIA A"),
                           QStringLiteral(" WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"),
                           QStringLiteral("   AND A.CODIGO_BANCO = :CODIGO_BANCO"),
                           QStringLiteral("   AND C.NUMERO_CONTA IN (:CONTA)")};
        if (nUtilizaEmpresaLocal == 1)
            sql << QString::fromLatin1(kFiltroEmpresa);
        q.SQL().setLines(sql);
        q.ParamByName(QStringLiteral("CODIGO_BANCO"))->SetValue(t.FieldByName(QStringLiteral("CODIGO_BANCO"))->Value());
        q.ParamByName(QStringLiteral("CONTA"))->SetAsString(t.FieldByName(QStringLiteral("NUMERO_CONTA"))->AsString());
        if (nUtilizaEmpresaLocal == 1)
            q.ParamByName(QStringLiteral("EMPRESA"))->SetValue(t.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))->Value());
        q.Open();
        if (q.Fields()[0]->AsInteger() < 2) {
            const QVariant numero = t.FieldByName(QStringLiteral("NUMERO_CONTA"))->Value();
            t.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->SetValue(frame::BuscaCampoTabela(
                QStringLiteral("TALVO_FIN.CONTA_CORRENTE"), QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), QStringLiteral("NUMERO_CONTA"), QString(), numero));
            t.FieldByName(QStringLiteral("NOME_CONTA_CORRENTE"))->SetValue(frame::BuscaCampoTabela(
                QStringLiteral("TALVO_FIN.CONTA_CORRENTE"), QStringLiteral("NOME"), QStringLiteral("NUMERO_CONTA"), QString(), numero));
            return;
        }
        ui::MessageDlg(QStringLiteral("Existem várias contas correntes com o número informado..\r Informe a conta corrente "
                                      "desejada na pesquisa a seguir!"),
                       ui::mtWarning, {ui::mbOK});
        const QVariant r = pesquisaContaCorrente(5);
        t.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->SetValue(r);
        if (r.isNull()) {
            t.FieldByName(QStringLiteral("NUMERO_CONTA"))->Clear();
            t.FieldByName(QStringLiteral("NOME_CONTA_CORRENTE"))->Clear();
        }
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (...) {
        LimpaContaTitulo();
    }
}

void TF_Titulo_Receber_Novo_Detalhe::LimpaContaTitulo()
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    for (const char* c : {"SEQUENCIAL_CONTA_CORRENTE", "NUMERO_CONTA", "NOME_CONTA_CORRENTE"})
        t.FieldByName(QString::fromLatin1(c))->Clear();
}

void TF_Titulo_Receber_Novo_Detalhe::ValidaContaCorrente()
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    auto f = [&t](const char* c) { return t.FieldByName(QString::fromLatin1(c)); };
    new_banco = f("CODIGO_BANCO")->AsFloat();
    new_conta = f("SEQUENCIAL_CONTA_CORRENTE")->AsFloat();
    struct Lembra {
        TF_Titulo_Receber_Novo_Detalhe& e;
        db::Query& t;
        ~Lembra()
        {
            e.old_banco = t.FieldByName(QStringLiteral("CODIGO_BANCO"))->AsFloat();
            e.old_conta = t.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->AsFloat();
        }
    } lembra{*this, t};
    if (!f("DATA_BAIXA")->IsNull())
        return;
    auto recusa = [&](const QString& m, ui::MsgDlgType tipo) {
        PesquisarConta = true;
        ui::MessageDlg(m, tipo, {ui::mbOK});
        f("SEQUENCIAL_CONTA_CORRENTE")->Clear();
        if (tipo == ui::mtError)
            f("NOME_CONTA_CORRENTE")->Clear();
        if (DBEdit17->isVisible())
            DBEdit17->setFocus(Qt::OtherFocusReason);
        ui::Abort();
    };
    if (!f("NUMERO_CONTA")->IsNull() && (old_conta != new_conta || old_banco != new_banco)) {
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().setLines({QStringLiteral("select /*PRG #4049*/ c.nome, c.sequencial_conta_corrente, c.numero_conta, a.codigo_banco,"),
                          QStringLiteral("       b.banco_correspondente correspondente, c.seq_conta_correspondente,"),
                          QStringLiteral("       cc.numero_conta nro_correspondente, ac.codigo_banco banco_correspondente, c.codigo_empresa"),
                          QStringLiteral("  from talvo_fin.conta_corrente c, talvo_fin.agencia a, talvo_fin.banco b,"),
                          QStringLiteral("       talvo_fin.conta_corrente cc, talvo_fin.agencia ac"),
                          QStringLiteral(" where a.sequencial_agencia = c.sequencial_agencia"),
                          QStringLiteral("   and b.codigo_banco = a.codigo_banco"),
                          QStringLiteral("   and cc.sequencial_conta_corrente(+) = c.seq_conta_correspondente"),
                          QStringLiteral("   and ac.sequencial_agencia(+) = cc.sequencial_agencia"),
                          QStringLiteral("   and c.sequencial_conta_corrente = :sequencial_conta_corrente"),
                          QStringLiteral("   and a.codigo_banco = :codigo_banco")});
        q.ParamByName(QStringLiteral("sequencial_conta_corrente"))->SetValue(f("SEQUENCIAL_CONTA_CORRENTE")->Value());
        q.ParamByName(QStringLiteral("codigo_banco"))->SetValue(f("CODIGO_BANCO")->Value());
        q.Open();
        if (q.IsEmpty())
            recusa(QStringLiteral("Conta corrente inválida ou não pertence ao banco informado!"), ui::mtError);
        if (nUtilizaEmpresaLocal == 1
            && f("CODIGO_EMPRESA_LOCAL")->AsFloat() != q.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat())
            recusa(QStringLiteral("A Conta Corrente informada pertence a outra empresa. Por favor verifique!"), ui::mtError);
        f("NOME_CONTA_CORRENTE")->SetValue(q.FieldByName(QStringLiteral("NOME"))->Value());
        const db::Field* ligada = q.FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"));
        if (q.FieldByName(QStringLiteral("CORRESPONDENTE"))->AsInteger() == 1 && !ligada->IsNull() && ligada->AsFloat() != 0) {
            const QVariant digitada = f("SEQUENCIAL_CONTA_CORRENTE")->Value();
            const QVariant bancoDigitado = f("CODIGO_BANCO")->Value();
            const QVariant numeroDigitado = f("NUMERO_CONTA")->Value();
            const QVariant nomeBanco = le({QStringLiteral("SELECT NOME FROM TALVO_FIN.BANCO WHERE CODIGO_BANCO = :CODIGO")},
                                          {{QStringLiteral("CODIGO"), bancoDigitado}});
            const QVariant numeroLigado = q.FieldByName(QStringLiteral("NRO_CORRESPONDENTE"))->Value();
            auto nomePorNumero = [](const QVariant& numero) {
                return frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.CONTA_CORRENTE"), QStringLiteral("NOME"),
                                               QStringLiteral("NUMERO_CONTA"), QString(), numero);
            };
            f("SEQUENCIAL_CONTA_CORRENTE")->SetValue(ligada->Value());
            f("CODIGO_BANCO")->SetValue(q.FieldByName(QStringLiteral("BANCO_CORRESPONDENTE"))->Value());
            f("NUMERO_CONTA")->SetValue(numeroLigado);
            f("NOME_CONTA_CORRENTE")->SetValue(nomePorNumero(numeroLigado));
            f("NOME_BANCO_CORRESPONDENTE")->SetValue(nomeBanco);
            f("NOME_CONTA_CORRES")->SetValue(nomePorNumero(numeroDigitado));
            f("SEQ_CONTA_CORRESPONDENTE")->SetValue(digitada);
            f("BANCO_CORRESPONDENTE")->SetValue(bancoDigitado);
            f("NUMERO_CONTA_CORRES")->SetValue(numeroDigitado);
        } else {
            f("SEQ_CONTA_CORRESPONDENTE")->Clear();
            f("BANCO_CORRESPONDENTE")->Clear();
        }
    } else if (old_conta != new_conta && !f("BANCO_CORRESPONDENTE")->IsNull()) {
        const QVariant ativa = le({QStringLiteral("Select /*PRG #4049*/ ativa from talvo_fin.conta_corrente "),
                                   QStringLiteral(" where sequencial_conta_corrente = :sequencial_conta_corrente")},
                                  {{QStringLiteral("sequencial_conta_corrente"), f("SEQUENCIAL_CONTA_CORRENTE")->Value()}});
        // Accounts are flagged 1/0 here and "S"/"N" elsewhere: both refusals count.
        const QString a = ativa.toString().trimmed().toUpper();
        if (a == QLatin1String("N") || a == QLatin1String("0"))
            recusa(QStringLiteral("Número da conta inválido! Verifique!"), ui::mtWarning);
    }
    if (f("NUMERO_CONTA")->IsNull())
        for (const char* c : {"SEQUENCIAL_CONTA_CORRENTE", "NOME_CONTA_CORRENTE", "NOME_BANCO_CORRESPONDENTE", "NOME_CONTA_CORRES",
                              "SEQ_CONTA_CORRESPONDENTE", "BANCO_CORRESPONDENTE", "NUMERO_CONTA_CORRES"})
            f(c)->Clear();
}

// ---- amounts, interest, fine, discount and currency ----

double TF_Titulo_Receber_Novo_Detalhe::CotacaoIndiceHoje(double indice)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().Add(QStringLiteral("SELECT TALVO_FIN.VALOR_INDICE(:INDICE, :DATA) FROM DUAL"));
    q.ParamByName(QStringLiteral("INDICE"))->SetAsFloat(indice);
    q.ParamByName(QStringLiteral("DATA"))->SetAsDateTime(QDateTime(frame::DataServidor().date(), QTime(0, 0)));
    q.Open();
    return q.IsEmpty() ? 1.0 : q.Fields()[0]->AsFloat();
}

QString TF_Titulo_Receber_Novo_Detalhe::CifraMoeda(double indice)
{
    return frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.INDICE"), QStringLiteral("CIFRA"), QStringLiteral("CODIGO_INDICE"),
                                   QString(), indice)
        .toString();
}

void TF_Titulo_Receber_Novo_Detalhe::HabilitaDesconto(bool on)
{
    DBEdit7->setEnabled(on);
    DBDateEdit4->setEnabled(on);
    pinta(DBEdit7, on ? clWindow : clMenu);
    pinta(DBDateEdit4, on ? clWindow : clMenu);
}

void TF_Titulo_Receber_Novo_Detalhe::HabilitaEmpresaLocal(bool on)
{
    DBEdit11->setEnabled(on);
    b_Local->SetEnabled(on);
    pinta(DBEdit11, on ? clWindow : clMenu);
}

void TF_Titulo_Receber_Novo_Detalhe::AjustaDataDesconto()
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    if (!t.Active())
        return;
    const DataDesconto d = finance::AjustaDataDesconto(DBEdit7->isEnabled(), t.FieldByName(QStringLiteral("DESCONTO"))->Value());
    if (d.limpa && editando())
        t.FieldByName(QStringLiteral("DATA_DESCONTO"))->Clear();
    DBDateEdit4->SetReadOnly(!d.editavel);
    pinta(DBDateEdit4, d.editavel ? clWindow : clMenu);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit7Enter(QObject*)
{
    DBDateEdit4->SetReadOnly(false);
    pinta(DBDateEdit4, clWindow);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit7Exit(QObject*)
{
    db::Field* desconto = titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("DESCONTO"));
    if (editando() && desconto->IsNull())
        desconto->SetAsFloat(0);
    AjustaDataDesconto();
}

void TF_Titulo_Receber_Novo_Detalhe::ExibePainelMoedaEstrangeira(bool exibe)
{
    pMoedaNacional->setVisible(true);
    pCotacao->setVisible(exibe);
    pMoedaEstrangeira->setVisible(exibe);
}

void TF_Titulo_Receber_Novo_Detalhe::MostraSimboloNacional()
{
    const db::Field* indice = titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("CODIGO_INDICE"));
    const bool estrangeira = indice->AsInteger() != frame::ValorConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toInt();
    DBTextMoeda1->setVisible(estrangeira);
    DBTextMoeda2->setVisible(estrangeira);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit8Exit(QObject*)
{
    if (!editando())
        return;
    db::Query& t = *titulos_->Q_Titulo_Receber;
    const QVariant id = t.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->Value();
    t.FieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"))
        ->SetValue(id.isNull() ? QVariant(QStringLiteral("< Todos >"))
                               : frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"),
                                                         QStringLiteral("ID_ESPECIE_COBRANCA"), QString(), id));
    if (VuvoduDBRadioGroup1->ItemIndex() != 0) {
        habilita(DBEdit27, b_banco, true);
        habilita(DBEdit6, nullptr, true);
        habilita(DBEdit5, nullptr, true);
    } else {
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().setLines({QStringLiteral("SELECT TIPO, CODIGO_BANCO, NVL(PERCENTUAL_MORA_DIARIA, 0) PERCENTUAL_MORA_DIARIA,"),
                          QStringLiteral("       NVL(MULTA, 0) MULTA FROM TALVO_FIN.ESPECIE_COBRANCA"),
                          QStringLiteral(" WHERE ID_ESPECIE_COBRANCA = :ID")});
        q.ParamByName(QStringLiteral("ID"))->SetValue(id);
        q.Open();
        LimpaContaTitulo();
        if (q.IsEmpty() || q.FieldByName(QStringLiteral("TIPO"))->AsString() != QLatin1String("CO")) {
            habilita(DBEdit27, b_banco, true);
            mora = multa = 0;
            habilita(DBEdit6, nullptr, true);
            habilita(DBEdit5, nullptr, true);
        } else {
            t.FieldByName(QStringLiteral("CODIGO_BANCO"))->SetValue(q.FieldByName(QStringLiteral("CODIGO_BANCO"))->Value());
            DBEdit27Exit(DBEdit27);
            DBEdit27Enter(DBEdit27);
            habilita(DBEdit27, b_banco, false);
            mora = q.FieldByName(QStringLiteral("PERCENTUAL_MORA_DIARIA"))->AsFloat();
            multa = q.FieldByName(QStringLiteral("MULTA"))->AsFloat();
        }
    }
    PageControl1Change();
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit4Exit(QObject*)
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    auto f = [&t](const char* c) { return t.FieldByName(QString::fromLatin1(c)); };
    const double valor = f("VALOR")->AsFloat();
    if (t.State() == db::dsInsert) {
        Q_Cotacao->Close();
        Q_Cotacao->ParamByName(QStringLiteral("HOJE"))->SetValue(f("DATA_EMISSAO")->Value());
        Q_Cotacao->ParamByName(QStringLiteral("ORIGEM"))->SetAsString(VuvoduDBRadioGroup1->Value());
        Q_Cotacao->ParamByName(QStringLiteral("VALOR"))->SetValue(f("VALOR")->Value());
        Q_Cotacao->ParamByName(QStringLiteral("CODIGO_INDICE"))->SetValue(f("CODIGO_INDICE")->Value());
        Q_Cotacao->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->SetValue(f("CHAVE")->Value());
        const bool resumo = Q_Resumo->Active() && !Q_Resumo->IsEmpty();
        for (const char* c : {"VALOR_LIQUIDO_E1", "VALOR_LIQUIDO_E2"})
            Q_Cotacao->ParamByName(QString::fromLatin1(c))
                ->SetAsFloat(resumo ? Q_Resumo->FieldByName(QString::fromLatin1(c))->AsFloat() : 0);
        Q_Cotacao->ParamByName(QStringLiteral("VALOR_TOTAL"))->SetValue(f("VALOR_TOTAL_CONVERTIDO")->Value());
        Q_Cotacao->Open();
        const double hoje = CotacaoIndiceHoje(f("CODIGO_INDICE")->AsFloat());
        if (f("CODIGO_INDICE")->AsInteger() != 1) {
            f("VALOR_ABERTO")->SetAsFloat(valor * hoje);
            f("VALOR_TOTAL_CONVERTIDO")->SetAsFloat(valor);
        }
        f("VALOR_CONVERTIDO")->SetAsFloat(valor * hoje);
        f("VALOR_ATUALIZADO")->SetAsFloat(valor * hoje);
        f("VALOR_CAMBIO")->SetValue(Q_Cotacao->FieldByName(QStringLiteral("VALOR_CAMBIO"))->Value());
        f("COTACAO_HOJE")->SetValue(Q_Cotacao->FieldByName(QStringLiteral("COTACAO_HOJE"))->Value());
    }
    const double indice = f("CODIGO_INDICE")->AsFloat();
    if (f("CODIGO_INDICE")->AsInteger() != frame::ValorConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toInt()) {
        ExibePainelMoedaEstrangeira(true);
        lbMoedaEstrangeira->setText(CifraMoeda(indice));
    } else {
        ExibePainelMoedaEstrangeira(false);
    }
    if (VuvoduDBRadioGroup1->ItemIndex() != 0)
        return;
    const Encargos e = CalculaEncargos(valor, mora, multa, frame::ValorConfiguracao(QStringLiteral("CALCULO_MORA")).toString(),
                                       frame::ValorConfiguracao(QStringLiteral("CALCULO_MULTA")).toString());
    if (e.moraDiaria && editando())
        f("MORA_DIARIA")->SetAsFloat(*e.moraDiaria);
    habilita(DBEdit6, nullptr, !e.moraDiaria);
    if (e.multa && editando())
        f("MULTA")->SetAsFloat(*e.multa);
    habilita(DBEdit5, nullptr, !e.multa);
}

void TF_Titulo_Receber_Novo_Detalhe::VuvoduDBDateTimeEdit2Exit(QObject*)
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    if (t.State() != db::dsInsert && gerou_parcela != 1)
        return;
    if (!editando())
        return;
    t.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->SetValue(t.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"))->Value());
    DBDateEdit3->setEnabled(false);
    DBEdit13->setFocus(Qt::OtherFocusReason);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit13Exit(QObject*)
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    const QVariant indice = t.FieldByName(QStringLiteral("CODIGO_INDICE"))->Value();
    const bool estrangeira = indice.toInt() != frame::ValorConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toInt();
    MostraSimboloNacional();
    if (editando()) {
        nomeDaTabela("DESCRICAO_INDICE", QStringLiteral("SELECT DESCRICAO FROM TALVO_FIN.INDICE WHERE CODIGO_INDICE = :CODIGO"),
                     indice);
        if (estrangeira && !indice.isNull()) {
            t.FieldByName(QStringLiteral("COTACAO_DIA"))
                ->SetValue(le({QStringLiteral("SELECT /*PRG #4050*/ trunc(sysdate) || ' - R$ ' || "
                                              "TO_CHAR(talvo_fin.valor_indice(:codigo_indice,TRUNC(SYSDATE)),'FM9999D00000') "
                                              "Cotacao_Dia From dual")},
                              {{QStringLiteral("codigo_indice"), indice}}));
            pnCotacaoDia->setVisible(true);
        } else {
            pnCotacaoDia->setVisible(false);
        }
    }
    const QString formato = t.FieldByName(QStringLiteral("VALOR"))->DisplayFormat();
    for (const char* c : {"MULTA", "VALOR_ATUALIZADO", "VALOR_CONVERTIDO", "VALOR_ABERTO", "DESPESAS", "ABATIMENTO"})
        if (db::Field* f = t.FindField(QString::fromLatin1(c)))
            f->SetDisplayFormat(formato);
    // The receipt history names its received value VALOR_RECEBIDO once its page
    // lists it; the shell's own query calls it VALOR.
    if (Q_Baixa->Active()) {
        db::Field* f = Q_Baixa->FindField(QStringLiteral("VALOR_RECEBIDO"));
        if (!f)
            f = Q_Baixa->FindField(QStringLiteral("VALOR"));
        if (f)
            f->SetDisplayFormat(formato);
    }
}

void TF_Titulo_Receber_Novo_Detalhe::DBLookupComboBox1Exit(QObject*)
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    if (!editando())
        return;
    const QVariant v = le({QStringLiteral("SELECT TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER, NULL)"),
                           QStringLiteral("       * TALVO_FIN.VALOR_INDICE(:INDICE, T.DATA_VENCIMENTO)"),
                           QStringLiteral("  FROM TALVO_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = :CHAVE")},
                          {{QStringLiteral("INDICE"), t.FieldByName(QStringLiteral("CODIGO_INDICE_LUCRO_PERDA"))->Value()},
                           {QStringLiteral("CHAVE"), t.FieldByName(QStringLiteral("CHAVE"))->Value()}});
    t.FieldByName(QStringLiteral("VALOR_LUCRO_PERDA"))->SetValue(v);
}

void TF_Titulo_Receber_Novo_Detalhe::MontaResumo()
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    const QVariant chave = t.FieldByName(QStringLiteral("CHAVE"))->Value();
    Q_ConfigTalvo->Close();
    Q_ConfigTalvo->ParamByName(QStringLiteral("CHAVE"))->SetValue(chave);
    Q_ConfigTalvo->Open();
    Q_Resumo->Close();
    Q_Resumo->ParamByName(QStringLiteral("SEQUENCIAL"))->SetValue(chave);
    Q_Resumo->ParamByName(QStringLiteral("MOEDA_INTERNACIONAL1"))
        ->SetValue(Q_ConfigTalvo->IsEmpty() ? QVariant() : Q_ConfigTalvo->FieldByName(QStringLiteral("MOEDA_INTERNACIONAL1"))->Value());
    Q_Resumo->ParamByName(QStringLiteral("MOEDA_INTERNACIONAL2"))
        ->SetValue(Q_ConfigTalvo->IsEmpty() ? QVariant() : Q_ConfigTalvo->FieldByName(QStringLiteral("MOEDA_INTERNACIONAL2"))->Value());
    Q_Resumo->Open();
    for (const char* c : {"VALOR_LIQUIDO_N", "VALOR_LIQUIDO_E1", "VALOR_LIQUIDO_E2", "VALOR_LIQUIDO_DOLAR"})
        Q_Resumo->FieldByName(QString::fromLatin1(c))->SetDisplayFormat(QStringLiteral(",0.00"));

    db::Query cifras;
    cifras.SetDatabase(&frame::Data_Base());
    cifras.SQL().setLines(
        {QStringLiteral("SELECT /*PRG #4050*/"),
         QStringLiteral("       (SELECT I.CIFRA FROM TALVO_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_NACIONAL) CIFRA_NACIONAL,"),
         QStringLiteral("       (SELECT I.CIFRA FROM TALVO_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA1) CIFRA_ESTRANGEIRA1,"),
         QStringLiteral("       (SELECT I.CIFRA FROM TALVO_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA2) CIFRA_ESTRANGEIRA2,"),
         QStringLiteral("       C.CONTA_MOEDA_INTERNACIONAL,"),
         QStringLiteral("       (SELECT I.CIFRA FROM TALVO_FIN.INDICE I WHERE I.CODIGO_INDICE = :MOEDA1) CIFRA_INTERNACIONAL1,"),
         QStringLiteral("       (SELECT I.CIFRA FROM TALVO_FIN.INDICE I WHERE I.CODIGO_INDICE = :MOEDA2) CIFRA_INTERNACIONAL2"),
         QStringLiteral("  FROM TALVO.CONFIG_TALVO C")});
    cifras.ParamByName(QStringLiteral("MOEDA1"))->SetValue(Q_Resumo->ParamByName(QStringLiteral("MOEDA_INTERNACIONAL1"))->Value());
    cifras.ParamByName(QStringLiteral("MOEDA2"))->SetValue(Q_Resumo->ParamByName(QStringLiteral("MOEDA_INTERNACIONAL2"))->Value());
    cifras.Open();
    MoedasResumo m;
    m.existe = !cifras.IsEmpty();
    if (m.existe) {
        auto s = [&cifras](const char* c) { return cifras.FieldByName(QString::fromLatin1(c))->AsString(); };
        m.cifraNacional = s("CIFRA_NACIONAL");
        m.cifraEstrangeira1 = s("CIFRA_ESTRANGEIRA1");
        m.cifraEstrangeira2 = s("CIFRA_ESTRANGEIRA2");
        m.contaMoedaInternacional = cifras.FieldByName(QStringLiteral("CONTA_MOEDA_INTERNACIONAL"))->AsInteger();
        m.cifraInternacional1 = s("CIFRA_INTERNACIONAL1");
        m.cifraInternacional2 = s("CIFRA_INTERNACIONAL2");
        lbMoedaNacional->setText(QStringLiteral("Moeda Nacional (") + m.cifraNacional + QStringLiteral(") "));
        lbMoedaEstrangeira->setText(t.FieldByName(QStringLiteral("CIFRA"))->AsString());
        ExibePainelMoedaEstrangeira(t.FieldByName(QStringLiteral("CODIGO_INDICE"))->AsInteger()
                                    != frame::ValorConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toInt());
    }
    const LinhasEstrangeiras l = MontaLinhasEstrangeiras(m, !LbEstrangeira1->isHidden(), !LbEstrangeira2->isHidden());
    LbEstrangeira1->setVisible(l.mostra1);
    LbEstrangeira2->setVisible(l.mostra2);
    if (!l.rotulo1.isEmpty())
        LbEstrangeira1->setText(l.rotulo1);
    if (!l.rotulo2.isEmpty())
        LbEstrangeira2->setText(l.rotulo2);
    // The value beside a hidden caption goes with it.
    auto* g = static_cast<QGridLayout*>(pMoedaNacional->layout());
    for (int linha : {3, 4})
        if (QLayoutItem* i = g->itemAtPosition(linha, 1))
            i->widget()->setVisible(linha == 3 ? l.mostra1 : l.mostra2);
}

void TF_Titulo_Receber_Novo_Detalhe::ZeraCotacaoLiquidado()
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    if (!Q_Resumo->Active() || Q_Resumo->IsEmpty() || !editando())
        return;
    if (t.FieldByName(QStringLiteral("VALOR_ABERTO"))->AsFloat() == 0
        && (Q_Resumo->FieldByName(QStringLiteral("VALOR_LIQUIDO_N"))->AsFloat() > 0
            || Q_Resumo->FieldByName(QStringLiteral("VALOR_LIQUIDO_E1"))->AsFloat() > 0
            || Q_Resumo->FieldByName(QStringLiteral("VALOR_LIQUIDO_E2"))->AsFloat() > 0))
        t.FieldByName(QStringLiteral("COTACAO_HOJE"))->SetAsFloat(0);
}

// ---- manual approval ----

void TF_Titulo_Receber_Novo_Detalhe::ExibeAprovacao()
{
    if (!isVisible())
        return;
    db::Query& t = *titulos_->Q_Titulo_Receber;
    const bool exige = Q_Parametros->Active() && !Q_Parametros->IsEmpty()
        && Q_Parametros->FieldByName(QStringLiteral("OBRIG_APROV_RECEBER_MANUAIS"))->AsInteger() == 1;
    const bool mostra = exige && t.FieldByName(QStringLiteral("MANUAL"))->AsInteger() == 1 && VuvoduDBRadioGroup1->ItemIndex() == 0;
    B_EnviarAprovacao->setVisible(mostra);
    pnlSituacaoAprovacao->setVisible(mostra);
    if (!mostra)
        return;
    CorSituacaoAprovacao();
    const bool pendente = t.FieldByName(QStringLiteral("SITUACAO_APROVACAO"))->AsString() == QLatin1String("P");
    B_EnviarAprovacao->setText(pendente ? QStringLiteral("Enviar Aprovação") : QStringLiteral("Retornar Edição"));
    B_EnviarAprovacao->setToolTip(pendente ? QStringLiteral("Enviar Título para Aprovação")
                                           : QStringLiteral("Retornar Enviar Título Edição"));
}

void TF_Titulo_Receber_Novo_Detalhe::CorSituacaoAprovacao()
{
    QString s = titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("SITUACAO_APROVACAO"))->AsString();
    if (s.isEmpty())
        s = QStringLiteral("P");
    QColor fundo(0x2B, 0x78, 0xE4); // $E4782B
    QColor letra(Qt::white);
    Label36->setText(QStringLiteral("Aprovação"));
    if (s == QLatin1String("N")) {
        fundo = Qt::yellow;
        letra = Qt::black;
    } else if (s == QLatin1String("A")) {
        fundo = QColor(0x00, 0x9E, 0x0F); // $0F9E00
    } else if (s == QLatin1String("R")) {
        fundo = Qt::red;
        Label36->setText(QStringLiteral("Reprovação"));
    }
    QPalette p = edtSituacaoAprovacao->palette();
    p.setColor(QPalette::Base, fundo);
    p.setColor(QPalette::Text, letra);
    edtSituacaoAprovacao->setPalette(p);
}

void TF_Titulo_Receber_Novo_Detalhe::B_EnviarAprovacaoClick(QObject*)
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    auto f = [&t](const char* c) { return t.FieldByName(QString::fromLatin1(c)); };
    if (editando()) {
        if (frame::RegistroAlterado(&t))
            Grava();
        if (!editando())
            t.Edit();
    }
    if (!f("DATA_BAIXA")->IsNull()) {
        ui::MessageDlg(QStringLiteral("Operação não permitida! O Título já foi baixado."), ui::mtError, {ui::mbOK});
        ui::Abort();
    }
    const QString situacao = f("SITUACAO_APROVACAO")->AsString();
    if (situacao == QLatin1String("N")) {
        ui::MessageDlg(QStringLiteral("Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo "
                                      "processo de Aprovação para Reabrir e realizar novas alterações!."),
                       ui::mtError, {ui::mbOK});
        ui::Abort();
    }
    const bool envia = B_EnviarAprovacao->text() == QStringLiteral("Enviar Aprovação");
    const QString pergunta = situacao == QLatin1String("A")
        ? QStringLiteral("Título a Receber já Aprovado! Deseja Deseja remover a aprovação?")
        : QStringLiteral("Deseja ") + (envia ? QStringLiteral("Enviar para Aprovação") : QStringLiteral("Retornar para Edição"))
            + QStringLiteral(" o Título à Receber?");
    if (ui::MessageDlg(pergunta, ui::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        return;
    const QVariant chave = f("CHAVE")->Value();
    db::Database& base = frame::Data_Base();
    try {
        // The new state and its attachment are stored together: a report that fails
        // leaves the title as it was.
        const bool propria = !base.InTransaction();
        if (propria)
            base.StartTransaction();
        try {
            db::Query q;
            q.SetDatabase(&base);
            q.SQL().setLines({QStringLiteral("UPDATE TALVO_FIN.TITULO_RECEBER"),
                              QStringLiteral("   SET SITUACAO_APROVACAO = :SITUACAO, DATA_APROVA = NULL, USUARIO_APROVA = NULL"),
                              QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE")});
            q.ParamByName(QStringLiteral("SITUACAO"))->SetAsString(envia ? QStringLiteral("N") : QStringLiteral("P"));
            q.ParamByName(QStringLiteral("CHAVE"))->SetValue(chave);
            q.ExecSQL();
            if (envia)
                titulos_->GeraRelatorio(1, frame::DataServidor().date(), chave.toDouble());
            if (propria)
                base.Commit();
        } catch (...) {
            if (base.InTransaction())
                base.Rollback();
            throw;
        }
        B_EnviarAprovacao->setText(envia ? QStringLiteral("Retornar Edição") : QStringLiteral("Enviar Aprovação"));
        B_EnviarAprovacao->setToolTip(envia ? QStringLiteral("Retornar Enviar Título Edição")
                                            : QStringLiteral("Enviar Título para Aprovação"));
        if (!editando())
            t.Edit();
        f("SITUACAO_APROVACAO")->SetAsString(envia ? QStringLiteral("N") : QStringLiteral("P"));
        f("DESCRICAO_SITUACAO_APROVACAO")->SetAsString(envia ? QStringLiteral("Aguardando Aprovação") : QStringLiteral("Pendente"));
        f("USUARIO_APROVA")->Clear();
        f("DATA_APROVA")->Clear();
        f("SITUACAO_APROVA")->SetValue(f("SITUACAO_APROVACAO")->Value());
        CorSituacaoAprovacao();
        LiberaEdicao(!envia);
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (const std::exception& e) {
        ui::MessageDlg(QStringLiteral("Falha ao enviar o Título à Receber para Aprovação. Erro: ") + QString::fromUtf8(e.what()),
                       ui::mtError, {ui::mbOK});
    }
}

// ---- instructions, observations and comments ----

bool TF_Titulo_Receber_Novo_Detalhe::PossuiInstrucaoCampo(const QString& campo)
{
    const db::Query& t = *titulos_->Q_Titulo_Receber;
    if (!t.Active())
        return false;
    return le({QStringLiteral("SELECT COUNT(*) FROM TALVO_FIN.INSTRUCAO_TITULO IT, TALVO_FIN.INSTRUCAO_COBRANCA IC"),
               QStringLiteral(" WHERE IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA"),
               QStringLiteral("   AND IT.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL"),
               QStringLiteral("   AND IC.CAMPO_MODIFICACAO = :CAMPO")},
              {{QStringLiteral("SEQUENCIAL"), t.FieldByName(QStringLiteral("CHAVE"))->Value()},
               {QStringLiteral("CAMPO"), campo.toUpper()}})
               .toInt()
        > 0;
}

void TF_Titulo_Receber_Novo_Detalhe::TravaPorInstrucoes()
{
    HabilitaEmpresaLocal(!PossuiInstrucaoCampo(QStringLiteral("L")));
    HabilitaDesconto(!PossuiInstrucaoCampo(QStringLiteral("T")));
    if (!editando())
        titulos_->Q_Titulo_Receber->Edit();
}

void TF_Titulo_Receber_Novo_Detalhe::AbreInstrucoes()
{
    Q_Instrucao->Close();
    Q_Instrucao->ParamByName(QStringLiteral("SEQUENCIAL"))
        ->SetValue(titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("CHAVE"))->Value());
    Q_Instrucao->Open();
    Q_Instrucao->FieldByName(QStringLiteral("DATA"))->SetDisplayFormat(QStringLiteral("DD/MM/YYYY HH:NN"));
}

void TF_Titulo_Receber_Novo_Detalhe::b_add_instrucaoClick(QObject*)
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    if (editando() && frame::RegistroAlterado(&t)) {
        Grava();
        if (!editando())
            t.Edit();
    }
    if (!Q_Instrucao->Active())
        AbreInstrucoes();
    F_Titulo_Receber_Novo_Detalhe_Instrucao->OnCommit = [this](int tipo) { AtualizaTituloAposInstrucao(tipo); };
    F_Titulo_Receber_Novo_Detalhe_Instrucao->NovoRegistro(Q_Instrucao);
    if (t.FieldByName(QStringLiteral("VALOR_ATUALIZADO"))->AsFloat() == 0)
        gerou_abatimento_integral = 1;
    TravaPorInstrucoes();
}

void TF_Titulo_Receber_Novo_Detalhe::b_mod_InstrucaoClick(QObject*)
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    if (editando()) {
        Grava();
        if (!editando())
            t.Edit();
    }
    F_Titulo_Receber_Novo_Detalhe_Instrucao->OnCommit = [this](int tipo) { AtualizaTituloAposInstrucao(tipo); };
    F_Titulo_Receber_Novo_Detalhe_Instrucao->AlteraRegistro(Q_Instrucao);
    if (!editando())
        t.Edit();
}

void TF_Titulo_Receber_Novo_Detalhe::b_del_instrucaoClick(QObject*)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT F.PERMITE_EXCLUIR_INSTRUCOES,"),
                      QStringLiteral("       TALVO_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(:CODIGO) PERMISSAO_USUARIO"),
                      QStringLiteral("  FROM TALVO_RH.FUNCIONARIO F WHERE F.USERNAME = :USUARIO")});
    q.ParamByName(QStringLiteral("CODIGO"))->SetValue(Q_Instrucao->FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"))->Value());
    q.ParamByName(QStringLiteral("USUARIO"))->SetAsString(frame::UsuarioBanco().trimmed());
    q.Open();
    if (const auto r = RecusaExcluirInstrucaoUsuario(
            q.IsEmpty() ? QVariant() : q.FieldByName(QStringLiteral("PERMITE_EXCLUIR_INSTRUCOES"))->Value(),
            q.IsEmpty() ? QVariant() : q.FieldByName(QStringLiteral("PERMISSAO_USUARIO"))->Value(), frame::UsuarioBanco())) {
        ui::MessageDlg(r->texto, ui::mtInformation, {ui::mbOK});
        return;
    }
    F_Titulo_Receber_Novo_Detalhe_Instrucao->OnCommit = [this](int tipo) { AtualizaTituloAposInstrucao(tipo); };
    F_Titulo_Receber_Novo_Detalhe_Instrucao->ExcluiRegistro(Q_Instrucao);
    TravaPorInstrucoes();
}

void TF_Titulo_Receber_Novo_Detalhe::DBGrid2DblClick(QObject*)
{
    if (Q_Instrucao->IsEmpty() || Q_Instrucao->FieldByName(QStringLiteral("OBSERVACAO"))->AsString().isEmpty())
        return;
    TF_Titulo_Receber_Novo_Observacao_Instrucao observacao(this, DSQ_Instrucao_Titulo);
    observacao.DBMemo1->SetReadOnly(true);
    observacao.ShowModal();
}

void TF_Titulo_Receber_Novo_Detalhe::b_add_observacaoClick(QObject*)
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    if (t.State() == db::dsInsert) {
        Grava();
        t.Edit();
    }
    Q_Observacao->Append();
    DBGrid3->setFocus(Qt::OtherFocusReason);
}

void TF_Titulo_Receber_Novo_Detalhe::b_mod_observacaoClick(QObject*)
{
    if (!Q_Observacao->IsEmpty())
        Q_Observacao->Edit();
    DBGrid3->setFocus(Qt::OtherFocusReason);
}

void TF_Titulo_Receber_Novo_Detalhe::b_del_observacaoClick(QObject*)
{
    if (Q_Observacao->IsEmpty())
        return;
    Q_Observacao->Delete();
    Q_Observacao->ApplyUpdates();
    Q_Observacao->CommitUpdates();
}

void TF_Titulo_Receber_Novo_Detalhe::AbreComentarios()
{
    Q_Comentario->Close();
    Q_Comentario->ParamByName(QStringLiteral("SEQUENCIAL"))
        ->SetValue(titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("CHAVE"))->Value());
    Q_Comentario->Open();
}

void TF_Titulo_Receber_Novo_Detalhe::b_add_comentarioClick(QObject*)
{
    if (!Q_Comentario->Active())
        AbreComentarios();
    F_Acompanhamento_Titulo_Receber->NovoRegistro(Q_Comentario);
}

void TF_Titulo_Receber_Novo_Detalhe::b_mod_comentarioClick(QObject*)
{
    if (Q_Comentario->IsEmpty())
        return;
    if (!PodeAlterarComentario(Q_Comentario->FieldByName(QStringLiteral("USUARIO"))->AsString(), frame::UsuarioBanco())) {
        ui::Application->MessageBox(QStringLiteral("Não foi possível alterar o comentário. Apenas o usuário de criação "
                                                   "poderá altera-lo!"),
                                    QStringLiteral("Mensagem do Sistema"), ui::MB_OK);
        return;
    }
    F_Acompanhamento_Titulo_Receber->AlteraRegistro(Q_Comentario);
}

void TF_Titulo_Receber_Novo_Detalhe::b_del_comentarioClick(QObject*)
{
    if (Q_Comentario->IsEmpty())
        return;
    QParametroVenda->Close();
    QParametroVenda->ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        ->SetValue(titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    QParametroVenda->ParamByName(QStringLiteral("USUARIO"))->SetAsString(frame::UsuarioBanco());
    QParametroVenda->Open();
    const bool vazio = QParametroVenda->IsEmpty();
    const bool pode = !vazio
        && PodeExcluirComentario(QParametroVenda->FieldByName(QStringLiteral("BO_PERMITE_USUARIO_EXCLUIR"))->AsInteger(),
                                 QParametroVenda->FieldByName(QStringLiteral("BO_PERMITE_OUTROS_EXCLUIR"))->AsInteger(),
                                 Q_Comentario->FieldByName(QStringLiteral("USUARIO"))->AsString() == frame::UsuarioBanco(),
                                 !QParametroVenda->FieldByName(QStringLiteral("USUARIO"))->IsNull());
    if (!pode) {
        ui::Application->MessageBox(QStringLiteral("Não foi possível excluir o comentário. Por favor, verifique os "
                                                   "parametros de \"Crédito e Cobrança\" nos Parâmetros de Vendas!"),
                                    QStringLiteral("Mensagem do Sistema"), ui::MB_OK | ui::MB_ICONINFORMATION);
        return;
    }
    F_Acompanhamento_Titulo_Receber->ExcluiRegistro(Q_Comentario, true, 0);
}

// ---- title refresh after an instruction ----

void TF_Titulo_Receber_Novo_Detalhe::AtualizaTituloAposInstrucao(int)
{
    db::Query* t = titulos_->Q_Titulo_Receber;
    db::UpdateSQL* upd = t->UpdateObject();
    const QString modifica = upd->ModifySQL().Text();
    // The stored row only comes into the list's cache: nothing is written and the
    // record rules, which guard what the user types, do not run.
    upd->ModifySQL().SetText(QStringLiteral("/* recarga do título: nada a gravar */"));
    auto antes = std::move(t->BeforePost);
    auto depois = std::move(t->AfterPost);
    t->BeforePost = nullptr;
    t->AfterPost = nullptr;
    struct Devolve {
        db::Query* t;
        db::UpdateSQL* upd;
        const QString& modifica;
        db::DataSet::NotifyEvent& antes;
        db::DataSet::NotifyEvent& depois;
        ~Devolve()
        {
            upd->ModifySQL().SetText(modifica);
            t->BeforePost = std::move(antes);
            t->AfterPost = std::move(depois);
            if (t->Active() && t->State() != db::dsEdit && t->State() != db::dsInsert)
                ui::guarded([this] { t->Edit(); });
        }
    } devolve{t, upd, modifica, antes, depois};
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral(" SELECT /*PRG #4050*/ "),
                      QStringLiteral("       Titulo_Receber.*,  "),
                      QStringLiteral("       B.NOME NOME_BANCO, "),
                      QStringLiteral("       CC.NUMERO_CONTA, "),
                      QStringLiteral("       CC.NOME NOME_CONTA_CORRENTE, "),
                      QStringLiteral("       BC.NOME NOME_BANCO_CORRESPONDENTE, "),
                      QStringLiteral("       CCC.NUMERO_CONTA NUMERO_CONTA_CORRES,  "),
                      QStringLiteral("       CCC.NOME NOME_CONTA_CORRES, "),
                      QStringLiteral("       ESPECIE_COBRANCA.DESCRICAO DESCRICAO_ESPECIE_COBRANCA, "),
                      QStringLiteral("       TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(:sequencial) VALOR_ATUALIZADO "),
                      QStringLiteral("  FROM TALVO_FIN.Titulo_Receber, TALVO_FIN.BANCO B, TALVO_FIN.ESPECIE_COBRANCA,"),
                      QStringLiteral("       TALVO_FIN.CONTA_CORRENTE CC, TALVO_FIN.BANCO BC, TALVO_FIN.CONTA_CORRENTE CCC"),
                      QStringLiteral(" WHERE B.CODIGO_BANCO(+) = Titulo_Receber.CODIGO_BANCO"),
                      QStringLiteral("   AND ESPECIE_COBRANCA.ID_ESPECIE_COBRANCA(+) = Titulo_Receber.ID_ESPECIE_COBRANCA"),
                      QStringLiteral("   AND CC.SEQUENCIAL_CONTA_CORRENTE(+) = Titulo_Receber.SEQUENCIAL_CONTA_CORRENTE"),
                      QStringLiteral("   AND BC.CODIGO_BANCO(+) = Titulo_Receber.BANCO_CORRESPONDENTE"),
                      QStringLiteral("   AND CCC.SEQUENCIAL_CONTA_CORRENTE(+) = Titulo_Receber.SEQ_CONTA_CORRESPONDENTE"),
                      QStringLiteral("   AND Titulo_Receber.sequencial_titulo_receber = :sequencial")});
    q.ParamByName(QStringLiteral("sequencial"))->SetValue(t->FieldByName(QStringLiteral("CHAVE"))->Value());
    q.Open();
    if (q.IsEmpty())
        return;
    if (t->State() != db::dsEdit && t->State() != db::dsInsert)
        t->Edit();
    for (int i = 0; i < q.FieldCount(); ++i)
        if (db::Field* f = t->FindField(q.Fields()[i]->FieldName()))
            f->SetValue(q.Fields()[i]->Value());
    t->Post();
    t->ApplyUpdates();
    t->CommitUpdates();
}

} // namespace talvo::finance
