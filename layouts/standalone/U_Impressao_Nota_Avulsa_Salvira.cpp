/*
 * Composes text-mode invoice sheets for the invoices whose keys wait in CLAUSULA_IN under CHAVE 0.
 * One NotaSalvira object serves the whole run: imprime() opens the selection and the print job,
 * and nota() handles one invoice from heading to totals, reading its fields from the current row
 * of notas_. The items are walked twice, first to count lines and then to print them, and
 * verificaQuebraPagina() carries the running total to a new sheet when the item area is full. The
 * invoice is marked after its last output, and the selection moves on only then.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Salvira.h"

#include "layouts/common/LayoutKit.h"
#include "layouts/standalone/NotaAvulsaFrame.h"
#include "layouts/standalone/NotaAvulsaPadrao.h"

#include "frame/U_RotinasBanco.h"
#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"

#include <QRegularExpression>
#include <QTime>

#include <cmath>
#include <stdexcept>

namespace talvo::layouts {

using namespace textprint;

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");

// The key list must be filled before this runs, since the selection comes from it. The carrier is
// outer-joined, so an invoice without one still prints, while the order category is an inner join
// and an invoice without one is not returned. There is no ORDER BY, so the invoices come in
// whatever order the database gives.
std::unique_ptr<db::Query> abreNotas()
{
    // For a customer with UF 'EX' the DECODEs empty the tax number, registration, phone, postcode
    // and state. TIPO_FRETE becomes '1' for 'C' and '2' for anything else, null included.
    auto q = ConsultaPropria({
        QStringLiteral("SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.DATA_SAIDA, NOTA_SAIDA.DATA_EMISSAO,"),
        QStringLiteral(" NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES, NOTA_SAIDA.DESCONTO,"),
        QStringLiteral(" NOTA_SAIDA.FRETE, NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.OBSERVACOES_CORPO,"),
        QStringLiteral(" NOTA_SAIDA.OBSERVACOES_ADICIONAIS, NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES,"),
        QStringLiteral(" NOTA_SAIDA.MARCA, DECODE(NOTA_SAIDA.TIPO_FRETE, 'C','1','2') TIPO_FRETE, NOTA_SAIDA.PESO_BRUTO,"),
        QStringLiteral(" NOTA_SAIDA.PESO_LIQUIDO, NOTA_SAIDA.VALOR_IPI, NOTA_SAIDA.PLACA_VEICULO,"),
        QStringLiteral(" CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO ENDERECO_CLIENTE,"),
        QStringLiteral(" CLIENTE.BAIRRO BAIRRO_CLIENTE, CLIENTE.CIDADE CIDADE_CLIENTE, CLIENTE.TIPO_PESSOA, CLIENTE.SUFRAMA,"),
        QStringLiteral(" DECODE(CLIENTE.UF,'EX','',CLIENTE.CGC) CGC_CLIENTE,"),
        QStringLiteral(" DECODE(CLIENTE.UF,'EX','',CLIENTE.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE,"),
        QStringLiteral(" DECODE(CLIENTE.UF,'EX','',CLIENTE.FONE) FONE_CLIENTE,"),
        QStringLiteral(" DECODE(CLIENTE.UF,'EX','',CLIENTE.CEP) CEP_CLIENTE,"),
        QStringLiteral(" DECODE(CLIENTE.UF,'EX','',CLIENTE.UF) UF_CLIENTE,"),
        QStringLiteral(" TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA, TRANSPORTADORA.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,"),
        QStringLiteral(" TRANSPORTADORA.ENDERECO ENDERECO_TRANSPORTADORA, TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA,"),
        QStringLiteral(" TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA, TRANSPORTADORA.CEP CEP_TRANSPORTADORA,"),
        QStringLiteral(" TRANSPORTADORA.UF UF_TRANSPORTADORA, TRANSPORTADORA.CGC CGC_TRANSPORTADORA,"),
        QStringLiteral(" TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,"),
        QStringLiteral(" TALVO_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,"),
        QStringLiteral(" TALVO_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,"),
        QStringLiteral(" TALVO_FIS.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,"),
        QStringLiteral(" TALVO_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,"),
        QStringLiteral(" TALVO_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,"),
        QStringLiteral(" TALVO_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI,"),
        QStringLiteral(" CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA"),
        QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA, TALVO_FIN.CLIENTE, TALVO_VEN.TRANSPORTADORA, TALVO_VEN.CATEGORIA_PEDIDO,"),
        QStringLiteral("       TALVO_FIN.TIPO_CLIENTE"),
        QStringLiteral(" WHERE NOTA_SAIDA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE"),
        QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA = TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+)"),
        QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO = CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("   AND CLIENTE.SEQUENCIAL_TIPO_CLIENTE = TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE (+)"),
        QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0)"),
    });
    q->Open();
    return q;
}

// Two kinds of row come back in one list. An item row has a null OBSERVACAO and its own id; an
// ICMS-group observation has the id 0, by which itens() tells them apart. Observations have a null
// product code, which Oracle sorts last, so they follow the items that have a code. DISTINCT
// brings a text shared by several items once.
std::unique_ptr<db::Query> abreItens(const QVariant& nota)
{
    auto q = ConsultaPropria({
        QStringLiteral(" SELECT V.* FROM ( "),
        QStringLiteral(" SELECT NULL OBSERVACAO, I.SEQUENCIAL_ITEM_NOTA_SERVICO ID_ITEM_SAIDA_PRODUTO,"),
        QStringLiteral("        I.CODIGO_SITUACAO_TRIBUTARIA, I.CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE, I.VALOR_UNITARIO,"),
        QStringLiteral("        I.DESCRICAO NOME_PRODUTO, I.ICMS ALIQUOTA_ICMS, I.IPI ALIQUOTA_IPI, I.IPI_VALOR VALOR_IPI,"),
        QStringLiteral("        I.VALOR_TOTAL VALOR_TOTAL_PRODUTO, C.CODIGO_CLASSIFICACAO, I.CODIGO_PRODUTO"),
        QStringLiteral("   FROM TALVO_MAT.ITEM_NOTA_SERVICO I, TALVO_VEN.PRODUTO P, TALVO_FIS.CLASSIFICACAO_FISCAL C"),
        QStringLiteral("  WHERE I.SEQUENCIAL_NOTA_SAIDA  = :sequencial_nota "),
        QStringLiteral("    AND I.CODIGO_PRODUTO = P.CODIGO_PRODUTO (+) "),
        QStringLiteral("    AND P.ID_CLASSIFICACAO_FISCAL = C.ID_CLASSIFICACAO_FISCAL (+) "),
        QStringLiteral(" UNION ALL "),
        QStringLiteral(" SELECT DISTINCT(ITEM_GRUPO_ICMS.OBSERVACAO) OBSERVACAO, "),
        QStringLiteral("        0 ID_ITEM_SAIDA_PRODUTO, NULL, NULL, 0, 0, NULL, NULL, NULL, 0, 0, NULL, NULL"),
        QStringLiteral("   FROM TALVO_VEN.ITEM_GRUPO_ICMS, TALVO_VEN.GRUPO_ICMS, TALVO_MAT.ESTADO, TALVO_MAT.NOTA_SAIDA,"),
        QStringLiteral("        TALVO_MAT.ITEM_NOTA_SERVICO, TALVO_FIN.CLIENTE, TALVO_VEN.PRODUTO"),
        QStringLiteral("  WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota"),
        QStringLiteral("    AND ITEM_NOTA_SERVICO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("    AND PRODUTO.CODIGO_PRODUTO = ITEM_NOTA_SERVICO.CODIGO_PRODUTO"),
        QStringLiteral("    AND GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS"),
        QStringLiteral("    AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS"),
        QStringLiteral("    AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("    AND ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA = ITEM_NOTA_SERVICO.CODIGO_SITUACAO_TRIBUTARIA"),
        QStringLiteral("    AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE"),
        QStringLiteral("    AND ESTADO.UF = CLIENTE.UF"),
        QStringLiteral("    AND ITEM_GRUPO_ICMS.DESTINO                     = ESTADO.CODIGO_REGIAO_UF"),
        QStringLiteral("   AND RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO) IS NOT NULL"),
        QStringLiteral("   ) V "),
        QStringLiteral(" ORDER BY V.CODIGO_PRODUTO "),
    });
    q->ParamByName(QStringLiteral("sequencial_nota"))->SetValue(nota);
    q->Open();
    return q;
}

// The titles by due date. The date is printed as its text but ordered as a date: by the
// text, 05/02 came before 10/01.
std::unique_ptr<db::Query> abreTitulos(const QVariant& nota)
{
    // TO_CHAR has no mask, so the printed date follows the session's date format. The setting 'O'
    // takes the original due date in both columns, and the two DECODEs have to change together or
    // the order no longer fits the printed dates. CONFIG_TALVO is joined without a condition, so a
    // title comes once per row of that table.
    auto q = ConsultaPropria({
        QStringLiteral("SELECT V.* FROM ("),
        QStringLiteral(" SELECT COUNT(N.SEQUENCIAL_NOTA_SAIDA) OVER() TOTAL_TITULOS,"),
        QStringLiteral(" T.NUMERO_TITULO,"),
        QStringLiteral(" T.VALOR VALOR_PARCELA,"),
        QStringLiteral(" decode(C.impressao_vencimento_fat, 'O', TO_CHAR(T.DATA_VENCIMENTO_ORIGINAL), TO_CHAR(T.DATA_VENCIMENTO)) VENCIMENTO,"),
        QStringLiteral(" decode(C.impressao_vencimento_fat, 'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO) DATA_VENCIMENTO"),
        QStringLiteral("   FROM TALVO_MAT.NOTA_SAIDA N, TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R,"),
        QStringLiteral("        TALVO.CONFIG_TALVO C"),
        QStringLiteral("  WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("    AND R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("    AND R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral(" ) V"),
        QStringLiteral("ORDER BY V.DATA_VENCIMENTO"),
    });
    q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetValue(nota);
    q->Open();
    return q;
}

// Holds the state of one invoice at a time, reset at the start of nota(). Fields are looked up in
// the current row of notas_ when they are needed, so nothing may step that query before the
// invoice's last output and its update are done.
class NotaSalvira {
public:
    explicit NotaSalvira(void* printer) : rd_(componente(printer)) {}

    // The number check stands between opening the selection and opening the job, so anything it
    // throws leaves before a sheet has been started.
    void imprime()
    {
        notas_ = abreNotas();
        RecusaNotaSemNumero(*notas_);
        AbreTrabalhoAvulsa(rd_, 66, 140, Seis, S17cpp, false);
        PercorreNotasAvulsas(rd_, *notas_, [this] { nota(); });
    }

private:
    // The pointer arrives untyped and the cast does not verify it, so the caller has to pass a
    // real TRDprint. Null becomes an exception here because rd_ is a reference and needs an
    // object.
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
    // Pads on the left so that amounts of different length end in the same column; the column
    // given to Imp is then the left edge of the padded field.
    static QString direita(const QString& mascara, double v, int largura)
    {
        return frame::PreencheEsquerda(format::FormatFloat(mascara, v), largura);
    }
    // True when the setting equals 0; atualiza() then writes the status alone and leaves SERIE
    // untouched.
    static bool formularioControlado() { return frame::ValorConfiguracao(QStringLiteral("controla_formulario")) == QVariant(0); }

    // The number as its shortest text, its last six characters when longer.
    QString numero() const
    {
        // 1234567 gives 234567, and 45 stays 45 without leading zeros.
        const QString t = format::FloatToStr(numero_);
        return t.size() > 6 ? t.right(6) : t;
    }

    // The order matters: the counting pass has to finish before the first break test, documento_
    // has to be ready before the heading, and atualiza() has to run before ProximaNotaAvulsa(),
    // since it takes its key from the current row.
    void nota()
    {
        // The same object prints the whole selection, so the previous invoice's state is cleared
        // here; a leftover soma_ would be carried into this invoice's transport lines.
        linhasPagina_ = 0;
        contadas_ = 0;
        soma_ = 0;
        deslocamento_ = 0;
        transporta_ = false;
        // Both ways the form shows the invoice's own number; counting from 0 at each
        // run would print numbers no invoice has.
        numero_ = valor("NOTA_SAIDA");
        // Cut from the digits, as every form of the set does: a number stored with its
        // punctuation would otherwise come out scrambled.
        QString cgc = texto("CGC_CLIENTE");
        cgc.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        // Type 'J' is cut as 14 digits, so 11222333444455 becomes 11.222.333/4444-55. Other types
        // are cut as 11 digits, so 11122233344 becomes 111.222.333-44.
        documento_ = texto("TIPO_PESSOA") == u"J"
            ? cgc.mid(0, 2) + u'.' + cgc.mid(2, 3) + u'.' + cgc.mid(5, 3) + u'/' + cgc.mid(8, 4) + u'-' + cgc.mid(12, 2)
            : cgc.mid(0, 3) + u'.' + cgc.mid(3, 3) + u'.' + cgc.mid(6, 3) + u'-' + cgc.mid(9, 2);
        itens_ = abreItens(chave());
        // An observation over 55 characters counts as two lines because itens() prints it in two
        // pieces. A description counts as one line here; its continuation lines are added while
        // printing.
        for (; !itens_->Eof(); itens_->Next()) {
            const auto& o = itens_->FieldByName(QStringLiteral("OBSERVACAO"));
            contadas_ += o->IsNull() ? 1 : (o->AsString().size() > 55 ? 2 : 1);
        }
        // The count left the query at its end; without the rewind itens() would find no rows.
        itens_->First();
        // Rounded up: 14 lines give 1 and 15 give 2. verificaQuebraPagina() takes one off for each
        // sheet it opens.
        paginas_ = std::ceil(contadas_ / 14.0);
        cabecalho(25);
        titulos();
        itens();
        corpo();
        totais();
        rd_.Imp(63, 124, numero());
        atualiza();
        itens_.reset();
        ProximaNotaAvulsa(rd_, *notas_);
    }

    // `natureza` is the number of characters kept of the operation's description: 25 on the first
    // sheet, 30 on a continuation sheet.
    void cabecalho(int natureza)
    {
        rd_.Imp(2, 90, QStringLiteral("X"));
        rd_.Imp(3, 124, numero());
        rd_.Imp(7, 2, texto("DESCRICAO_NATUREZA_OPERACAO").left(natureza));
        rd_.Imp(7, 47, texto("CODIGO_NATUREZA_OPERACAO"));
        rd_.Imp(10, 2, texto("RAZAO_SOCIAL_CLIENTE"));
        rd_.Imp(10, 90, documento_);
        rd_.Imp(10, 125, texto("DATA_EMISSAO"));
        rd_.Imp(12, 2, texto("ENDERECO_CLIENTE"));
        rd_.Imp(12, 65, texto("BAIRRO_CLIENTE"));
        rd_.Imp(12, 104, texto("CEP_CLIENTE"));
        // Ten characters hold a dd/mm/yyyy date, so a time after it in the field's text is
        // dropped.
        rd_.Imp(12, 125, texto("DATA_SAIDA").left(10));
        rd_.Imp(14, 2, texto("CIDADE_CLIENTE"));
        rd_.Imp(14, 84, texto("UF_CLIENTE"));
        rd_.Imp(14, 90, texto("INSCRICAO_ESTADUAL_CLIENTE"));
        // The clock is read as each heading is composed, so the sheets of one invoice may show
        // different times.
        rd_.Imp(14, 126, QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    }

    // Two a row from row 17, without limit: from the ninth on they reach the items' rows.
    void titulos()
    {
        auto t = abreTitulos(chave());
        int linha = 17;
        for (int n = 0; !t->Eof(); t->Next(), ++n) {
            // Even titles go left and odd ones right, and the row advances after a right one:
            // titles 0 and 1 share row 17, title 2 opens row 18.
            const int c = n % 2 == 0 ? 0 : 1;
            static const int colunas[2][3] = {{2, 24, 44}, {70, 89, 108}};
            rd_.Imp(linha, colunas[c][0], de(*t, "numero_titulo"));
            rd_.Imp(linha, colunas[c][1], de(*t, "vencimento"));
            rd_.Imp(linha, colunas[c][2], direita(kValor, num(*t, "valor_parcela"), 21));
            if (c == 1)
                ++linha;
        }
    }

    // A row of the query is tested for a break after it has been printed, while continuation lines
    // and observation pieces are tested just before they are printed.
    void itens()
    {
        linha_ = 21;
        for (; !itens_->Eof(); itens_->Next()) {
            const db::Query& i = *itens_;
            ++linhasPagina_;
            // Observation rows carry the id 0 and skip the item columns.
            if (num(i, "Id_Item_Saida_Produto") != 0) {
                rd_.Imp(linha_, 1, frame::PreencheEsquerda(de(i, "CODIGO_PRODUTO"), 8));
                rd_.Imp(linha_, 62, de(i, "codigo_classificacao"));
                rd_.Imp(linha_, 67, de(i, "codigo_situacao_tributaria"));
                rd_.Imp(linha_, 74, de(i, "codigo_unidade_medida"));
                rd_.Imp(linha_, 84, direita(QStringLiteral(",0.00"), num(i, "QUANTIDADE"), 6));
                rd_.Imp(linha_, 95, direita(QStringLiteral("#,##0.00####"), num(i, "VALOR_UNITARIO"), 12));
                rd_.Imp(linha_, 115, direita(kValor, num(i, "VALOR_TOTAL_PRODUTO"), 14));
                const auto aliquota = i.FieldByName(QStringLiteral("ALIQUOTA_ICMS"));
                // A null rate and a stored zero get different masks: only the second has a
                // compulsory digit.
                rd_.Imp(linha_, 132,
                        direita(aliquota->IsNull() ? QStringLiteral("##%") : QStringLiteral("0%"), aliquota->AsFloat(), 5));
                // Added before the description is printed: if a break falls inside it, the carried
                // total already includes this item, whose value stands on the sheet being closed.
                soma_ += num(i, "VALOR_TOTAL_PRODUTO");
                const QString descricao = frame::JuntaLinhas(frame::RemoveAcentos(de(i, "NOME_PRODUTO")));
                rd_.Imp(linha_, 10, descricao.left(50));
                // Up to three further lines of 50 characters: 120 characters print as 50, 50 and
                // 20, exactly 50 need no second line, and text past 200 is left off.
                for (int limite : {50, 100, 150}) {
                    if (descricao.size() <= limite)
                        break;
                    ++linha_;
                    ++linhasPagina_;
                    // The counting pass allowed one line per item, and the break test compares
                    // contadas_ with 14, so a continuation line has to be added before that test.
                    ++contadas_;
                    // Tested after the row has moved and before the piece is printed, so that the
                    // piece lands on the new sheet if one is opened.
                    verificaQuebraPagina();
                    rd_.Imp(linha_, 10, descricao.mid(limite, 50));
                }
            }
            const auto observacao = i.FieldByName(QStringLiteral("OBSERVACAO"));
            // Moves past the last line of an item. For an observation row nothing has been printed
            // yet, so this leaves a blank row above its text.
            ++linha_;
            if (!observacao->IsNull()) {
                const QString o = observacao->AsString();
                // 120 characters give pieces of 55 and 65; the second piece takes at most 100, so
                // text past 155 is not printed.
                const QStringList pedacos = o.size() > 55 ? QStringList{o.left(55), o.mid(55, 100)} : QStringList{o};
                for (const QString& pedaco : pedacos) {
                    ++linhasPagina_;
                    verificaQuebraPagina();
                    rd_.ImpF(linha_, 7, pedaco, comp17);
                    ++linha_;
                }
            }
            verificaQuebraPagina();
        }
    }

    // Closes a full sheet and prints the carried total at the top of the next. A sheet is full at
    // 14 lines, or at 13 once deslocamento_ is 1, as the transport line takes one of them. With 20
    // one-line items the fourteenth stands on row 34 and the total to carry on row 36; the new
    // sheet has that total on row 20 and the fifteenth item on row 21.
    void verificaQuebraPagina()
    {
        if (linhasPagina_ >= 14 - deslocamento_ && contadas_ > 14) {
            transporta_ = true;
            ++linha_;
            rd_.Imp(linha_, 28, QStringLiteral("A TRANSPORTAR....    ") + format::FormatFloat(QStringLiteral("##,###,##0.00"), soma_));
            if (paginas_ != 0) {
                // The real totals belong to the last sheet, so their boxes are starred here. The
                // stars and the number have to come before Novapagina(), while the old sheet is
                // still the current one.
                asteriscos();
                rd_.Imp(63, 124, numero());
                rd_.Novapagina();
                cabecalho(30);
                // One row above the item area: the transport line takes row 20 and moves the items
                // to 21.
                linha_ = 20;
                --paginas_;
                linhasPagina_ = 0;
            }
        }
        if (transporta_ && soma_ > 0) {
            rd_.Imp(linha_, 10, QStringLiteral("DE TRANSPORTE .....  ") + format::FormatFloat(kValor, soma_));
            deslocamento_ = 1;
            transporta_ = false;
            ++linha_;
        }
    }

    // Stars the rows that totais() fills on the last sheet, 42 to 51. The positions are written
    // separately in the two methods, so a totals row moved there has to be moved here too.
    void asteriscos()
    {
        for (int linha : {42, 44})
            for (int coluna : {14, 40, 63, 93, 123})
                rd_.Imp(linha, coluna, QStringLiteral("******"));
        rd_.Imp(47, 6, QStringLiteral("****************"));
        rd_.Imp(47, 82, QStringLiteral("***"));
        rd_.Imp(47, 87, QStringLiteral("********"));
        rd_.Imp(47, 102, QStringLiteral("***"));
        rd_.Imp(47, 114, QStringLiteral("********"));
        rd_.Imp(49, 6, QStringLiteral("****************"));
        rd_.Imp(49, 65, QStringLiteral("****************"));
        rd_.Imp(49, 102, QStringLiteral("***"));
        rd_.Imp(49, 114, QStringLiteral("*********"));
        rd_.Imp(51, 6, QStringLiteral("***"));
        rd_.Imp(51, 28, QStringLiteral("*****"));
        rd_.Imp(51, 103, QStringLiteral("*******"));
        rd_.Imp(51, 127, QStringLiteral("*******"));
    }

    // The body text takes rows 36 to 39 in pieces of 90: 200 characters need three rows, an empty
    // text none, and anything past 360 is left off.
    void corpo()
    {
        const QString o = frame::JuntaLinhas(texto("OBSERVACOES_CORPO"));
        for (int i = 0; i < 4 && o.size() > 90 * i; ++i)
            rd_.Imp(36 + i, 7, o.mid(90 * i, 90));
    }

    // Runs once, after the last item, so the amounts stand on the final sheet. They come from the
    // invoice's row, not from soma_, which serves the transport lines. The boxes with 0,00 are
    // fixed text and read no field.
    void totais()
    {
        rd_.Imp(42, 10, direita(kValor, valor("base_icms"), 15));
        rd_.Imp(42, 35, direita(kValor, valor("imposto_icms"), 15));
        rd_.Imp(42, 72, QStringLiteral("0,00"));
        rd_.Imp(42, 99, QStringLiteral("0,00"));
        rd_.Imp(42, 114, direita(kValor, valor("total_produtos"), 21));
        rd_.Imp(44, 10, direita(kValor, valor("frete"), 15));
        rd_.Imp(44, 72, QStringLiteral("0,00"));
        rd_.Imp(44, 91, direita(kValor, valor("valor_ipi"), 12));
        rd_.Imp(44, 114, direita(kValor, valor("valor_total"), 21));
        rd_.Imp(47, 2, texto("razao_social_transportadora"));
        rd_.Imp(47, 81, texto("tipo_frete"));
        rd_.Imp(47, 85, texto("placa_veiculo"));
        rd_.Imp(47, 107, texto("cgc_transportadora"));
        rd_.Imp(49, 2, texto("endereco_transportadora"));
        rd_.Imp(49, 64, texto("cidade_transportadora"));
        rd_.Imp(49, 101, texto("uf_transportadora"));
        rd_.Imp(49, 107, texto("inscricao_estadual_transp"));
        rd_.Imp(51, 4, texto("quantidade_volumes"));
        rd_.Imp(51, 21, texto("especie_volumes"));
        rd_.Imp(51, 103, direita(QStringLiteral("#,##0.000"), valor("Peso_Bruto"), 9));
        rd_.Imp(51, 126, direita(QStringLiteral("#,##0.000"), valor("Peso_Liquido"), 9));
    }

    // Marks every invoice it prints, preview or not; the session decides when it commits.
    void atualiza()
    {
        // When SERIE is left out, the comma after SITUACAO has to go with it, so the setting
        // decides both lines.
        auto q = ConsultaPropria({QStringLiteral("UPDATE TALVO_MAT.NOTA_SAIDA "),
                                  formularioControlado() ? QStringLiteral("   SET SITUACAO = 'I' ")
                                                         : QStringLiteral("   SET SITUACAO = 'I' ,"),
                                  formularioControlado() ? QString() : QStringLiteral("       SERIE = 'U' "),
                                  QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :1 ")});
        q->ParamByName(QStringLiteral("1"))->SetValue(chave());
        q->ExecSQL();
    }

    TRDprint& rd_;
    std::unique_ptr<db::Query> notas_, itens_;
    int linha_ = 21, linhasPagina_ = 0, deslocamento_ = 0;
    double contadas_ = 0, paginas_ = 0, soma_ = 0, numero_ = 0;
    bool transporta_ = false;
    QString documento_;
};

} // namespace

// The object lives for this one call; the exception for a missing component passes on to the
// caller.
void ImprimeNotaAvulsaSalvira(void* /*owner*/, void* printer)
{
    NotaSalvira(printer).imprime();
}

} // namespace talvo::layouts
