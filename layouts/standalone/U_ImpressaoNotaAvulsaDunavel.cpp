/*
 * Prints invoices one to a page on top of NotaAvulsaLayout: the base runs the job and nota() draws
 * one invoice. nota() fills the header cells, then the titles, the body and the totals, and ends
 * with proximaNota(). Header and totals read the invoice query notas_, while titulos() opens a
 * query of its own by the invoice key.
 */
#include "layouts/standalone/U_ImpressaoNotaAvulsaDunavel.h"

#include "layouts/common/LayoutKit.h"
#include "layouts/standalone/NotaAvulsaFrame.h"

#include "platform/db/Query.h"
#include "platform/format/Numbers.h"

namespace talvo::layouts {

using namespace textprint;

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");
const TotaisAvulsa kTotais{41,       43,       {19, 50, 85, 115, 140}, true,     {46, 2},  {46, 73},
                           {46, 79}, {46, 105}, {48, 2},                {48, 70}, {48, 97}, {48, 105},
                           {50, 11}, {50, 20},  {50, 105},              {50, 138}, "###.000"};

class NotaAvulsaDunavel : public NotaAvulsaLayout {
public:
    explicit NotaAvulsaDunavel(void* printer) : NotaAvulsaLayout(printer) {}

    // This method hides the base's imprime, which takes the page settings, so the base has to be
    // called by its qualified name.
    void imprime()
    {
        // Set ahead of the base call, because that call runs the job.
        rd_.UsaGerenciadorImpr = true;
        NotaAvulsaLayout::imprime(66, 160, Seis, S20cpp);
    }

private:
    void nota() override
    {
        const QString tipo = texto("TIPO_PESSOA");
        rd_.Imp(4, 96, QStringLiteral("XX"));
        rd_.ImpF(4, 128, format::FormatFloat(QStringLiteral("000000"), valor("NOTA_SAIDA")), comp12);
        // Forty characters end at column 40, clear of the operation code at 52.
        rd_.Imp(9, 1, texto("DESCRICAO_NATUREZA_OPERACAO").left(40));
        rd_.Imp(9, 52, Cfop(texto("CODIGO_NATUREZA_OPERACAO")));
        rd_.Imp(12, 1, texto("NOME_CLIENTE"));
        rd_.Imp(12, 96, DocumentoAvulsa(tipo, texto("CGC_CLIENTE")));
        rd_.Imp(12, 138, texto("DATA_EMISSAO"));
        rd_.Imp(14, 1, texto("ENDERECO_CLIENTE"));
        rd_.Imp(14, 83, texto("BAIRRO_CLIENTE"));
        rd_.Imp(14, 111, texto("CEP_CLIENTE"));
        rd_.Imp(14, 138, texto("DATA_SAIDA"));
        rd_.Imp(16, 1, texto("CIDADE_CLIENTE"));
        rd_.Imp(16, 68, texto("FONE_CLIENTE"));
        rd_.Imp(16, 89, texto("UF_CLIENTE"));
        rd_.Imp(16, 96, InscricaoAvulsa(tipo, texto("INSCRICAO_ESTADUAL_CLIENTE")));
        titulos();
        // The helper calls the lambda with the item query, the row to draw on and the description
        // ready to print. The lambda draws that row and keeps no state, so row counting stays in
        // the helper.
        ImprimeCorpoPaginaUnica(rd_, *notas_, {21, 9, 150, 143, 11, 13, false},
                                [this](const db::Query& itens, int linha, const QString& descricao) {
                                    const auto item = [&itens](const char* campo) {
                                        return itens.FieldByName(QString::fromLatin1(campo));
                                    };
                                    rd_.Imp(linha, 1, RetRec(item("CODIGO_PRODUTO")->AsString(), 5));
                                    rd_.Imp(linha, 9, descricao);
                                    // Four characters end at column 79, ahead of the tax situation
                                    // at 84; likewise three characters of the unit end at 95,
                                    // ahead of the weight at 97.
                                    rd_.Imp(linha, 76, item("Codigo_Classificacao")->AsString().left(4));
                                    rd_.Imp(linha, 84, item("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
                                    rd_.Imp(linha, 93, item("UNIDADE_ITEM")->AsString().left(3));
                                    rd_.Imp(linha, 97, Mascara(QStringLiteral("#####.00"), item("PESO")->AsFloat(), 6));
                                    rd_.Imp(linha, 108,
                                            Mascara(QStringLiteral("###,###,##0.0000"), item("VALOR_UNITARIO")->AsFloat(), 10));
                                    rd_.Imp(linha, 127, Mascara(kValor, item("VALOR_TOTAL")->AsFloat(), 10));
                                    rd_.Imp(linha, 145, format::FormatFloat(QStringLiteral("#0.0"), item("ICMS")->AsFloat()));
                                });
        totais();
        proximaNota();
    }

    // The titles run along row 18, wrapping to the next row before column 146.
    void titulos()
    {
        int linha = 18, coluna = 1;
        for (auto t = AbreTitulosAvulsa(chave()); !t->Eof(); t->Next()) {
            const QString titulo = t->FieldByName(QStringLiteral("numero_titulo"))->AsString() + QStringLiteral("  ")
                + t->FieldByName(QStringLiteral("data_vencimento"))->AsString() + QStringLiteral("  ")
                + format::FormatFloat(kValor, t->FieldByName(QStringLiteral("VALOR"))->AsFloat());
            // With titles of 23 characters the columns run 1, 34, 67 and 100; the fifth would
            // start at 133, and 23 + 133 = 156 is past 146, so it opens row 19 at column 1.
            if (titulo.size() + coluna > 146) {
                ++linha;
                coluna = 1;
            }
            rd_.Imp(linha, coluna, titulo);
            // Ten blank columns separate neighbouring titles.
            coluna += int(titulo.size()) + 10;
        }
    }

    void totais() { ImprimeTotaisAvulsa(rd_, *notas_, kTotais); }
};

} // namespace

void ImprimeNotaAvulsaDunavel(void*, void* printer)
{
    NotaAvulsaDunavel(printer).imprime();
}

} // namespace talvo::layouts
