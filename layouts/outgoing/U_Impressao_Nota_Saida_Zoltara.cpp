/*
 * Prints the selected outgoing invoices on a fixed-cell form in two editions, which share one
 * class and differ by a table of columns and a flag. imprime() builds the invoice query, opens the
 * printer and runs nota() until the query is spent. nota() settles the number, counts the item
 * rows, then prints heading, body and closing in that order; the body turns the sheet when it is
 * full. The methods share the current rows of two queries, the form's numero_nota_inicial field
 * and the counters that nota() resets, so none of these steps can be moved freely.
 */
#include "layouts/outgoing/U_Impressao_Nota_Saida_Zoltara.h"

#include "layouts/outgoing/NotaSaidaFrame.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/plugin/PrintForm.h"

#include <QSettings>

#include <cmath>
#include <optional>

namespace talvo::layouts {

using namespace textprint;

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");
// Capacity of a sheet's body in units, not item rows: a product takes one unit, a text or service
// row two. Twenty products fill rows 19 to 38 and leave row 39 for the carried total.
constexpr int kUnidadesFolha = 20;
// The form's cells reach column 137 of its 17-pitch grid.
constexpr int kColunas = 137;

// Where the second edition moves the product columns.
struct EdicaoZoltara {
    // Besides choosing columns, this adds CNPJ_PR to the query, turns on the print manager and
    // prints the IPI cells.
    bool nova;
    int cst, unidade, peso, unitario, total, aliquota, larguraAliquota;
    // Mask for a missing ICMS rate. It has no compulsory zero, so it can look different from a
    // real rate of zero, which prints as 0%.
    const char* aliquotaNula;
};

// Values follow the field order above, so a new field must be added in both rows. Here the rate
// starts at 133 and is 5 wide, ending at 137, the last column. The second edition pulls it back to
// 123 to make room for IPI, whose value starts at 129, is 9 wide and also ends at 137.
const EdicaoZoltara kPrimeira{false, 89, 93, 95, 107, 122, 133, 5, "###%"};
const EdicaoZoltara kSegunda{true, 80, 88, 89, 96, 111, 123, 3, "##%"};

// Builds the select up to its WHERE conditions; imprime() appends the chosen ids and the ordering,
// so the text must end where another AND can follow. The print methods look columns up by these
// aliases, so a renamed alias has to change there too.
QStringList sqlNotas(bool nova)
{
    // The property's data stands for the customer's when the invoice names one.
    const auto daPropriedade = [](const QString& propriedade, const QString& cliente, const QString& nome) {
        // DECODE treats two nulls as equal, which is how a missing property falls through to the
        // customer's value. A customer whose UF is EX gets null in these columns, the UF included;
        // address, district and city are written without this helper and still print.
        return QStringLiteral("       DECODE(CLIENTE.UF, 'EX', NULL, DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, %2, %1)) %3,")
            .arg(propriedade, cliente, nome);
    };
    // Property and carrier are outer-joined and may be missing, hence the O PROPRIO default for
    // the carrier's name. Customer and ROMANEIO are plain joins, so an invoice without a ROMANEIO
    // row is not returned.
    QStringList sql{
        QStringLiteral("SELECT /*PRG#4492*/ NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SITUACAO,"),
        QStringLiteral("       NOTA_SAIDA.SEQUENCIAL_PEDIDO, NOTA_SAIDA.DATA_SAIDA, NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS,"),
        QStringLiteral("       NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES, NOTA_SAIDA.FRETE, NOTA_SAIDA.VALOR_ICMS_FRETE,"),
        QStringLiteral("       NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO,"),
        QStringLiteral("       DECODE(NOTA_SAIDA.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE,"),
        QStringLiteral("       CLIENTE.CODIGO_CLIENTE, CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,"),
        QStringLiteral("       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO,"
                       " PR.ENDERECO) ENDERECO_CLIENTE,"),
        QStringLiteral("       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, CLIENTE.BAIRRO, PR.BAIRRO) BAIRRO_CLIENTE,"),
        QStringLiteral("       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, CLIENTE.CIDADE, PR.CIDADE) CIDADE_CLIENTE,"),
        // The tax number as digits only, as the window's invoice query gives it.
        daPropriedade(QStringLiteral("REPLACE(REPLACE(REPLACE(PR.CNPJ, '.', ''), '-', ''), '/', '')"),
                      QStringLiteral("REPLACE(REPLACE(REPLACE(CLIENTE.CGC, '.', ''), '-', ''), '/', '')"),
                      QStringLiteral("CGC_CLIENTE")),
        daPropriedade(QStringLiteral("PR.INSCRICAO_ESTADUAL"), QStringLiteral("CLIENTE.INSCRICAO_ESTADUAL"),
                      QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE")),
        daPropriedade(QStringLiteral("PR.TELEFONE"), QStringLiteral("CLIENTE.FONE"), QStringLiteral("FONE_CLIENTE")),
        daPropriedade(QStringLiteral("PR.CEP"), QStringLiteral("CLIENTE.CEP"), QStringLiteral("CEP_CLIENTE")),
        daPropriedade(QStringLiteral("PR.UF"), QStringLiteral("CLIENTE.UF"), QStringLiteral("UF_CLIENTE")),
        QStringLiteral("       NVL(T.RAZAO_SOCIAL, 'O PROPRIO') RAZAO_SOCIAL_TRANSPORTADORA, T.ENDERECO ENDERECO_TRANSPORTADORA,"),
        QStringLiteral("       T.CIDADE CIDADE_TRANSPORTADORA, T.UF UF_TRANSPORTADORA, T.CGC CGC_TRANSPORTADORA,"),
        QStringLiteral("       T.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP, RO.PLACA_VEICULO, RO.TIPO_TRANSPORTE,"),
        QStringLiteral("       P.CODIGO_EMPRESA, P.NUMERO_PEDIDO, P.PEDIDO_CLIENTE, P.OBSERVACAO_NOTA,"),
        QStringLiteral("       RE.CODIGO_REPRESENTANTE || '-' || RE.RAZAO_SOCIAL REPRESENTANTE_FANTASIA,"),
        QStringLiteral("       TALVO_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,"),
        QStringLiteral("       TALVO_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,"),
        QStringLiteral("       TALVO_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,"),
        QStringLiteral("       TALVO_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,"),
        QStringLiteral("       TALVO_FIS.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO,"),
    };
    // pessoaJuridica() reads this column, and does so after testing the same flag.
    if (nova)
        sql << QStringLiteral("       PR.CNPJ CNPJ_PR,");
    // Closes the select list and so carries no comma; further columns go above it.
    sql << QStringLiteral("       TALVO_FIS.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS_SUBSTITUICAO")
        << QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA NOTA_SAIDA, TALVO_VEN.PEDIDO P, TALVO_VEN.TRANSPORTADORA T,")
        << QStringLiteral("       TALVO_FIN.CLIENTE CLIENTE, TALVO_FIN.REPRESENTANTE RE, TALVO_VEN.ROMANEIO RO,")
        << QStringLiteral("       TALVO_COOP.PROPRIEDADE_RURAL PR")
        << QStringLiteral(" WHERE NOTA_SAIDA.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO (+)")
        << QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA = T.SEQUENCIAL_TRANSPORTADORA (+)")
        << QStringLiteral("   AND NOTA_SAIDA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE")
        << QStringLiteral("   AND P.CODIGO_REPRESENTANTE = RE.CODIGO_REPRESENTANTE")
        << QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO")
        << QStringLiteral("   AND NOTA_SAIDA.ID_PROPRIEDADE_RURAL = PR.ID_PROPRIEDADE_RURAL (+)");
    return sql;
}

// Holds references to the form's printer and queries, so the form must outlive it. One object
// prints a whole run; what belongs to a single invoice is reset in nota().
class NotaZoltara {
public:
    NotaZoltara(plugin::PrintForm& forma, const EdicaoZoltara& edicao)
        : forma_(forma)
        , e_(edicao)
        , rd_(Componente(forma, QStringLiteral("RDprint1")))
        , notas_(Consulta(forma, QStringLiteral("Q_Imprime_Nota")))
        , itens_(Consulta(forma, QStringLiteral("Q_Item_Nota_Zoltara")))
    {
    }

    void imprime()
    {
        // The text goes between the parentheses of IN as it stands, so the form must supply a
        // comma-separated list of ids.
        const QString selecao = forma_.field(QStringLiteral("clausula_in")).toString().trimmed();
        // No invoice chosen: nothing to print (the selection line would hold no ids).
        if (selecao.isEmpty())
            return;
        // The query belongs to the form and may still be open from earlier use; it is closed
        // before its text is replaced.
        notas_.Close();
        notas_.SQL().setLines(sqlNotas(e_.nova));
        notas_.SQL().Add(QStringLiteral(" AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (") + selecao + u')');
        notas_.SQL().Add(QStringLiteral(" ORDER BY NOTA_SAIDA.NOTA_SAIDA"));
        notas_.Open();
        notas_.First();
        rd_.FonteTamanhoPadrao = S17cpp;
        rd_.TamanhoQteColunas = kColunas;
        // 68 lines at 8 per inch make a sheet of 8.5 inches. The lowest fixed row printed is 64,
        // the repeated invoice number.
        rd_.TamanhoQteLinhas = 68;
        rd_.TamanhoQteLPP = Oito;
        if (e_.nova)
            rd_.UsaGerenciadorImpr = true;
        rd_.Abrir();
        // There is no Next here: nota() advances the query itself, and the loop would not end if
        // it stopped doing so.
        while (!notas_.Eof())
            ImprimeDocumento(rd_, [this] { nota(); });
        notas_.Close();
        rd_.Fechar();
    }

private:
    // These short readers take the current row of the invoice or item query, so their result
    // changes with each Next. Callers mix upper and lower case in the names, so the lookup has to
    // ignore case.
    QString texto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->AsString(); }
    double valor(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->AsFloat(); }
    bool nulo(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->IsNull(); }
    QVariant bruto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->Value(); }
    QString item(const char* campo) const { return itens_.FieldByName(QString::fromLatin1(campo))->AsString(); }
    double itemValor(const char* campo) const { return itens_.FieldByName(QString::fromLatin1(campo))->AsFloat(); }
    // The number lives in the form's field, not in this object. numera() must have run before
    // anything prints it.
    double numero() const { return forma_.field(QStringLiteral("numero_nota_inicial")).toDouble(); }
    // Keeps the last six digits without padding: 1234567 prints as 234567 and 42 as 42. titulo()
    // prints the number in full instead.
    QString textoNumero() const { return QString::number(qint64(numero())).right(6); }
    static QString direita(const QString& t, int largura) { return frame::PreencheEsquerda(t, largura); }

    // Prints the invoice on the current row and leaves the query on the next one.
    void nota()
    {
        folhas_ = 0;
        unidades_ = 0;
        transportado_ = 0;
        total_ = 0;
        transporte_ = false;
        // Comes before any printing because the heading already shows the number.
        numera();
        itens_.Close();
        itens_.ParamByName(QStringLiteral("seq_nota"))->SetValue(bruto("sequencial_nota_saida"));
        itens_.Open();
        // Counted in a pass of its own because the body needs to know beforehand whether the
        // invoice may spread over sheets; corpo() goes back to the first item afterwards.
        int linhas = 0;
        for (itens_.First(); !itens_.Eof(); itens_.Next())
            ++linhas;
        // 20 rows give 1 and 21 give 2. The value is not counted down later; corpo() just asks
        // whether it exceeds 1.
        folhas_ = int(std::ceil(linhas / double(kUnidadesFolha)));
        // Kept for the whole invoice, so continuation headings repeat it without asking for the
        // person type again.
        documento_ = DocumentoCliente(pessoaJuridica() ? QStringLiteral("J") : QStringLiteral("F"), texto("CGC_CLIENTE"));
        cabecalho(true);
        corpo();
        fechamento();
        // Must follow fechamento(), which still reads this invoice's row. The page is turned after
        // the move, so the last invoice is not followed by a blank sheet.
        notas_.Next();
        if (!notas_.Eof())
            rd_.Novapagina();
    }

    // N1 inside a transaction that the update commits: the invoice is numbered and marked
    // printed before its sheet. A printed invoice keeps its number and nothing is written.
    void numera()
    {
        // With this field set, the number already on the form is used as it is: none is drawn and
        // the invoice is not updated.
        if (forma_.field(QStringLiteral("controla_formulario")).toDouble() != 0)
            return;
        if (texto("situacao") == u"I") {
            forma_.setField(QStringLiteral("numero_nota_inicial"), valor("nota_saida"));
            return;
        }
        NumeroFormulario sorteio(frame::Data_Base());
        // The number is stored on the form before the update, because numero() reads it back from
        // there.
        forma_.setField(QStringLiteral("numero_nota_inicial"), SemSeisZeros(sorteio.proximo(bruto("Codigo_Empresa"))));
        AtualizaNota(forma_, numero());
    }

    // Decides how the tax number is formatted. In the second edition a property with a CNPJ counts
    // as a company without a query; otherwise the customer's own type decides, and anything but J
    // is taken as a person.
    bool pessoaJuridica() const
    {
        // The flag is tested first because the first edition's query has no CNPJ_PR column.
        if (e_.nova && !texto("CNPJ_PR").isEmpty())
            return true;
        auto q = ConsultaPropria({QStringLiteral("select tipo_pessoa from talvo_fin.cliente where codigo_cliente = :codigo_cliente")});
        q->ParamByName(QStringLiteral("codigo_cliente"))->SetValue(bruto("CODIGO_CLIENTE"));
        q->Open();
        return q->FieldByName(QStringLiteral("tipo_pessoa"))->AsString() == u"J";
    }

    // Repeated on each sheet of the invoice from the same row; the title line goes on the first
    // sheet alone.
    void cabecalho(bool primeira)
    {
        rd_.Imp(3, 130, textoNumero());
        rd_.Imp(3, 104, QStringLiteral("X"));
        rd_.Imp(8, 24, texto("DESCRICAO_NATUREZA_OPERACAO").left(25));
        rd_.Imp(8, 50, texto("CODIGO_NATUREZA_OPERACAO"));
        rd_.Imp(11, 24, texto("CODIGO_CLIENTE") + QStringLiteral("- ") + texto("RAZAO_SOCIAL_CLIENTE"));
        rd_.Imp(11, 101, documento_);
        rd_.Imp(11, 126, texto("DATA_EMISSAO"));
        rd_.Imp(13, 24, texto("ENDERECO_CLIENTE"));
        rd_.Imp(13, 81, texto("BAIRRO_CLIENTE"));
        rd_.Imp(13, 109, texto("CEP_CLIENTE"));
        // The date's text is split at its tenth character: dd/mm/yyyy goes here and the time goes
        // two rows below. A value without a time leaves that lower cell empty.
        rd_.Imp(13, 126, texto("DATA_SAIDA").mid(0, 10));
        rd_.Imp(15, 24, texto("CIDADE_CLIENTE"));
        rd_.Imp(15, 75, texto("FONE_CLIENTE"));
        rd_.Imp(15, 92, texto("UF_CLIENTE"));
        rd_.Imp(15, 102, texto("INSCRICAO_ESTADUAL_CLIENTE"));
        rd_.Imp(15, 126, texto("DATA_SAIDA").mid(10, 20));
        if (primeira)
            titulo();
    }

    // The order's title due first, under the invoice's number.
    void titulo()
    {
        // The configuration may show the original due date, but the ordering names the table's own
        // column, so the first title is chosen by the current due date. The configuration table is
        // joined without a condition and is expected to hold one row.
        auto q = ConsultaPropria({QStringLiteral(" SELECT  T.SEQUENCIAL_TITULO_RECEBER,  T.NUMERO_TITULO, decode(C.IMPRESSAO_VENCIMENTO_FAT, 'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO) DATA_VENCIMENTO, "),
                                  QStringLiteral("         T.VALOR,   R.SEQUENCIAL_NOTA_SAIDA"),
                                  QStringLiteral(" FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_FIN.TITULO_RECEBER T, TALVO.CONFIG_TALVO C "),
                                  QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER  =  R.SEQUENCIAL_TITULO_RECEBER "),
                                  QStringLiteral(" AND   R.SEQUENCIAL_PEDIDO     = :SEQUENCIAL_PEDIDO "),
                                  QStringLiteral(" ORDER BY T.DATA_VENCIMENTO  ")});
        q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetValue(bruto("sequencial_pedido"));
        q->Open();
        // An order without titles leaves row 16 blank.
        if (q->Eof())
            return;
        const QString numeroTitulo = q->FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString();
        // The part before the first dash gives way to the invoice number: title 8841-2 on invoice
        // 5012 prints as 5012-2. A title without a dash is kept whole, as 5012-8841.
        const qsizetype traco = numeroTitulo.indexOf(u'-');
        rd_.Imp(16, 45, QStringLiteral("Titulo : ") + QString::number(qint64(numero())) + u'-'
                            + (traco < 0 ? numeroTitulo : numeroTitulo.mid(traco + 1)) + QStringLiteral("  VENC : ")
                            + q->FieldByName(QStringLiteral("Data_Vencimento"))->AsString() + QStringLiteral(" Valor : ")
                            + q->FieldByName(QStringLiteral("Valor"))->AsString());
    }

    // Prints the items from row 19 down, keeping two counts: linha is the printed row and
    // unidades_ the space used. They part where a row costs more units than lines.
    void corpo()
    {
        int linha = 18;
        for (itens_.First(); !itens_.Eof(); itens_.Next()) {
            ++linha;
            // Deferred to the first item of the new sheet, so the carried total heads rows that
            // really follow it.
            if (transporte_ && total_ != 0) {
                rd_.Imp(linha, 32, QStringLiteral("DE TRANSPORTE .....  ") + format::FormatFloat(kValor, total_));
                // The carried line uses up a body row, so later sheets hold 19 units: the line on
                // row 19, products on 20 to 38 and the next carry again on 39.
                transportado_ = 1;
                transporte_ = false;
                ++linha;
            }
            ++unidades_;
            if (itemValor("Id_Item_Saida_Produto") != 0) {
                produto(linha);
                // Runs over all sheets of the invoice without a reset, and product rows alone add
                // to it.
                total_ += itemValor("VALOR_TOTAL_PRODUTO");
            } else if (itens_.FieldByName(QStringLiteral("Observacao"))->IsNull()) {
                rd_.Imp(linha, 33, item("NOME_PRODUTO").left(35));
                rd_.Imp(linha, 101, Mascara(kValor, itemValor("VALOR_TOTAL_PRODUTO"), 11));
                // The second unit of a service row, which still takes a single printed line.
                ++unidades_;
            } else {
                // The note is joined into one line and a blank row is left below it, matching its
                // two units.
                rd_.Imp(linha, 24, frame::JuntaLinhas(item("Observacao")));
                ++unidades_;
                ++linha;
            }
            // A full sheet is carried, also after the sheets counted up front are spent.
            if (unidades_ >= kUnidadesFolha - transportado_ && folhas_ > 1) {
                transporte_ = true;
                ++linha;
                rd_.Imp(linha, 32, QStringLiteral("A TRANSPORTAR....    ") + format::FormatFloat(QStringLiteral("##,###,##0.00"), total_));
                // Fills the foot of the sheet being left, so it must come before the page turn.
                folhaTransportada();
                rd_.Novapagina();
                cabecalho(false);
                // Back to the row above the body, as at the start; the total and the carry flag
                // are kept for the next item.
                linha = 18;
                unidades_ = 0;
            }
        }
        // The order's note, printed once below the last item. The invoice's own OBSERVACOES has a
        // fixed place in fechamento().
        if (!nulo("Observacao_Nota")) {
            ++linha;
            rd_.Imp(linha, 24, frame::JuntaLinhas(texto("Observacao_Nota")));
            ++linha;
        }
    }

    // Prints one product on the given row without moving it. Cells up to column 65 are the same in
    // both editions; the rest come from the edition's table.
    void produto(int linha)
    {
        rd_.Imp(linha, 20, item("CODIGO_GRUPO"));
        rd_.Imp(linha, 24, direita(format::FormatFloat(QStringLiteral("######"), itemValor("CODIGO_PRODUTO")), 7));
        rd_.Imp(linha, 33, item("NOME_PRODUTO").left(25));
        rd_.Imp(linha, 60, direita(format::FormatFloat(QStringLiteral("###"), itemValor("QUANTIDADE")), 3));
        rd_.Imp(linha, 65, QStringLiteral("PC"));
        rd_.Imp(linha, e_.cst, item("CODIGO_SITUACAO_TRIBUTARIA"));
        rd_.Imp(linha, e_.unidade, item("CODIGO_UNIDADE_MEDIDA"));
        // Three decimals are fixed and a fourth shows when the weight has one.
        rd_.Imp(linha, e_.peso, direita(format::FormatFloat(QStringLiteral("##0.000#"), itemValor("PESO_LIQUIDO")), 10));
        rd_.Imp(linha, e_.unitario, direita(format::FormatFloat(kValor, itemValor("VALOR_UNITARIO")), 10));
        rd_.Imp(linha, e_.total, direita(format::FormatFloat(kValor, itemValor("VALOR_TOTAL_PRODUTO")), 11));
        rd_.Imp(linha, e_.aliquota, direita(taxa("ALIQUOTA_ICMS", QString::fromLatin1(e_.aliquotaNula)), e_.larguraAliquota));
        if (e_.nova) {
            rd_.Imp(linha, 127, direita(taxa("ALIQUOTA_IPI", QStringLiteral("##%")), 3));
            rd_.Imp(linha, 129, direita(format::FormatFloat(QStringLiteral("###,##0.00"), itemValor("VALOR_IPI")), 9));
        }
    }

    // A rate as a whole number and a literal "%".
    QString taxa(const char* campo, const QString& mascaraNula) const
    {
        const bool nula = itens_.FieldByName(QString::fromLatin1(campo))->IsNull();
        return format::FormatFloat(nula ? mascaraNula : QStringLiteral("0%"), itemValor(campo));
    }

    // S/N and a lone dash are how an order says it has no customer reference; both print nothing,
    // label included.
    QString referenciaPedido() const
    {
        const QString pedido = texto("PEDIDO_cliente");
        return pedido == u"S/N" || pedido == u"-" ? QString() : QStringLiteral("Ref. Pedido Nº ") + pedido;
    }

    // The plant's fiscal post is the deployment's: an installation setting, the demo's value when none is set.
    static QString postoFiscal()
    {
        // A default QSettings finds its store through the application's organization and name,
        // which must be set before printing. The fallback applies to an absent key; a key stored
        // empty prints the label alone.
        return QStringLiteral("CODIGO DO POSTO FISCAL: ")
            + QSettings().value(QStringLiteral("Layouts/PostoFiscalZoltara"), QStringLiteral("0457")).toString();
    }

    // The part of the foot that is the same on carried sheets and on the last one, called at the
    // end of both closings.
    void comuns()
    {
        rd_.Imp(50, 64, QStringLiteral("DIVERSAS"));
        rd_.Imp(50, 83, texto("Numero_Pedido"));
        rd_.Imp(51, 55, referenciaPedido());
        rd_.Imp(53, 78, postoFiscal());
        rd_.Imp(59, 78, texto("Representante_Fantasia"));
        rd_.Imp(64, 124, textoNumero());
    }

    // Stars out the totals and transport cells of a sheet that continues, so amounts stand on the
    // last sheet alone. Its rows match those of fechamento(), so a cell moved there should move
    // here too.
    void folhaTransportada()
    {
        const QString s6 = QStringLiteral("******"), s7 = QStringLiteral("*******");
        for (int c : {24, 52, 72, 94, 115})
            rd_.Imp(41, c, s6);
        for (int c : {24, 52, 94, 115})
            rd_.Imp(43, c, s6);
        rd_.Imp(46, 24, QStringLiteral("****************"));
        rd_.Imp(46, 95, s7);
        rd_.Imp(46, 114, QStringLiteral("********"));
        rd_.Imp(48, 24, QStringLiteral("****************"));
        rd_.Imp(48, 81, s7);
        rd_.Imp(48, 114, QStringLiteral("*********"));
        rd_.Imp(50, 30, QStringLiteral("***"));
        rd_.Imp(50, 46, QStringLiteral("*****"));
        rd_.Imp(50, 102, s7);
        rd_.Imp(50, 119, s7);
        comuns();
    }

    // Closes the last sheet with the invoice's stored totals; the running total of the body is not
    // used here.
    void fechamento()
    {
        const auto montante = [this](const char* campo, int largura) {
            return direita(format::FormatFloat(kValor, valor(campo)), largura);
        };
        if (!nulo("OBSERVACOES"))
            rd_.Imp(39, 45, texto("OBSERVACOES"));
        rd_.Imp(41, 24, montante("base_icms", 15));
        rd_.Imp(41, 41, montante("imposto_icms", 15));
        rd_.Imp(41, 72, montante("base_icms_substituicao", 15));
        rd_.Imp(41, 94, montante("imposto_icms_substituicao", 15));
        // Width 21 from column 105 ends at 125, as does the invoice total on row 43, so the two
        // amounts line up.
        rd_.Imp(41, 105, montante("total_produtos", 21));
        rd_.Imp(43, 24, montante("frete", 15));
        rd_.Imp(43, 52, QStringLiteral("0,00"));
        rd_.Imp(43, 94, QStringLiteral("0,00"));
        rd_.Imp(43, 105, montante("valor_total", 21));
        // Own transport prints this wording in place of the freight digit, which the query gives
        // as 1 for type C and 2 for anything else, null included.
        const bool propria = texto("tipo_transporte") == u"PR";
        if (propria)
            rd_.Imp(44, 65, QStringLiteral("CARGA PROPRIA"));
        rd_.Imp(46, 24, texto("razao_social_transportadora"));
        if (!propria)
            rd_.Imp(46, 91, texto("tipo_frete"));
        rd_.Imp(46, 95, texto("placa_veiculo"));
        rd_.Imp(46, 109, texto("uf_transportadora"));
        rd_.Imp(46, 114, texto("cgc_transportadora"));
        rd_.Imp(48, 24, texto("endereco_transportadora"));
        rd_.Imp(48, 81, texto("cidade_transportadora"));
        rd_.Imp(48, 114, texto("inscricao_estadual_transp"));
        rd_.Imp(50, 30, texto("quantidade_volumes"));
        rd_.Imp(50, 46, texto("especie_volumes"));
        rd_.Imp(50, 102, direita(format::FormatFloat(QStringLiteral("#,##0.000"), valor("Peso_Bruto")), 9));
        rd_.Imp(50, 119, direita(format::FormatFloat(QStringLiteral("#,##0.000"), valor("Peso_Liquido")), 9));
        // A missing or zero amount leaves both rows of this notice blank.
        if (!nulo("valor_icms_frete") && valor("valor_icms_frete") != 0) {
            rd_.Imp(58, 24, QStringLiteral("ICMS do Frete R$ ") + format::FormatFloat(kValor, valor("valor_icms_frete"))
                                + QStringLiteral(" , a ser recolhido em conta"));
            rd_.Imp(59, 24, QStringLiteral(" grafica."));
        }
        comuns();
    }

    plugin::PrintForm& forma_;
    // Refers to one of the two constants above, which outlive any print run.
    const EdicaoZoltara& e_;
    TRDprint& rd_;
    db::Query& notas_;
    db::Query& itens_;
    QString documento_;
    // In order: sheets estimated from the row count, units used on the current sheet, and the row
    // taken by the carried line, 0 or 1.
    int folhas_ = 0, unidades_ = 0, transportado_ = 0;
    // Set when a sheet is carried and cleared once the carried line is printed on the next.
    bool transporte_ = false;
    double total_ = 0;
};

} // namespace

void ImprimeNotaSaidaZoltara(void* formVariable)
{
    // The temporary lives to the end of the statement, so it covers the whole run.
    NotaZoltara(FormaChamadora(formVariable, kNotaFaturada), kPrimeira).imprime();
}

// Same run with the second edition's columns, IPI cells and print manager.
void ImprimeNotaSaidaZoltaraNovo(void* formVariable)
{
    NotaZoltara(FormaChamadora(formVariable, kNotaFaturada), kSegunda).imprime();
}

} // namespace talvo::layouts
