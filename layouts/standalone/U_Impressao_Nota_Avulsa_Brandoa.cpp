/*
 * Prints a selection of stand-alone invoices, running long ones over several pages with a carried
 * amount. abreNotas() supplies one record per invoice and abreItens() its body, with service items
 * and body observations merged into one row set. For each invoice nota() counts the rows, draws
 * header and body, then fills the lower blocks from top to bottom, marks the invoice and moves the
 * cursor on. quebraPagina() advances the row and decides on page breaks, using counters that
 * nota() resets and the body methods keep up to date. The lower blocks read the current record of
 * notas_, so they must finish before it moves.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Brandoa.h"

#include "layouts/common/LayoutKit.h"
#include "layouts/standalone/NotaAvulsaFrame.h"

#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Dialogs.h"

#include <cmath>
#include <stdexcept>

namespace talvo::layouts {

using namespace textprint;

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");
// Body lines on a page without a brought-forward line: rows 19 to 35.
constexpr int kPagina = 17;

// Invoices come from the keys stored in CLAUSULA_IN under CHAVE 0, limited to ORIGEM 'M'. Outer
// joins keep invoices that lack a carrier, customer type or rural property, whereas one without a
// category drops out. CONFIG_TALVO has no join condition, so its row count multiplies the result.
// DECODE matches NULL with NULL, which is how a missing rural property selects the entity's own
// address. There is no ORDER BY, so the printing order is not fixed here.
std::unique_ptr<db::Query> abreNotas()
{
    auto q = ConsultaPropria({
        QStringLiteral("SELECT /*PRG#7593*/ NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SEQUENCIAL_PEDIDO,"),
        QStringLiteral(" NOTA_SAIDA.CODIGO_FORNECEDOR, NOTA_SAIDA.ESPECIE, NOTA_SAIDA.SERIE, NOTA_SAIDA.DATA_SAIDA,"),
        QStringLiteral(" NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES,"),
        QStringLiteral(" NOTA_SAIDA.DESCONTO, NOTA_SAIDA.FRETE, NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.OBSERVACOES_LIVROS_FISCAIS,"),
        QStringLiteral(" NOTA_SAIDA.OBSERVACOES_CORPO, NOTA_SAIDA.OBSERVACOES_ADICIONAIS, NOTA_SAIDA.QUANTIDADE_VOLUMES,"),
        QStringLiteral(" NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA, NOTA_SAIDA.SITUACAO, NOTA_SAIDA.PRORROGACAO_VENCIMENTO,"),
        QStringLiteral(" NOTA_SAIDA.DESCONTO_VALOR, NOTA_SAIDA.SEQUENCIAL_ROMANEIO, NOTA_SAIDA.SEQUENCIAL_LANCAMENTO,"),
        QStringLiteral(" NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO, NOTA_SAIDA.CODIGO_EMPRESA, NOTA_SAIDA.PLACA_VEICULO,"),
        QStringLiteral(" CLIENTE.CODIGO_CLIENTE, CLIENTE.SEQUENCIAL_REGIAO_VENDA, CLIENTE.NOME_FANTAZIA, CLIENTE.E_MAIL,"),
        QStringLiteral(" CLIENTE.CEP_COBRANCA, CLIENTE.CIDADE_COBRANCA, CLIENTE.BAIRRO_COBRANCA, CLIENTE.UF_COBRANCA,"),
        QStringLiteral(" CLIENTE.TIPO_PESSOA, CLIENTE.CGC_MATRIZ, CLIENTE.SUFRAMA, CLIENTE.LIMITE_CREDITO,"),
        QStringLiteral(" TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA, ENTIDADE_TRANSPORTADORA.TIPO_ENTIDADE TIPO_PESSOA_TRANSP,"),
        QStringLiteral(" DECODE(NOTA_SAIDA.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE,"),
        QStringLiteral(" ENTIDADE.CODIGO_ENTIDADE || ' - ' || ENTIDADE.NOME NOME_CLIENTE,"),
        QStringLiteral(" CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,"),
        QStringLiteral(" DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, ENTIDADE.ENDERECO || ' ' || ENTIDADE.NUMERO,"),
        QStringLiteral("        PROPRIEDADE_RURAL.ENDERECO || ' ' || PROPRIEDADE_RURAL.NUMERO) ENDERECO_CLIENTE,"),
        QStringLiteral(" DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, ENTIDADE.BAIRRO, '') BAIRRO_CLIENTE,"),
        QStringLiteral(" DECODE(CONFIG_TALVO.CALCULO_FATURAMENTO, 'METODO_C',"),
        QStringLiteral("        DECODE(ENTIDADE.UF, 'EX', '', REPLACE(REPLACE(REPLACE(ENTIDADE.CPF_CNPJ, '.', ''), '-', ''), '/', '')),"),
        QStringLiteral("        DECODE(CLIENTE.UF, 'EX', '', CLIENTE.CGC)) CGC_CLIENTE,"),
        QStringLiteral(" DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, DECODE(ENTIDADE.UF, 'EX', '', ENTIDADE.RG_INSCRICAO),"),
        QStringLiteral("        PROPRIEDADE_RURAL.INSCRICAO_PRODUTOR) INSCRICAO_ESTADUAL_CLIENTE,"),
        QStringLiteral(" DECODE(ENTIDADE.UF, 'EX', '', ENTIDADE.FONE) FONE_CLIENTE,"),
        QStringLiteral(" CLIENTE.FAX FAX_CLIENTE,"),
        QStringLiteral(" DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL,"),
        QStringLiteral("        (SELECT CE.DESCRICAO FROM TALVO_FIN.CIDADE CE WHERE CE.ID_CIDADE = ENTIDADE.ID_CIDADE), C.DESCRICAO) CIDADE_CLIENTE,"),
        QStringLiteral(" CLIENTE.ENDERECO_COBRANCA,"),
        QStringLiteral(" DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, DECODE(ENTIDADE.UF, 'EX', '', ENTIDADE.CEP),"),
        QStringLiteral("        PROPRIEDADE_RURAL.CEP) CEP_CLIENTE,"),
        QStringLiteral(" DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, DECODE(ENTIDADE.UF, 'EX', '', ENTIDADE.UF), C.UF) UF_CLIENTE,"),
        QStringLiteral(" TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE,"),
        QStringLiteral(" DECODE(NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA, NULL, 'O PROPRIO', TRANSPORTADORA.RAZAO_SOCIAL)"),
        QStringLiteral("        RAZAO_SOCIAL_TRANSPORTADORA,"),
        QStringLiteral(" TRANSPORTADORA.ENDERECO ENDERECO_TRANSPORTADORA,"),
        QStringLiteral(" TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,"),
        QStringLiteral(" TRANSPORTADORA.CEP CEP_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,"),
        QStringLiteral(" TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,"),
        QStringLiteral(" TRANSPORTADORA.FONE FONE_TRANSPORTADORA, TRANSPORTADORA.FAX FAX_TRANSPORTADORA,"),
        QStringLiteral(" NOTA_SAIDA.OBSERVACOES_CORPO OBSERVACAO_NOTA, CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA,"),
        QStringLiteral(" TALVO_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,"),
        QStringLiteral(" TALVO_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,"),
        QStringLiteral(" TALVO_FIS.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,"),
        QStringLiteral(" TALVO_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,"),
        QStringLiteral(" TALVO_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,"),
        QStringLiteral(" DECODE(TALVO_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA), 0, NOTA_SAIDA.VALOR_IPI,"),
        QStringLiteral("        TALVO_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)) VALOR_TOTAL_IPI"),
        QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA, TALVO_FIN.CLIENTE, TALVO_VEN.TRANSPORTADORA, TALVO_VEN.CATEGORIA_PEDIDO,"),
        QStringLiteral("       TALVO.CONFIG_TALVO, TALVO_VEN.ENTIDADE, TALVO_FIN.TIPO_CLIENTE, TALVO_PEC.PROPRIEDADE_RURAL,"),
        QStringLiteral("       TALVO_FIN.CEP CEP, TALVO_FIN.CIDADE C, TALVO_VEN.ENTIDADE ENTIDADE_TRANSPORTADORA"),
        QStringLiteral(" WHERE NOTA_SAIDA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE"),
        QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA = TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+)"),
        QStringLiteral("   AND CLIENTE.SEQUENCIAL_TIPO_CLIENTE = TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE(+)"),
        QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO = CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("   AND NOTA_SAIDA.ID_PROPRIEDADE_RURAL = PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL(+)"),
        QStringLiteral("   AND CLIENTE.ID_ENTIDADE = ENTIDADE.ID_ENTIDADE"),
        QStringLiteral("   AND TRANSPORTADORA.ID_ENTIDADE = ENTIDADE_TRANSPORTADORA.ID_ENTIDADE (+)"),
        QStringLiteral("   AND PROPRIEDADE_RURAL.CEP = CEP.CEP(+)"),
        QStringLiteral("   AND CEP.CODIGO_CIDADE = C.ID_CIDADE(+)"),
        QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0)"),
        QStringLiteral("   AND NOTA_SAIDA.ORIGEM = 'M'"),
    });
    q->Open();
    return q;
}

// Returns the items followed by up to three observation rows, all in the same columns. Unit '0'
// turns quantity and unit value into zero while the total stays.
std::unique_ptr<db::Query> abreItens(const QVariant& nota)
{
    // Fills the item columns of an observation row. UNION ALL pairs columns by position, so a
    // column added to the item select needs its counterpart here. The leading blank and the
    // closing comma let the text sit between SELECT and the SUBSTR column.
    const QString vazio = QStringLiteral(" NULL CODIGO_PRODUTO, NULL DESCRICAO, 0 QUANTIDADE, 0 PESO, 0 VALOR_UNITARIO, 0 VALOR_TOTAL,"
                                         " 0 INSS, 0 IRRF, 0 IPI, 0 IPI_VALOR, 0 ICMS, NULL CODIGO_SITUACAO_TRIBUTARIA,"
                                         " NULL CODIGO_UNIDADE_MEDIDA, NULL Codigo_Classificacao, NULL Classificacao_Fiscal,");
    QStringList linhas{
        QStringLiteral("SELECT /*PRG#7593*/ TMP.* FROM ("),
        QStringLiteral("SELECT NS.CODIGO_PRODUTO, NS.DESCRICAO,"),
        QStringLiteral(" DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.QUANTIDADE) QUANTIDADE, NS.PESO,"),
        QStringLiteral(" DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.VALOR_UNITARIO) VALOR_UNITARIO, NS.VALOR_TOTAL,"),
        QStringLiteral(" NS.INSS, NS.IRRF, NS.IPI, NS.IPI_VALOR, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA,"),
        QStringLiteral(" NS.CODIGO_UNIDADE_MEDIDA,"),
        QStringLiteral(" CF.CODIGO_CLASSIFICACAO Codigo_Classificacao, P.CLASSIFICACAO_FISCAL Classificacao_Fiscal,"),
        QStringLiteral(" NULL OBSERVACAO_CORPO, NS.SEQUENCIAL_ITEM_NOTA_SERVICO"),
        QStringLiteral("  FROM TALVO_MAT.ITEM_NOTA_SERVICO NS, TALVO_VEN.PRODUTO P, TALVO_FIS.CLASSIFICACAO_FISCAL CF"),
        QStringLiteral(" WHERE NS.CODIGO_PRODUTO = P.CODIGO_PRODUTO(+)"),
        QStringLiteral("   AND P.ID_CLASSIFICACAO_FISCAL = CF.ID_CLASSIFICACAO_FISCAL(+)"),
        QStringLiteral("   AND NS.SEQUENCIAL_NOTA_SAIDA = :seq_nota"),
    };
    // Start position and condition of each 130-character piece. An observation of 300 characters
    // meets all three and gives pieces of 130, 130 and 40; one of 100 meets only the first.
    const char* const trechos[3][2] = {{"1", "IS NOT NULL"}, {"131", "> 130"}, {"261", "> 260"}};
    for (const auto& t : trechos) {
        const QString condicao = QLatin1String(t[1]) == QLatin1String("IS NOT NULL")
                                     ? QStringLiteral("N.OBSERVACOES_CORPO IS NOT NULL")
                                     : QStringLiteral("LENGTH(N.OBSERVACOES_CORPO) ") + QLatin1String(t[1]);
        linhas << QStringLiteral("UNION ALL")
               << QStringLiteral("SELECT") + vazio
               << QStringLiteral(" SUBSTR(N.OBSERVACOES_CORPO, %1, 130) OBSERVACAO_CORPO, NULL SEQUENCIAL_ITEM_NOTA_SERVICO")
                      .arg(QLatin1String(t[0]))
               << QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA N")
               << QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA = :seq_nota")
               << QStringLiteral("   AND ") + condicao;
    }
    // Observation rows carry a null sequence, and Oracle sorts nulls last in ascending order, so
    // they follow the items.
    linhas << QStringLiteral(") TMP") << QStringLiteral("ORDER BY TMP.SEQUENCIAL_ITEM_NOTA_SERVICO");
    auto q = ConsultaPropria(linhas);
    q->ParamByName(QStringLiteral("seq_nota"))->SetValue(nota);
    q->Open();
    return q;
}

// Holds the print component by reference, without owning it, and owns the invoice query. The
// counters describe the invoice being printed and mean nothing between invoices.
class NotaBrandoa {
public:
    explicit NotaBrandoa(void* printer) : rd_(componente(printer)) {}

    void imprime()
    {
        notas_ = abreNotas();
        // Declining the dialog returns before the job is opened, so nothing is printed or marked.
        if (!ui::PrintDialog().Execute())
            return;
        AbreTrabalhoAvulsa(rd_, 66, 160, Seis, S20cpp, true);
        // nota() advances notas_; the loop relies on it to end.
        while (!notas_->Eof())
            ImprimeDocumento(rd_, [this] { nota(); });
        notas_->Close();
        rd_.Fechar();
    }

private:
    // Runs in the initialiser list because rd_ is a reference and must be bound there; a null
    // component throws before any query is opened.
    static TRDprint& componente(void* printer)
    {
        if (!printer)
            throw std::runtime_error("A impressão da nota avulsa precisa do componente de impressão.");
        return *static_cast<TRDprint*>(printer);
    }

    QString texto(const char* campo) const { return notas_->FieldByName(QString::fromLatin1(campo))->AsString(); }
    double valor(const char* campo) const { return notas_->FieldByName(QString::fromLatin1(campo))->AsFloat(); }
    QVariant chave() const { return notas_->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value(); }
    static QString de(const db::Query& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo))->AsString(); }
    static double num(const db::Query& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo))->AsFloat(); }
    // Pads with zeros to six digits: 1234 prints as 001234.
    QString numero() const { return format::FormatFloat(QStringLiteral("000000"), valor("NOTA_SAIDA")); }

    // Draws one invoice from header to stub and leaves notas_ on the next one.
    void nota()
    {
        // One row above the first body line, since quebraPagina() adds one before anything is
        // drawn.
        linha_ = 18;
        linhasPagina_ = 0;
        continua_ = 0;
        transportado_ = 0;
        transporta_ = false;
        auto itens = abreItens(chave());
        // The rows are counted by a first pass because quebraPagina() needs to know whether the
        // body outgrows one page. Wrapped descriptions and observation line breaks are not in this
        // figure; they are added as they are met.
        int contagem = 0;
        for (; !itens->Eof(); itens->Next())
            ++contagem;
        itens->First();
        linhasNota_ = contagem;
        cabecalho();
        for (; !itens->Eof(); itens->Next()) {
            // Called before the row is drawn, so a full page is closed only when something still
            // has to follow.
            quebraPagina();
            // Observation rows are recognised by their null product code, and their text goes
            // through textoLinhas() instead of the item columns.
            if (itens->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->IsNull()) {
                if (!itens->FieldByName(QStringLiteral("OBSERVACAO_CORPO"))->IsNull())
                    textoLinhas(de(*itens, "OBSERVACAO_CORPO"));
                continue;
            }
            item(*itens);
        }
        // From here on the blocks belong to the last page only; earlier pages got asterisks in the
        // totals cells instead.
        observacoesIcms();
        totais();
        tributacao();
        adicional();
        legenda();
        canhoto();
        // Needs the invoice just printed as the current record, hence its place before Next().
        AtualizaNotaAvulsa(*notas_);
        notas_->Next();
        if (!notas_->Eof())
            rd_.Novapagina();
    }

    // Runs for the first page and again for each continuation page. It leaves linha_ alone, so the
    // caller sets the body row.
    void cabecalho()
    {
        rd_.ImpF(3, 103, QStringLiteral("XX"), comp12);
        rd_.ImpF(3, 144, numero(), comp12);
        rd_.Imp(8, 1, texto("DESCRICAO_NATUREZA_OPERACAO").left(40));
        rd_.Imp(8, 56, Cfop(texto("CODIGO_NATUREZA_OPERACAO")));
        rd_.Imp(11, 1, texto("NOME_CLIENTE"));
        rd_.Imp(11, 104, DocumentoAvulsa(texto("TIPO_PESSOA"), texto("CGC_CLIENTE")));
        rd_.Imp(11, 146, texto("DATA_EMISSAO"));
        rd_.Imp(13, 1, texto("ENDERECO_CLIENTE"));
        rd_.Imp(13, 80, texto("BAIRRO_CLIENTE"));
        rd_.Imp(13, 124, texto("CEP_CLIENTE"));
        rd_.Imp(13, 146, texto("DATA_SAIDA"));
        rd_.Imp(15, 1, texto("CIDADE_CLIENTE"));
        rd_.Imp(15, 66, texto("FONE_CLIENTE"));
        rd_.Imp(15, 97, texto("UF_CLIENTE"));
        rd_.Imp(15, 106, InscricaoAvulsa(texto("TIPO_PESSOA"), texto("INSCRICAO_ESTADUAL_CLIENTE")));
    }

    // Draws one item on linha_, which quebraPagina() has already moved to a free row, then wraps
    // the description below it.
    void item(const db::Query& i)
    {
        ++linhasPagina_;
        // For KG the quantity goes to column 58 and the weight to 91. Any other unit leaves column
        // 58 blank and shows a quantity other than zero at 94.
        const bool kg = de(i, "CODIGO_UNIDADE_MEDIDA") == u"KG";
        rd_.Imp(linha_, 2, RetRec(de(i, "CODIGO_PRODUTO"), 7));
        if (kg)
            rd_.Imp(linha_, 58, Mascara(QStringLiteral("00#.###"), num(i, "QUANTIDADE"), 7));
        rd_.Imp(linha_, 70, de(i, "CODIGO_CLASSIFICACAO").left(4));
        rd_.Imp(linha_, 77, de(i, "CODIGO_SITUACAO_TRIBUTARIA"));
        rd_.Imp(linha_, 85, de(i, "CODIGO_UNIDADE_MEDIDA").left(3));
        if (kg)
            rd_.Imp(linha_, 91, Mascara(QStringLiteral("#,###,###.000"), num(i, "PESO"), 12));
        else if (num(i, "QUANTIDADE") != 0)
            rd_.Imp(linha_, 94, Mascara(QStringLiteral("00#.###"), num(i, "QUANTIDADE"), 7));
        rd_.Imp(linha_, 106, Mascara(QStringLiteral("###,###,##0.0000"), num(i, "VALOR_UNITARIO"), 10));
        rd_.Imp(linha_, 126, Mascara(kValor, num(i, "VALOR_TOTAL"), 10));
        rd_.Imp(linha_, 140, format::FormatFloat(QStringLiteral("#0.0"), num(i, "ICMS")));
        rd_.Imp(linha_, 146, format::FormatFloat(QStringLiteral("#0.0"), num(i, "IPI")));
        rd_.Imp(linha_, 150, Mascara(kValor, num(i, "IPI_VALOR"), 8));
        // Added before the description wraps: if the page breaks inside it, the carried amount
        // must already include this item, whose value stands on the page being closed.
        transportado_ += num(i, "VALOR_TOTAL");
        const QString descricao = frame::JuntaLinhas(frame::RemoveAcentos(de(i, "DESCRICAO")));
        rd_.Imp(linha_, 14, descricao.left(40));
        // Up to five rows of 40 characters, columns 14 to 53. A description of 95 characters
        // passes 95 > 40 and 95 > 80 but not 95 > 120, so it takes three rows; text past 200
        // characters is not printed.
        for (int k = 2; k <= 5 && descricao.size() > (k - 1) * 40; ++k) {
            ++linhasPagina_;
            // The extra row was not in the first count, and without this a body that grows past 17
            // lines by wrapping would never break.
            ++linhasNota_;
            quebraPagina();
            rd_.Imp(linha_, 14, descricao.mid((k - 1) * 40, 40));
        }
    }

    // A full page is closed with the carried amount and the next one opens under the
    // header, however many pages the rows counted at the start foresaw: repeating the
    // carry lines on one page would print over the lower blocks.
    void quebraPagina()
    {
        // Take 20 one-line items: 17 fill rows 19 to 35, the carry line goes on row 36, and the
        // next page shows the brought-forward line on row 19 and the last three items on rows 20
        // to 22. An invoice of exactly 17 lines fails the second test and closes without a carry.
        if (linhasPagina_ >= kPagina - continua_ && linhasNota_ > kPagina) {
            // Leaves a note for the code below, which prints the brought-forward line once the new
            // page is open.
            transporta_ = true;
            ++linha_;
            rd_.Imp(linha_, 28, QStringLiteral("A TRANSPORTAR....    ") + format::FormatFloat(QStringLiteral("##,###,##0.00"), transportado_));
            // Both blocks must be drawn before Novapagina(), as they belong to the page being
            // closed.
            asteriscos();
            canhoto();
            rd_.Novapagina();
            cabecalho();
            linha_ = 18;
            linhasPagina_ = 0;
        }
        // Every call moves down one row, whether or not the page was broken; callers depend on
        // this and draw at linha_ directly.
        ++linha_;
        if (transporta_ && transportado_ > 0) {
            rd_.Imp(linha_, 10, QStringLiteral("DE TRANSPORTE .....  ") + format::FormatFloat(kValor, transportado_));
            // The brought-forward line uses one body row, so from now on a page holds 16 lines,
            // rows 20 to 35.
            continua_ = 1;
            transporta_ = false;
            ++linha_;
        }
    }

    // Prints one observation piece, one row for each line in it. A carriage return ends a line and
    // the line feed is dropped, so "abc", a return and "def" give two rows.
    void textoLinhas(const QString& texto)
    {
        // The caller has already moved to a free row and both paths below advance again; stepping
        // back keeps the first line from leaving a gap.
        --linha_;
        QString pendente;
        for (const QChar c : texto) {
            if (c == u'\r') {
                // Advances even when the line is empty, so a blank line in the text remains a
                // blank row on paper.
                quebraPagina();
                ++linhasPagina_;
                // The database row itself was counted at the start, so only its additional lines
                // are added: two lines make 1 + 1.
                ++linhasNota_;
                pendenteEm(pendente, false);
            } else if (c != u'\n') {
                pendente += c;
            }
        }
        // Text after the last carriage return has had no row of its own yet, so pendenteEm() is
        // told to advance.
        if (!pendente.isEmpty()) {
            ++linhasPagina_;
            pendenteEm(pendente, true);
        }
    }

    // Prints the collected line and empties it for the next one. avanca is false where
    // quebraPagina() has already moved the row; empty text changes nothing.
    void pendenteEm(QString& pendente, bool avanca)
    {
        if (pendente.isEmpty())
            return;
        if (avanca)
            ++linha_;
        rd_.Imp(linha_, 1, pendente);
        pendente.clear();
    }

    // Fills the cells of totais() on a page that is carried over, so that no amounts appear before
    // the last page. The positions follow totais() closely, and a cell moved there has to be moved
    // here too.
    void asteriscos()
    {
        const auto a = [this](int linha, int coluna, int n) { rd_.Imp(linha, coluna, frame::ReplicaCaractere(u'*', n)); };
        for (int linha : {42, 44})
            for (int coluna : {12, 44, 80, 110, 138})
                a(linha, coluna, 6);
        a(47, 2, 16);
        a(47, 94, 2);
        a(47, 102, 8);
        a(47, 128, 8);
        a(49, 2, 16);
        a(49, 82, 16);
        a(49, 120, 3);
        a(49, 128, 9);
        a(51, 5, 3);
        a(51, 20, 5);
        a(51, 116, 7);
        a(51, 142, 7);
    }

    // The stub goes on each page, with the invoice's full value and not the amount carried so far.
    void canhoto()
    {
        rd_.Imp(63, 40, texto("NOME_CLIENTE").left(60));
        rd_.Imp(63, 105, QStringLiteral("Valor Total: ") + format::FormatFloat(kValor, valor("VALOR_TOTAL")));
        rd_.ImpF(63, 144, numero(), expandido);
    }

    void observacoesIcms()
    {
        // Row 36 is the lowest the carry line can reach on a full page, so these texts begin just
        // below it.
        int linha = 37;
        auto icms = AbreObservacoesIcms(chave());
        for (; !icms->Eof(); icms->Next()) {
            const QString o = frame::JuntaLinhas(de(*icms, "OBSERVACAO"));
            for (int i = 0; i < 3; ++i) {
                // mid() past the end gives an empty piece, which uses no row. An observation of
                // 200 characters takes two rows, 152 and 48; text past 456 is not printed.
                const QString pedaco = o.mid(152 * i, 152);
                if (!pedaco.isEmpty())
                    rd_.Imp(linha++, 1, pedaco);
            }
        }
    }

    void totais()
    {
        const auto v = [this](const char* campo) { return format::FormatFloat(kValor, valor(campo)); };
        // Printed in three cells, (42, 80), (42, 110) and (44, 44), that have no query field
        // behind them.
        const QString zero = QStringLiteral("0,00");
        rd_.Imp(42, 12, v("BASE_ICMS"));
        rd_.Imp(42, 44, v("IMPOSTO_ICMS"));
        rd_.Imp(42, 80, zero);
        rd_.Imp(42, 110, zero);
        rd_.Imp(42, 138, v("TOTAL_PRODUTOS"));
        rd_.Imp(44, 12, v("FRETE"));
        rd_.Imp(44, 44, zero);
        rd_.Imp(44, 80, v("DESPESAS_ACESSORIAS"));
        rd_.Imp(44, 110, v("VALOR_TOTAL_IPI"));
        rd_.Imp(44, 138, v("VALOR_TOTAL"));
        rd_.Imp(47, 1, texto("RAZAO_SOCIAL_TRANSPORTADORA"));
        rd_.Imp(47, 94, texto("TIPO_FRETE"));
        rd_.ImpF(47, 102, texto("PLACA_VEICULO"), comp12);
        QString cgc = texto("CGC_TRANSPORTADORA");
        const QString tipo = texto("TIPO_PESSOA_TRANSP");
        // A lone "." is left as it stands. Type J gets the CNPJ format and F the CPF format; a
        // number of any other type prints as stored.
        if (cgc != u".") {
            if (tipo == u"J")
                cgc = frame::FormataCNPJ(cgc);
            else if (tipo == u"F")
                cgc = frame::FormataCPF(cgc);
        }
        rd_.Imp(47, 128, cgc);
        rd_.Imp(49, 1, texto("ENDERECO_TRANSPORTADORA"));
        rd_.Imp(49, 82, texto("CIDADE_TRANSPORTADORA"));
        rd_.Imp(49, 120, texto("UF_TRANSPORTADORA"));
        rd_.Imp(49, 128, texto("INSCRICAO_ESTADUAL_TRANSP"));
        rd_.Imp(51, 5, texto("QUANTIDADE_VOLUMES"));
        rd_.Imp(51, 20, texto("ESPECIE_VOLUMES"));
        rd_.Imp(51, 116, format::FormatFloat(QStringLiteral("###.000"), valor("PESO_BRUTO")));
        rd_.Imp(51, 142, format::FormatFloat(QStringLiteral("###.000"), valor("PESO_LIQUIDO")));
    }

    void tributacao()
    {
        // Sets the starting row for this block and, through linha_, for adicional(), which
        // therefore has to run afterwards.
        linha_ = 54;
        auto t = AbreTributacaoAvulsa(chave());
        if (!t->Eof())
            rd_.Imp(54, 2, QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
        const int colunas[5] = {2, 11, 24, 49, 66};
        for (; !t->Eof(); t->Next()) {
            ++linha_;
            const QStringList celulas = CelulasTributacao(*t);
            // The bound on celulas.size() guards against a shorter list; more than five cells
            // would have no column here.
            for (int i = 0; i < 5 && i < celulas.size(); ++i)
                rd_.Imp(linha_, colunas[i], celulas[i]);
        }
        // Two taxation rows use 55 and 56 and leave linha_ at 57. With none there is no heading
        // either, and the additional text can start on row 54.
        if (linha_ != 54)
            ++linha_;
    }

    void adicional()
    {
        if (notas_->FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS"))->IsNull())
            return;
        // Line breaks are joined first, so the cuts below depend on length alone.
        const QString obs = frame::JuntaLinhas(frame::RemoveAcentos(texto("OBSERVACOES_ADICIONAIS")));
        rd_.Imp(linha_, 1, obs.left(79));
        // Pieces two to four. linha_ moves before printing, so it ends on the last row used and
        // not on a free one.
        for (int i = 1; i < 4 && obs.size() > 79 * i; ++i)
            rd_.Imp(++linha_, 1, obs.mid(79 * i, 79));
        // The fifth piece, characters 317 to 395, needs linha_ below 59. With no taxation rows the
        // first four use rows 54 to 57 and this one lands on row 58.
        if (obs.size() > 316 && linha_ < 59)
            rd_.Imp(++linha_, 1, obs.mid(316, 79));
    }

    void legenda()
    {
        auto l = AbreLegendaClassificacao(chave());
        const int colunas[4] = {1, 18, 34, 50};
        // At most eight entries, four to a row: the sixth has i = 5, so row 59 + 1 = 60 and column
        // 18. Further entries are left out.
        for (int i = 0; i < 8 && !l->Eof(); ++i, l->Next())
            rd_.Imp(59 + i / 4, colunas[i % 4], de(*l, "Codigo_Classificacao") + u'-' + de(*l, "Classificacao_Fiscal"));
    }

    TRDprint& rd_;
    std::unique_ptr<db::Query> notas_;
    // linha_ is the row last reached. linhasPagina_ counts body lines on the current page,
    // linhasNota_ those known for the whole invoice, and continua_ is 1 once a brought-forward
    // line takes a row.
    int linha_ = 18, linhasPagina_ = 0, continua_ = 0, linhasNota_ = 0;
    // Sum of the item totals printed so far on this invoice, across its pages.
    double transportado_ = 0;
    // True from the closing of a full page until the brought-forward line is printed.
    bool transporta_ = false;
};

} // namespace

void ImprimeNotaAvulsaBrandoa(void* /*owner*/, void* printer)
{
    NotaBrandoa(printer).imprime();
}

} // namespace talvo::layouts
