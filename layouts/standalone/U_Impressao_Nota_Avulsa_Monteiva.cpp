/*
 * Looks at the company of the selection and either hands the job to another plant's form or prints
 * its own. Its own form hangs on NotaAvulsaLayout: imprime() passes the sheet size to the base,
 * which calls back nota() for an invoice, and nota() draws the sheet in steps. The steps share
 * rd_, where text goes to fixed rows and columns, and notas_, whose current record texto() and
 * valor() read. Items, totals, taxation and legend come from the shared helpers of the stand-alone
 * forms.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Monteiva.h"

#include "layouts/common/LayoutKit.h"
#include "layouts/standalone/NotaAvulsaFrame.h"

#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Guard.h"

#include <stdexcept>

namespace talvo::layouts {

using namespace textprint;

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");
// Filled by position, so a value inserted or dropped here moves the cells after it without a
// compile error as long as the types still fit.
const TotaisAvulsa kTotais{56,       59,       {19, 50, 85, 115, 145}, false,    {63, 2},  {63, 95},
                           {63, 100}, {63, 126}, {65, 2},               {65, 90}, {65, 120}, {65, 126},
                           {68, 11}, {68, 20},  {68, 120},             {68, 146}, "###.00"};

class NotaAvulsaMonteiva : public NotaAvulsaLayout {
public:
    explicit NotaAvulsaMonteiva(void* printer) : NotaAvulsaLayout(printer) {}

    // The same name hides the base's four-argument imprime(), so the call has to be qualified;
    // written plainly it would not compile.
    void imprime() { NotaAvulsaLayout::imprime(86, 160, Oito, S20cpp); }

private:

    // The steps write to fixed rows and could change places among themselves, but proximaNota()
    // has to stay last: they all read the invoice that notas_ stands on.
    void nota() override
    {
        cabecalho();
        extensoETitulos();
        corpo();
        totais();
        rodape();
        proximaNota();
    }

    void cabecalho()
    {
        const QString tipo = texto("TIPO_PESSOA");
        // The mask pads with zeros to six digits: number 1234 prints as 001234.
        rd_.ImpF(4, 98, format::FormatFloat(QStringLiteral("000000"), valor("NOTA_SAIDA")), comp12);
        rd_.Imp(6, 98, QStringLiteral("XX"));
        rd_.Imp(12, 1, texto("DESCRICAO_NATUREZA_OPERACAO").left(40));
        rd_.Imp(12, 52, Cfop(texto("CODIGO_NATUREZA_OPERACAO")));
        rd_.Imp(16, 1, texto("NOME_CLIENTE"));
        rd_.Imp(16, 96, DocumentoAvulsa(tipo, texto("CGC_CLIENTE")));
        rd_.Imp(16, 140, texto("DATA_EMISSAO"));
        rd_.Imp(19, 1, texto("ENDERECO_CLIENTE"));
        rd_.Imp(19, 83, texto("BAIRRO_CLIENTE"));
        rd_.Imp(19, 112, texto("CEP_CLIENTE"));
        rd_.Imp(19, 140, texto("DATA_SAIDA"));
        rd_.Imp(21, 1, texto("CIDADE_CLIENTE"));
        rd_.Imp(21, 61, texto("FONE_CLIENTE"));
        rd_.Imp(21, 89, texto("UF_CLIENTE"));
        rd_.Imp(21, 96, InscricaoAvulsa(tipo, texto("INSCRICAO_ESTADUAL_CLIENTE")));
        rd_.Imp(21, 140, texto("HORA_SAIDA"));
    }

    // The words and the titles share a row: the first title goes where the words ended.
    void extensoETitulos()
    {
        int linha = 25;
        const QStringList extenso = ExtensoEmLinhas(valor("VALOR_TOTAL"));
        // linha moves between lines of words, not after the last, so it rests on the last one
        // printed. Two lines fill rows 25 and 26 and the titles run from 26 to 30; with three
        // lines the fifth title reaches row 31, the lowest this block can go.
        for (int i = 0; i < extenso.size() && i < 3; ++i) {
            if (i > 0)
                ++linha;
            rd_.Imp(linha, 14, extenso[i]);
        }
        auto titulos = AbreTitulosAvulsa(chave());
        for (int n = 0; n < 5 && !titulos->Eof(); ++n, titulos->Next(), ++linha) {
            rd_.Imp(linha, 101, titulos->FieldByName(QStringLiteral("numero_titulo"))->AsString());
            rd_.Imp(linha, 123, titulos->FieldByName(QStringLiteral("data_vencimento"))->AsString());
            rd_.Imp(linha, 145,
                    frame::PreencheEsquerda(format::FormatFloat(kValor, titulos->FieldByName(QStringLiteral("VALOR"))->AsFloat()), 10));
        }
    }

    void corpo()
    {
        // The shared routine walks the items and picks the row; the lambda just places one item's
        // cells in the row it is given. The 11 in the braces is also the column where the lambda
        // prints the description, so the two have to move together.
        ImprimeCorpoPaginaUnica(rd_, *notas_, {32, 11, 150, 143}, [this](const db::Query& itens, int linha, const QString& descricao) {
            const auto item = [&itens](const char* campo) { return itens.FieldByName(QString::fromLatin1(campo)); };
            rd_.Imp(linha, 1, RetRec(item("CODIGO_PRODUTO")->AsString(), 7));
            rd_.Imp(linha, 11, descricao);
            rd_.Imp(linha, 60, Mascara(QStringLiteral("00#.###"), item("QUANTIDADE")->AsFloat(), 7));
            rd_.Imp(linha, 70, item("Codigo_Classificacao")->AsString().left(4));
            rd_.Imp(linha, 76, item("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
            rd_.Imp(linha, 84, item("CODIGO_UNIDADE_MEDIDA")->AsString().left(3));
            rd_.Imp(linha, 97, Mascara(QStringLiteral("#####.00"), item("PESO")->AsFloat(), 6));
            rd_.Imp(linha, 113, Mascara(QStringLiteral("###,###,##0.0000"), item("VALOR_UNITARIO")->AsFloat(), 10));
            rd_.Imp(linha, 135, Mascara(kValor, item("VALOR_TOTAL")->AsFloat(), 10));
            rd_.Imp(linha, 149, format::FormatFloat(QStringLiteral("#0.0"), item("ICMS")->AsFloat()));
            rd_.Imp(linha, 155, format::FormatFloat(QStringLiteral("#0.0"), item("IPI")->AsFloat()));
        });
    }

    void totais() { ImprimeTotaisAvulsa(rd_, *notas_, kTotais); }

    void rodape()
    {
        // Company 15 prints without the produced-by line; for the others an empty text leaves row
        // 71 blank.
        if (valor("CODIGO_EMPRESA") != 15) {
            const QString produzido = ProduzidoPor(*notas_);
            if (!produzido.isEmpty())
                rd_.Imp(71, 2, produzido);
        }
        // Nothing bounds the taxation rows: many of them run into the legend and stub.
        int linha = 71;
        auto tributacao = AbreTributacaoAvulsa(chave());
        static const int colunas[] = {81, 90, 103, 128, 145};
        for (; !tributacao->Eof(); tributacao->Next()) {
            // Counted up before printing, so the first taxation row is 72 and row 71 stays with
            // the produced-by line.
            ++linha;
            const QStringList celulas = CelulasTributacao(*tributacao);
            for (int i = 0; i < 5; ++i)
                rd_.Imp(linha, colunas[i], celulas[i]);
        }
        // The additional observations go right below the last taxation row: after two rows on 72
        // and 73 they start at 74, and with no taxation at 72.
        ++linha;
        if (!notas_->FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS"))->IsNull()) {
            const QString adicionais = frame::JuntaLinhas(texto("OBSERVACOES_ADICIONAIS"));
            rd_.Imp(linha, 2, adicionais.left(70));
            // Two lines of 70 characters are the limit; a text of 100 gives 70 and 30, and what
            // lies past character 140 is not printed.
            if (adicionais.size() > 70)
                rd_.Imp(linha + 1, 2, adicionais.mid(70, 70));
        }
        auto legenda = AbreLegendaClassificacao(chave());
        static const int colunasLegenda[] = {84, 100, 116, 132};
        // The quotient gives the row and the remainder the column: entry 5 lands on row 78, column
        // 100. The limit of eight fills rows 77 and 78.
        for (int n = 0; n < 8 && !legenda->Eof(); ++n, legenda->Next())
            rd_.Imp(77 + n / 4, colunasLegenda[n % 4],
                    legenda->FieldByName(QStringLiteral("Codigo_Classificacao"))->AsString() + u'-'
                        + legenda->FieldByName(QStringLiteral("Classificacao_Fiscal"))->AsString());
        // Cut to 60 characters, the text ends at column 95 at the latest, short of the total at
        // 104.
        rd_.Imp(86, 36, (QStringLiteral("Cliente: ") + texto("NOME_CLIENTE")).left(60));
        rd_.Imp(86, 104, QStringLiteral("Valor Total: ") + format::FormatFloat(kValor, valor("VALOR_TOTAL")));
    }

};

} // namespace

void ImprimeNotaAvulsaMonteiva(void* owner, void* printer)
{
    // Abort() stands where a break would: control must not come back from it, or company 4 would
    // run on into the Casteno form and company 5 into the default one. A caller therefore does not
    // get past this call after a hand-over.
    switch (EmpresaDaSelecao()) {
    case 4:
        ImprimeNotaAvulsaMonteivaMorvale(owner, printer);
        ui::Abort();
    case 5:
        ImprimeNotaAvulsaMonteivaCasteno(owner, printer);
        ui::Abort();
    default:
        NotaAvulsaMonteiva(printer).imprime();
    }
}

} // namespace talvo::layouts
