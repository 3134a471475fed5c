/*
 * Prints the selected outgoing notes one after another in a single print job, placing text at
 * fixed rows and columns of a form. One query holds the notes, and nota() lays out the current row
 * from header to legend, then moves the cursor on. Items go in two blocks, products and services,
 * each with its own row counter; itens() feeds them and quebraPagina() decides when a page is
 * full, carries the running totals over and reprints the header. The closing cells are filled
 * after the last item, so carried pages get asterisks there. The layout methods share the
 * counters, so their order matters.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Gelvari.h"

#include "layouts/common/LayoutKit.h"
#include "layouts/standalone/NotaAvulsaFrame.h"

#include "frame/U_RotinasBanco.h"
#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QTime>

#include <algorithm>
#include <stdexcept>

namespace talvo::layouts {

using namespace textprint;

namespace {

// Shared money pattern: two decimals and at least one digit before them, so a zero amount still
// prints as a figure.
const QString kValor = QStringLiteral("###,###,##0.00");

// The notes to print are the ids already stored in TALVO.CLAUSULA_IN under CHAVE 0, so the caller
// must fill that list first. Carrier, customer type and rural property are outer joined and may be
// absent; a note without a matching customer, entity or order category drops out. When
// ID_PROPRIEDADE_RURAL is set, the address, postal code, city, state and registration come from
// the property instead of the entity. CONFIG_TALVO has no join condition, so a note comes back
// once for each row of that table.
std::unique_ptr<db::Query> abreNotas()
{
    auto q = ConsultaPropria({
        QStringLiteral("SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SEQUENCIAL_PEDIDO,"),
        QStringLiteral(" NOTA_SAIDA.CODIGO_FORNECEDOR, NOTA_SAIDA.ESPECIE, NOTA_SAIDA.SERIE, NOTA_SAIDA.DATA_SAIDA,"),
        QStringLiteral(" NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES,"),
        QStringLiteral(" NOTA_SAIDA.DESCONTO, NOTA_SAIDA.FRETE, NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.OBSERVACOES_LIVROS_FISCAIS,"),
        QStringLiteral(" NOTA_SAIDA.OBSERVACOES_CORPO, NOTA_SAIDA.OBSERVACOES_ADICIONAIS, NOTA_SAIDA.QUANTIDADE_VOLUMES,"),
        QStringLiteral(" NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA, NOTA_SAIDA.SITUACAO, NOTA_SAIDA.PRORROGACAO_VENCIMENTO,"),
        QStringLiteral(" NOTA_SAIDA.DESCONTO_VALOR, NOTA_SAIDA.SEQUENCIAL_ROMANEIO, NOTA_SAIDA.SEQUENCIAL_LANCAMENTO,"),
        QStringLiteral(" NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO, NOTA_SAIDA.CODIGO_EMPRESA, NOTA_SAIDA.PLACA_VEICULO,"),
        QStringLiteral(" CLIENTE.CODIGO_CLIENTE, CLIENTE.SEQUENCIAL_REGIAO_VENDA, CLIENTE.NOME_FANTAZIA, CLIENTE.E_MAIL,"),
        QStringLiteral(" CLIENTE.CEP_COBRANCA, CLIENTE.CIDADE_COBRANCA, CLIENTE.BAIRRO_COBRANCA, CLIENTE.UF_COBRANCA,"),
        QStringLiteral(" CLIENTE.TIPO_PESSOA, CLIENTE.CGC_MATRIZ, CLIENTE.SUFRAMA, CLIENTE.LIMITE_CREDITO,"),
        QStringLiteral(" TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA,"),
        QStringLiteral(" DECODE(NOTA_SAIDA.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE,"),
        QStringLiteral(" ENTIDADE.CODIGO_ENTIDADE || ' - ' || ENTIDADE.NOME NOME_CLIENTE,"),
        QStringLiteral(" CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,"),
        QStringLiteral(" DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, ENTIDADE.ENDERECO || ' ' || ENTIDADE.NUMERO,"),
        QStringLiteral("        PROPRIEDADE_RURAL.ENDERECO || ' ' || PROPRIEDADE_RURAL.NUMERO) ENDERECO_CLIENTE,"),
        QStringLiteral(" DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, ENTIDADE.BAIRRO, '') BAIRRO_CLIENTE,"),
        QStringLiteral(" DECODE(CONFIG_TALVO.CALCULO_FATURAMENTO, 'METODO_C',"),
        QStringLiteral("        DECODE(ENTIDADE.UF, 'EX', '', REPLACE(REPLACE(REPLACE(ENTIDADE.CPF_CNPJ, '.', ''), '-', ''), '/', '')),"),
        QStringLiteral("        DECODE(CLIENTE.UF, 'EX', '', CLIENTE.CGC)) CGC_CLIENTE,"),
        QStringLiteral(" DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, DECODE(ENTIDADE.UF, 'EX', '', ENTIDADE.RG_INSCRICAO),"),
        QStringLiteral("        PROPRIEDADE_RURAL.INSCRICAO_PRODUTOR) INSCRICAO_ESTADUAL_CLIENTE,"),
        QStringLiteral(" DECODE(ENTIDADE.UF, 'EX', '', ENTIDADE.FONE) FONE_CLIENTE,"),
        QStringLiteral(" CLIENTE.FAX FAX_CLIENTE,"),
        QStringLiteral(" DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL,"),
        QStringLiteral("        (SELECT CE.DESCRICAO FROM TALVO_FIN.CIDADE CE WHERE CE.ID_CIDADE = ENTIDADE.ID_CIDADE), C.DESCRICAO) CIDADE_CLIENTE,"),
        QStringLiteral(" CLIENTE.ENDERECO_COBRANCA,"),
        QStringLiteral(" DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, DECODE(ENTIDADE.UF, 'EX', '', ENTIDADE.CEP),"),
        QStringLiteral("        PROPRIEDADE_RURAL.CEP) CEP_CLIENTE,"),
        QStringLiteral(" DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, DECODE(ENTIDADE.UF, 'EX', '', ENTIDADE.UF), C.UF) UF_CLIENTE,"),
        QStringLiteral(" TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE, CATEGORIA_PEDIDO.VENDA_ORGAO_PUBLICO,"),
        QStringLiteral(" DECODE(NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA, NULL, 'O PROPRIO', TRANSPORTADORA.RAZAO_SOCIAL)"),
        QStringLiteral("        RAZAO_SOCIAL_TRANSPORTADORA,"),
        QStringLiteral(" TRANSPORTADORA.ENDERECO ENDERECO_TRANSPORTADORA,"),
        QStringLiteral(" TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,"),
        QStringLiteral(" TRANSPORTADORA.CEP CEP_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,"),
        QStringLiteral(" TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,"),
        QStringLiteral(" TRANSPORTADORA.FONE FONE_TRANSPORTADORA, TRANSPORTADORA.FAX FAX_TRANSPORTADORA,"),
        QStringLiteral(" NOTA_SAIDA.OBSERVACOES_CORPO OBSERVACAO_NOTA, CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA,"),
        QStringLiteral(" TALVO_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,"),
        QStringLiteral(" TALVO_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,"),
        QStringLiteral(" TALVO_FIS.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,"),
        QStringLiteral(" TALVO_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,"),
        QStringLiteral(" TALVO_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,"),
        QStringLiteral(" DECODE(TALVO_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA), 0, NOTA_SAIDA.VALOR_IPI,"),
        QStringLiteral("        TALVO_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)) VALOR_TOTAL_IPI"),
        QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA, TALVO_FIN.CLIENTE, TALVO_VEN.TRANSPORTADORA, TALVO_VEN.CATEGORIA_PEDIDO,"),
        QStringLiteral("       TALVO.CONFIG_TALVO, TALVO_VEN.ENTIDADE, TALVO_FIN.TIPO_CLIENTE, TALVO_PEC.PROPRIEDADE_RURAL,"),
        QStringLiteral("       TALVO_FIN.CEP CEP, TALVO_FIN.CIDADE C"),
        QStringLiteral(" WHERE NOTA_SAIDA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE"),
        QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA = TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+)"),
        QStringLiteral("   AND CLIENTE.SEQUENCIAL_TIPO_CLIENTE = TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE(+)"),
        QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO = CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("   AND NOTA_SAIDA.ID_PROPRIEDADE_RURAL = PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL(+)"),
        QStringLiteral("   AND CLIENTE.ID_ENTIDADE = ENTIDADE.ID_ENTIDADE"),
        QStringLiteral("   AND PROPRIEDADE_RURAL.CEP = CEP.CEP(+)"),
        QStringLiteral("   AND CEP.CODIGO_CIDADE = C.ID_CIDADE(+)"),
        QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0)"),
        QStringLiteral("   AND NOTA_SAIDA.ORIGEM = 'M'"),
    });
    q->Open();
    return q;
}

// Runs a query with a single bound parameter and hands the open result to the caller, who owns it.
// The name in `parametro` must match the placeholder in the SQL, without the colon.
std::unique_ptr<db::Query> abre(const QStringList& linhas, const char* parametro, const QVariant& valor)
{
    auto q = ConsultaPropria(linhas);
    q->ParamByName(QString::fromLatin1(parametro))->SetValue(valor);
    q->Open();
    return q;
}

// Unit '0' marks a line whose quantity and unit price are forced to zero while its total is kept.
// The outer joins keep items that have no product record, which is why produto() tests
// CODIGO_PRODUTO for null.
std::unique_ptr<db::Query> abreProdutos(const QVariant& nota)
{
    return abre({QStringLiteral("SELECT NS.CODIGO_PRODUTO, NS.DESCRICAO, 'I' TIPO,"),
                 QStringLiteral(" DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.QUANTIDADE) QUANTIDADE, NS.PESO,"),
                 QStringLiteral(" DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.VALOR_UNITARIO) VALOR_UNITARIO, NS.VALOR_TOTAL,"),
                 QStringLiteral(" NS.INSS, NS.IRRF, NS.IPI, NS.IPI_VALOR, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA,"),
                 QStringLiteral(" NS.CODIGO_UNIDADE_MEDIDA,"),
                 QStringLiteral(" CF.CODIGO_CLASSIFICACAO Codigo_Classificacao, P.CLASSIFICACAO_FISCAL Classificacao_Fiscal"),
                 QStringLiteral("  FROM TALVO_MAT.ITEM_NOTA_SERVICO NS, TALVO_VEN.PRODUTO P, TALVO_FIS.CLASSIFICACAO_FISCAL CF"),
                 QStringLiteral(" WHERE NS.CODIGO_PRODUTO = P.CODIGO_PRODUTO(+)"),
                 QStringLiteral("   AND P.ID_CLASSIFICACAO_FISCAL = CF.ID_CLASSIFICACAO_FISCAL(+)"),
                 QStringLiteral("   AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"),
                 QStringLiteral("   AND NS.TIPO = 'P'"),
                 QStringLiteral(" ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO")},
                "SEQ_NOTA", nota);
}

// Type 'S' items of the same table, with the same zeroing for unit '0'. No product is joined; the
// classification columns are constants that keep the column names in line with abreProdutos().
std::unique_ptr<db::Query> abreServicos(const QVariant& nota)
{
    return abre({QStringLiteral("SELECT TO_CHAR(NS.SEQUENCIAL_ITEM_NOTA_SERVICO) SEQUENCIAL_ITEM, 'I' TIPO, NS.CODIGO_PRODUTO,"),
                 QStringLiteral(" NS.DESCRICAO, DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.QUANTIDADE) QUANTIDADE,"),
                 QStringLiteral(" TO_CHAR(NS.CODIGO_NATUREZA_OPERACAO) CODIGO_NATUREZA_OPERACAO, NS.PESO,"),
                 QStringLiteral(" DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.VALOR_UNITARIO) VALOR_UNITARIO, NS.VALOR_TOTAL,"),
                 QStringLiteral(" NS.INSS, NS.IRRF, NS.IPI, NS.IPI_VALOR, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA,"),
                 QStringLiteral(" NS.CODIGO_UNIDADE_MEDIDA, 0 Codigo_Classificacao, '' Classificacao_Fiscal"),
                 QStringLiteral("  FROM TALVO_MAT.ITEM_NOTA_SERVICO NS"),
                 QStringLiteral(" WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"),
                 QStringLiteral("   AND NS.TIPO = 'S'"),
                 QStringLiteral(" ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO")},
                "SEQ_NOTA", nota);
}

// One object serves one print run. The counters and totals belong to the note being printed, and
// nota() resets them before each one.
class NotaGelvari {
public:
    explicit NotaGelvari(void* printer) : rd_(componente(printer)) {}

    void imprime()
    {
        // The notes are read before the dialog appears; cancelling leaves with no job opened and
        // no note touched.
        notas_ = abreNotas();
        if (!ui::PrintDialog().Execute())
            return;
        // Set before the job is opened, so that the preview option is already in place when the
        // job starts.
        rd_.OpcoesPreview.Preview = true;
        AbreTrabalhoAvulsa(rd_, 100, 165, Oito, S20cpp, false);
        // Nothing here advances the cursor: the loop ends because nota() calls Next() as its last
        // data step.
        while (!notas_->Eof())
            ImprimeDocumento(rd_, [this] { nota(); });
        notas_->Close();
        rd_.Fechar();
    }

private:
    static TRDprint& componente(void* printer)
    {
        // Checked while the object is being built, so a missing component stops the run before any
        // query is opened.
        if (!printer)
            throw std::runtime_error("A impressão da nota avulsa precisa do componente de impressão.");
        // The cast is unchecked: the pointer must have been a TRDprint* when it was turned into
        // void*. The object is borrowed and must outlive the run.
        return *static_cast<TRDprint*>(printer);
    }

    QString texto(const char* campo) const { return notas_->FieldByName(QString::fromLatin1(campo))->AsString(); }
    double valor(const char* campo) const { return notas_->FieldByName(QString::fromLatin1(campo))->AsFloat(); }
    QVariant chave() const { return notas_->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value(); }
    static QString de(const db::Query& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo))->AsString(); }
    static double num(const db::Query& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo))->AsFloat(); }

    // Prints the current note and moves to the next. itens() must come before corpo(), which
    // continues from the product row where the items stopped and relies on temServicos_.
    void nota()
    {
        // First-page positions: products start at row 30, below the instalments, and services at
        // row 52. The totals and the half-printed service text must be cleared too, or they would
        // leak into the next note.
        linhaProduto_ = 30;
        linhaServico_ = 52;
        linhasProduto_ = 0;
        linhasServico_ = 0;
        totalProdutos_ = 0;
        totalServicos_ = 0;
        retido_ = 0;
        pendente_.clear();
        transporta_ = false;
        observacoes_ = 0;
        temServicos_ = false;

        cabecalho();
        parcelas();
        itens();
        corpo();
        totais();
        adicional();
        tributacao();
        legenda();
        // Works on the current row of notas_, so it has to run before Next(), and it comes after
        // the whole form has been laid out.
        AtualizaNotaAvulsa(*notas_);
        notas_->Next();
        // A new page is started only when another note follows, so the job does not end on an
        // empty sheet.
        if (!notas_->Eof())
            rd_.Novapagina();
    }

    // Writes fixed cells from the note row and changes no counter, which lets quebraPagina() call
    // it again for every carried page.
    void cabecalho()
    {
        rd_.ImpF(5, 100, format::FormatFloat(QStringLiteral("000000"), valor("NOTA_SAIDA")), expandido);
        rd_.Imp(7, 102, QStringLiteral("XX"));
        // Forty characters from column 12 end at column 51, clear of the operation code at column
        // 58.
        rd_.Imp(12, 12, texto("DESCRICAO_NATUREZA_OPERACAO").left(40));
        rd_.Imp(12, 58, Cfop(texto("CODIGO_NATUREZA_OPERACAO")));
        rd_.Imp(15, 12, texto("NOME_CLIENTE"));
        rd_.Imp(15, 110, DocumentoAvulsa(texto("TIPO_PESSOA"), texto("CGC_CLIENTE")));
        rd_.Imp(15, 144, texto("DATA_EMISSAO"));
        rd_.Imp(17, 12, texto("ENDERECO_CLIENTE"));
        rd_.Imp(17, 86, texto("BAIRRO_CLIENTE"));
        rd_.Imp(17, 120, texto("CEP_CLIENTE"));
        rd_.Imp(17, 144, texto("DATA_SAIDA"));
        rd_.Imp(19, 12, texto("CIDADE_CLIENTE"));
        rd_.Imp(19, 80, texto("FONE_CLIENTE"));
        rd_.Imp(19, 97, texto("UF_CLIENTE"));
        rd_.Imp(19, 104, InscricaoAvulsa(texto("TIPO_PESSOA"), texto("INSCRICAO_ESTADUAL_CLIENTE")));
    }

    // Up to four instalments side by side, each with number, due date and amount stacked on rows
    // 26, 28 and 29; later ones are not printed. This runs once per note, so carried pages leave
    // those rows free for products.
    void parcelas()
    {
        auto titulos = AbreTitulosAvulsa(chave());
        const int colunas[4] = {59, 85, 113, 139};
        for (int i = 0; i < 4 && !titulos->Eof(); ++i, titulos->Next()) {
            rd_.Imp(26, colunas[i], frame::PreencheEsquerda(de(*titulos, "numero_titulo"), 20));
            rd_.Imp(28, colunas[i], frame::PreencheEsquerda(de(*titulos, "data_vencimento"), 20));
            rd_.Imp(29, colunas[i], frame::PreencheEsquerda(format::FormatFloat(kValor, num(*titulos, "valor")), 20));
        }
    }

    // Number of 45-character rows for a description that does not fit in one, and 0 when it does.
    // For example 45 characters give 0, 46 give (46 + 44) / 45 = 2, and 91 give 3.
    static int pedacos(const QString& descricao)
    {
        return descricao.size() > 45 ? int((descricao.size() + 44) / 45) : 0;
    }

    // Works through both item lists, page by page. Each turn prints at most one product and then
    // lets quebraPagina() print services or change page.
    void itens()
    {
        produtos_ = abreProdutos(chave());
        servicos_ = abreServicos(chave());
        // A weight for the work ahead, not an exact row count: one per product, plus the extra
        // pieces of long product and service descriptions. It falls by one per product, so it is
        // still at least 1 while a product remains, and it reaches 1 at the last product only if
        // no description exceeded 45 characters.
        estimativa_ = 0;
        for (; !produtos_->Eof(); produtos_->Next())
            estimativa_ += 1 + std::min(pedacos(de(*produtos_, "DESCRICAO")), 4);
        produtos_->First();
        servicosRestantes_ = 0;
        for (; !servicos_->Eof(); servicos_->Next()) {
            ++servicosRestantes_;
            estimativa_ += pedacos(de(*servicos_, "DESCRICAO"));
        }
        servicos_->First();
        // Kept as a flag because both item queries are released at the end of this method, while
        // corpo() still needs to know.
        temServicos_ = servicosRestantes_ > 0;

        while (!produtos_->Eof() || !servicos_->Eof()) {
            // The last product waits for the services to go first: when it cannot go and
            // the services are held back for it, it goes anyway so the run never stalls.
            const bool ultimoRetido = estimativa_ == 1 && servicosRestantes_ > 12;
            // With ten or more product rows used, quebraPagina() prints services anyway, so
            // forcing is needed only below that.
            const bool travado = ultimoRetido && linhasProduto_ < 10;
            if (!produtos_->Eof() && (estimativa_ > 1 || (estimativa_ == 1 && servicosRestantes_ <= 12))) {
                produto();
                produtos_->Next();
                ++linhaProduto_;
                --estimativa_;
            } else if (!produtos_->Eof() && travado) {
                // Makes quebraPagina() print services although a product is left. With one product
                // and 14 services, all with short descriptions, five services go on the first
                // page, nine remain, and the product is then allowed on the second page.
                forcaServicos_ = true;
            }
            quebraPagina();
            forcaServicos_ = false;
        }
        produtos_.reset();
        servicos_.reset();
    }

    void produto()
    {
        // The reference follows the cursor, so the caller moves to the next product only after
        // this method returns.
        const auto& p = *produtos_;
        // Added before any row is printed, so if the description is split by a page change the
        // carried total already includes this product.
        totalProdutos_ += num(p, "VALOR_TOTAL");
        const int l = linhaProduto_;
        if (!p.FieldByName(QStringLiteral("CODIGO_PRODUTO"))->IsNull())
            rd_.Imp(l, 7, Mascara(QStringLiteral("#####"), num(p, "CODIGO_PRODUTO"), 7));
        rd_.Imp(l, 64, Mascara(QStringLiteral("00#.###"), num(p, "QUANTIDADE"), 7));
        rd_.Imp(l, 73, de(p, "CODIGO_CLASSIFICACAO").left(4));
        rd_.Imp(l, 78, de(p, "CODIGO_SITUACAO_TRIBUTARIA"));
        rd_.Imp(l, 84, de(p, "CODIGO_UNIDADE_MEDIDA").left(3));
        rd_.Imp(l, 91, Mascara(QStringLiteral("#####.00"), num(p, "PESO"), 6));
        rd_.Imp(l, 104, Mascara(kValor, num(p, "VALOR_UNITARIO"), 9));
        rd_.Imp(l, 125, Mascara(kValor, num(p, "VALOR_TOTAL"), 10));
        rd_.Imp(l, 139, format::FormatFloat(QStringLiteral("#0"), num(p, "ICMS")));
        rd_.Imp(l, 144, format::FormatFloat(QStringLiteral("#0.0"), num(p, "IPI")));
        // Line breaks are joined before cutting, since the text is placed by position; 45
        // characters from column 16 end at column 60, before the quantity at 64.
        const QString descricao = frame::JuntaLinhas(frame::RemoveAcentos(de(p, "DESCRICAO")));
        rd_.Imp(l, 16, descricao.left(45));
        ++linhasProduto_;
        // Up to three more rows follow, so at most 180 characters are printed. A text of 100
        // characters gives rows of 45, 45 and 10.
        for (int i = 1; i < 4 && descricao.size() > 45 * i; ++i) {
            ++linhaProduto_;
            ++linhasProduto_;
            // The page may change in the middle of a description; linhaProduto_ then points into
            // the new page, so it is read again for the print below.
            quebraPagina();
            rd_.Imp(linhaProduto_, 16, descricao.mid(45 * i, 45));
        }
    }

    // Decides whether the product block is finished for this page, prints services if so, and
    // changes page when anything is left. Called after each turn of itens() and before each
    // continuation row of a product.
    void quebraPagina()
    {
        // Services wait until the products have ended, ten product rows are used, or itens()
        // forces them. Otherwise transporta_ is still false and the method returns without doing
        // anything.
        if (produtos_->Eof() || linhasProduto_ >= 10 || forcaServicos_) {
            linhasServico_ = 0;
            // Passes start while at most four service rows are counted, so five one-row services
            // fit on a page.
            while ((!servicos_->Eof()) && linhasServico_ <= 4)
                if (!passoServico())
                    break;
            // Leftovers of three kinds ask for another page: products, services, or the rest of a
            // service description already begun.
            transporta_ = !produtos_->Eof() || !servicos_->Eof() || !pendente_.isEmpty();
        }
        if (!transporta_)
            return;
        const QString transportar = QStringLiteral("A TRANSPORTAR....    ");
        // The amounts run over the whole note, not the page: 1,000.00 of products on page one and
        // 500.00 on page two carry 1,000.00 and then 1,500.00.
        if (totalProdutos_ > 0)
            rd_.Imp(linhaProduto_, 28, transportar + format::FormatFloat(QStringLiteral("##,###,##0.00"), totalProdutos_));
        if (totalServicos_ > 0)
            rd_.Imp(linhaServico_, 28, transportar + format::FormatFloat(QStringLiteral("##,###,##0.00"), totalServicos_));
        asteriscos();
        rd_.ImpF(69, 71, format::FormatFloat(QStringLiteral("000000"), valor("NOTA_SAIDA")), expandido);
        rd_.Novapagina();
        cabecalho();
        // The header itself has no time; the server time appears on carried pages only.
        rd_.Imp(19, 114, frame::DataServidor().time().toString(QStringLiteral("HH:mm:ss")));
        // Products start higher than on the first page because the instalments are not repeated.
        linhaProduto_ = 26;
        linhaServico_ = 52;
        linhasProduto_ = 0;
        const QString transporte = QStringLiteral("DE TRANSPORTE ..... ");
        if (totalProdutos_ > 0) {
            // The carried amount takes row 26 and counts as one of the ten product rows, so items
            // resume at row 27.
            rd_.Imp(26, 8, transporte + format::FormatFloat(kValor, totalProdutos_));
            linhasProduto_ = 1;
            linhaProduto_ = 27;
        }
        if (totalServicos_ > 0) {
            rd_.Imp(52, 2, transporte + format::FormatFloat(kValor, totalServicos_));
            linhasServico_ = 1;
            linhaServico_ = 53;
        }
        // Without this, the next call would change page again even with the product block still
        // open.
        transporta_ = false;
    }

    // A carried page closes its totals and carrier cells, which the last page fills.
    void asteriscos()
    {
        const auto a = [this](int linha, int coluna, int n) { rd_.Imp(linha, coluna, frame::ReplicaCaractere(u'*', n)); };
        // These are the cells totais() fills, at the same rows and columns. Moving a cell in one
        // method means moving it in the other.
        for (int coluna : {23, 52, 83, 111, 141}) {
            a(66, coluna, 14);
            a(68, coluna, 14);
        }
        a(71, 12, 40);
        a(71, 93, 1);
        a(71, 98, 8);
        a(71, 130, 18);
        a(73, 12, 40);
        a(73, 87, 20);
        a(73, 114, 2);
        a(73, 133, 14);
        a(75, 15, 5);
        a(75, 30, 10);
        a(75, 116, 9);
        a(75, 141, 9);
    }

    // One service row (or the rest of a long one); false stops the passes.
    bool passoServico()
    {
        const auto& s = *servicos_;
        // The last service is held back while products remain, unless forced, so that it is not
        // used up before the products are done.
        if (!produtos_->Eof() && servicosRestantes_ == 1 && !forcaServicos_)
            return false;
        ++linhasServico_;
        // An empty pendente_ means a new service: its amounts are printed and added to the total
        // once. Text left from an earlier pass or page continues without repeating them.
        if (pendente_.isEmpty()) {
            totalServicos_ += num(s, "VALOR_TOTAL");
            rd_.Imp(linhaServico_, 8, Mascara(QStringLiteral("00#.###"), num(s, "QUANTIDADE"), 7));
            rd_.Imp(linhaServico_, 108, Mascara(kValor, num(s, "VALOR_UNITARIO"), 9));
            rd_.Imp(linhaServico_, 125, Mascara(kValor, num(s, "VALOR_TOTAL"), 10));
            pendente_ = frame::JuntaLinhas(frame::RemoveAcentos(de(s, "DESCRICAO")));
        }
        rd_.Imp(linhaServico_, 20, pendente_.left(80));
        pendente_ = pendente_.mid(80);
        // A pass prints up to two rows of 80. A 200-character text prints 80 and 80, and the last
        // 40 wait in pendente_ for the next pass. If the first row was the fifth on the page, the
        // pass stops here and the text resumes after the page change.
        if (pendente_.size() >= 2) {
            if (linhasServico_ == 5)
                return false;
            ++linhaServico_;
            ++linhasServico_;
            rd_.Imp(linhaServico_, 20, frame::RetiraAcentos(pendente_.left(80)));
            pendente_ = pendente_.mid(80);
        }
        // A last character alone would make a pass of its own and never move on.
        if (pendente_.size() < 2)
            pendente_.clear();
        // Once per service, under its last row: the withheld total must not count it twice.
        const double irrf = num(s, "IRRF");
        // The amount shown is the running total of the note's services: 1.5 % of 1,000.00 adds
        // 15.00 to what earlier services withheld.
        if (irrf > 0 && pendente_.isEmpty()) {
            ++linhaServico_;
            retido_ += irrf / 100 * num(s, "VALOR_TOTAL");
            // The rate with its decimals: 1.5 % must not read 2 %.
            rd_.ImpF(linhaServico_, 8,
                     QStringLiteral("Imposto de Renda Retido na Fonte ") + format::FormatFloat(QStringLiteral("#0.##"), irrf) +
                         QStringLiteral("% : ") + format::FormatFloat(kValor, retido_),
                     comp12);
        }
        // The cursor moves only once the whole description is out; until then the same service
        // stays current, which also keeps itens() looping.
        if (pendente_.isEmpty()) {
            servicos_->Next();
            --servicosRestantes_;
        }
        ++linhaServico_;
        return true;
    }

    // Prints one observation row below the products; empty pieces take no row and do not count
    // towards the limit in corpo().
    void linhaObservacao(const QString& pedaco)
    {
        if (pedaco.isEmpty())
            return;
        rd_.Imp(linhaProduto_, 16, pedaco);
        ++linhaProduto_;
        ++observacoes_;
    }

    // Writes the observations under the last product, after one blank row, then the service tax
    // cells. The note's own text gets two rows of 133 characters and each ICMS observation up to
    // three; anything longer is cut.
    void corpo()
    {
        ++linhaProduto_;
        const QString obs = frame::JuntaLinhas(texto("OBSERVACOES_CORPO"));
        linhaObservacao(obs.left(133));
        linhaObservacao(obs.mid(133, 133));
        auto icms = AbreObservacoesIcms(chave());
        for (; !icms->Eof(); icms->Next()) {
            const QString o = frame::JuntaLinhas(de(*icms, "OBSERVACAO"));
            for (int i = 0; i < 3; ++i)
                linhaObservacao(o.mid(133 * i, 133));
        }
        // Twenty observation rows are accepted; the twenty-first leads to the message and the
        // abort.
        if (observacoes_ > 20) {
            ui::MessageDlg(QStringLiteral("A nota possui mais itens que o permitido!"), ui::mtInformation, {ui::mbOK});
            ui::Abort();
        }
        if (!temServicos_)
            return;
        // One rate cell has to serve all services, so the highest rate among them is shown beside
        // their summed value.
        auto soma = abre({QStringLiteral("SELECT SUM(I.valor_total) valor_total_servico, MAX(I.iss) aliquota_iss"),
                          QStringLiteral("  FROM TALVO_MAT.ITEM_NOTA_SERVICO I"),
                          QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :Sequencial"),
                          QStringLiteral("   AND tipo = 'S'")},
                         "Sequencial", chave());
        auto iss = abre({QStringLiteral("SELECT SUM(NVL(IMPOSTO_DEBITADO,0)) Valor_ISS"),
                         QStringLiteral("  FROM TALVO_FIS.TRIBUTACAO_SAIDA"),
                         QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
                         QStringLiteral("   AND CODIGO_TIPO_IMPOSTO = 11")},
                        "SEQUENCIAL_NOTA_SAIDA", chave());
        rd_.Imp(56, 144, Mascara(QStringLiteral("#0.0"), num(*soma, "ALIQUOTA_ISS"), 10));
        rd_.Imp(62, 144, Mascara(kValor, num(*soma, "VALOR_TOTAL_SERVICO"), 10));
        rd_.Imp(59, 144, Mascara(kValor, num(*iss, "VALOR_ISS"), 10));
    }

    void totais()
    {
        const auto v = [this](const char* campo) { return format::FormatFloat(kValor, valor(campo)); };
        const QString zero = QStringLiteral("0,00");
        rd_.Imp(66, 23, v("BASE_ICMS"));
        rd_.Imp(66, 52, v("IMPOSTO_ICMS"));
        rd_.Imp(66, 83, zero);
        rd_.Imp(66, 111, zero);
        rd_.Imp(66, 141, v("TOTAL_PRODUTOS"));
        // Freight is shown only for type 2, which the notes query gives to every stored value
        // other than 'C', null included; type 1 prints zero.
        rd_.Imp(68, 23, texto("TIPO_FRETE") == u"2" ? v("FRETE") : zero);
        rd_.Imp(68, 52, zero);
        rd_.Imp(68, 83, v("DESPESAS_ACESSORIAS"));
        rd_.Imp(68, 111, v("VALOR_TOTAL_IPI"));
        rd_.Imp(68, 141, v("VALOR_TOTAL"));
        rd_.Imp(71, 12, texto("RAZAO_SOCIAL_TRANSPORTADORA"));
        rd_.Imp(71, 93, texto("TIPO_FRETE"));
        rd_.Imp(71, 98, texto("PLACA_VEICULO"));
        rd_.Imp(71, 130, texto("CGC_TRANSPORTADORA"));
        rd_.Imp(73, 12, texto("ENDERECO_TRANSPORTADORA"));
        rd_.Imp(73, 87, texto("CIDADE_TRANSPORTADORA"));
        rd_.Imp(73, 114, texto("UF_TRANSPORTADORA"));
        rd_.Imp(73, 133, texto("INSCRICAO_ESTADUAL_TRANSP"));
        rd_.Imp(75, 15, texto("QUANTIDADE_VOLUMES"));
        rd_.Imp(75, 30, texto("ESPECIE_VOLUMES"));
        rd_.Imp(75, 116, format::FormatFloat(QStringLiteral("###.000"), valor("PESO_BRUTO")));
        rd_.Imp(75, 141, format::FormatFloat(QStringLiteral("###.000"), valor("PESO_LIQUIDO")));
    }

    // Up to six rows of 70 characters from row 78, so text past 420 characters is not printed.
    void adicional()
    {
        if (notas_->FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS"))->IsNull())
            return;
        const QString obs = frame::JuntaLinhas(texto("OBSERVACOES_ADICIONAIS"));
        int linha = 78;
        for (int i = 0; i < 6; ++i) {
            const QString pedaco = obs.mid(70 * i, 70);
            if (!pedaco.isEmpty())
                rd_.Imp(linha++, 12, pedaco);
        }
    }

    void tributacao()
    {
        // These rows share the height of the additional text but stay to its right: that text ends
        // at column 81 and these begin at column 93.
        auto t = AbreTributacaoAvulsa(chave());
        int linha = 78;
        for (; !t->Eof(); t->Next()) {
            ++linha;
            rd_.Imp(80, 92, QStringLiteral("Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"));
            rd_.Imp(linha, 93, frame::PreencheEsquerda(de(*t, "CODIGO_NATUREZA_OPERACAO"), 7));
            rd_.Imp(linha, 97, frame::PreencheEsquerda(format::FormatFloat(QStringLiteral("#,###,##0.00"), num(*t, "BASE_CALCULO")), 12));
            rd_.Imp(linha, 111, frame::PreencheDireita(de(*t, "OBSERVACAO"), 22));
            rd_.Imp(linha, 129, frame::PreencheEsquerda(format::FormatFloat(QStringLiteral("#,###,##0.00"), num(*t, "IMPOSTO_DEBITADO")), 12));
            rd_.Imp(linha, 146, format::FormatFloat(QStringLiteral("##0.00"), num(*t, "ALIQUOTA")));
        }
    }

    void legenda()
    {
        auto l = AbreLegendaClassificacao(chave());
        const int colunas[4] = {91, 107, 123, 139};
        // Eight entries at most, four per row: the sixth (i = 5) goes to row 85 + 5 / 4 = 86 and
        // column colunas[1] = 107.
        for (int i = 0; i < 8 && !l->Eof(); ++i, l->Next())
            rd_.Imp(85 + i / 4, colunas[i % 4],
                    de(*l, "Codigo_Classificacao") + u'-' + de(*l, "Classificacao_Fiscal"));
    }

    TRDprint& rd_;
    std::unique_ptr<db::Query> notas_, produtos_, servicos_;
    // linhaProduto_ and linhaServico_ are positions on the sheet; linhasProduto_ and
    // linhasServico_ count rows used and drive the page change.
    int linhaProduto_ = 30, linhaServico_ = 52, linhasProduto_ = 0, linhasServico_ = 0;
    int estimativa_ = 0, servicosRestantes_ = 0, observacoes_ = 0;
    double totalProdutos_ = 0, totalServicos_ = 0, retido_ = 0;
    // The part of the current service description not yet printed; it survives a page change and
    // must be empty before the service cursor moves.
    QString pendente_;
    bool transporta_ = false, temServicos_ = false, forcaServicos_ = false;
};

} // namespace

// `owner` is not read. The form object lives only for this call, so no counter or query passes
// from one run to the next.
void ImprimeNotaAvulsaGelvari(void* /*owner*/, void* printer)
{
    NotaGelvari(printer).imprime();
}

} // namespace talvo::layouts
