/*
 * Prints the selected stand-alone invoices on a single-page form whose cell positions come from a
 * FormaPadrao, and supplies the steps around it: the number check, the query line swap, the walk
 * over the invoices and the move to the next one. ImprimeNotaAvulsaPadrao picks the form by
 * company; NotaPadrao then opens the query, checks it, opens the job and composes one invoice per
 * turn. The query's current row is the shared state: every cell and per-invoice query depends on
 * it, so it moves on after the invoice has been printed and marked.
 */
#include "layouts/standalone/NotaAvulsaPadrao.h"

#include "layouts/common/LayoutKit.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Gelvari.h"

#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <stdexcept>

namespace talvo::layouts {

using namespace textprint;

// The whole selection is walked before anything is printed, so a missing number on the third
// invoice also holds back the first two.
void RecusaNotaSemNumero(db::Query& notas)
{
    for (notas.First(); !notas.Eof(); notas.Next()) {
        if (notas.FieldByName(QStringLiteral("NOTA_SAIDA"))->AsFloat() != 0)
            continue;
        ui::MessageDlg(QStringLiteral("A nota avulsa de sequencial %1 não tem número gravado: informe o número da nota antes "
                                      "de imprimir. Nenhuma nota foi impressa.")
                           .arg(notas.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsString()),
                       ui::mtWarning, {ui::mbOK});
        ui::Abort();
    }
    // The walk ends past the last row, and PercorreNotasAvulsas starts from wherever the query
    // stands: without this rewind it would find the end at once and print nothing.
    notas.First();
}

// The list is taken by value, so the caller's copy stays as it was. The match is on the whole
// line, leading blank and closing comma included, and the first match is the one replaced.
QStringList TrocaLinha(QStringList linhas, const QString& antiga, const QString& nova)
{
    const qsizetype i = linhas.indexOf(antiga);
    // A changed line in LinhasNotasAvulsas shows up here as an exception instead of a form printed
    // quietly with the wrong column.
    if (i < 0)
        throw std::logic_error("TrocaLinha: line not in the query: " + antiga.toStdString());
    linhas[i] = nova;
    return linhas;
}

// Nothing in this loop moves the query: `nota` has to call Next, as ProximaNotaAvulsa does, or the
// same invoice would be composed without end.
void PercorreNotasAvulsas(TRDprint& rd, db::Query& notas, const std::function<void()>& nota)
{
    while (!notas.Eof())
        ImprimeDocumento(rd, nota);
    notas.Close();
    rd.Fechar();
}

// Eof is tested after the move, so the last invoice opens no further page and the job does not end
// on an empty one.
void ProximaNotaAvulsa(TRDprint& rd, db::Query& notas)
{
    notas.Next();
    if (!notas.Eof())
        rd.Novapagina();
}

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");

// Unit '0' marks an item without quantity: quantity and unit price come back as 0, while
// VALOR_TOTAL keeps its amount. The outer joins keep an item whose product or fiscal
// classification is not registered; with plain joins it would vanish from the invoice.
std::unique_ptr<db::Query> abreItens(const QVariant& nota)
{
    auto q = ConsultaPropria({
        QStringLiteral("SELECT NS.CODIGO_PRODUTO, NS.DESCRICAO,"),
        QStringLiteral(" DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE, NS.PESO,"),
        QStringLiteral(" (CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO,"),
        QStringLiteral(" NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.IPI_VALOR, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA,"),
        QStringLiteral(" NS.CODIGO_UNIDADE_MEDIDA, CF.Codigo_Classificacao, P.Classificacao_Fiscal"),
        QStringLiteral("  FROM TALVO_MAT.ITEM_NOTA_SERVICO NS, TALVO_VEN.PRODUTO P, TALVO_FIS.CLASSIFICACAO_FISCAL CF"),
        QStringLiteral(" WHERE NS.CODIGO_PRODUTO = P.CODIGO_PRODUTO(+)"),
        QStringLiteral("   AND P.ID_CLASSIFICACAO_FISCAL = CF.ID_CLASSIFICACAO_FISCAL(+)"),
        QStringLiteral("   AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"),
        QStringLiteral(" ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO"),
    });
    q->ParamByName(QStringLiteral("SEQ_NOTA"))->SetValue(nota);
    q->Open();
    return q;
}

// Lives for one run. It keeps references to the print component and to the form, owning neither,
// so both must outlast it; the invoice query is its own.
class NotaPadrao {
public:
    NotaPadrao(void* printer, const FormaPadrao& forma) : rd_(componente(printer)), f_(forma) {}

    void imprime()
    {
        QStringList linhas = LinhasNotasAvulsas();
        // The old texts here must stay equal, character by character, to the lines
        // LinhasNotasAvulsas returns. A change there has to be repeated here.
        if (f_.transportadoraEmBranco)
            linhas = TrocaLinha(linhas,
                                QStringLiteral(" DECODE(NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA, NULL, 'O PROPRIO', "
                                               "TRANSPORTADORA.RAZAO_SOCIAL)"),
                                QStringLiteral(" (CASE WHEN NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA IS NULL THEN ' ' ELSE "
                                               "TRANSPORTADORA.RAZAO_SOCIAL END)"));
        // With an ICMS value of 0 the DECODE gives a base of 0 whatever BASE_ICMS returns; with an
        // ICMS value of 180 the base passes through unchanged.
        if (f_.baseSemIcms)
            linhas = TrocaLinha(linhas, QStringLiteral(" TALVO_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,"),
                                QStringLiteral(" DECODE(TALVO_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA),0,0,"
                                               "TALVO_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)) BASE_ICMS,"));
        notas_ = ConsultaPropria(linhas);
        notas_->Open();
        // Comes after Open, since it reads the rows, and before the job is opened, so a refusal
        // leaves no print job behind.
        RecusaNotaSemNumero(*notas_);
        AbreTrabalhoAvulsa(rd_, 100, 165, Oito, S20cpp);
        PercorreNotasAvulsas(rd_, *notas_, [this] { nota(); });
    }

private:
    static TRDprint& componente(void* printer)
    {
        // Checked while the members are being initialised, because rd_ is a reference and cannot
        // be bound to nothing. The cast itself checks no type: the caller must pass a TRDprint.
        if (!printer)
            throw std::runtime_error("A impressão da nota avulsa precisa do componente de impressão.");
        return *static_cast<TRDprint*>(printer);
    }

    QString texto(const char* campo) const { return notas_->FieldByName(QString::fromLatin1(campo))->AsString(); }
    double valor(const char* campo) const { return notas_->FieldByName(QString::fromLatin1(campo))->AsFloat(); }
    QVariant chave() const { return notas_->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value(); }
    static QString de(const db::Query& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo))->AsString(); }
    static double num(const db::Query& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo))->AsFloat(); }

    // Marking comes after the last printed cell, so an invoice stopped in itens is not marked,
    // though those before it in the run already are. The move comes last because all the steps
    // above read the current row.
    void nota()
    {
        cabecalho();
        titulos();
        itens();
        ImprimeTotaisAvulsa(rd_, *notas_, f_.totais);
        adicionais();
        if (f_.linhaTributacao) {
            tributacao();
            legenda();
        }
        AtualizaNotaAvulsa(*notas_);
        ProximaNotaAvulsa(rd_, *notas_);
    }

    void cabecalho()
    {
        const QString tipo = texto("TIPO_PESSOA");
        // The mask pads to six digits: 123 prints as 000123.
        rd_.ImpF(f_.linhaNumero, f_.colunaNumero, format::FormatFloat(QStringLiteral("000000"), valor("NOTA_SAIDA")),
                 f_.estiloNumero);
        if (f_.marcaSaida)
            rd_.Imp(6, 108, QStringLiteral("XX"));
        // Forty characters from column 12 end at column 51, clear of the CFOP at 58.
        rd_.Imp(f_.linhaNatureza, 12, texto("DESCRICAO_NATUREZA_OPERACAO").left(40));
        rd_.Imp(f_.linhaNatureza, 58, Cfop(texto("CODIGO_NATUREZA_OPERACAO")));
        rd_.Imp(f_.linhaNome, 12, texto("NOME_CLIENTE"));
        rd_.Imp(f_.linhaNome, 110, DocumentoAvulsa(tipo, texto("CGC_CLIENTE")));
        rd_.Imp(f_.linhaNome, 149, texto("DATA_EMISSAO"));
        rd_.Imp(f_.linhaSaida, 149, texto("DATA_SAIDA"));
        rd_.Imp(f_.linhaEndereco, 12, texto("ENDERECO_CLIENTE"));
        rd_.Imp(f_.linhaEndereco, 86, texto("BAIRRO_CLIENTE"));
        rd_.Imp(f_.linhaEndereco, 120, texto("CEP_CLIENTE"));
        rd_.Imp(f_.linhaCidade, 12, texto("CIDADE_CLIENTE"));
        rd_.Imp(f_.linhaCidade, 66, texto("FONE_CLIENTE"));
        rd_.Imp(f_.linhaCidade, 97, texto("UF_CLIENTE"));
        rd_.Imp(f_.linhaCidade, 104, InscricaoAvulsa(tipo, texto("INSCRICAO_ESTADUAL_CLIENTE")));
    }

    // Each title takes one column, with number, due date and value one under the other. There are
    // four columns; a fifth title is not printed.
    void titulos()
    {
        auto t = AbreTitulosAvulsa(chave());
        static const int colunas[4] = {59, 85, 113, 139};
        for (int i = 0; i < 4 && !t->Eof(); ++i, t->Next()) {
            rd_.Imp(f_.linhasTitulo[0], colunas[i], frame::PreencheEsquerda(de(*t, "numero_titulo"), 20));
            rd_.Imp(f_.linhasTitulo[1], colunas[i], frame::PreencheEsquerda(de(*t, "data_vencimento"), 20));
            rd_.Imp(f_.linhasTitulo[2], colunas[i], frame::PreencheEsquerda(format::FormatFloat(kValor, num(*t, "VALOR")), 20));
        }
    }

    void itens()
    {
        // `linha` is the row on the paper and starts one above the first item, hence the increment
        // before printing. `linhas` counts the body rows used, for the limit checked at the end.
        int linha = f_.linhaItens, linhas = 0;
        auto i = abreItens(chave());
        for (; !i->Eof(); i->Next()) {
            ++linha;
            ++linhas;
            rd_.Imp(linha, 11, RetRec(de(*i, "CODIGO_PRODUTO"), 7));
            rd_.Imp(linha, 79, Mascara(QStringLiteral("00#.###"), num(*i, "QUANTIDADE"), 7));
            rd_.Imp(linha, 91, de(*i, "CODIGO_SITUACAO_TRIBUTARIA"));
            rd_.Imp(linha, 99, de(*i, "CODIGO_UNIDADE_MEDIDA").left(3));
            rd_.Imp(linha, 109, Mascara(QStringLiteral("#####.00"), num(*i, "PESO"), 6));
            rd_.Imp(linha, 124, Mascara(QStringLiteral("###,###,##0.0000"), num(*i, "VALOR_UNITARIO"), 10));
            rd_.Imp(linha, 145, Mascara(kValor, num(*i, "VALOR_TOTAL"), 10));
            rd_.Imp(linha, 157, format::FormatFloat(QStringLiteral("#0.0"), num(*i, "ICMS")));
            const QString descricao = frame::JuntaLinhas(frame::RemoveAcentos(de(*i, "DESCRICAO")));
            rd_.Imp(linha, 20, descricao.left(45));
            // The description goes out in pieces of 45, four rows at most: 100 characters take
            // rows of 45, 45 and 10, and text past 180 is dropped. Each further piece uses a row
            // of its own, so it counts towards the limit.
            for (int p = 1; p < 4; ++p) {
                const QString pedaco = descricao.mid(45 * p, 45);
                if (pedaco.isEmpty())
                    continue;
                ++linha;
                ++linhas;
                rd_.Imp(linha, 20, pedaco);
            }
        }
        // Steps off the last item's row so the observations do not overprint it.
        ++linha;
        ImprimeEmPedacos(rd_, texto("OBSERVACOES_CORPO"), linha, 20, 133, 2, &linhas);
        auto o = AbreObservacoesIcms(chave());
        for (; !o->Eof(); o->Next())
            ImprimeEmPedacos(rd_, de(*o, "OBSERVACAO"), linha, 20, 133, 3, &linhas);
        // Twenty rows pass, the twenty-first stops the run: 18 items, one of them with a four-row
        // description, make 17 + 4 = 21. The observations count too, so the check has to wait
        // until they have been printed.
        if (linhas > 20) {
            ui::MessageDlg(QStringLiteral("A nota possui mais itens que o permitido!"), ui::mtInformation, {ui::mbOK});
            ui::Abort();
        }
    }

    // Six rows of 70 from column 12 end at column 81, left of the taxation and legend blocks that
    // start at 91. These rows are outside the twenty-row body count.
    void adicionais()
    {
        if (notas_->FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS"))->IsNull())
            return;
        int linha = f_.linhaAdicionais;
        ImprimeEmPedacos(rd_, texto("OBSERVACOES_ADICIONAIS"), linha, 12, 70, 6);
    }

    // Nothing bounds these rows: a seventh reaches the legend's first row.
    void tributacao()
    {
        auto t = AbreTributacaoAvulsa(chave());
        // Leaving here keeps the caption off an invoice that has no taxation rows.
        if (t->Eof())
            return;
        rd_.Imp(f_.linhaTributacao, 97, QStringLiteral("Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"));
        static const int colunas[5] = {98, 104, 117, 135, 152};
        for (int linha = f_.linhaTributacao + 1; !t->Eof(); t->Next(), ++linha) {
            const QStringList celulas = CelulasTributacao(*t);
            for (int i = 0; i < 5; ++i)
                rd_.Imp(linha, colunas[i], celulas[i]);
        }
    }

    // Two rows of four: entry 5, counting from 0, falls on the second row at column 107. A ninth
    // classification is not printed.
    void legenda()
    {
        auto l = AbreLegendaClassificacao(chave());
        static const int colunas[4] = {91, 107, 123, 139};
        for (int i = 0; i < 8 && !l->Eof(); ++i, l->Next())
            rd_.Imp(f_.linhaLegenda + i / 4, colunas[i % 4],
                    de(*l, "Codigo_Classificacao") + u'-' + de(*l, "Classificacao_Fiscal"));
    }

    TRDprint& rd_;
    const FormaPadrao& f_;
    std::unique_ptr<db::Query> notas_;
};

} // namespace

void ImprimeNotaAvulsaPadrao(void* owner, void* printer, const FormaPadrao& forma)
{
    // EmpresaDaSelecao gives the greatest company, so a selection from companies 1 and 3 goes
    // whole to the Gelvari form, while one from 3 and 5 is printed here.
    if (EmpresaDaSelecao() == 3) {
        ImprimeNotaAvulsaGelvari(owner, printer);
        // Ends the run instead of returning, so nothing the caller has after this call is carried
        // out for an invoice already handled by the other form.
        ui::Abort();
    }
    NotaPadrao(printer, forma).imprime();
}

} // namespace talvo::layouts
