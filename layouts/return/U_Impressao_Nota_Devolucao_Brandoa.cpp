/*
 * Prints returns whose items may run over several pages, each page with its own header and receipt
 * stub. The items are first run through a placement routine that only counts pages, because the
 * sheet labels show the total, and then through the same routine again to write rows and breaks.
 * Pages before the last carry asterisks in the totals cells; the last gets the observation, the
 * real totals and the referenced invoices. The number, the page count and the position of the
 * returns query are shared by these steps, so the query moves on only once the return is complete.
 */
#include "layouts/return/U_Impressao_Nota_Devolucao_Brandoa.h"

#include "layouts/return/DevolucaoFrame.h"

#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/plugin/HostContexts.h"

#include <algorithm>
#include <vector>

namespace talvo::layouts {

using namespace textprint;

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");
// Goes into the returns query through the variant, and into the item and referenced-invoice
// queries directly.
const QString kComentario = QStringLiteral("/*PRG#7595*/");
// Records occupy rows 19 to 35. A carried total takes the first of these seventeen rows, which
// leaves sixteen for records.
constexpr int kRegistros = 17;

QString mascara(const char* m, double v, int largura)
{
    return AlinhaDireita(format::FormatFloat(QString::fromLatin1(m), v), largura);
}

// Pads a sheet number to two digits: 3 becomes 03, 12 stays 12.
QString duasCasas(int n)
{
    return format::FormatFloat(QStringLiteral("00"), n);
}

class DevolucaoBrandoa {
public:
    DevolucaoBrandoa(plugin::ReturnNotesContext& contexto, TRDprint& rd)
        : contexto_(contexto)
        , rd_(rd)
    {
    }

    void imprime()
    {
        // The form's cells run to column 157: the page widens to them.
        Geometria geometria{66, 96, Seis, S20cpp};
        geometria.alarga = true;
        if (!IniciaTrabalho(rd_, contexto_, Inicio::Dialogo, geometria))
            return;
        VarianteDevolucao variante;
        variante.observacaoDevolucao = true;
        variante.tipoPessoaTransp = true;
        variante.comentario = kComentario;
        devolucoes_ = AbreDevolucoes(variante, LePropriedade(contexto_.idPropriedadeRural()));
        while (!devolucoes_->Eof())
            ImprimeDocumento(rd_, [this] { devolucao(); });
        devolucoes_->Close();
        rd_.Fechar();
    }

private:
    QString texto(const char* campo) const { return Texto(*devolucoes_, campo); }
    double valor(const char* campo) const { return Valor(*devolucoes_, campo); }
    QVariant bruto(const char* campo) const { return devolucoes_->FieldByName(QString::fromLatin1(campo))->Value(); }

    void devolucao()
    {
        // Set before any printing, because cabecalho and canhoto repeat this text on every page of
        // the return.
        numero_ = format::FormatFloat(QStringLiteral("000000"), valor("NOTA_ENTRADA"));
        cabecalho(146);
        itens();
        // Three strips of 152 characters go to rows 37 to 39, below the last record row 35 and the
        // carry line on 36. A short text gives empty strips; characters past the first 456 are not
        // printed.
        const QString observacao = frame::JuntaLinhas(texto("OBSERVACAO"));
        for (int i = 0; i < 3; ++i)
            rd_.Imp(37 + i, 1, observacao.mid(i * 152, 152));
        fechamento();
        // itens has set paginas_ by this point. A return of one page gets no label; the last page
        // of three reads "Folha 03 / 03".
        if (paginas_ > 1)
            rd_.Imp(59, 2, QStringLiteral("Folha ") + duasCasas(paginas_) + QStringLiteral(" / ") + duasCasas(paginas_));
        ImprimeNotasReferenciadas(rd_, bruto("ID_DEVOLUCAO_CLIENTE"), 54, 23, 58, kComentario + u' ');
        canhoto();
        if (PendenteImpressao(texto("SITUACAO")))
            NumeroDevolucao().atualiza(valor("NOTA_ENTRADA"), bruto("CODIGO_EMPRESA"), bruto("ID_DEVOLUCAO_CLIENTE"));
        // Everything above reads the current return, including the stub and the update keys, so
        // the query may move only here.
        devolucoes_->Next();
        if (!devolucoes_->Eof())
            rd_.Novapagina();
    }

    // The parameter shifts the issue date alone: column 146 on the first page, 148 on continuation
    // pages. The other cells stay where they are.
    void cabecalho(int colunaEmissao)
    {
        rd_.Imp(3, 119, QStringLiteral("XX"));
        rd_.ImpF(3, 144, numero_, expandido);
        rd_.ImpF(8, 1, texto("DESCRICAO_NATUREZA_OPERACAO").left(40), comp17);
        rd_.Imp(8, 56, texto("CODIGO_NATUREZA_OPERACAO"));
        rd_.Imp(11, 1, texto("RAZAO_SOCIAL_CLIENTE"));
        rd_.Imp(11, 104, DocumentoCliente(texto("TIPO_PESSOA"), texto("CGC_CLIENTE")));
        rd_.Imp(11, colunaEmissao, texto("DATA_EMISSAO"));
        rd_.Imp(13, 1, texto("ENDERECO_CLIENTE"));
        rd_.Imp(13, 80, texto("BAIRRO_CLIENTE"));
        rd_.Imp(13, 124, texto("CEP_CLIENTE"));
        rd_.Imp(13, 146, texto("DATA_ENTRADA"));
        rd_.Imp(15, 1, texto("CIDADE_CLIENTE"));
        rd_.Imp(15, 66, texto("FONE_CLIENTE"));
        rd_.Imp(15, 97, texto("UF_CLIENTE"));
        rd_.Imp(15, 106, texto("INSCRICAO_ESTADUAL_CLIENTE"));
    }

    // The placement of the records: 17 a page, 16 once a carried total opens the page.
    // Run once over the values to count the pages, then again to print them.
    template <class Registro, class Quebra, class Transporte>
    static int coloca(const std::vector<double>& valores, Registro&& registro, Quebra&& quebra, Transporte&& transporte)
    {
        // linha is raised before use, so records start on row 19. Forty records of 10,00 give 17
        // on page one, then a carried 170,00 on row 19 with 16 records below it, then a carried
        // 330,00 and the last 7: the result is 3.
        int linha = 18, naPagina = 0, paginas = 1;
        bool transportado = false, pendente = false;
        double total = 0;
        for (size_t i = 0; i < valores.size(); ++i) {
            // Tested before a record is placed, so exactly 17 records stay on one page and the
            // break waits for an eighteenth. An empty list skips the loop and returns 1.
            if (naPagina == (transportado ? kRegistros - 1 : kRegistros)) {
                pendente = true;
                // Receives the row under the last record, the sum so far and the number of the
                // page being closed, which is why paginas rises only afterwards.
                quebra(linha + 1, total, paginas);
                ++paginas;
                linha = 18;
                naPagina = 0;
            }
            ++linha;
            if (pendente && total > 0) {
                transporte(linha, total);
                transportado = true;
                pendente = false;
                ++linha;
            }
            ++naPagina;
            registro(i, linha);
            // Added after the record is placed, so a break carries the sum of the records already
            // printed and not the one about to open the next page.
            total += valores[i];
        }
        return paginas;
    }

    void itens()
    {
        const QString pr = kComentario + u' ';
        QStringList sql = SqlItensComDescontos();
        // Overwrites the first seven characters without looking at them, so the first SQL line has
        // to begin with "SELECT " for the statement to stay intact.
        sql[0].replace(0, 7, QStringLiteral("SELECT ") + pr);
        auto itens = ConsultaPropria(sql);
        itens->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE"))->SetValue(bruto("ID_DEVOLUCAO_CLIENTE"));
        itens->Open();
        std::vector<double> valores;
        for (itens->First(); !itens->Eof(); itens->Next())
            valores.push_back(Valor(*itens, "VALOR_TOTAL_PRODUTO"));
        // Collecting the values left the query at its end; the printing pass needs it back on the
        // first record.
        itens->First();
        // Dry run with empty callbacks. continuacao already prints the total on page one, so
        // paginas_ must be known before the second call; both calls get the same values and
        // therefore break at the same places.
        paginas_ = coloca(valores, [](size_t, int) {}, [](int, double, int) {}, [](int, double) {});
        coloca(
            valores,
            [&](size_t i, int linha) {
                // The query already stands on record 0, and coloca hands out the indexes in order,
                // so one Next before each later record keeps the cursor on record i.
                if (i > 0)
                    itens->Next();
                registro(*itens, linha);
            },
            [this](int linha, double total, int folha) {
                // The closing page gets its carry line, asterisks and stub before Novapagina. The
                // new header follows at once, because coloca goes straight on to the rows below
                // it.
                rd_.Imp(linha, 28, QStringLiteral("A TRANSPORTAR....    ") + format::FormatFloat(QStringLiteral("##,###,##0.00"), total));
                continuacao(folha);
                canhoto();
                rd_.Novapagina();
                cabecalho(148);
            },
            [this](int linha, double total) {
                rd_.Imp(linha, 10, QStringLiteral("DE TRANSPORTE .....  ") + format::FormatFloat(QStringLiteral("###,##0.00"), total));
            });
    }

    void registro(const db::Query& itens, int linha)
    {
        const auto campo = [&itens](const char* nome) { return itens.FieldByName(QString::fromLatin1(nome)); };
        const QString descricao = campo("DESCRICAO_PRODUTO")->AsString().left(40);
        // Without a product code the row holds the description and, if above zero, the discount in
        // the column where products show their total.
        if (campo("CODIGO_PRODUTO")->IsNull()) {
            rd_.Imp(linha, 14, descricao);
            if (campo("VALOR_DESCONTO")->AsFloat() > 0)
                rd_.Imp(linha, 126, mascara("#,0.00;0", campo("VALOR_DESCONTO")->AsFloat(), 10));
            return;
        }
        // For an exact "KG" unit the quantity is appended to the description and the weight is
        // repeated in the quantity column. Other units print the quantity there, or leave it empty
        // when it is zero.
        const bool quilo = campo("CODIGO_UNIDADE_MEDIDA")->AsString() == u"KG";
        const double quantidade = campo("QUANTIDADE")->AsFloat();
        const QString peso = mascara("#,###,###.000", campo("PESO")->AsFloat(), 12);
        rd_.Imp(linha, 2, mascara("#######", campo("CODIGO_PRODUTO")->AsFloat(), 7));
        rd_.Imp(linha, 14,
                quilo ? descricao + QStringLiteral(" - ") + format::FormatFloat(QStringLiteral("00#.###"), quantidade)
                      : descricao);
        rd_.Imp(linha, 55, peso);
        rd_.Imp(linha, 77, campo("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
        rd_.Imp(linha, 85, campo("CODIGO_UNIDADE_MEDIDA")->AsString().left(3));
        if (quilo)
            rd_.Imp(linha, 91, peso);
        else if (quantidade != 0)
            rd_.Imp(linha, 94, mascara("00#.###", quantidade, 7));
        rd_.Imp(linha, 106, mascara("###,###,##0.00", campo("VALOR_UNITARIO")->AsFloat(), 10));
        rd_.Imp(linha, 126, mascara("###,###,##0.00", campo("VALOR_TOTAL_PRODUTO")->AsFloat(), 10));
        rd_.Imp(linha, 140, format::FormatFloat(QStringLiteral("#0.0"), campo("ALIQUOTA_ICMS")->AsFloat()));
    }

    void continuacao(int folha)
    {
        // Masks the cells that fechamento fills on the last page, in the same column or one beside
        // it; moving a cell there means moving its asterisks here.
        static const Asteriscos caixas[] = {
            {42, 12, "******"}, {42, 44, "******"}, {42, 80, "******"}, {42, 110, "******"}, {42, 138, "******"},
            {44, 12, "******"}, {44, 44, "******"}, {44, 80, "******"}, {44, 110, "******"}, {44, 138, "******"},
            {47, 2, "****************"}, {47, 94, "**"}, {47, 102, "********"}, {47, 128, "********"},
            {49, 2, "****************"}, {49, 82, "****************"}, {49, 120, "***"}, {49, 128, "*********"},
            {51, 5, "***"}, {51, 20, "*****"}, {51, 116, "*******"}, {51, 142, "*******"},
        };
        rd_.Imp(39, 12, QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
        for (const Asteriscos& a : caixas)
            rd_.Imp(a.linha, a.coluna, QString::fromLatin1(a.texto));
        // folha is the page being closed, so the first of three reads "Folha 01 / 03 -
        // Continua...".
        rd_.Imp(59, 2, QStringLiteral("Folha ") + duasCasas(folha) + QStringLiteral(" / ") + duasCasas(paginas_)
                           + QStringLiteral(" - Continua..."));
    }

    // A carrier's number with no digit (or ".") prints as it is; the masks need digits.
    QString documentoTransportadora() const
    {
        const QString cgc = texto("CGC_TRANSPORTADORA");
        // An empty number has no digit either and comes back unchanged.
        if (cgc == u"." || std::none_of(cgc.begin(), cgc.end(), [](QChar c) { return c.isDigit(); }))
            return cgc;
        // J selects the CNPJ mask and F the CPF mask; with another type the number prints as
        // stored.
        const QString tipo = texto("TIPO_PESSOA_TRANSP");
        if (tipo == u"J")
            return frame::FormataCNPJ(cgc);
        if (tipo == u"F")
            return frame::FormataCPF(cgc);
        return cgc;
    }

    // Runs once per return, on its last page.
    void fechamento()
    {
        const auto montante = [this](const char* campo) { return format::FormatFloat(kValor, valor(campo)); };
        const QString zero = QStringLiteral("0,00");
        rd_.Imp(42, 12, montante("BASE_ICMS"));
        rd_.Imp(42, 44, montante("IMPOSTO_ICMS"));
        rd_.Imp(42, 80, zero);
        rd_.Imp(42, 110, zero);
        rd_.Imp(42, 138, montante("TOTAL_PRODUTOS"));
        rd_.Imp(44, 12, montante("FRETE"));
        rd_.Imp(44, 44, zero);
        rd_.Imp(44, 80, montante("DESPESAS_ACESSORIAS"));
        rd_.Imp(44, 110, montante("VALOR_TOTAL_IPI"));
        rd_.Imp(44, 138, montante("VALOR_TOTAL"));
        rd_.Imp(47, 1, texto("RAZAO_SOCIAL_TRANSPORTADORA"));
        rd_.Imp(47, 94, texto("TIPO_FRETE"));
        rd_.ImpF(47, 102, texto("PLACA_VEICULO"), comp12);
        rd_.Imp(47, 128, documentoTransportadora());
        rd_.Imp(49, 1, texto("ENDERECO_TRANSPORTADORA"));
        rd_.Imp(49, 82, texto("CIDADE_TRANSPORTADORA"));
        rd_.Imp(49, 120, texto("UF_TRANSPORTADORA"));
        rd_.Imp(49, 128, texto("INSCRICAO_ESTADUAL_TRANSP"));
        rd_.Imp(51, 5, texto("QUANTIDADE_VOLUMES"));
        rd_.Imp(51, 20, texto("ESPECIE_VOLUMES"));
        rd_.Imp(51, 116, format::FormatFloat(QStringLiteral("###.00"), valor("PESO_BRUTO")));
        rd_.Imp(51, 142, format::FormatFloat(QStringLiteral("###.00"), valor("PESO_LIQUIDO")));
    }

    void canhoto()
    {
        // The limit of 60 includes the nine characters of the label, leaving 51 for the name. The
        // text then ends on column 99, clear of the total at 105.
        rd_.Imp(63, 40, (QStringLiteral("Cliente: ") + texto("RAZAO_SOCIAL_CLIENTE")).left(60));
        rd_.Imp(63, 105, QStringLiteral("Valor Total: ") + format::FormatFloat(kValor, valor("VALOR_TOTAL")));
        rd_.ImpF(63, 144, numero_, expandido);
    }

    plugin::ReturnNotesContext& contexto_;
    TRDprint& rd_;
    std::unique_ptr<db::Query> devolucoes_;
    QString numero_;
    // Recomputed by itens for each return, and read by both sheet labels.
    int paginas_ = 0;
};

} // namespace

void ImprimeNotaDevolucaoBrandoa(void* /*owner*/, void* printer)
{
    auto& contexto = ContextoDevolucao();
    DevolucaoBrandoa(contexto, ComponenteDevolucao(printer)).imprime();
}

} // namespace talvo::layouts
