// The pages of the title editor: their construction and the hooks the shell calls. The
// pages' handlers stand beside it: the header's look-ups and checks (PaginasCabecalho),
// the current account (PaginasConta), the amounts, currency and manual approval
// (PaginasValores), and the instructions, observations and comments (PaginasInstrucoes).

#include "finance/receivables/titles/PaginasTituloApoio.h"
#include "finance/receivables/titles/RegrasPaginas.h"
#include "finance/receivables/titles/U_Acompanhamento_Titulo_Receber.h"
#include "finance/receivables/titles/U_GerarParcelasContasReceber.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "framework/C_EntryGrid2.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvo::finance {

using namespace paginas_titulo;

namespace {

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
    b_Especie_Cobranca->OnClick = [this](QObject* s) { b_Especie_CobrancaClick(s); };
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
} // namespace talvo::finance
