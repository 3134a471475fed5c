/*
 * Prints stand-alone invoices with one shared sequence of steps, taking the positions of most
 * cells from a FormularioTremora. For each invoice it counts the items, prints the heading, places
 * the items and then fills the blocks below them. QuebraPagina both steps to the next row and
 * changes a full page, so corpo has to raise the row counters before each call. The carried
 * amount, the counters and the taxation flag are members, set anew for every invoice.
 */
#include "layouts/standalone/NotaAvulsaTremora.h"

#include "layouts/common/LayoutKit.h"

#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"

namespace talvo::layouts {

using namespace textprint;

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");

// One row per distinct due date. ROWNUM numbers the joined rows before they are grouped, so num is
// the highest row number within a date: two instalments on one date give a single row with num 2.
// Without an ORDER BY the order of the dates is up to the database.
std::unique_ptr<db::Query> abreVencimentos(const QVariant& empresa, const QVariant& nota)
{
    auto q = ConsultaPropria({
        QStringLiteral("SELECT tr.Data_Vencimento, max(ROWNUM) num"),
        QStringLiteral("  FROM TALVO_MAT.nota_saida ns, talvo_fin.titulo_receber tr, talvo_fin.relacionamento_titulo_receber rtr"),
        QStringLiteral(" WHERE ns.codigo_empresa = :codigo_empresa"),
        QStringLiteral("   AND ns.sequencial_nota_saida = :sequencial_nota_saida"),
        QStringLiteral("   AND ns.SEQUENCIAL_NOTA_SAIDA(+)     = rtr.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND tr.sequencial_titulo_receber(+) = rtr.sequencial_titulo_receber"),
        QStringLiteral(" GROUP BY tr.Data_Vencimento"),
    });
    q->ParamByName(QStringLiteral("codigo_empresa"))->SetValue(empresa);
    q->ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(nota);
    q->Open();
    return q;
}

class NotaAvulsaTremora : public NotaAvulsaLayout {
public:
    NotaAvulsaTremora(void* printer, const FormularioTremora& f) : NotaAvulsaLayout(printer), f_(f) {}

    void imprime() { NotaAvulsaLayout::imprime(66, 166, Seis, S20cpp, {.confirma = true, .setup = f_.setup}); }

private:
    void imp(CelulaTremora c, const QString& t, TFonte estilo = {})
    {
        // A form leaves a cell out with row 0, so callers can pass every cell without testing it.
        if (c.linha > 0)
            rd_.ImpF(c.linha, c.coluna, t, estilo);
    }

    void nota() override
    {
        // One object prints all the invoices; a carry left from the last one would be added to the
        // amounts of the next.
        linhasPagina_ = 0;
        continuado_ = 0;
        transportado_ = 0;
        transportar_ = false;
        numero_ = format::FormatFloat(QStringLiteral("000000"), valor("NOTA_SAIDA"));
        documento_ = DocumentoAvulsa(texto("TIPO_PESSOA"), texto("CGC_CLIENTE"));
        auto itens = AbreItensAvulsa(chave());
        totalLinhas_ = 0;
        // Counted beforehand because the page test must know, from the first item on, whether the
        // invoice exceeds a page. The loop leaves the query at its end, hence First() below.
        for (; !itens->Eof(); itens->Next())
            ++totalLinhas_;
        itens->First();
        cabecalho();
        corpo(*itens);
        observacoesIcms();
        inferiores();
        // Has to run before adicionais: it gives the starting row and sets tributou_, which
        // adicionais reads.
        const int linha = tributacao();
        adicionais(linha);
        vencimentos();
        legenda();
        imp(f_.canhotoCliente, (QStringLiteral("Cliente: ") + texto("NOME_CLIENTE")).left(60));
        imp(f_.canhotoValor, QStringLiteral("Valor Total: ") + format::FormatFloat(kValor, valor("VALOR_TOTAL")));
        imp(f_.numeroRodape, numero_, expandido);
        proximaNota();
    }

    void cabecalho()
    {
        imp(f_.marca, QStringLiteral("XX"), comp12);
        imp(f_.numero, numero_, comp12);
        imp(f_.natureza, texto("DESCRICAO_NATUREZA_OPERACAO").left(40));
        imp(f_.cfop, Cfop(texto("CODIGO_NATUREZA_OPERACAO")));
        imp(f_.nome, texto("NOME_CLIENTE"));
        imp(f_.documento, documento_);
        imp(f_.emissao, texto("DATA_EMISSAO"));
        imp(f_.endereco, texto("ENDERECO_CLIENTE"));
        imp(f_.bairro, texto("BAIRRO_CLIENTE"));
        imp(f_.cep, texto("CEP_CLIENTE"));
        imp(f_.saida, texto("DATA_SAIDA"));
        imp(f_.cidade, texto("CIDADE_CLIENTE"));
        imp(f_.fone, texto("FONE_CLIENTE"));
        imp(f_.uf, texto("UF_CLIENTE"));
        imp(f_.inscricao, InscricaoAvulsa(texto("TIPO_PESSOA"), texto("INSCRICAO_ESTADUAL_CLIENTE")));
    }

    // The page-full test, then the next row; the brought-forward line once a carry is pending.
    void QuebraPagina()
    {
        // With limite 20, an invoice of exactly 20 rows stays on its page, since 20 is not above
        // 20; one of 25 rows closes the page after the 20th. Once a brought-forward line has been
        // printed, continuado_ is 1 and later pages close after 19 rows, that line taking the
        // twentieth.
        if (linhasPagina_ >= f_.limite - continuado_ && totalLinhas_ > f_.limite) {
            transportar_ = true;
            ++linha_;
            rd_.Imp(linha_, 28, QStringLiteral("A TRANSPORTAR....    ") + format::FormatFloat(QStringLiteral("##,###,##0.00"), transportado_));
            // Every full page opens the next one. Counting pages by items alone, descriptions of
            // several rows would run out of pages and repeat the carry lines on every later row.
            for (const AsteriscosTremora& a : f_.asteriscos)
                if (a.quantos)
                    rd_.Imp(a.linha, a.coluna, QString(a.quantos, u'*'));
            imp(f_.numeroRodape, numero_, expandido);
            rd_.Novapagina();
            cabecalho();
            // One row above the first to be used, as the step below adds one before anything is
            // printed.
            linha_ = f_.linhaQuebra;
            linhasPagina_ = 0;
        }
        ++linha_;
        if (transportar_ && transportado_ > 0) {
            rd_.Imp(linha_, 10, QStringLiteral("DE TRANSPORTE .....  ") + format::FormatFloat(kValor, transportado_));
            continuado_ = 1;
            transportar_ = false;
            ++linha_;
        }
    }

    void corpo(db::Query& itens)
    {
        const auto& c = f_.item;
        linha_ = f_.primeiraLinha;
        for (; !itens.Eof(); itens.Next()) {
            const auto item = [&itens](const char* campo) { return itens.FieldByName(QString::fromLatin1(campo)); };
            ++linhasPagina_;
            rd_.Imp(linha_, c.codigo, RetRec(item("CODIGO_PRODUTO")->AsString(), 7));
            const QString descricao = frame::JuntaLinhas(frame::RemoveAcentos(item("DESCRICAO")->AsString()));
            // Under ProdutoOuTexto, a row of type P with quantity 2 and a description of 200
            // characters is a product; with 201 characters, or with quantity 0, it is text and
            // prints no values.
            const bool produto = f_.itens == ItensTremora::Todos
                || (item("QUANTIDADE")->AsFloat() != 0 && item("TIPO")->AsString() == u"P" && descricao.size() <= 200);
            const int largura = produto ? 40 : 140;
            const int pedacos = produto ? f_.pedacos : 10;
            if (produto) {
                const auto cel = [&](int coluna, const QString& t) {
                    if (coluna)
                        rd_.Imp(linha_, coluna, t);
                };
                const QString aliquota = QString::fromLatin1(f_.mascaraAliquota);
                cel(c.peso, Mascara(QStringLiteral("#####.00"), item("PESO")->AsFloat(), 6));
                cel(c.classificacao, item("Codigo_Classificacao")->AsString().left(4));
                cel(c.cst, item("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
                cel(c.unidade, item("UNIDADE_ITEM")->AsString().left(3));
                cel(c.quantidade, Mascara(QStringLiteral("00#.###"), item("QUANTIDADE")->AsFloat(), 7));
                cel(c.unitario, Mascara(QStringLiteral("###,###,##0.0000"), item("VALOR_UNITARIO")->AsFloat(), 10));
                cel(c.total, Mascara(kValor, item("VALOR_TOTAL")->AsFloat(), 10));
                cel(c.icms, format::FormatFloat(aliquota, item("ICMS")->AsFloat()));
                cel(c.ipi, format::FormatFloat(aliquota, item("IPI")->AsFloat()));
                cel(c.ipiValor, Mascara(kValor, item("IPI_VALOR")->AsFloat(), f_.ipiValorAlinhado ? 8 : 0));
                // Only rows that print their values add to the carry. The sum comes before the
                // rest of the description, as a page break between two pieces must already include
                // this item.
                transportado_ += item("VALOR_TOTAL")->AsFloat();
            }
            rd_.Imp(linha_, c.descricao, descricao.left(largura));
            // A product description of 95 characters gives pieces of 40, 40 and 15 where the form
            // allows three. Each further piece raises both counters first; otherwise a few items
            // with long descriptions would pass for a single page and run past its end.
            for (int k = 2; k <= pedacos && descricao.size() > (k - 1) * largura; ++k) {
                ++linhasPagina_;
                ++totalLinhas_;
                QuebraPagina();
                rd_.Imp(linha_, c.descricao, descricao.mid((k - 1) * largura, largura));
            }
            QuebraPagina();
        }
    }

    void observacoesIcms()
    {
        // linha_ is already the free row under the items, so a value of 15 starts the observations
        // on 16 and leaves 15 blank.
        int linha = f_.inicioIcms ? f_.inicioIcms : linha_ < 23 ? linha_ + 1 : 35;
        for (auto o = AbreObservacoesIcms(chave(), f_.regimeDecreto); !o->Eof(); o->Next()) {
            const QString obs = frame::JuntaLinhas(o->FieldByName(QStringLiteral("OBSERVACAO"))->AsString());
            // The pieces join without a gap, 139 + 159 + 152 characters, so an observation is cut
            // at 450. Pieces past the end of a shorter text are empty and take no row.
            for (const QString& pedaco : {obs.mid(0, 139), obs.mid(139, 159), obs.mid(298, 152)})
                if (!pedaco.isEmpty())
                    rd_.Imp(linha++, 6, pedaco);
        }
    }

    void inferiores()
    {
        const auto v = [this](const char* nome) { return format::FormatFloat(kValor, valor(nome)); };
        const QString zero = QStringLiteral("0,00");
        const QString totais[10] = {v("BASE_ICMS"), v("IMPOSTO_ICMS"), zero, zero, v("TOTAL_PRODUTOS"),
                                    v("FRETE"), zero, v("DESPESAS_ACESSORIAS"), v("VALOR_TOTAL_IPI"), v("VALOR_TOTAL")};
        for (int i = 0; i < 10; ++i)
            imp(f_.totais[i], totais[i]);
        const QString observacao = frame::JuntaLinhas(texto("OBSERVACOES_CORPO"));
        imp(f_.observacao1, observacao.left(150));
        imp(f_.observacao2, observacao.mid(150, 150));
        imp(f_.transportadora, texto("RAZAO_SOCIAL_TRANSPORTADORA"));
        imp(f_.tipoFrete, texto("TIPO_FRETE"));
        imp(f_.placa, texto("PLACA_VEICULO"), comp12);
        imp(f_.cgc, texto("CGC_TRANSPORTADORA"));
        imp(f_.endereco2, texto("ENDERECO_TRANSPORTADORA"));
        imp(f_.cidade2, texto("CIDADE_TRANSPORTADORA"));
        imp(f_.uf2, texto("UF_TRANSPORTADORA"));
        imp(f_.inscricao2, texto("INSCRICAO_ESTADUAL_TRANSP"));
        imp(f_.volumes, texto("QUANTIDADE_VOLUMES"));
        imp(f_.especie, texto("ESPECIE_VOLUMES"));
        imp(f_.bruto, format::FormatFloat(QStringLiteral("###.000"), valor("PESO_BRUTO")));
        imp(f_.liquido, format::FormatFloat(QStringLiteral("###.000"), valor("PESO_LIQUIDO")));
    }

    // The row the additional observations start on.
    int tributacao()
    {
        int linha = f_.cabecalhoTributacao.linha;
        // Cleared before the early return, or an invoice without taxation rows would keep the flag
        // of the one before.
        tributou_ = false;
        auto t = AbreTributacaoAvulsa(chave());
        if (t->Eof())
            return linha;
        imp(f_.cabecalhoTributacao,
            QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
        static const int colunas[] = {2, 11, 24, 49, 66};
        for (; !t->Eof(); t->Next()) {
            ++linha;
            const QStringList celulas = CelulasTributacao(*t);
            for (int i = 0; i < 5; ++i)
                rd_.Imp(linha, colunas[i], celulas[i]);
        }
        tributou_ = true;
        // Fixed however many taxation lines were printed, so the form has to leave room for them.
        return f_.linhaAposTributacao;
    }

    void adicionais(int linha)
    {
        if (notas_->FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS"))->IsNull())
            return;
        const QString t = frame::JuntaLinhas(texto("OBSERVACOES_ADICIONAIS"));
        const int coluna = f_.colunaAdicionais;
        if (f_.adicionais == AdicionaisTremora::CincoOuQuatro) {
            const int pedacos = tributou_ ? 4 : 5;
            for (int k = 0; k < pedacos && t.size() > 70 * k; ++k)
                rd_.Imp(linha + k, coluna, t.mid(70 * k, 70));
            return;
        }
        rd_.Imp(linha, coluna, t.left(70));
        for (int k = 1; k < 4 && t.size() > 70 * k; ++k)
            rd_.Imp(++linha, coluna, t.mid(70 * k, 70));
        // The row is tested before it is raised, so the last piece can land on row 57 but no
        // lower. The first four are printed without this test.
        for (int k = 4; k < 7 && t.size() > 70 * k && linha < 57; ++k)
            rd_.Imp(++linha, coluna, t.mid(70 * k, 70));
    }

    void vencimentos()
    {
        if (!f_.vencimentos.linha)
            return;
        QString linha = QStringLiteral("Data Vencimento: ");
        auto q = abreVencimentos(notas_->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value(), chave());
        if (!q->Eof() && q->FieldByName(QStringLiteral("num"))->AsFloat() <= 1)
            linha += q->FieldByName(QStringLiteral("Data_Vencimento"))->AsString();
        else
            for (; !q->Eof(); q->Next())
                linha += QStringLiteral(" / ") + q->FieldByName(QStringLiteral("Data_Vencimento"))->AsString();
        // The label takes 17 characters, so with dates of ten characters, each after a slash,
        // three fit whole and a fourth is cut.
        imp(f_.vencimentos, linha.left(60));
    }

    void legenda()
    {
        auto l = AbreLegendaClassificacao(chave());
        // Four entries to a row, on two rows: n = 5 goes to the second row, second column. A ninth
        // is not printed.
        for (int n = 0; n < 8 && !l->Eof(); ++n, l->Next())
            rd_.Imp(f_.linhaLegenda + n / 4, f_.colunasLegenda[n % 4],
                    l->FieldByName(QStringLiteral("Codigo_Classificacao"))->AsString() + u'-'
                        + l->FieldByName(QStringLiteral("Classificacao_Fiscal"))->AsString());
    }

    const FormularioTremora& f_;
    QString numero_, documento_;
    int linha_ = 0;
    int linhasPagina_ = 0;
    // Starts as the number of items and grows by one for each further piece of a description.
    int totalLinhas_ = 0;
    int continuado_ = 0;
    double transportado_ = 0;
    bool transportar_ = false;
    bool tributou_ = false;
};

} // namespace

void ImprimeNotaAvulsaTremoraForm(void* printer, const FormularioTremora& formulario)
{
    NotaAvulsaTremora(printer, formulario).imprime();
}

} // namespace talvo::layouts
