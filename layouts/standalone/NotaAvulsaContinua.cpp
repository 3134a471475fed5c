/*
 * Prints standalone invoices on continuous forms whose cell positions, row limits and optional
 * parts all come from a FormularioContinuo, so one class serves several forms. For each note the
 * header, amount in words and instalments go on the first page, the body flows over as many pages
 * as it needs, and the boxes and closing texts land on the last. The body works on a shared row,
 * row count and running total, which the page break uses to carry the sum over. The entry function
 * may first hand the job to another layout, depending on the company selected.
 */
#include "layouts/standalone/NotaAvulsaContinua.h"

#include "layouts/common/LayoutKit.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Monteiva.h"

#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Guard.h"

namespace talvo::layouts {

using namespace textprint;

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");
const QString kTransportado = QStringLiteral("##,###,##0.00");

// The base class runs the job and calls back nota() for each note. A row or column of 0 in the
// form means that it lacks that cell, and most printing is skipped on that basis.
class NotaAvulsaContinua : public NotaAvulsaLayout {
public:
    NotaAvulsaContinua(void* printer, const FormularioContinuo& f) : NotaAvulsaLayout(printer), f_(f) {}

    void imprime()
    {
        rd_.UsaGerenciadorImpr = true;
        // The qualifier is needed: this class's own imprime() hides the base one that takes the
        // page geometry.
        NotaAvulsaLayout::imprime(88, 165, Oito, S20cpp);
    }

private:
    void nota() override
    {
        // Worked out before the header because ImprimeCabecalho() prints it, and does so again on
        // every page the body opens. proximaNota() stays last, after all reads of the current
        // note.
        documento_ = DocumentoAvulsa(texto("TIPO_PESSOA"), texto("CGC_CLIENTE"));
        ImprimeCabecalho();
        extenso();
        titulos();
        corpo();
        caixas();
        fechamento();
        proximaNota();
    }

    void imp(CelulaContinua c, const QString& t, TFonte estilo = {})
    {
        if (c.linha > 0)
            rd_.ImpF(c.linha, c.coluna, t, estilo);
    }

    // Also resets the body position, so QuebraPagina() has to set its own row count after calling
    // this, not before.
    void ImprimeCabecalho()
    {
        const QString numero = format::FormatFloat(QStringLiteral("000000"), valor("NOTA_SAIDA"));
        imp(f_.marca, QStringLiteral("XX"));
        imp(f_.numero, numero, f_.estiloNumero);
        imp(f_.numeroCanhoto, numero, comp12);
        imp(f_.natureza, texto("DESCRICAO_NATUREZA_OPERACAO").left(40), f_.estiloNatureza);
        imp(f_.cfop, Cfop(texto("CODIGO_NATUREZA_OPERACAO")));
        imp(f_.nome, texto("NOME_CLIENTE"));
        imp(f_.documento, documento_);
        imp(f_.emissao, texto("DATA_EMISSAO"));
        imp(f_.saida, texto("DATA_SAIDA"));
        imp(f_.endereco, texto("ENDERECO_CLIENTE"));
        imp(f_.bairro, texto("BAIRRO_CLIENTE"));
        imp(f_.cep, texto("CEP_CLIENTE"));
        imp(f_.cidade, texto("CIDADE_CLIENTE"));
        imp(f_.fone, texto("FONE_CLIENTE"));
        imp(f_.uf, texto("UF_CLIENTE"));
        imp(f_.hora, texto("HORA_SAIDA"));
        imp(f_.inscricao, InscricaoAvulsa(texto("TIPO_PESSOA"), texto("INSCRICAO_ESTADUAL_CLIENTE")));
        linha_ = f_.primeiraLinhaCorpo;
        linhasPagina_ = 0;
    }

    void ImprimeAsteriscos()
    {
        // Shares its index with the boxes filled in caixas(): one asterisk for the freight type,
        // two for the state, eight elsewhere.
        for (int i = 0; i < cxQuantidadeCaixas; ++i)
            imp(f_.asteriscos[i], i == cxTipoFrete ? QStringLiteral("*") : i == cxUf ? QStringLiteral("**") : QStringLiteral("********"));
    }

    void QuebraPagina()
    {
        // Runs after the counters have moved, so the row under test is not yet used. With a first
        // body row of 20 and a limit of 30, rows 21 to 50 hold text and row 51 takes the outgoing
        // total. The next page shows the incoming total on row 21 and the text resumes on row 22.
        if (linhasPagina_ <= f_.limite)
            return;
        rd_.Imp(linha_, 10, QStringLiteral("A TRANSPORTAR....           ") + format::FormatFloat(kTransportado, transportado_));
        ImprimeAsteriscos();
        rd_.Novapagina();
        ImprimeCabecalho();
        ++linha_;
        rd_.Imp(linha_, 10, QStringLiteral("DE TRANSPORTE....           ") + format::FormatFloat(kTransportado, transportado_));
        // Counts the incoming total and the row about to be handed out, so the new page ends on
        // the same row as the first.
        linhasPagina_ = 2;
        ++linha_;
    }

    // The row of the next body line, on a new page when this one is full.
    int proximaLinha()
    {
        ++linha_;
        ++linhasPagina_;
        QuebraPagina();
        return linha_;
    }

    // A text in pieces of `tamanho`, each on a new body line, while what is left is not blank.
    void emPedacos(const QString& texto, int tamanho, int coluna)
    {
        // A text of 320 characters in pieces of 150 takes three rows of 150, 150 and 20; an empty
        // or blank one takes none. Any piece may start a new page.
        for (QString resto = texto; !resto.trimmed().isEmpty(); resto = resto.mid(tamanho))
            rd_.Imp(proximaLinha(), coluna, resto.left(tamanho));
    }

    void extenso()
    {
        if (!f_.linhaExtenso)
            return;
        int linha = f_.linhaExtenso;
        for (const QString& pedaco : ExtensoEmLinhas(valor("VALOR_TOTAL")))
            rd_.Imp(linha++, 17, pedaco);
    }

    void titulos()
    {
        auto t = AbreTitulosAvulsa(chave());
        // Instalments beyond the form's last title row are not printed.
        for (int linha = f_.primeiroTitulo; linha <= f_.ultimoTitulo && !t->Eof(); ++linha, t->Next()) {
            rd_.Imp(linha, f_.colunasTitulo[0], t->FieldByName(QStringLiteral("numero_titulo"))->AsString());
            rd_.Imp(linha, f_.colunasTitulo[1], t->FieldByName(QStringLiteral("data_vencimento"))->AsString());
            rd_.Imp(linha, f_.colunasTitulo[2],
                    frame::PreencheEsquerda(format::FormatFloat(kValor, t->FieldByName(QStringLiteral("VALOR"))->AsFloat()), 10));
        }
    }

    void corpo()
    {
        linha_ = f_.primeiraLinhaCorpo;
        linhasPagina_ = 0;
        // Starts at zero for each note, or the sum of the previous one would be carried into this
        // one.
        transportado_ = 0;
        const auto& c = f_.item;
        for (auto itens = AbreItensAvulsa(chave()); !itens->Eof(); itens->Next()) {
            const auto item = [&itens](const char* campo) { return itens->FieldByName(QString::fromLatin1(campo)); };
            // Fixed for the whole item: a long description moves linha_ on, but the other cells
            // must stay on the item's first row.
            const int linha = proximaLinha();
            const auto cel = [&](int coluna, const QString& t) {
                if (coluna)
                    rd_.Imp(linha, coluna, t);
            };
            cel(c.codigo, RetRec(item("CODIGO_PRODUTO")->AsString(), 8));
            cel(c.quantidade, Mascara(QString::fromLatin1(f_.mascaraQuantidade), item("QUANTIDADE")->AsFloat(), 8));
            cel(c.classificacao, item("Codigo_Classificacao")->AsString().left(5));
            cel(c.cst, item("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
            cel(c.unidade, item("CODIGO_UNIDADE_MEDIDA")->AsString().left(3));
            cel(c.peso, Mascara(QStringLiteral("#####.00"), item("PESO")->AsFloat(), 10));
            cel(c.unitario, Mascara(QStringLiteral("###,###,##0.0000"), item("VALOR_UNITARIO")->AsFloat(), 10));
            cel(c.total, Mascara(kValor, item("VALOR_TOTAL")->AsFloat(), 10));
            cel(c.icms, format::FormatFloat(QStringLiteral("#0.0"), item("ICMS")->AsFloat()));
            cel(c.ipi, format::FormatFloat(QStringLiteral("#0.0"), item("IPI")->AsFloat()));
            // Added only after the item has its row. If taking that row opened a new page, the
            // carried total leaves this item out; if a later description row does so, it is
            // included.
            transportado_ += item("VALOR_TOTAL")->AsFloat();
            const QString descricao = frame::JuntaLinhas(frame::RemoveAcentos(item("DESCRICAO")->AsString()));
            rd_.Imp(linha, c.descricao, descricao.left(45));
            // A description of 100 characters prints 45 on the item's row, then 45 and 10 on two
            // more body rows.
            for (qsizetype i = 45; i < descricao.size(); i += 45)
                rd_.Imp(proximaLinha(), c.descricao, descricao.mid(i, 45));
        }
        emPedacos(frame::JuntaLinhas(texto("OBSERVACOES_CORPO")), 150, 7);
        for (auto o = AbreObservacoesIcms(chave()); !o->Eof(); o->Next())
            emPedacos(frame::JuntaLinhas(o->FieldByName(QStringLiteral("OBSERVACAO"))->AsString()), 145, f_.colunaIcms);
        // Freight of type 1 is stated here in the body, while caixas() shows the amount in its box
        // only for type 2 and 0,00 otherwise.
        if (f_.colunaFrete && texto("TIPO_FRETE") == u"1" && valor("FRETE") > 0)
            rd_.Imp(proximaLinha(), f_.colunaFrete,
                    QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ")
                        + format::FormatFloat(QStringLiteral("#,###,##0.00"), valor("FRETE")));
    }

    void caixas()
    {
        const auto v = [this](const char* nome) { return format::FormatFloat(kValor, valor(nome)); };
        const QString zero = QStringLiteral("0,00");
        const QString peso = QStringLiteral("###.00");
        // The order must match the cx indexes, which also select f_.caixas and f_.asteriscos. A
        // value left out would shift the rest and leave the last box empty without a compile
        // error.
        const QString valores[cxQuantidadeCaixas] = {
            v("BASE_ICMS"), v("IMPOSTO_ICMS"), v("BASE_ICMS_SUBSTITUICAO"), v("VALOR_ICMS_SUBSTITUICAO"), v("TOTAL_PRODUTOS"),
            texto("TIPO_FRETE") == u"2" ? v("FRETE") : zero, zero, v("DESPESAS_ACESSORIAS"), v("VALOR_TOTAL_IPI"), v("VALOR_TOTAL"),
            texto("RAZAO_SOCIAL_TRANSPORTADORA"), texto("TIPO_FRETE"), texto("PLACA_VEICULO"), texto("CGC_TRANSPORTADORA"),
            texto("ENDERECO_TRANSPORTADORA"), texto("CIDADE_TRANSPORTADORA"), texto("UF_TRANSPORTADORA"),
            texto("INSCRICAO_ESTADUAL_TRANSP"),
            texto("QUANTIDADE_VOLUMES"), texto("ESPECIE_VOLUMES"), Mascara(peso, valor("PESO_BRUTO"), 10),
            Mascara(peso, valor("PESO_LIQUIDO"), 10)};
        for (int i = 0; i < cxQuantidadeCaixas; ++i)
            imp(f_.caixas[i], valores[i], i == cxPlaca ? TFonte(comp12) : TFonte());
    }

    QString produzidoPor() const
    {
        const bool semSif = notas_->FieldByName(QStringLiteral("SIF"))->IsNull();
        switch (f_.produzido) {
        case ProduzidoContinuo::SempreRazaoSocial:
            return QStringLiteral("MERCADORIA PRODUZIDA POR ") + texto("RAZAO_SOCIAL_EMPRESA") + QStringLiteral(" SIF ") + texto("SIF");
        case ProduzidoContinuo::PorEmpresaComNove:
            // Company 9 with a SIF gets a fixed producer text; any other case falls through to the
            // rule below, where company 15 gets an empty string and fechamento() prints no line.
            if (!semSif && valor("CODIGO_EMPRESA") == 9)
                return QStringLiteral("MERCADORIA PRODUZIDA POR TORVENA. IND. COM. ALIM. LTDA. SIF ") + texto("SIF");
            [[fallthrough]];
        case ProduzidoContinuo::PorEmpresa:
            return valor("CODIGO_EMPRESA") == 15 ? QString() : ProduzidoPor(*notas_);
        }
        return {};
    }

    void fechamento()
    {
        const QString produzido = produzidoPor();
        if (!produzido.isEmpty())
            rd_.Imp(f_.linhaProduzido, 3, produzido);
        if (!notas_->FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS"))->IsNull()) {
            const QString adicionais = frame::JuntaLinhas(texto("OBSERVACOES_ADICIONAIS"));
            // Two rows of 70 characters; anything past 140 is dropped.
            rd_.Imp(f_.linhaAdicionais, 3, adicionais.left(70));
            if (adicionais.size() > 70)
                rd_.Imp(f_.linhaAdicionais + 1, 3, adicionais.mid(70, 70));
        }
        if (f_.linhaTributacao) {
            int linha = f_.linhaTributacao;
            for (auto t = AbreTributacaoAvulsa(chave()); !t->Eof(); t->Next(), ++linha) {
                const QStringList celulas = CelulasTributacao(*t);
                for (int i = 0; i < 5; ++i)
                    rd_.Imp(linha, f_.colunasTributacao[i], celulas[i]);
            }
        }
        if (f_.legenda != LegendaContinua::Nenhuma) {
            int linha = f_.linhaLegenda, coluna = f_.legenda == LegendaContinua::QuatroPorLinha ? 88 : 3;
            for (auto l = AbreLegendaClassificacao(chave()); !l->Eof(); l->Next()) {
                const QString entrada = l->FieldByName(QStringLiteral("Codigo_Classificacao"))->AsString() + u'-'
                    + l->FieldByName(QStringLiteral("Classificacao_Fiscal"))->AsString();
                if (f_.legenda == LegendaContinua::UmaPorLinha) {
                    rd_.Imp(linha++, coluna, entrada);
                    continue;
                }
                // Entries start at columns 88, 104, 120 and 136; the next would be 152, so it
                // wraps to column 88 one row down.
                if (coluna > 136) {
                    ++linha;
                    coluna = 88;
                }
                rd_.Imp(linha, coluna, entrada);
                coluna += 16;
            }
        }
        // The cut at 60 includes the nine characters of the label, leaving 51 for the name.
        imp(f_.canhotoCliente, (QStringLiteral("Cliente: ") + texto("NOME_CLIENTE")).left(60));
        imp(f_.canhotoValor, QStringLiteral("Valor Total: ") + format::FormatFloat(kValor, valor("VALOR_TOTAL")));
        imp(f_.numeroSimples, format::FormatFloat(QStringLiteral("000000"), valor("NOTA_SAIDA")));
    }

    // Held by reference, so the form description must outlive the print job.
    const FormularioContinuo& f_;
    QString documento_;
    // Last body row handed out; proximaLinha() advances it before use.
    int linha_ = 0;
    int linhasPagina_ = 0;
    double transportado_ = 0;
};

} // namespace

void ImprimeNotaAvulsaContinua(void* owner, void* printer, const FormularioContinuo& formulario)
{
    // Forms with this flag leave companies 4 and 5 to their own layouts. The cases have no break
    // because ui::Abort() is relied on not to return; if it did, company 4 would also print the
    // layout of company 5.
    if (formulario.repassa4e5) {
        switch (EmpresaDaSelecao()) {
        case 4:
            ImprimeNotaAvulsaMonteivaMorvale(owner, printer);
            ui::Abort();
        case 5:
            ImprimeNotaAvulsaMonteivaCasteno(owner, printer);
            ui::Abort();
        default:
            break;
        }
    }
    NotaAvulsaContinua(printer, formulario).imprime();
}

} // namespace talvo::layouts
