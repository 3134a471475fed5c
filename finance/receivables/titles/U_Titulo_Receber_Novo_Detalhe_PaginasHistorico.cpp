// The title editor's read-only history pages: the borderô the title was negotiated
// in, its receipts, the conversions it took part in, the Serasa PEFIN items that
// carry it (with the one action of the pages, the PEFIN item's slip), the agents'
// commissions and the cancelled settlements.

#include "finance/receivables/slips/U_EdocImpressaoBoleto.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/titles/PaginasTituloApoio.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/StoredProc.h"
#include "platform/ui/Dialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <memory>

namespace talvo::finance {

using paginas_titulo::consulta;

namespace {

// Binds a read-only grid to q through a DataSource of its own. The source belongs to dono and the
// grid to pai, while the query is only borrowed and has to outlive both. The grid comes back
// outside any layout, so the caller must add it to one; a caller that needs the source again can
// ask the grid for it, as the receipts page does.
dataaware::TDBGrid* grade(QWidget* pai, const char* nome, QObject* dono, db::Query* q,
                          const std::vector<dataaware::ColumnSpec>& colunas)
{
    auto* ds = new dataaware::DataSource(dono);
    ds->SetDataSet(q);
    auto* g = new dataaware::TDBGrid(pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->SetDataSource(ds);
    // This matters most for Q_BoletoSerasa, whose rows can be edited through cached updates: with
    // the grid read-only, a user can't type a change that the slip's ApplyUpdates would then write
    // along with its own.
    g->SetReadOnly(true);
    g->SetColumns(colunas);
    return g;
}

// Puts one display mask on the named columns. A name the dataset lacks is skipped, and callers
// rely on that: the two Serasa queries share one list, though Q_OrigemSerasa has no VALOR_BOLETO
// and Q_BoletoSerasa no VALOR. The cost is that a misspelt column goes unformatted without any
// error.
void formata(db::DataSet& d, std::initializer_list<const char*> colunas, const char* mascara)
{
    for (const char* c : colunas)
        if (db::Field* f = d.FindField(QString::fromLatin1(c)))
            f->SetDisplayFormat(QString::fromLatin1(mascara));
}

// One source of the receipt history; the five share their columns.
QStringList textoBaixa()
{
    // Symbol of the title's own currency if it is one of the two configured foreign ones,
    // otherwise of the national currency, which also covers a null CODIGO_INDICE. It refers to
    // alias T, so it fits only the branches that have TITULO_RECEBER as T. As a scalar subquery it
    // must not find more than one row, or the whole statement fails.
    const QString moedaFatura = QStringLiteral(
        "(SELECT I.CIFRA FROM TALVO_FIN.INDICE I, TALVO.CONFIG_TALVO CF WHERE I.CODIGO_INDICE = "
        "CASE WHEN T.CODIGO_INDICE IN (CF.MOEDA_ESTRANGEIRA1, CF.MOEDA_ESTRANGEIRA2) THEN T.CODIGO_INDICE ELSE CF.MOEDA_NACIONAL END)");
    // The same lookup for a receipt that carries its own currency: it needs alias R with
    // MOEDA_RECEBIMENTO and falls back to the national currency when that is null. The bank
    // receipt and the cheque branches use it.
    const QString moedaRecebimento = QStringLiteral(
        "(SELECT I.CIFRA FROM TALVO_FIN.INDICE I, TALVO.CONFIG_TALVO CF WHERE I.CODIGO_INDICE = NVL(R.MOEDA_RECEBIMENTO, CF.MOEDA_NACIONAL))");
    // The first SELECT of the UNION ALL gives the columns their names and, through the CAST(NULL
    // AS ...) entries, a type where it has no value. The other branches match by position alone,
    // so a new column must go into the same place in each of the five. The bind :sequencial is
    // repeated under one name and stands for one title key throughout.
    QStringList l;
    // Branch by branch: bank receipts not cancelled, cheque receipts ('PRE'), invoice receipts
    // ('FAT'), invoice receipts still awaiting approval, and the settlement recorded on the title
    // itself ('BAI'). A bank receipt without a bank movement is kept by the outer joins and shows
    // its own date as the credit date, with bank, agency and account 0. A null gross value falls
    // back to R.VALOR there, so a receipt with only VALOR 100 shows 100 as both gross and net.
    l << "SELECT /*PRG #4050*/ * FROM ("
      << "SELECT R.DATA, CAST(NULL AS VARCHAR2(30)) USUARIO, CAST(NULL AS DATE) DATA_CRIACAO, R.CODIGO_TIPO_BAIXA TIPO_BAIXA,"
      << "       TB.DESCRICAO DESCRICAO_BAIXA, MB.CODIGO_ESPECIE_MOVIMENTO ESPECIE, MB.DOCUMENTO,"
      << "       NVL(MB.DATA_MOVIMENTO, R.DATA) DATA_LIQUIDACAO, NVL(AG.CODIGO_BANCO, 0) BANCO,"
      << "       NVL(AG.CODIGO_AGENCIA, '0') AGENCIA, NVL(CC.NUMERO_CONTA, '0') CONTA, NVL(R.VALOR_BRUTO, R.VALOR) VALOR,"
      << "       NVL(R.ACRESCIMO1, 0) + NVL(R.ACRESCIMO2, 0) ACRESCIMOS, NVL(R.DESCONTO1, 0) + NVL(R.DESCONTO2, 0) DESCONTOS,"
      << "       NVL(R.VALOR_LIQUIDO, R.VALOR) VALOR_LIQUIDO,"
      << "       TALVO_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO(R.SEQUENCIAL_TITULO_RECEBER, TB.TIPO) ID_TRANSACAO_LIQUIDACAO,"
      << "       " + moedaRecebimento + " CIFRA, CAST(NULL AS NUMBER) VALOR_COTACAO,"
      << "       CAST(NULL AS VARCHAR2(30)) NUMERO_COMPROVANTE_RETENCAO, CAST(NULL AS DATE) DATA_PAGAMENTO,"
      << "       CAST(NULL AS VARCHAR2(30)) NUMERO_FATURA, SUBSTR(R.OBSERVACAO, 1, 240) OBSERVACAO,"
      << "       'Aprovação' SITUACAO, 'Receber' DESCRICAO_ORIGEM_LANCAMENTO"
      << "  FROM TALVO_FIN.RECEBIMENTO_TITULO R, TALVO_FIN.TIPO_BAIXA TB, TALVO_FIN.MOVIMENTO_BANCARIO MB,"
      << "       TALVO_FIN.CONTA_CORRENTE CC, TALVO_FIN.AGENCIA AG"
      << " WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial AND NVL(R.CANCELADO, 0) = 0"
      << "   AND TB.CODIGO_TIPO_BAIXA(+) = R.CODIGO_TIPO_BAIXA"
      << "   AND MB.SEQUENCIAL_MOVIMENTO_BANCARIO(+) = R.SEQUENCIAL_MOVIMENTO_BANCARIO"
      << "   AND CC.SEQUENCIAL_CONTA_CORRENTE(+) = MB.SEQUENCIAL_CONTA_CORRENTE"
      << "   AND AG.SEQUENCIAL_AGENCIA(+) = CC.SEQUENCIAL_AGENCIA"
      << "UNION ALL"
      << "SELECT R.DATA, NULL, NULL, R.CODIGO_TIPO_BAIXA, TB.DESCRICAO, 'PRE', CP.NUMERO_CHEQUE, R.DATA,"
      << "       NVL(CP.CODIGO_BANCO, 0), NVL(CP.CODIGO_AGENCIA, '0'), NVL(CP.NUMERO_CONTA, '0'), R.VALOR_BRUTO,"
      << "       NVL(R.ACRESCIMO1, 0) + NVL(R.ACRESCIMO2, 0), NVL(R.DESCONTO1, 0) + NVL(R.DESCONTO2, 0), R.VALOR_LIQUIDO,"
      << "       TALVO_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO(R.SEQUENCIAL_TITULO_RECEBER, TB.TIPO),"
      << "       " + moedaRecebimento + ", NULL, NULL, NULL, NULL, SUBSTR(R.OBSERVACAO, 1, 240), 'Aprovação', 'Receber'"
      << "  FROM TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE R, TALVO_FIN.TIPO_BAIXA TB, TALVO_FIN.CHEQUE_PRE CP"
      << " WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial"
      << "   AND TB.CODIGO_TIPO_BAIXA(+) = R.CODIGO_TIPO_BAIXA"
      << "   AND CP.SEQUENCIAL_CHEQUE_PRE(+) = R.SEQUENCIAL_CHEQUE_PRE"
      << "UNION ALL"
      << "SELECT R.DATA, R.USUARIO, R.DATA_CRIACAO, R.CODIGO_TIPO_BAIXA, TB.DESCRICAO, 'FAT', T.NUMERO_TITULO, R.DATA,"
      << "       0, NULL, '0', NVL(R.VALOR_BRUTO, R.VALOR), NVL(R.ACRESCIMO1, 0) + NVL(R.ACRESCIMO2, 0),"
      << "       NVL(R.DESCONTO1, 0) + NVL(R.DESCONTO2, 0), NVL(R.VALOR_LIQUIDO, R.VALOR_RECEBIDO),"
      << "       TALVO_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO(R.SEQUENCIAL_TITULO_RECEBER, TB.TIPO),"
      << "       " + moedaFatura + ", R.VALOR_CAMBIO, R.NUMERO_COMPROVANTE_RETENCAO, R.DATA_PAGAMENTO, R.NUMERO_FATURA,"
      << "       SUBSTR(R.OBSERVACAO, 1, 240), 'Aprovação',"
      << "       CASE WHEN R.ORIGEM_LANCAMENTO IS NULL OR R.ORIGEM_LANCAMENTO = 'LTR' THEN 'Receber' ELSE 'Pagar' END"
      << "  FROM TALVO_FIN.RECEBIMENTO_FATURA R, TALVO_FIN.TIPO_BAIXA TB, TALVO_FIN.TITULO_RECEBER T"
      << " WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial"
      << "   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"
      << "   AND TB.CODIGO_TIPO_BAIXA(+) = R.CODIGO_TIPO_BAIXA"
      << "UNION ALL"
      << "SELECT R.DATA, R.USUARIO, R.DATA_CRIACAO, R.CODIGO_TIPO_BAIXA, TB.DESCRICAO, 'FAT', T.NUMERO_TITULO, R.DATA,"
      << "       0, NULL, '0', R.VALOR_BRUTO, NVL(R.ACRESCIMO1, 0) + NVL(R.ACRESCIMO2, 0),"
      << "       NVL(R.DESCONTO1, 0) + NVL(R.DESCONTO2, 0), R.VALOR_LIQUIDO,"
      << "       TALVO_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO(R.SEQUENCIAL_TITULO_RECEBER, TB.TIPO),"
      << "       " + moedaFatura + ", R.VALOR_CAMBIO, R.NUMERO_COMPROVANTE_RETENCAO, R.DATA_PAGAMENTO, R.NUMERO_FATURA,"
      << "       SUBSTR(R.OBSERVACAO, 1, 240), 'Aguardando Aprovação', 'Receber'"
      << "  FROM TALVO_GER.RECEBIMENTO_FATURA_WF R, TALVO_FIN.TIPO_BAIXA TB, TALVO_FIN.TITULO_RECEBER T"
      << " WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial AND R.SITUACAO = 'P'"
      << "   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"
      << "   AND TB.CODIGO_TIPO_BAIXA(+) = R.CODIGO_TIPO_BAIXA"
      << "UNION ALL"
      << "SELECT T.DATA_BAIXA, NULL, NULL, T.CODIGO_TIPO_BAIXA, TB.DESCRICAO, 'BAI', T.NUMERO_TITULO, T.DATA_BAIXA,"
      << "       0, NULL, '0', T.VALOR, 0, 0, T.VALOR_RECEBIDO,"
      << "       TALVO_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO(T.SEQUENCIAL_TITULO_RECEBER, TB.TIPO),"
      << "       " + moedaFatura + ", NULL, NULL, NULL, NULL, NULL, 'Aprovação', 'Receber'"
      << "  FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.TIPO_BAIXA TB"
      << " WHERE T.SEQUENCIAL_TITULO_RECEBER = :sequencial AND T.DATA_BAIXA IS NOT NULL"
      << "   AND TB.CODIGO_TIPO_BAIXA(+) = T.CODIGO_TIPO_BAIXA"
      << "   AND NOT EXISTS (SELECT 1 FROM TALVO_FIN.RECEBIMENTO_TITULO X WHERE X.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)"
      << "   AND NOT EXISTS (SELECT 1 FROM TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE X WHERE X.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)"
      << "   AND NOT EXISTS (SELECT 1 FROM TALVO_FIN.RECEBIMENTO_FATURA X WHERE X.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)"
      << ") X ORDER BY DATA, BANCO";
    // The last branch is a fallback: the title's DATA_BAIXA and VALOR_RECEBIDO give a row only if
    // none of the three receipt tables knows the title, otherwise one settlement would be listed
    // twice. Rows awaiting approval don't suppress it. In the final order, bank 0 comes first
    // within a date, so invoice and title rows precede those with a real bank number.
    return l;
}

} // namespace

// Builds the queries and widgets of the history pages but opens no query; the Abre methods and
// MostraComissaoTransferida bind the title's key and load the rows. It must run once before any of
// them, since they use the pointers set here unchecked, and the tab sheets must already exist
// without a layout of their own.
void TF_Titulo_Receber_Novo_Detalhe::criaPaginasHistorico()
{
    // "Negociação".
    Q_Bordero = consulta(
        this, "Q_Bordero",
        {QStringLiteral("SELECT /*PRG #4050*/ B.SEQUENCIAL_BORDERO, B.SEQUENCIAL_AGENCIA, B.CODIGO_BANCO,"),
         QStringLiteral("       DECODE(BA.CODIGO_BANCO, NULL, NULL, BA.CODIGO_BANCO || ' ' || BA.NOME) NOME_BANCO,"),
         QStringLiteral("       B.CODIGO_EMPRESA_COLIGADA, B.CODIGO_FACTORING, C.CODIGO_CARTEIRA || ' ' || C.DESCRICAO CARTEIRA,"),
         QStringLiteral("       B.CODIGO_EMPRESA, NVL(B.TAXA, 0) TAXA, B.DATA, NVL(B.CUSTO_REGISTRO, 0) CUSTO_REGISTRO,"),
         QStringLiteral("       B.CODIGO_REPRESENTANTE,"),
         QStringLiteral("       (SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER X WHERE X.SEQUENCIAL_BORDERO = B.SEQUENCIAL_BORDERO) QTD_TITULOS,"),
         QStringLiteral("       DECODE(AG.SEQUENCIAL_AGENCIA, NULL, NULL, 'Agência: ' || AG.CODIGO_AGENCIA || ' ' || CC.NOME) CONTA_CORRENTE,"),
         QStringLiteral("       DECODE(PF.ID_PRODUTO_FINANCEIRO, NULL, NULL, PF.ID_PRODUTO_FINANCEIRO || ' - ' || PF.DESCRICAO) PRODUTO_FINANCEIRO,"),
         QStringLiteral("       0 VALOR_TAXA_BANCO, NVL(B.VALOR_BRUTO, 0) VALOR_BRUTO, NVL(B.VALOR_JUROS, 0) VALOR_JUROS,"),
         QStringLiteral("       NVL(B.VALOR_TARIFA, 0) VALOR_TARIFA, NVL(B.RECOMPRA, 0) RECOMPRA, NVL(B.OUTRAS_TAXAS, 0) OUTRAS_TAXAS,"),
         QStringLiteral("       NVL(B.VALOR_LIQUIDO, 0) VALOR_LIQUIDO,"),
         QStringLiteral("       DECODE(F.CODIGO_FACTORING, NULL, NULL, F.CODIGO_FACTORING || ' ' || F.NOME) FACTORING"),
         QStringLiteral("  FROM TALVO_FIN.BORDERO B, TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.ESPECIE_COBRANCA EC, TALVO_FIN.CARTEIRA C,"),
         QStringLiteral("       TALVO_FIN.BANCO BA, TALVO_FIN.AGENCIA AG, TALVO_FIN.CONTA_CORRENTE CC,"),
         QStringLiteral("       TALVO_FIN.PRODUTO_FINANCEIRO PF, TALVO_FIN.FACTORING F"),
         QStringLiteral(" WHERE B.SEQUENCIAL_BORDERO = :SEQUENCIAL"),
         QStringLiteral("   AND T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"),
         QStringLiteral("   AND EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA"),
         QStringLiteral("   AND C.CODIGO_BANCO = EC.CODIGO_BANCO"),
         QStringLiteral("   AND C.CODIGO_CARTEIRA = TALVO_FIN.CARTEIRA_ATUAL(:SEQUENCIAL_TITULO_RECEBER)"),
         QStringLiteral("   AND BA.CODIGO_BANCO(+) = B.CODIGO_BANCO"),
         QStringLiteral("   AND AG.SEQUENCIAL_AGENCIA(+) = B.SEQUENCIAL_AGENCIA"),
         QStringLiteral("   AND CC.SEQUENCIAL_CONTA_CORRENTE(+) = B.SEQUENCIAL_CONTA_CORRENTE"),
         QStringLiteral("   AND PF.ID_PRODUTO_FINANCEIRO(+) = B.ID_PRODUTO_FINANCEIRO"),
         QStringLiteral("   AND F.CODIGO_FACTORING(+) = B.CODIGO_FACTORING")});
    // The query above takes two keys, the borderô's and the title's, and doesn't check that they
    // belong together. The title serves to find the portfolio: ESPECIE_COBRANCA and CARTEIRA are
    // inner joins, so a title that matches neither leaves the page empty even if the borderô
    // exists. Bank, agency, account, product and factoring are outer joins, and each DECODE
    // returns null for a missing one, where plain concatenation would leave stray separators: bank
    // 1 named Alfa gives "1 Alfa", no bank gives nothing.
    Q_Bordero->AfterOpen = [](db::DataSet& d) {
        formata(d, {"TAXA", "CUSTO_REGISTRO", "VALOR_TAXA_BANCO", "VALOR_BRUTO", "VALOR_JUROS", "VALOR_TARIFA", "RECOMPRA",
                    "OUTRAS_TAXAS", "VALOR_LIQUIDO"},
                "##,###,##0.00");
    };
    DS_Bordero = new dataaware::DataSource(this);
    DS_Bordero->SetDataSet(Q_Bordero);
    {
        // Four columns: label and value pairs on the left and on the right, nine rows deep. Row 9
        // is kept for the type buttons and the returned-title box, and row 10 takes the spare
        // height.
        auto* g = new QGridLayout(TabSheet4);
        const std::pair<const char*, const char*> campos[] = {
            {"Borderô", "SEQUENCIAL_BORDERO"}, {"Data", "DATA"}, {"Banco", "NOME_BANCO"},
            {"Conta Corrente", "CONTA_CORRENTE"}, {"Carteira", "CARTEIRA"}, {"Factoring", "FACTORING"},
            {"Produto Financeiro", "PRODUTO_FINANCEIRO"}, {"Qtde Títulos", "QTD_TITULOS"}, {"Taxa", "TAXA"},
            {"Custo Registro", "CUSTO_REGISTRO"}, {"Taxa Banco", "VALOR_TAXA_BANCO"}, {"Valor Bruto", "VALOR_BRUTO"},
            {"Juros", "VALOR_JUROS"}, {"Tarifa", "VALOR_TARIFA"}, {"Recompra", "RECOMPRA"}, {"Outras Taxas", "OUTRAS_TAXAS"},
            {"Valor Líquido", "VALOR_LIQUIDO"},
        };
        // The position follows from the order of campos. Entry 8 (TAXA) lands in row 8, columns 0
        // and 1; entry 9 (CUSTO_REGISTRO) starts the right half in row 0, columns 2 and 3; the
        // last, entry 16, is in row 7 on the right. One more entry still fits; a nineteenth would
        // open a third pair in columns 4 and 5, which have no stretch set.
        int i = 0;
        for (const auto& [rotulo, coluna] : campos) {
            auto* t = new dataaware::TDBText(TabSheet4);
            t->setObjectName(QStringLiteral("txtBordero") + QString::fromLatin1(coluna));
            t->SetDataSource(DS_Bordero);
            t->SetDataField(QString::fromLatin1(coluna));
            // The captions contain accents and are read as UTF-8, whereas the column names are
            // plain ASCII, for which Latin-1 is enough.
            g->addWidget(new QLabel(QString::fromUtf8(rotulo), TabSheet4), i % 9, (i / 9) * 2);
            g->addWidget(t, i % 9, (i / 9) * 2 + 1);
            ++i;
        }
        auto* tipo = new QGroupBox(TabSheet4);
        auto* tl = new QHBoxLayout(tipo);
        rbBanco = new QRadioButton(QStringLiteral("Banco"), tipo);
        rbBanco->setObjectName(QStringLiteral("rbBanco"));
        rbFactoring = new QRadioButton(QStringLiteral("Factoring"), tipo);
        rbFactoring->setObjectName(QStringLiteral("rbFactoring"));
        for (QRadioButton* r : {rbBanco, rbFactoring}) {
            // Qt refuses to uncheck the checked button of an auto-exclusive group, and radio
            // buttons with the same parent form such a group by default. TipoBordero has to clear
            // both for a borderô that is neither kind, so exclusivity is switched off and that
            // method alone sees to it that at most one is set.
            r->setAutoExclusive(false);
            r->setEnabled(false);
            tl->addWidget(r);
        }
        g->addWidget(tipo, 9, 0, 1, 2);
        cbRetornadoCarteira = new QCheckBox(QStringLiteral("Título retornado para a Carteira de Cobrança"), TabSheet4);
        cbRetornadoCarteira->setObjectName(QStringLiteral("cbRetornadoCarteira"));
        // Display only: AbreBordero sets it from the title's record, not from the borderô query.
        cbRetornadoCarteira->setEnabled(false);
        g->addWidget(cbRetornadoCarteira, 9, 2, 1, 2);
        g->setColumnStretch(1, 1);
        g->setColumnStretch(3, 1);
        g->setRowStretch(10, 1);
    }

    // "Histórico Recebimento".
    Q_Baixa = consulta(this, "Q_Baixa", textoBaixa());
    // VALOR_COTACAO is left out on purpose of the two-decimal mask's list, so an exchange rate
    // isn't shortened to cents here.
    Q_Baixa->AfterOpen = [](db::DataSet& d) {
        formata(d, {"VALOR", "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO"}, ",0.00");
    };
    {
        auto* l = new QVBoxLayout(TabSheet2);
        grdBaixa = grade(TabSheet2, "grdBaixa", this, Q_Baixa,
                         {{"DATA", "Recebimento"}, {"DATA_LIQUIDACAO", "Crédito Conta"}, {"TIPO_BAIXA", "Tipo Baixa"},
                          {"DESCRICAO_BAIXA", "Descrição"}, {"ESPECIE", "Espécie"}, {"DOCUMENTO", "Documento"},
                          {"BANCO", "Banco"}, {"AGENCIA", "Agência"}, {"CONTA", "Conta"}, {"SITUACAO", "Situação"},
                          {"ID_TRANSACAO_LIQUIDACAO", "Código Transação"}, {"CIFRA", "Moeda"}, {"VALOR", "Valor"},
                          {"ACRESCIMOS", "Acréscimos"}, {"DESCONTOS", "Descontos"}, {"VALOR_LIQUIDO", "Valor Líquido"},
                          {"VALOR_COTACAO", "Cotação"}, {"USUARIO", "Usuário"}, {"DATA_CRIACAO", "Data Criação"},
                          {"NUMERO_COMPROVANTE_RETENCAO", "Comprov. Retenção"}, {"DATA_PAGAMENTO", "Data Pagto"},
                          {"NUMERO_FATURA", "Fatura"}, {"OBSERVACAO", "Observação"},
                          {"DESCRICAO_ORIGEM_LANCAMENTO", "Origem"}});
        // The source was created inside grade; taking it from the grid keeps DS_Baixa and the grid
        // on the same one instead of adding a second source to Q_Baixa.
        DS_Baixa = grdBaixa->GetDataSource();
        l->addWidget(grdBaixa, 1);
    }

    // "Conversão".
    Q_Conversao = consulta(this, "Q_Conversao",
                           {QStringLiteral("SELECT SEQUENCIAL_CONVERSAO FROM TALVO_FIN.ITEM_CONVERSAO_RECEBER"),
                            QStringLiteral(" WHERE SEQUENCIAL_TITULO_ORIGEM = :sequencial"),
                            QStringLiteral("UNION"),
                            QStringLiteral("SELECT SEQUENCIAL_CONVERSAO FROM TALVO_FIN.ITEM_CONVERSAO_RECEBER"),
                            QStringLiteral(" WHERE SEQUENCIAL_TITULO_DESTINO = :sequencial"),
                            QStringLiteral(" ORDER BY 1")});
    // Q_Conversao above finds the conversions in which the title is origin or destination, and its
    // UNION lists a conversion once even if the title appears in it several times. Q_Origem has no
    // bind of its own: it reads the conversion keys from CLAUSULA_IN under key 50, so
    // AbreConversao has to fill that list before opening it. It then shows the origin titles of
    // all listed conversions, not just the title being edited.
    Q_Origem = consulta(
        this, "Q_Origem",
        {QStringLiteral("SELECT I.SEQUENCIAL_CONVERSAO, T.CODIGO_EMPRESA, I.SEQUENCIAL_TITULO_ORIGEM, T.CODIGO_INDICE,"),
         QStringLiteral("       E.CODIGO_ESPECIE, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR"),
         QStringLiteral("  FROM TALVO_FIN.ITEM_CONVERSAO_RECEBER I, TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.ESPECIE_TITULO E"),
         QStringLiteral(" WHERE I.SEQUENCIAL_CONVERSAO IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 50)"),
         QStringLiteral("   AND T.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_ORIGEM"),
         QStringLiteral("   AND E.SEQUENCIAL_ESPECIE_TITULO(+) = T.SEQUENCIAL_ESPECIE_TITULO"),
         QStringLiteral(" ORDER BY I.SEQUENCIAL_CONVERSAO, I.SEQUENCIAL_TITULO_ORIGEM")});
    // Unlike Q_Origem this takes a single conversion key. The inner join on
    // SEQUENCIAL_TITULO_DESTINO drops the conversion items that have no destination title.
    Q_Destino = consulta(
        this, "Q_Destino",
        {QStringLiteral("SELECT V.CODIGO_EMPRESA_LOCAL, V.CODIGO_EMPRESA, V.SEQUENCIAL_TITULO_RECEBER, T.CODIGO_INDICE,"),
         QStringLiteral("       V.CODIGO_ESPECIE, V.NUMERO_TITULO, V.DATA_VENCIMENTO, V.VALOR"),
         QStringLiteral("  FROM TALVO_FIN.ITEM_CONVERSAO_RECEBER I, TALVO_FIN.V_TITULO_RECEBER V, TALVO_FIN.TITULO_RECEBER T"),
         QStringLiteral(" WHERE I.SEQUENCIAL_CONVERSAO = :sequencial_conversao"),
         QStringLiteral("   AND V.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_DESTINO"),
         QStringLiteral("   AND T.SEQUENCIAL_TITULO_RECEBER = V.SEQUENCIAL_TITULO_RECEBER"),
         QStringLiteral(" ORDER BY V.SEQUENCIAL_TITULO_RECEBER")});
    for (db::Query* q : {Q_Origem, Q_Destino})
        q->AfterOpen = [](db::DataSet& d) { formata(d, {"VALOR"}, ",0.00"); };
    {
        auto* l = new QVBoxLayout(TabConversao);
        grdOrigem = grade(TabConversao, "grdOrigem", this, Q_Origem,
                          {{"CODIGO_EMPRESA", "Empresa"}, {"SEQUENCIAL_TITULO_ORIGEM", "Chave"}, {"CODIGO_INDICE", "Índice"},
                           {"CODIGO_ESPECIE", "Espécie"}, {"NUMERO_TITULO", "Número Título"},
                           {"DATA_VENCIMENTO", "Vencimento"}, {"VALOR", "Valor"}});
        grdDestino = grade(TabConversao, "grdDestino", this, Q_Destino,
                           {{"CODIGO_EMPRESA_LOCAL", "Local"}, {"CODIGO_EMPRESA", "Empresa"},
                            {"SEQUENCIAL_TITULO_RECEBER", "Chave"}, {"CODIGO_INDICE", "Índice"}, {"CODIGO_ESPECIE", "Espécie"},
                            {"NUMERO_TITULO", "Número Título"}, {"DATA_VENCIMENTO", "Vencimento"}, {"VALOR", "Valor"}});
        l->addWidget(new QLabel(QStringLiteral("Origem"), TabConversao));
        l->addWidget(grdOrigem, 1);
        l->addWidget(new QLabel(QStringLiteral("Destino"), TabConversao));
        l->addWidget(grdDestino, 1);
    }

    // "Serasa/PEFIN".
    Q_OrigemSerasa = consulta(
        this, "Q_OrigemSerasa",
        {QStringLiteral("SELECT T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_RECEBER, T.CODIGO_INDICE, E.CODIGO_ESPECIE,"),
         QStringLiteral("       T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR"),
         QStringLiteral("  FROM TALVO_FIN.SERASA_PEFIN_ITEM_DOCUMENTO D, TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.ESPECIE_TITULO E"),
         QStringLiteral(" WHERE D.ID_SERASA_PEFIN_ITEM IN (SELECT D2.ID_SERASA_PEFIN_ITEM"),
         QStringLiteral("                                   FROM TALVO_FIN.SERASA_PEFIN_ITEM_DOCUMENTO D2, TALVO_FIN.SERASA_PEFIN_ITEM I"),
         QStringLiteral("                                  WHERE D2.SEQUENCIAL_TITULO_RECEBER = :sequencial"),
         QStringLiteral("                                    AND I.ID_SERASA_PEFIN_ITEM = D2.ID_SERASA_PEFIN_ITEM"),
         QStringLiteral("                                    AND I.INDICADOR_TIPO_COMUNICADO = 'B')"),
         QStringLiteral("   AND T.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_RECEBER"),
         QStringLiteral("   AND E.SEQUENCIAL_ESPECIE_TITULO(+) = T.SEQUENCIAL_ESPECIE_TITULO"),
         QStringLiteral(" ORDER BY T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_RECEBER")});
    // Lists each type 'B' item that carries the title; the IN test, unlike a join to the
    // documents, can't repeat an item. SERASA_PEFIN is an outer join, so an item not yet in a
    // remittance still appears, with null closing date and user, and the slip button refuses it.
    Q_BoletoSerasa = consulta(
        this, "Q_BoletoSerasa",
        {QStringLiteral("SELECT I.CODIGO_EMPRESA, I.DATA_EMISSAO, I.DATA_VENCIMENTO, I.VALOR_BOLETO, I.ID_ESPECIE_COBRANCA,"),
         QStringLiteral("       I.ID_SERASA_PEFIN_ITEM, I.SEQUENCIAL_TITULO_GERADO, I.NUMERO_TITULO, I.NUMERO_TITULO_BANCO,"),
         QStringLiteral("       I.DATA_BASE, S.DATA_FECHAMENTO, S.USUARIO_FECHAMENTO, S.NUMERO_REMESSA"),
         QStringLiteral("  FROM TALVO_FIN.SERASA_PEFIN_ITEM I, TALVO_FIN.SERASA_PEFIN S"),
         QStringLiteral(" WHERE I.INDICADOR_TIPO_COMUNICADO = 'B'"),
         QStringLiteral("   AND S.ID_SERASA_PEFIN(+) = I.ID_SERASA_PEFIN"),
         QStringLiteral("   AND I.ID_SERASA_PEFIN_ITEM IN (SELECT D.ID_SERASA_PEFIN_ITEM FROM TALVO_FIN.SERASA_PEFIN_ITEM_DOCUMENTO D"),
         QStringLiteral("                                   WHERE D.SEQUENCIAL_TITULO_RECEBER = :sequencial)"),
         QStringLiteral(" ORDER BY I.ID_SERASA_PEFIN_ITEM")});
    // Edits stay in the client until ApplyUpdates, which lets the slip handler send its change
    // inside its own transaction and drop it with CancelUpdates if a step fails.
    Q_BoletoSerasa->SetCachedUpdates(true);
    Upd_BoletoSerasa = new db::UpdateSQL(this);
    Upd_BoletoSerasa->setObjectName(QStringLiteral("Upd_BoletoSerasa"));
    // The query joins two tables, so the statement that writes a row back is given explicitly and
    // touches the item table only; the S columns are never written. It sets every listed column
    // from the current row, not just the edited one, so the row must be fresh when an update is
    // applied. Only a modify statement is supplied, none for inserts or deletes.
    Upd_BoletoSerasa->ModifySQL().setLines(
        {QStringLiteral("UPDATE TALVO_FIN.SERASA_PEFIN_ITEM SET CODIGO_EMPRESA = :CODIGO_EMPRESA, DATA_EMISSAO = :DATA_EMISSAO,"),
         QStringLiteral("  DATA_VENCIMENTO = :DATA_VENCIMENTO, VALOR_BOLETO = :VALOR_BOLETO, ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA,"),
         QStringLiteral("  SEQUENCIAL_TITULO_GERADO = :SEQUENCIAL_TITULO_GERADO, NUMERO_TITULO = :NUMERO_TITULO,"),
         QStringLiteral("  NUMERO_TITULO_BANCO = :NUMERO_TITULO_BANCO, DATA_BASE = :DATA_BASE"),
         QStringLiteral(" WHERE ID_SERASA_PEFIN_ITEM = :OLD_ID_SERASA_PEFIN_ITEM")});
    Q_BoletoSerasa->SetUpdateObject(Upd_BoletoSerasa);
    for (db::Query* q : {Q_OrigemSerasa, Q_BoletoSerasa})
        q->AfterOpen = [](db::DataSet& d) { formata(d, {"VALOR", "VALOR_BOLETO"}, ",0.00"); };
    {
        auto* l = new QVBoxLayout(TabSerasa);
        // Q_OrigemSerasa goes from the title to its type 'B' items and back to all documents of
        // those items, so the grid also shows the other titles charged together with it. There is
        // a row for each document: with title A in item 1 (A, B) and item 2 (A, C), it lists A
        // twice, then B and C in key order if the company is the same.
        grdOrigemSerasa = grade(TabSerasa, "grdOrigemSerasa", this, Q_OrigemSerasa,
                                {{"CODIGO_EMPRESA", "Empresa"}, {"SEQUENCIAL_TITULO_RECEBER", "Chave"},
                                 {"CODIGO_INDICE", "Índice"}, {"CODIGO_ESPECIE", "Espécie"}, {"NUMERO_TITULO", "Número Título"},
                                 {"DATA_VENCIMENTO", "Vencimento"}, {"VALOR", "Valor"}});
        grdBoletoSerasa = grade(TabSerasa, "grdBoletoSerasa", this, Q_BoletoSerasa,
                                {{"CODIGO_EMPRESA", "Empresa"}, {"NUMERO_TITULO", "Número Título"},
                                 {"NUMERO_TITULO_BANCO", "Número Título Banco"}, {"DATA_EMISSAO", "Emissão"},
                                 {"DATA_VENCIMENTO", "Vencimento"}, {"VALOR_BOLETO", "Valor"}});
        btnVisualizaBoletoSerasa = new dataaware::TSpeedButton(QStringLiteral("btnVisualizaBoletoSerasa"),
                                                               QStringLiteral("Visualiza"), QString(), TabSerasa);
        // Stays off until AbreSerasa has found at least one item.
        btnVisualizaBoletoSerasa->setEnabled(false);
        btnVisualizaBoletoSerasa->OnClick = [this](QObject* s) {
            // OnClick is a plain callable that code can invoke directly. The test keeps such a
            // call from reaching the handler while no item is loaded, because the handler reads
            // the current row without checking that there is one.
            if (btnVisualizaBoletoSerasa->isEnabled())
                btnVisualizaBoletoSerasaClick(s);
        };
        l->addWidget(grdOrigemSerasa, 1);
        auto* linha = new QHBoxLayout;
        linha->addWidget(new QLabel(QStringLiteral("Boleto Destino"), TabSerasa));
        linha->addStretch(1);
        linha->addWidget(btnVisualizaBoletoSerasa);
        l->addLayout(linha);
        l->addWidget(grdBoletoSerasa, 1);
    }

    // "Comissão".
    Q_Comissao = consulta(
        this, "Q_Comissao",
        {QStringLiteral("SELECT V.*, R.RAZAO_SOCIAL FROM TALVO_FIN.V_TITULO_CONTA_CORRENTE_AGENTE V, TALVO_FIN.REPRESENTANTE R"),
         QStringLiteral(" WHERE V.SEQUENCIAL_TITULO_RECEBER = :CHAVE"),
         QStringLiteral("   AND R.CODIGO_REPRESENTANTE(+) = V.CODIGO_REPRESENTANTE"),
         QStringLiteral(" ORDER BY V.ID_CONTA_CORRENTE_AGENTE")});
    // ALIQUOTA_COMISSAO is a rate and gets no money mask. In the query above, the outer join to
    // REPRESENTANTE keeps a commission line whose agent has no record there; its RAZAO_SOCIAL is
    // then null.
    Q_Comissao->AfterOpen = [](db::DataSet& d) { formata(d, {"VALOR_BASE", "VALOR_COMISSAO"}, ",0.00"); };
    // Finds the titles that took over this title's commission: from the conversions in which it
    // was an origin (O) to the destinations of the same conversions (D). The inner join to
    // TIPO_BAIXA and the test on GERAR_ESTORNO_COMISSAO limit this to settlement types with the
    // value 2, so a title with no settlement type yields nothing.
    Q_Comissao_Transferida = consulta(
        this, "Q_Comissao_Transferida",
        {QStringLiteral("SELECT V.NUMERO_TITULO, V.SEQUENCIAL_TITULO_RECEBER"),
         QStringLiteral("  FROM TALVO_FIN.V_TITULO_RECEBER V"),
         QStringLiteral(" WHERE V.SEQUENCIAL_TITULO_RECEBER IN (SELECT D.SEQUENCIAL_TITULO_DESTINO"),
         QStringLiteral("          FROM TALVO_FIN.ITEM_CONVERSAO_RECEBER D, TALVO_FIN.ITEM_CONVERSAO_RECEBER O,"),
         QStringLiteral("               TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.TIPO_BAIXA TB"),
         QStringLiteral("         WHERE O.SEQUENCIAL_TITULO_ORIGEM = :sequencial"),
         QStringLiteral("           AND D.SEQUENCIAL_CONVERSAO = O.SEQUENCIAL_CONVERSAO"),
         QStringLiteral("           AND D.SEQUENCIAL_TITULO_DESTINO IS NOT NULL"),
         QStringLiteral("           AND T.SEQUENCIAL_TITULO_RECEBER = O.SEQUENCIAL_TITULO_ORIGEM"),
         QStringLiteral("           AND TB.CODIGO_TIPO_BAIXA = T.CODIGO_TIPO_BAIXA"),
         QStringLiteral("           AND TB.GERAR_ESTORNO_COMISSAO = 2)"),
         QStringLiteral(" ORDER BY V.SEQUENCIAL_TITULO_RECEBER")});
    {
        auto* l = new QVBoxLayout(TabSheet8);
        Pnl_ComissaoConversao = new dataaware::TPanel(QStringLiteral("Pnl_ComissaoConversao"), TabSheet8);
        auto* pl = new QVBoxLayout(Pnl_ComissaoConversao);
        pl->addWidget(new QLabel(QStringLiteral("Comissão transferida para o(s) Título(s)"), Pnl_ComissaoConversao));
        lblComissaoConversao = new QLabel(Pnl_ComissaoConversao);
        lblComissaoConversao->setObjectName(QStringLiteral("lblComissaoConversao"));
        pl->addWidget(lblComissaoConversao, 1);
        // Hidden until MostraComissaoTransferida finds a destination title. A hidden widget takes
        // no room in a Qt layout, so the grid then fills the page; once the panel is shown, the
        // two share the height through their equal stretch.
        Pnl_ComissaoConversao->setVisible(false);
        grdComissao = grade(TabSheet8, "grdComissao", this, Q_Comissao,
                            {{"ID_CONTA_CORRENTE_AGENTE", "Conta Corrente Agente"}, {"CODIGO_EMPRESA", "Empresa"},
                             {"DATA_CRIACAO", "Criação"}, {"DATA_LIBERACAO", "Liberação"}, {"STATUS", "Status"},
                             {"CODIGO_REPRESENTANTE", "Agente"}, {"RAZAO_SOCIAL", "Razão Social"},
                             {"CODIGO_ESPECIE_COMISSAO", "Cód. Especie Comissão"},
                             {"DESCRICAO_ESPECIE_COMISSAO", "Descrição Espec. Comissão"}, {"DOCUMENTO", "Documento"},
                             {"VALOR_BASE", "Valor Base"}, {"ALIQUOTA_COMISSAO", "Aliquota"}, {"VALOR_COMISSAO", "Comissão"},
                             {"TIPO_COMISSAO", "Tipo Comissão"}, {"DESCRICAO_TIPO_COMISSAO", "Descrição Tipo Comissão"},
                             {"OPERACAO", "Operação"}, {"SEQUENCIAL_PEDIDO", "Pedido"}, {"CODIGO_INSTRUCAO", "Cód. Instrução"},
                             {"DESCRICAO_INSTRUCAO", "Descrição Instrução"}, {"SEQUENCIAL_TITULO_PAGAR", "Titulo Pagar"},
                             {"DATA_EMISSAO_TITULO_PAGAR", "Emissão Titulo Pagar"},
                             {"DATA_VENCIMENTO_TITULO_PAGAR", "Vencimento Titulo Pagar"}});
        l->addWidget(Pnl_ComissaoConversao, 1);
        l->addWidget(grdComissao, 1);
    }

    // "Hist. Cancelamento Baixa".
    Q_HistCancelamentoBaixa = consulta(
        this, "Q_HistCancelamentoBaixa",
        {QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER, DATA_CANCELAMENTO, USUARIO, DATA_BAIXA, VALOR"),
         QStringLiteral("  FROM TALVO_FIN.V_CANCELAMENTO_TIT_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE"),
         QStringLiteral(" ORDER BY DATA_CANCELAMENTO")});
    Q_HistCancelamentoBaixa->AfterOpen = [](db::DataSet& d) { formata(d, {"VALOR"}, ",0.00"); };
    {
        auto* l = new QVBoxLayout(TabSheet9);
        grdHistCancelamentoBaixa = grade(TabSheet9, "grdHistCancelamentoBaixa", this, Q_HistCancelamentoBaixa,
                                         {{"SEQUENCIAL_TITULO_RECEBER", "Título"}, {"DATA_CANCELAMENTO", "Cancelamento"},
                                          {"USUARIO", "Usuário"}, {"DATA_BAIXA", "Baixa"}, {"VALOR", "Valor"}});
        // The query filters on this very key, so the column would repeat the same number in each
        // row. The index refers to the position in the list above: putting another column first
        // would hide that one instead.
        grdHistCancelamentoBaixa->setColumnHidden(0, true);
        l->addWidget(grdHistCancelamentoBaixa, 1);
    }
}

// Marks whether the borderô went to a bank or a factoring company. Q_Bordero must already be open
// on the right title. The bank wins: bank 1 with factoring 12 marks Banco, no bank with factoring
// 12 marks Factoring, and neither code marks nothing. An affiliated company
// (CODIGO_EMPRESA_COLIGADA filled) also leaves both clear, whatever the other codes hold.
void TF_Titulo_Receber_Novo_Detalhe::TipoBordero()
{
    // Both are cleared before the early return, otherwise the mark of the title shown before would
    // remain.
    rbBanco->setChecked(false);
    rbFactoring->setChecked(false);
    if (Q_Bordero->IsEmpty() || !Q_Bordero->FieldByName(QStringLiteral("CODIGO_EMPRESA_COLIGADA"))->IsNull())
        return;
    if (Q_Bordero->FieldByName(QStringLiteral("CODIGO_BANCO"))->IsNull())
        rbFactoring->setChecked(!Q_Bordero->FieldByName(QStringLiteral("CODIGO_FACTORING"))->IsNull());
    else
        rbBanco->setChecked(true);
}

// Only sets the returned-title box, and any value other than 1 clears it. It neither opens
// Q_Bordero nor calls TipoBordero.
void TF_Titulo_Receber_Novo_Detalhe::AbreBordero()
{
    cbRetornadoCarteira->setChecked(MainTable->FieldByName(QStringLiteral("RETORNADO_CARTEIRA_COBRANC"))->AsInteger() == 1);
}

// Loads the conversion page in a fixed order: first the conversions of the title, then the key
// list 50 built from them, and last the two grids that depend on those keys.
void TF_Titulo_Receber_Novo_Detalhe::AbreConversao()
{
    const double chave = MainTable->FieldByName(QStringLiteral("CHAVE"))->AsFloat();
    Q_Conversao->Close();
    Q_Conversao->ParamByName(QStringLiteral("sequencial"))->SetAsFloat(chave);
    Q_Conversao->Open();
    // The list must be emptied first, or the conversions of a previously shown title would still
    // feed Q_Origem. The number has to match the CHAVE = 50 in that query's text.
    frame::LimpaClausulaIn(50);
    // Ends up as the highest conversion key, because Q_Conversao is sorted by it. With conversions
    // 7 and 12, list 50 receives both, so the origin grid covers both, while the destination grid
    // shows the titles of 12. With no conversion the list stays empty and ultima remains an unset
    // QVariant, so no real key goes to Q_Destino.
    QVariant ultima;
    for (Q_Conversao->First(); !Q_Conversao->Eof(); Q_Conversao->Next()) {
        ultima = Q_Conversao->Fields()[0]->Value();
        frame::InsereClausulaIn(50, ultima.toDouble());
    }
    // Q_Origem's statement and binds never change between titles, only the list behind it does;
    // without the close and reopen the grid would keep its old rows.
    Q_Origem->Close();
    Q_Origem->Open();
    Q_Destino->Close();
    Q_Destino->ParamByName(QStringLiteral("sequencial_conversao"))->SetValue(ultima);
    Q_Destino->Open();
}

// Both queries name their bind sequencial, which lets one loop load the titles and the slips for
// the same key.
void TF_Titulo_Receber_Novo_Detalhe::AbreSerasa()
{
    const double chave = MainTable->FieldByName(QStringLiteral("CHAVE"))->AsFloat();
    for (db::Query* q : {Q_OrigemSerasa, Q_BoletoSerasa}) {
        q->Close();
        q->ParamByName(QStringLiteral("sequencial"))->SetAsFloat(chave);
        q->Open();
    }
    // Set on each load, so moving from a title with an item to one without also switches the
    // button off again.
    btnVisualizaBoletoSerasa->setEnabled(!Q_BoletoSerasa->IsEmpty());
}

// Loads the commission lines only. The panel with the transferred commissions is handled
// separately by MostraComissaoTransferida, and neither method depends on the other having run.
void TF_Titulo_Receber_Novo_Detalhe::AbreComissao()
{
    Q_Comissao->Close();
    Q_Comissao->ParamByName(QStringLiteral("CHAVE"))->SetValue(MainTable->FieldByName(QStringLiteral("CHAVE"))->Value());
    Q_Comissao->Open();
}

// Shows the titles that received this title's commission, or hides the panel if there are none.
void TF_Titulo_Receber_Novo_Detalhe::MostraComissaoTransferida()
{
    // Hidden before the query runs, so that neither the early return nor a failing query leaves
    // another title's list on screen; the label's old text may stay, as it is out of sight.
    Pnl_ComissaoConversao->setVisible(false);
    Q_Comissao_Transferida->Close();
    Q_Comissao_Transferida->ParamByName(QStringLiteral("sequencial"))->SetAsFloat(MainTable->FieldByName(QStringLiteral("CHAVE"))->AsFloat());
    Q_Comissao_Transferida->Open();
    if (Q_Comissao_Transferida->IsEmpty())
        return;
    QString linhas;
    // Builds one line per destination title: number 1234 with key 987 becomes "1234, chave 987".
    // linhas starts empty on each call, so the label's text is replaced and never added to.
    for (Q_Comissao_Transferida->First(); !Q_Comissao_Transferida->Eof(); Q_Comissao_Transferida->Next())
        linhas += Q_Comissao_Transferida->FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString() + QStringLiteral(", chave ")
            + Q_Comissao_Transferida->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsString() + QStringLiteral("\n");
    lblComissaoConversao->setText(linhas);
    Pnl_ComissaoConversao->setVisible(true);
}

// Closing before binding the new key makes the following Open run again for the current title
// instead of keeping the rows of the last one.
void TF_Titulo_Receber_Novo_Detalhe::AbreCancelamentoBaixa()
{
    Q_HistCancelamentoBaixa->Close();
    Q_HistCancelamentoBaixa->ParamByName(QStringLiteral("CHAVE"))->SetValue(MainTable->FieldByName(QStringLiteral("CHAVE"))->Value());
    Q_HistCancelamentoBaixa->Open();
}

// Shows the slip of the current item in the lower grid. The database procedure creates a temporary
// title, the slip window works from it, and the title is then deleted and the item's reference to
// it cleared. It needs Q_BoletoSerasa open and on a row, which the button's enabled state stands
// for.
void TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoSerasaClick(QObject*)
{
    db::Query& item = *Q_BoletoSerasa;
    // Refused only when both closing fields are blank; a closing date or a closing user alone is
    // enough to go on. An item without a remittance has neither and is stopped here too, with an
    // empty number in the message.
    if (item.FieldByName(QStringLiteral("DATA_FECHAMENTO"))->IsNull()
        && item.FieldByName(QStringLiteral("USUARIO_FECHAMENTO"))->AsString().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Atenção! Não é possivel visualizar o boleto pois a remessa ")
                           + item.FieldByName(QStringLiteral("NUMERO_REMESSA"))->AsString()
                           + QStringLiteral(" ainda não foi fechada. Por favor, verifique!"),
                       ui::mtError, {ui::mbOK});
        // The code below has no further test for an open remittance, so it relies on Abort not
        // returning.
        ui::Abort();
    }
    // Key and base date are copied now because the query is closed and reopened below, after which
    // the current row is no longer the chosen one until Locate finds it.
    const double idItem = item.FieldByName(QStringLiteral("ID_SERASA_PEFIN_ITEM"))->AsFloat();
    const QDate dataBase = item.FieldByName(QStringLiteral("DATA_BASE"))->AsDateTime().date();
    db::Database& base = frame::Data_Base();
    // The temporary title, the slip stored on the item and the title's removal are
    // one piece of work: a failing slip leaves no stray title behind.
    const bool propria = !base.InTransaction();
    if (propria)
        base.StartTransaction();
    try {
        // The procedure returns the key of the title it generated in its output parameter. That
        // key is needed twice below, for the slip's list and for the delete.
        db::StoredProc gera;
        gera.SetDatabase(&base);
        gera.SetStoredProcName(QStringLiteral("TALVO_FIN.PKG_SERASA_PEFIN_ITEM.GERA_BOLETO_PEFIN"));
        gera.Params().CreateParam(db::ftFloat, QStringLiteral("P_ID_SERASA_PEFIN_ITEM"), db::ptInput)->SetAsFloat(idItem);
        gera.Params().CreateParam(db::ftFloat, QStringLiteral("P_SEQUENCIAL_TITULO_GERADO"), db::ptOutput);
        gera.ExecProc();
        const double gerado = gera.ParamByName(QStringLiteral("P_SEQUENCIAL_TITULO_GERADO"))->AsFloat();
        // Reads the item again after the procedure has run. The update further down writes back
        // every column of its list, so a row read earlier would put old values over whatever the
        // procedure changed. The bind set by AbreSerasa still holds, and Locate is needed because
        // a reopened query starts on its first row.
        item.Close();
        item.Open();
        item.Locate(QStringLiteral("ID_SERASA_PEFIN_ITEM"), idItem);
        // List 10 is emptied first so that it holds the generated title and nothing left from
        // earlier use. The title's key is not among the values set on the window below.
        frame::LimpaClausulaIn(10);
        frame::InsereClausulaIn(10, gerado);
        {
            // The inner block destroys the window before the temporary title is deleted, and does
            // so on an exception as well. The unique_ptr works together with the Qt parent: a
            // child destroyed first removes itself from its parent, so it isn't deleted twice.
            auto janela = std::make_unique<TF_eDocImpressaoBoleto>(this);
            janela->ImpressaoBoletoPelaTelaTituloReceber = ImpressaoBoletoPelaTelaTituloReceber;
            janela->ID_SERASA_PEFIN_ITEM = idItem;
            janela->Imprimir = 0;
            janela->Empresa = MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
            // Goes through the replaceable function, with the base date saved before the reopen.
            // An exception thrown here skips the delete, and the rollback removes the generated
            // title instead.
            BoletoPefin()(*janela, dataBase);
        }
        // The title served only for the slip, so it is removed once the window is gone and before
        // the commit; in a transaction started here it is never committed as a receivable.
        db::Query apaga;
        apaga.SetDatabase(&base);
        apaga.SQL().setLines({"DELETE FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL"});
        apaga.ParamByName(QStringLiteral("SEQUENCIAL"))->SetAsFloat(gerado);
        apaga.ExecSQL();
        // Clears the item's link to the title just deleted. Post only places the change in the
        // client's cache; ApplyUpdates sends it through Upd_BoletoSerasa, still inside the
        // transaction, so the delete and the cleared link take effect together.
        item.Edit();
        item.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_GERADO"))->Clear();
        item.Post();
        item.ApplyUpdates();
        if (propria)
            base.Commit();
    } catch (...) {
        // The transaction is tested again because the failure may have come after it ended, for
        // instance in Commit, and a rollback without one would hide the first error behind a
        // second. A transaction of the caller's is left alone.
        if (propria && base.InTransaction())
            base.Rollback();
        // Drops the pending edit, so that a later ApplyUpdates can't send the change of a failed
        // attempt.
        item.CancelUpdates();
        throw;
    }
    // Comes after the commit because it discards the cached record of the change; up to then
    // CancelUpdates could still undo it on a failure.
    item.CommitUpdates();
}

// Hands out a reference to the one function that produces the slip, so assigning to BoletoPefin()
// replaces that step for the whole process until it is assigned again. It must not be left empty:
// calling an empty std::function throws, and the slip handler would then roll its work back.
std::function<void(TF_eDocImpressaoBoleto&, const QDate&)>& BoletoPefin()
{
    // Being a local static, it gets its default on the first call, which avoids any dependence on
    // the order in which globals in different sources are initialised.
    static std::function<void(TF_eDocImpressaoBoleto&, const QDate&)> gera = [](TF_eDocImpressaoBoleto& e,
                                                                                  const QDate& dataBase) {
        // Only the base date varies from item to item; the other arguments are the same for each
        // PEFIN slip.
        e.GerarBoleto(QStringLiteral("M"), QStringLiteral("N"), 0, dataBase, QString(), true, true, false);
    };
    return gera;
}

} // namespace talvo::finance
