/*
 * Prints its invoices with a class of its own, not on NotaAvulsaLayout. imprime() opens the query
 * and the job, then has nota() called for an invoice at a time. nota() resets the counters,
 * settles number and options, and prints heading, items, totals and foot. While the items print,
 * verificaQuebraPagina() moves the shared row linha_ on and opens further sheets, carrying soma_
 * over. The number is settled before the first cell and handed to AtualizaNotaAvulsa after the
 * last; a drawn one keeps its draw object until then.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Ormelo.h"

#include "layouts/common/LayoutKit.h"
#include "layouts/standalone/NotaAvulsaFrame.h"
#include "layouts/standalone/NotaAvulsaPadrao.h"

#include "frame/U_Rotinas.h"
#include "frame/U_RotinasBanco.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"

#include <optional>
#include <stdexcept>

namespace talvo::layouts {

using namespace textprint;

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");

QString de(const db::Query& q, const char* campo)
{
    return q.FieldByName(QString::fromLatin1(campo))->AsString();
}

double num(const db::Query& q, const char* campo)
{
    return q.FieldByName(QString::fromLatin1(campo))->AsFloat();
}

// Pads on the left and does not cut: "12.50" at width 10 gets five spaces, while a text longer
// than largura comes back whole and runs past its column.
QString AlinhaDireita(const QString& texto, int largura)
{
    return QString(std::max<qsizetype>(0, largura - texto.size()), u' ') + texto;
}

// Serves statements with exactly one named parameter. The caller owns the query, already open, and
// has to ask Eof() before reading a field, since a statement may find nothing.
std::unique_ptr<db::Query> abre(const QStringList& linhas, const char* parametro, const QVariant& valor)
{
    auto q = ConsultaPropria(linhas);
    q->ParamByName(QString::fromLatin1(parametro))->SetValue(valor);
    q->Open();
    return q;
}

// One object prints a whole job. Its fields outlive an invoice, so whatever belongs to a single
// invoice has to be reset in nota().
class NotaOrmelo {
public:
    explicit NotaOrmelo(void* printer) : rd_(componente(printer)) {}

    void imprime()
    {
        // Asked first, so a refusal leaves before a query runs or the printer component is
        // touched.
        if (!ConfirmaImpressaoAvulsa())
            return;
        QStringList linhas = LinhasNotasAvulsas();
        // Swaps the opening line of the shared SELECT for one that names the columns this form
        // reads itself: order number, freight rate and rural property. The comma at the end
        // matters, as the next shared line goes on with the column list; the swap holds as long as
        // that first line is just the start of the list.
        linhas[0] = QStringLiteral("SELECT /*PRG# 4453*/ NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, "
                                   "NOTA_SAIDA.SEQUENCIAL_PEDIDO, NOTA_SAIDA.ALIQUOTA_FRETE, NOTA_SAIDA.ID_PROPRIEDADE_RURAL,");
        notas_ = ConsultaPropria(linhas);
        notas_->Open();
        // Comes before the job is opened, so a refused selection has not yet changed the
        // component's settings.
        RecusaNotaSemNumero(*notas_);
        // The cells reach row 69 and column 164: the window's own sheet, not whatever the
        // caller's component last held.
        rd_.UsaGerenciadorImpr = true;
        rd_.OpcoesPreview.Preview = true;
        AbreTrabalhoAvulsa(rd_, 72, 170, Seis, S20cpp, false);
        PercorreNotasAvulsas(rd_, *notas_, [this] { nota(); });
    }

private:
    // Static because it runs in the initialiser list to bind rd_, before the other members exist.
    // The cast cannot check the type: the pointer must really have come from a TRDprint.
    static TRDprint& componente(void* printer)
    {
        if (!printer)
            throw std::runtime_error("A impressão da nota avulsa precisa do componente de impressão.");
        return *static_cast<TRDprint*>(printer);
    }

    QString texto(const char* campo) const { return de(*notas_, campo); }
    double valor(const char* campo) const { return num(*notas_, campo); }
    QVariant chave() const { return notas_->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value(); }
    QVariant empresa() const { return notas_->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value(); }
    QString numero() const { return format::FormatFloat(QStringLiteral("000000"), numero_); }
    // The columns with IPI or without.
    int col(int semIpi, int comIpi) const { return ipi_ ? comIpi : semIpi; }

    void numera()
    {
        const QVariant controla = frame::ValorConfiguracao(QStringLiteral("controla_formulario"));
        // Lets go of a draw left from an earlier invoice before deciding on this one.
        sorteio_.reset();
        // A missing setting counts like a non-zero one, and the invoice keeps its own number.
        // isNull() has to be asked, as a null QVariant converts to 0, and 0 is the value that
        // leads to a draw. Status "I" keeps the number whatever the setting.
        if (controla.isNull() || controla.toDouble() != 0 || texto("SITUACAO") == u"I") {
            numero_ = valor("NOTA_SAIDA");
            return;
        }
        // Built in a member, not a local, so that the draw lasts beyond this method, until nota()
        // resets it.
        sorteio_.emplace();
        numero_ = sorteio_->proximo(empresa());
    }

    // The order counts: the number, the note type and ipi_ must be set before cabecalho() and
    // itens() use them, and the steps after adicionais() go on from the row it leaves in linha_.
    void nota()
    {
        // Without these resets a second invoice would start at the row, carried sum and shortened
        // sheet of the one before.
        linha_ = 28;
        paginaLinhas_ = 0;
        contadas_ = 0;
        deslocamento_ = 0;
        soma_ = 0;
        transporta_ = false;
        numera();
        auto p = abre({QStringLiteral(" SELECT /*PRG# 4453*/ IMPRIME_TIPO_NOTA, IMPRIME_IPI_NOTA  FROM TALVO_VEN.PARAMETROS "),
                       QStringLiteral("  WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA ")},
                      "CODIGO_EMPRESA", empresa());
        // A company with no parameter row gets type 0 and no IPI: no mark in the heading and the
        // wider item columns.
        tipoNota_ = p->Eof() ? 0 : int(num(*p, "IMPRIME_TIPO_NOTA"));
        ipi_ = !p->Eof() && num(*p, "IMPRIME_IPI_NOTA") == 1;
        documento_ = DocumentoCliente(texto("TIPO_PESSOA"), texto("CGC_CLIENTE"));
        cabecalho();
        itens();
        corpo();
        totais();
        transportadora();
        freteOuTributacao();
        adicionais();
        icmsEmpresa6();
        // The closing line follows whatever came last: row 62 with no additional observations, 65
        // after four lines of them, and one lower again if icmsEmpresa6() printed. Row 66 is thus
        // the lowest, above the number at 68.
        ++linha_;
        rd_.Imp(linha_, 10, QStringLiteral("FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."));
        rd_.ImpF(68, 107, numero(), expandido);
        if (valor("CODIGO_EMPRESA") == 60)
            rd_.Imp(69, 115, QStringLiteral("Pedido No. - ") + texto("SEQUENCIAL_PEDIDO"));
        AtualizaNotaAvulsa(*notas_, numero_);
        // Only after the update, so the draw is still held while the number is being recorded.
        sorteio_.reset();
        ProximaNotaAvulsa(rd_, *notas_);
    }

    void cabecalho()
    {
        // Types 1 and 3 get the mark; for the others the box stays blank.
        if (tipoNota_ == 1 || tipoNota_ == 3)
            rd_.Imp(8, 105, QStringLiteral("XX"));
        rd_.ImpF(7, 148, numero(), expandido);
        rd_.ImpF(14, 5, texto("DESCRICAO_NATUREZA_OPERACAO").left(40), comp17);
        rd_.Imp(14, 48, texto("CODIGO_NATUREZA_OPERACAO"));
        rd_.Imp(17, 5, texto("NOME_CLIENTE"));
        rd_.Imp(17, 115, documento_);
        rd_.Imp(17, 150, texto("DATA_EMISSAO"));
        rd_.Imp(19, 5, texto("ENDERECO_CLIENTE"));
        rd_.Imp(19, 85, texto("BAIRRO_CLIENTE"));
        rd_.Imp(19, 128, texto("CEP_CLIENTE"));
        rd_.Imp(19, 150, texto("DATA_SAIDA"));
        rd_.Imp(21, 5, texto("CIDADE_CLIENTE"));
        rd_.Imp(21, 70, texto("FONE_CLIENTE"));
        rd_.Imp(21, 98, texto("UF_CLIENTE"));
        // Type "F" prints ISENTO unless the invoice names a rural property; such a customer, like
        // the other types, prints the registration on record.
        const bool isento = texto("TIPO_PESSOA") == u"F" && notas_->FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))->IsNull();
        rd_.Imp(21, 120, isento ? QStringLiteral("ISENTO") : texto("INSCRICAO_ESTADUAL_CLIENTE"));
    }

    void itens()
    {
        // For unit '0' the statement returns quantity and unit price as zero, while VALOR_TOTAL
        // comes through unchanged and still counts in the carried sum.
        auto q = abre({QStringLiteral(" SELECT /*PRG# 4453*/"),
                       QStringLiteral(" TO_CHAR(CODIGO_PRODUTO, '9999999') CODIGO_PRODUTO, DESCRICAO,"),
                       QStringLiteral(" DECODE(CODIGO_UNIDADE_MEDIDA,'0',0,QUANTIDADE) QUANTIDADE,"),
                       QStringLiteral(" (CASE WHEN (CODIGO_UNIDADE_MEDIDA <> '0') THEN VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO,"),
                       QStringLiteral(" PESO, VALOR_TOTAL, INSS, IRRF, IPI, ICMS, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA, IPI_VALOR"),
                       QStringLiteral("  FROM TALVO_MAT.ITEM_NOTA_SERVICO"),
                       QStringLiteral("WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"),
                       QStringLiteral("ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO")},
                      "SEQ_NOTA", chave());
        // A first pass just counts the items, because the page-break test needs to know beforehand
        // whether the invoice outgrows one sheet. First() then goes back for the printing pass.
        for (; !q->Eof(); q->Next())
            ++contadas_;
        q->First();
        for (; !q->Eof(); q->Next()) {
            const db::Query& i = *q;
            ++paginaLinhas_;
            rd_.Imp(linha_, 5, AlinhaDireita(de(i, "CODIGO_PRODUTO"), 7));
            rd_.Imp(linha_, col(77, 70), AlinhaDireita(format::FormatFloat(QStringLiteral("#,###,###.000"), num(i, "PESO")), 12));
            rd_.Imp(linha_, col(92, 86), de(i, "CODIGO_SITUACAO_TRIBUTARIA"));
            rd_.Imp(linha_, col(97, 92), de(i, "CODIGO_UNIDADE_MEDIDA").left(3));
            rd_.Imp(linha_, col(105, 95), AlinhaDireita(format::FormatFloat(QStringLiteral("00#.###"), num(i, "QUANTIDADE")), 7));
            rd_.Imp(linha_, col(121, 103), AlinhaDireita(format::FormatFloat(kValor, num(i, "VALOR_UNITARIO")), 10));
            rd_.Imp(linha_, col(147, 127), AlinhaDireita(format::FormatFloat(kValor, num(i, "VALOR_TOTAL")), 10));
            rd_.Imp(linha_, col(159, 142), format::FormatFloat(QStringLiteral("##0.00"), num(i, "ICMS")));
            if (ipi_) {
                rd_.Imp(linha_, 148, format::FormatFloat(QStringLiteral("##0.00"), num(i, "IPI")));
                rd_.Imp(linha_, 154, frame::PreencheEsquerda(format::FormatFloat(QStringLiteral("##0.00"), num(i, "IPI_VALOR")), 8));
            }
            // Added before the description is split: a break between description lines prints
            // soma_ as the amount carried, and this item's value is already on the sheet being
            // left.
            soma_ += num(i, "VALOR_TOTAL");
            const QString d = frame::JuntaLinhas(frame::RemoveAcentos(de(i, "DESCRICAO")));
            rd_.Imp(linha_, 15, d.left(53));
            // Up to three more slices of 53: a text of 120 characters takes three lines, one of
            // exactly 106 takes two, and anything past character 212 is left out.
            for (int inicio : {53, 106, 159}) {
                if (d.size() <= inicio)
                    break;
                // Both counts go up before the check, as an extra description line uses up the
                // sheet just as an item does.
                ++paginaLinhas_;
                ++contadas_;
                verificaQuebraPagina();
                rd_.Imp(linha_, 15, d.mid(inicio, 53));
            }
            // Needed even when no break is due: this call is also what moves linha_ to the next
            // row.
            verificaQuebraPagina();
        }
    }

    // Moves to the next row and, when the sheet is full, to a new sheet first. With 15 one-line
    // items, rows 28 to 41 take fourteen; the check then prints the carried sum on 42, opens a
    // sheet, repeats the sum on 27 and leaves linha_ at 28 for the last item.
    void verificaQuebraPagina()
    {
        // An invoice with a count of up to 14 stays on one sheet. contadas_ starts as the number
        // of items and grows with the extra description lines as they print.
        if (paginaLinhas_ >= 14 - deslocamento_ && contadas_ > 14) {
            transporta_ = true;
            ++linha_;
            rd_.Imp(linha_, 28, QStringLiteral("A TRANSPORTAR....    ") + format::FormatFloat(QStringLiteral("##,###,##0.00"), soma_));
            // Every break opens a sheet: counted from the item rows alone, a sheet budget
            // runs out with description rows left, which then printed over the totals.
            estrelas();
            rd_.ImpF(68, 107, numero(), expandido);
            rd_.Novapagina();
            // Heading and number are printed again, so a sheet can be matched to its invoice on
            // its own.
            cabecalho();
            // Two short of the first item row, because the increment below and the carried-sum
            // line take one row each and bring the items back to 28.
            linha_ = 26;
            paginaLinhas_ = 0;
        }
        ++linha_;
        if (transporta_ && soma_ > 0) {
            rd_.Imp(linha_, 10, QStringLiteral("DE TRANSPORTE .....  ") + format::FormatFloat(kValor, soma_));
            // From here to the end of the invoice a sheet holds 13 lines instead of 14, the
            // carried-sum line taking one.
            deslocamento_ = 1;
            transporta_ = false;
            ++linha_;
        }
    }

    // Fills the totals and carrier boxes on sheets that are carried over, so the real figures
    // stand on the last sheet alone. The rows are those of totais() and transportadora(); when a
    // box moves there, it has to move here too.
    void estrelas()
    {
        const auto a = [this](int linha, int coluna, int n) { rd_.Imp(linha, coluna, QString(n, u'*')); };
        for (int linha : {45, 47})
            for (int coluna : {26, 60, 90, 120, 148})
                a(linha, coluna, 6);
        a(50, 9, 16);
        a(50, 94, 2);
        a(50, 103, 8);
        a(50, 138, 8);
        a(52, 9, 16);
        a(52, 79, 16);
        a(52, 122, 3);
        a(52, 138, 9);
        a(54, 20, 3);
        a(54, 34, 5);
        a(54, 130, 7);
        a(54, 152, 7);
    }

    void corpo()
    {
        const QString o = frame::JuntaLinhas(texto("OBSERVACOES_CORPO"));
        if (o.size() <= 120) {
            rd_.Imp(41, 9, o);
            return;
        }
        rd_.Imp(41, 9, o.left(150));
        rd_.Imp(42, 9, o.mid(150, 300));
    }

    void totais()
    {
        const auto v = [](double x) { return format::FormatFloat(kValor, x); };
        // With a substitution base above zero, the invoice's own ICMS base and value print as
        // 0,00, unless the company's line of business is SOAP. The lookup of that line runs only
        // when the base is above zero.
        const bool zera = valor("BASE_ICMS_SUBSTITUICAO") > 0 && frame::RamoAtividadeEmpresa(valor("CODIGO_EMPRESA")) != u"SOAP";
        rd_.Imp(45, 26, zera ? QStringLiteral("0,00") : v(valor("BASE_ICMS")));
        rd_.Imp(45, 60, zera ? QStringLiteral("0,00") : v(valor("IMPOSTO_ICMS")));
        rd_.Imp(45, 85, v(valor("BASE_ICMS_SUBSTITUICAO")));
        // Shifts four columns left with IPI, as the cell below it does.
        rd_.Imp(45, col(120, 116), v(valor("VALOR_ICMS_SUBSTITUICAO")));
        rd_.Imp(45, 148, v(valor("TOTAL_PRODUTOS")));
        rd_.Imp(47, 26, v(valor("FRETE")));
        rd_.Imp(47, 60, QStringLiteral("0,00"));
        rd_.Imp(47, 85, v(valor("DESPESAS_ACESSORIAS")));
        rd_.Imp(47, col(120, 116), v(valor("VALOR_TOTAL_IPI")));
        rd_.Imp(47, 148, v(valor("VALOR_TOTAL")));
    }

    void transportadora()
    {
        rd_.Imp(50, 9, texto("RAZAO_SOCIAL_TRANSPORTADORA"));
        rd_.Imp(50, 94, texto("TIPO_FRETE"));
        rd_.ImpF(50, 103, texto("PLACA_VEICULO"), comp12);
        rd_.Imp(50, 138, texto("CGC_TRANSPORTADORA"));
        rd_.Imp(52, 9, texto("ENDERECO_TRANSPORTADORA"));
        rd_.Imp(52, 79, texto("CIDADE_TRANSPORTADORA"));
        rd_.Imp(52, 122, texto("UF_TRANSPORTADORA"));
        rd_.Imp(52, 138, texto("INSCRICAO_ESTADUAL_TRANSP"));
        rd_.Imp(54, 20, texto("QUANTIDADE_VOLUMES"));
        rd_.Imp(54, 34, texto("ESPECIE_VOLUMES"));
        rd_.Imp(54, 130, format::FormatFloat(QStringLiteral("###.000"), valor("PESO_BRUTO")));
        rd_.Imp(54, 152, format::FormatFloat(QStringLiteral("###.000"), valor("PESO_LIQUIDO")));
    }

    // Prints one of two blocks: the freight statement when the company has a base percentage above
    // zero and imprime_frete_nota is 1, otherwise the taxation table. A company without a
    // parameter row reads as zero in both and so gets the table.
    void freteOuTributacao()
    {
        auto p = abre({QStringLiteral(" select /*PRG# 4453*/ percentual_base, imprime_frete_nota from talvo_ven.parametros "),
                       QStringLiteral("  where codigo_empresa = :codigo_empresa ")},
                      "codigo_empresa", empresa());
        const double base = p->Eof() ? 0 : num(*p, "percentual_base");
        const int imprimeFrete = p->Eof() ? 0 : int(num(*p, "imprime_frete_nota"));
        p.reset();
        const QString mascara = QStringLiteral("#,###,##0.00");
        if (base <= 0 || imprimeFrete != 1) {
            rd_.Imp(57, 10, QStringLiteral("Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota"));
            auto t = abre({QStringLiteral("SELECT /*PRG# 4453*/ DISTINCT TRUNC(CODIGO_NATUREZA_OPERACAO) CODIGO_NATUREZA_OPERACAO, "),
                           QStringLiteral(" BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO, SUBSTR(OBSERVACOES,1,20) OBSERVACAO"),
                           QStringLiteral("  FROM TALVO_FIS.TRIBUTACAO_SAIDA"),
                           QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
                           QStringLiteral("   AND CODIGO_TIPO_IMPOSTO = 1"),
                           QStringLiteral("   AND CODIGO_TIPO_TRIBUTACAO = 1")},
                          "SEQUENCIAL_NOTA_SAIDA", chave());
            for (int linha = 58; !t->Eof(); t->Next(), ++linha) {
                rd_.Imp(linha, 10, frame::PreencheEsquerda(de(*t, "CODIGO_NATUREZA_OPERACAO"), 7));
                rd_.Imp(linha, 19, frame::PreencheEsquerda(format::FormatFloat(mascara, num(*t, "BASE_CALCULO")), 12));
                rd_.Imp(linha, 32, frame::PreencheDireita(de(*t, "OBSERVACAO"), 22));
                rd_.Imp(linha, 57, frame::PreencheEsquerda(format::FormatFloat(mascara, num(*t, "IMPOSTO_DEBITADO")), 12));
                rd_.Imp(linha, 74, format::FormatFloat(QStringLiteral("##0.00"), num(*t, "ALIQUOTA")));
            }
            return;
        }
        const double frete = valor("FRETE");
        // Freight of 1000 with a base percentage of 80 gives a base of 800; at a freight rate of
        // 12 the ICMS to be withheld is 96.
        const double baseFrete = frete * base / 100;
        const auto v = [&](double x) { return frame::PreencheEsquerda(format::FormatFloat(mascara, x), 12); };
        rd_.Imp(57, 10, QStringLiteral("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"));
        rd_.Imp(58, 10, QStringLiteral("VALOR DA PRESTACAO R$        ") + v(frete));
        rd_.Imp(59, 10, QStringLiteral("BASE DE CALCULO    R$        ") + v(baseFrete));
        rd_.Imp(60, 10, QStringLiteral("ICMS A SER RETIDO  R$        ") + v(valor("ALIQUOTA_FRETE") * baseFrete / 100));
        rd_.Imp(61, 10, QStringLiteral("RESPONSAVEL PELO ICMS - RUDESSA EXPORT. DE ALIM. E LOGISTICA LTDA."));
    }

    void adicionais()
    {
        // Set before the null test, because icmsEmpresa6() and the closing line count on from
        // linha_ even when there is nothing to print here.
        linha_ = 61;
        if (notas_->FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS"))->IsNull())
            return;
        const QString o = frame::JuntaLinhas(texto("OBSERVACOES_ADICIONAIS"));
        // At most four lines of 80. A text of 200 characters fills rows 61 to 63 and leaves linha_
        // at 63; characters past 320 are not printed.
        for (int i = 0; i < 4; ++i) {
            if (i > 0 && o.size() <= 80 * i)
                break;
            linha_ = 61 + i;
            rd_.Imp(linha_, 1, o.mid(80 * i, 80));
        }
    }

    void icmsEmpresa6()
    {
        // A SUM without GROUP BY returns one row even when nothing matches, with nulls in it; the
        // outer condition drops that row. Eof() therefore covers both another company and no ICMS
        // debited.
        auto q = abre({QStringLiteral("SELECT base_calculo, imposto_debitado FROM ("),
                       QStringLiteral(" SELECT SUM(t.base_calculo) base_calculo, SUM(t.imposto_debitado) imposto_debitado"),
                       QStringLiteral("   FROM talvo_fis.tributacao_saida t, talvo_mat.nota_saida n"),
                       QStringLiteral("  WHERE t.sequencial_nota_saida = n.sequencial_nota_saida"),
                       QStringLiteral("    AND n.sequencial_nota_saida = :sequencial_nota_saida"),
                       QStringLiteral("    AND t.codigo_tipo_imposto = 1"),
                       QStringLiteral("    AND n.codigo_empresa = 6"),
                       QStringLiteral(")WHERE imposto_debitado > 0")},
                      "sequencial_nota_saida", chave());
        if (q->Eof())
            return;
        // Moved on only when the line is printed, so that no blank row is left before the closing
        // line.
        ++linha_;
        rd_.Imp(linha_, 10, QStringLiteral("BASE ICMS(R$ ") + format::FormatFloat(QStringLiteral("##,###,##0.00"), num(*q, "base_calculo")) +
                                QStringLiteral(")"));
    }

    TRDprint& rd_;
    std::unique_ptr<db::Query> notas_;
    // Empty while the invoice keeps its own number; holds a draw from numera() until the end of
    // nota().
    std::optional<NumeroAvulsa> sorteio_;
    double numero_ = 0, contadas_ = 0, soma_ = 0;
    int linha_ = 28, paginaLinhas_ = 0, deslocamento_ = 0, tipoNota_ = 0;
    bool ipi_ = false, transporta_ = false;
    QString documento_;
};

} // namespace

void ImprimeNotaAvulsaOrmelo(void* /*owner*/, void* printer)
{
    NotaOrmelo(printer).imprime();
}

} // namespace talvo::layouts
