/*
 * Prints stand-alone invoices by placing query values at fixed rows and columns of a form.
 * imprime() opens the invoice query, asks for confirmation and opens the print job; nota() then
 * prints the invoice on which notas_ is standing. The base class drives the product and service
 * rows and calls the overrides here for the cells and for closing a page that is carried over. The
 * steps share the printer rd_, the current row of notas_ and the running line linhaProduto_, so
 * their order inside nota() matters.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Caldessa.h"

#include "layouts/common/LayoutKit.h"
#include "layouts/standalone/NotaAvulsaFrame.h"
#include "layouts/standalone/NotaAvulsaPadrao.h"
#include "layouts/standalone/NotaAvulsaProdutosServicos.h"

#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Dialogs.h"
#include "standalone_invoice/U_Nota_Avulsa.h"

namespace talvo::layouts {

using namespace textprint;

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");

// The product rows, then one empty row per ICMS-group observation of the invoice,
// which comes back in OBSERVACOES_CORPO.
std::unique_ptr<db::Query> abreProdutos(const QVariant& nota)
{
    // Both halves of a UNION ALL need the same columns in the same order, so the product half
    // gains a NULL OBSERVACOES_CORPO to match the half appended below. A column added to the
    // shared select needs a counterpart there too.
    QStringList linhas = TrocaLinha(LinhasProdutosAvulsa(), QStringLiteral(" CF.Codigo_Classificacao, P.Classificacao_Fiscal"),
                                    QStringLiteral(" CF.Codigo_Classificacao, P.Classificacao_Fiscal, NULL OBSERVACOES_CORPO"));
    // DISTINCT folds repeats: three items sharing one observation add one row, not three. In
    // Oracle the RTRIM of a blank text is NULL, so blank observations add no row. These rows carry
    // a NULL TIPO, which linhaImpressa() relies on.
    linhas << QStringLiteral(" UNION ALL")
           << QStringLiteral(" SELECT NULL SEQUENCIAL_ITEM_NOTA_SERVICO, NULL TIPO, NULL CODIGO_PRODUTO, NULL DESCRICAO, 0 QUANTIDADE,")
           << QStringLiteral("        NULL CODIGO_NATUREZA_OPERACAO, 0 PESO, 0 VALOR_UNITARIO, 0 VALOR_TOTAL, 0 INSS, 0 IRRF, 0 IPI,")
           << QStringLiteral("        0 IPI_VALOR, 0 ICMS, NULL CODIGO_SITUACAO_TRIBUTARIA, NULL CODIGO_UNIDADE_MEDIDA,")
           << QStringLiteral("        NULL Codigo_Classificacao, NULL Classificacao_Fiscal, V.OBSERVACAO OBSERVACOES_CORPO")
           << QStringLiteral("   FROM (SELECT DISTINCT(ITEM_GRUPO_ICMS.OBSERVACAO) OBSERVACAO")
           << QStringLiteral("           FROM TALVO_VEN.ITEM_GRUPO_ICMS, TALVO_VEN.GRUPO_ICMS, TALVO_MAT.ESTADO, TALVO_MAT.NOTA_SAIDA,")
           << QStringLiteral("                TALVO_MAT.ITEM_NOTA_SERVICO, TALVO_FIN.CLIENTE, TALVO_VEN.PRODUTO")
           << QStringLiteral("          WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA")
           << QStringLiteral("            AND ITEM_NOTA_SERVICO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA")
           << QStringLiteral("            AND PRODUTO.CODIGO_PRODUTO = ITEM_NOTA_SERVICO.CODIGO_PRODUTO")
           << QStringLiteral("            AND GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS")
           << QStringLiteral("            AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS")
           << QStringLiteral("            AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO")
           << QStringLiteral("            AND ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA = ITEM_NOTA_SERVICO.CODIGO_SITUACAO_TRIBUTARIA")
           << QStringLiteral("            AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE")
           << QStringLiteral("            AND ESTADO.UF = CLIENTE.UF")
           << QStringLiteral("            AND ITEM_GRUPO_ICMS.DESTINO                     = ESTADO.CODIGO_REGIAO_UF")
           << QStringLiteral("            AND RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO) IS NOT NULL) V");
    auto q = ConsultaPropria(linhas);
    // This is the only name bound, so both halves must refer to the invoice key as :SEQ_NOTA. It
    // has to be set before Open().
    q->ParamByName(QStringLiteral("SEQ_NOTA"))->SetValue(nota);
    q->Open();
    return q;
}

class NotaCaldessa : public NotaAvulsaProdutosServicos {
public:
    explicit NotaCaldessa(void* printer) : NotaAvulsaProdutosServicos(printer, {31, 45, 11, TFonte()}) {}

    void imprime()
    {
        notas_ = ConsultaPropria(TrocaLinha(
            LinhasNotasAvulsas(),
            QStringLiteral(" NOTA_SAIDA.OBSERVACOES_CORPO OBSERVACAO_NOTA, CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA,"),
            QStringLiteral(" NOTA_SAIDA.OBSERVACOES_CORPO OBSERVACAO_NOTA, CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA, "
                           "CATEGORIA_PEDIDO.VENDA_ORGAO_PUBLICO,")));
        notas_->Open();
        // The number check comes before the dialog and the job, so it acts before anything is sent
        // to the printer.
        RecusaNotaSemNumero(*notas_);
        // Declining leaves before the job is opened, so no invoice is printed or marked.
        if (!ConfirmaImpressaoAvulsa())
            return;
        rd_.UsaGerenciadorImpr = true;
        rd_.OpcoesPreview.Preview = true;
        // At eight lines per inch 96 rows make a 12-inch page, and 175 columns at 20 characters
        // per inch make 8.75 inches. The positions used below are counted on this grid.
        AbreTrabalhoAvulsa(rd_, 96, 175, Oito, S20cpp);
        // The callback receives no invoice; nota() depends on notas_ standing on the row to be
        // printed.
        PercorreNotasAvulsas(rd_, *notas_, [this] { nota(); });
    }

private:
    QString numero() const { return format::FormatFloat(QStringLiteral("000000"), valor("NOTA_SAIDA")); }

    void nota()
    {
        // imprime() turns Preview on, so the preview's print button stays Inativo unless Preview
        // has been turned off by the time the invoice is printed.
        rd_.OpcoesPreview.BotaoImprimir = rd_.OpcoesPreview.Preview ? Inativo : Ativo;
        // The item queries must be in place before itensEServicos() walks them; both are opened
        // for the current invoice's key.
        abreItens(abreProdutos(chave()), AbreServicosAvulsa(chave()));
        cabecalho();
        titulos();
        itensEServicos();
        // Must follow itensEServicos(), because it continues on the line where the items left
        // linhaProduto_. The steps after it write to fixed rows.
        observacoes();
        totais();
        adicionais();
        canhoto();
        marcaEProxima();
    }

    void cabecalho() override
    {
        // The person type decides how both the client's CGC and the state registration are
        // written.
        const QString tipo = texto("TIPO_PESSOA");
        rd_.Imp(4, 110, QStringLiteral("XX"));
        rd_.Imp(4, 155, numero());
        rd_.Imp(11, 2, texto("DESCRICAO_NATUREZA_OPERACAO").left(40));
        rd_.Imp(11, 62, Cfop(texto("CODIGO_NATUREZA_OPERACAO")));
        rd_.Imp(15, 2, texto("NOME_CLIENTE"));
        rd_.Imp(15, 110, DocumentoAvulsa(tipo, texto("CGC_CLIENTE")));
        rd_.Imp(15, 151, texto("DATA_EMISSAO"));
        rd_.Imp(17, 2, texto("ENDERECO_CLIENTE"));
        rd_.Imp(17, 90, texto("BAIRRO_CLIENTE"));
        rd_.Imp(17, 130, texto("CEP_CLIENTE"));
        rd_.Imp(17, 151, texto("DATA_SAIDA"));
        rd_.Imp(20, 2, texto("CIDADE_CLIENTE"));
        rd_.Imp(20, 75, texto("FONE_CLIENTE"));
        rd_.Imp(20, 103, texto("UF_CLIENTE"));
        rd_.Imp(20, 115, InscricaoAvulsa(tipo, texto("INSCRICAO_ESTADUAL_CLIENTE")));
    }

    // Called by the base class with the hour as text; it lands in the row below the exit date, one
    // column to the right.
    void horaServidor(const QString& hora) override { rd_.Imp(20, 152, hora); }

    // Two titles a row from row 25, as many rows as there are titles.
    void titulos()
    {
        auto t = AbreTitulosAvulsa(chave());
        int linha = 25, slot = 0;
        // Each pair is the due-date column, then the amount column; the amount stands to the left
        // of its date.
        static const int colunas[2][2] = {{90, 52}, {149, 120}};
        for (; !t->Eof(); t->Next()) {
            // The slot is advanced before printing: the third title would make it 3, so it goes
            // back to 1 and the row moves from 25 to 26. Twelve titles fill rows 25 to 30, up to
            // the first product row at 31.
            if (++slot > 2) {
                slot = 1;
                ++linha;
            }
            const QString mascara = slot == 1 && linha > 25 ? QStringLiteral("###,##0.00") : kValor;
            rd_.Imp(linha, colunas[slot - 1][0], de(*t, "data_vencimento"));
            rd_.Imp(linha, colunas[slot - 1][1], frame::PreencheEsquerda(format::FormatFloat(mascara, num(*t, "VALOR")), 10));
        }
    }

    // Rows added by the second half of abreProdutos() have no TIPO, so they fail this test and
    // their cells stay blank.
    bool linhaImpressa(const db::Query& p) const override { return de(p, "TIPO") == u"I"; }

    void celulasProduto(const db::Query& p, int l) override
    {
        // A row without a product code leaves the column blank instead of showing a number.
        if (!p.FieldByName(QStringLiteral("CODIGO_PRODUTO"))->IsNull())
            rd_.Imp(l, 1, Mascara(QStringLiteral("#####"), num(p, "CODIGO_PRODUTO"), 5));
        rd_.Imp(l, 69, Mascara(QStringLiteral("##,###.000"), num(p, "PESO"), 12));
        rd_.Imp(l, 87, de(p, "CODIGO_CLASSIFICACAO").left(4));
        rd_.Imp(l, 93, de(p, "CODIGO_SITUACAO_TRIBUTARIA"));
        // Three characters from column 100 end just before the quantity at column 103.
        rd_.Imp(l, 100, de(p, "CODIGO_UNIDADE_MEDIDA").left(3));
        rd_.Imp(l, 103, Mascara(QStringLiteral("00#.###"), num(p, "QUANTIDADE"), 7));
        rd_.Imp(l, 122, Mascara(kValor, num(p, "VALOR_UNITARIO"), 9));
        rd_.Imp(l, 145, Mascara(kValor, num(p, "VALOR_TOTAL"), 10));
        rd_.Imp(l, 160, format::FormatFloat(QStringLiteral("#0"), num(p, "ICMS")));
    }

    // Closes a page that is not the invoice's last: asterisks stand where totais() puts the totals
    // and carrier data on the last page. Both methods use rows 60, 63, 67, 69 and 72, so a row
    // moved in one must be moved in the other.
    void fechaPagina() override
    {
        const auto a = [this](int linha, int coluna, int n) { rd_.Imp(linha, coluna, frame::ReplicaCaractere(u'*', n)); };
        for (int linha : {60, 63})
            for (int coluna : {3, 40, 77, 115, 145})
                a(linha, coluna, 10);
        a(67, 3, 20);
        a(67, 89, 2);
        a(67, 105, 10);
        a(67, 124, 2);
        a(67, 135, 10);
        a(69, 3, 20);
        a(69, 75, 20);
        a(69, 124, 2);
        a(69, 135, 10);
        a(72, 3, 2);
        a(72, 30, 10);
        a(72, 45, 10);
        a(72, 75, 10);
        a(72, 105, 10);
        a(72, 150, 10);
        // The stub of a closed page is printed here; nota() prints the one of the last page.
        canhoto();
    }

    void canhoto()
    {
        rd_.Imp(90, 80, texto("NOME_FANTAZIA"));
        rd_.Imp(90, 132, texto("PLACA_VEICULO"));
        rd_.Imp(90, 151, numero());
    }

    // The body and ICMS-group observations after the items, on the running line.
    void observacoes()
    {
        // Cuts by position, not at word ends, and moves linhaProduto_ on by one for each piece:
        // 320 characters at width 150 give rows of 150, 150 and 20. It stops once only blanks
        // remain, so an empty text takes no row.
        const auto imprime = [this](QString resto, int largura) {
            while (!resto.trimmed().isEmpty()) {
                rd_.Imp(linhaProduto_++, 1, resto.left(largura));
                resto = resto.mid(largura);
            }
        };
        imprime(frame::JuntaLinhas(texto("OBSERVACOES_CORPO")), 150);
        // The observation rows among the products print no text, so the wording is fetched again
        // and printed here.
        auto grupo = AbreObservacoesIcms(chave());
        for (; !grupo->Eof(); grupo->Next())
            imprime(frame::JuntaLinhas(de(*grupo, "OBSERVACAO")), 145);
    }

    void totais()
    {
        const auto v = [this](const char* campo) { return Mascara(kValor, valor(campo), 10); };
        rd_.Imp(60, 3, v("BASE_ICMS"));
        rd_.Imp(60, 40, v("IMPOSTO_ICMS"));
        // The product total is obtained by the invoice key, not read from the invoice row like its
        // neighbours.
        rd_.Imp(60, 145, Mascara(kValor, TotalProdutosAvulsa(chave()), 10));
        rd_.Imp(63, 3, v("FRETE"));
        rd_.Imp(63, 60, v("DESPESAS_ACESSORIAS"));
        rd_.Imp(63, 110, v("VALOR_TOTAL_IPI"));
        rd_.Imp(63, 145, v("VALOR_TOTAL"));
        rd_.Imp(67, 2, texto("RAZAO_SOCIAL_TRANSPORTADORA"));
        rd_.Imp(67, 89, texto("TIPO_FRETE"));
        rd_.Imp(67, 105, texto("PLACA_VEICULO"));
        rd_.Imp(67, 135, CgcTransportadora(texto("CGC_TRANSPORTADORA")));
        rd_.Imp(69, 2, texto("ENDERECO_TRANSPORTADORA"));
        rd_.Imp(69, 75, texto("CIDADE_TRANSPORTADORA"));
        rd_.Imp(69, 124, texto("UF_TRANSPORTADORA"));
        rd_.Imp(69, 135, texto("INSCRICAO_ESTADUAL_TRANSP"));
        rd_.Imp(72, 6, texto("QUANTIDADE_VOLUMES"));
        rd_.Imp(72, 30, texto("ESPECIE_VOLUMES"));
        rd_.Imp(72, 50, texto("MARCA"));
        rd_.Imp(72, 90, Mascara(QStringLiteral("###.00"), valor("PESO_BRUTO"), 10));
        rd_.Imp(72, 150, Mascara(QStringLiteral("###.00"), valor("PESO_LIQUIDO"), 10));
    }

    void adicionais()
    {
        if (notas_->FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS"))->IsNull())
            return;
        const QString o = frame::JuntaLinhas(texto("OBSERVACOES_ADICIONAIS"));
        // At most two rows of 60 characters are printed: a text of 100 gives 60 and 40, and
        // whatever lies beyond 120 does not appear.
        if (o.size() > 60) {
            rd_.Imp(82, 26, o.left(60));
            rd_.Imp(83, 26, o.mid(60, 60));
        } else {
            rd_.Imp(82, 26, o);
        }
    }
};

} // namespace

void ImprimeNotaAvulsaCaldessa(void* /*owner*/, void* printer)
{
    // The form object lives only for this call, so what it owns is released when printing ends or
    // is declined.
    NotaCaldessa(printer).imprime();
}

} // namespace talvo::layouts
