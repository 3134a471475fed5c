/*
 * Prints customer return invoices on a form of 72 rows. imprime walks a cursor of returns and
 * hands each to devolucao, which prints header, records, totals, referenced invoices, tax
 * observations and stub, then moves the cursor on. The records must come before the parts that
 * depend on them: itens sets the sheet count used for the numbering and returns the outgoing
 * invoice whose observations are looked up. Header and stub go on every sheet, while the totals go
 * on the last and the earlier ones show asterisks.
 */
#include "layouts/return/U_Impressao_Nota_Devolucao_Ferraldo.h"

#include "layouts/return/DevolucaoFrame.h"

#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/plugin/HostContexts.h"

namespace talvo::layouts {

using namespace textprint;

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");
// Records to a sheet, counting discount and SUFRAMA text rows but not the carry lines.
constexpr int kRegistrosFolha = 11;
// The customer's name runs 94 characters from column 2, past the form's 83.
constexpr int kColunas = 95;

// Item query of three SELECTs under UNION ALL, matched by position, so each must give 23 columns.
// The shared list supplies the first nine, which the other two branches fill with zeros, and the
// fourteen added here follow. A new column needs a value at the same place in both other branches,
// and a new number in ORDER BY 11 if it comes before the product code.
QStringList sqlItens()
{
    QStringList sql = ColunasItemDevolucao();
    // Relies on the first shared line holding the word SELECT with a blank after it. DISTINCT then
    // folds product rows that are alike in every column.
    sql[0].replace(QStringLiteral("SELECT "), QStringLiteral("SELECT DISTINCT "));
    // The total is weight times price for KG and quantity times price otherwise, judged by the
    // order's billing unit. The operation code printed is the reverse one, with a decimal only if
    // it has one: 1201 gives 12010 mod 10 = 0 and uses format 9999, while 1.2 gives 12 mod 10 = 2
    // and uses 9999.9.
    sql << QStringLiteral("       DECODE(NVL(ITEM_PEDIDO.UNIDADE_MEDIDA_FATURAMENTO, PRODUTO.CODIGO_UNIDADE_MEDIDA), 'KG',"
                          " DEVOLUCAO_CLIENTE_ITEM.PESO * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO,"
                          " DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO) VALOR_TOTAL_PRODUTO,")
        << QStringLiteral("       PRODUTO.CODIGO_PRODUTO,")
        << QStringLiteral("       NVL(ITEM_PEDIDO.DESCRICAO_FATURAMENTO, PRODUTO.DESCRICAO_FATURAMENTO) DESCRICAO_PRODUTO,")
        << QStringLiteral("       NVL(ITEM_SAIDA_PRODUTO.CODIGO_UNIDADE_MEDIDA, PRODUTO.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,")
        << QStringLiteral("       DECODE(MOD(TRUNC(NA.CODIGO_NATUREZA_REVERSA * 10), 10), 0, TO_CHAR(NA.CODIGO_NATUREZA_REVERSA,'9999'),"
                          " TO_CHAR(NA.CODIGO_NATUREZA_REVERSA,'9999.9')) CODIGO_NATUREZA_OPERACAO,")
        << QStringLiteral("       CF.CODIGO_CLASSIFICACAO CLASSIFICACAO_FISCAL, DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA,")
        << QStringLiteral("       ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA, ITEM_GRUPO_ICMS.OBSERVACAO, PRODUTO.EMBALAGEM,")
        << QStringLiteral("       ITEM_SAIDA_PRODUTO.DESCONTO, ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS, NOTA_SAIDA.NOTA_SAIDA,")
        << QStringLiteral("       0 VALOR_DESCONTO");
    QStringList juncoes = JuncoesItensDevolucao();
    // The line must stand in the shared list exactly so, its seven leading blanks included,
    // because the index found is used directly.
    const qsizetype onde = juncoes.indexOf(QStringLiteral("       TALVO_VEN.ITEM_GRUPO_ICMS ITEM_GRUPO_ICMS"));
    // The line now ends in a comma because the FROM list goes on in the line inserted after it,
    // which closes the list without one.
    juncoes[onde] = QStringLiteral("       TALVO_VEN.ITEM_GRUPO_ICMS ITEM_GRUPO_ICMS, TALVO_VEN.ITEM_PEDIDO ITEM_PEDIDO,");
    juncoes.insert(onde + 1,
                   QStringLiteral("       TALVO_MAT.NATUREZA_OPERACAO NA, TALVO_FIS.CLASSIFICACAO_FISCAL CF"));
    sql << juncoes;
    // The operation is an inner join, so a product row needs its match in NATUREZA_OPERACAO; only
    // the fiscal classification may be missing. ORDER BY 11, 1 sorts by product code, and as
    // Oracle puts NULLs last in ascending order, discounts and SUFRAMA text come after the
    // products. itens depends on this when it takes the outgoing invoice from the first record.
    sql << QStringLiteral("   AND ITEM_PEDIDO.SEQUENCIAL_PEDIDO                    = NOTA_SAIDA.SEQUENCIAL_PEDIDO ")
        << QStringLiteral("   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO            = "
                          "NVL(ITEM_PEDIDO.SEQUENCIAL_PRODUTO_FATURAMENTO,ITEM_PEDIDO.SEQUENCIAL_PRODUTO) ")
        << QStringLiteral("   AND NA.CODIGO_NATUREZA_OPERACAO                      = ITEM_GRUPO_ICMS.CODIGO_NATUREZA_OPERACAO ")
        << QStringLiteral("   AND PRODUTO.ID_CLASSIFICACAO_FISCAL                  = CF.ID_CLASSIFICACAO_FISCAL(+) ")
        << QStringLiteral("UNION ALL ")
        << QStringLiteral("SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, NSD.VALOR, NULL,")
        << QStringLiteral("       DECODE(NSD.TIPO, 'PR', 'DESCONTO PROMOCIONAL.....:  ', 'CO', 'DESCONTO CONCEDIDO.......:  ',"
                          " 'SF', 'DESCONTO DE ') || TRIM(TO_CHAR(NSD.PERCENTUAL,'990.00') || '% ' ||"
                          " DECODE(NSD.TIPO, 'SF', '(Art. 84 do anexo I do RICMS)')),")
        << QStringLiteral("       NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 0, 0")
        << QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA_DESCONTO NSD, TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN")
        << QStringLiteral(" WHERE NSD.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA")
        << QStringLiteral("   AND NSD.TIPO                  <> 'ES' ")
        << QStringLiteral("   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE")
        << QStringLiteral("UNION ALL ")
        << QStringLiteral("SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, 'Cod. Suframa: ' || CLIENTE.SUFRAMA,")
        << QStringLiteral("       NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 0, 0")
        << QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA NOTA_SAIDA, TALVO_VEN.PEDIDO PEDIDO, TALVO_FIN.CLIENTE CLIENTE,")
        << QStringLiteral("       TALVO_VEN.CATEGORIA_PEDIDO CATEGORIA_PEDIDO, TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN")
        << QStringLiteral(" WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE")
        << QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA")
        << QStringLiteral("   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE")
        << QStringLiteral("   AND PEDIDO.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO")
        << QStringLiteral("   AND CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO")
        << QStringLiteral("   AND CATEGORIA_PEDIDO.VALIDA_SUFRAMA        = 1 ")
        << QStringLiteral("   AND CLIENTE.SUFRAMA                        IS NOT NULL ")
        << QStringLiteral("   AND CLIENTE.DATA_VALIDADE_SUFRAMA          >= NOTA_SAIDA.DATA_EMISSAO ")
        << QStringLiteral("ORDER BY 11, 1 ");
    return sql;
}

// Finds the tax observations of one outgoing invoice through each product's ICMS group, the
// order's category and the region of the customer's state. DISTINCT gives an observation shared by
// several products once. The cut to 450 characters comes before the carriage returns are removed,
// so those count towards it. RTRIM turns an all-blank text into NULL in Oracle, which the last
// condition leaves out.
QStringList sqlObservacoes()
{
    return {
        QStringLiteral(" SELECT DISTINCT "),
        QStringLiteral("        (REPLACE(SUBSTR(ITEM_GRUPO_ICMS.OBSERVACAO,1,450),CHR(13),'')) OBSERVACAO "),
        QStringLiteral("   FROM TALVO_VEN.ITEM_GRUPO_ICMS ITEM_GRUPO_ICMS, TALVO_MAT.ESTADO ESTADO,"),
        QStringLiteral("        TALVO_VEN.ITEM_SAIDA_PRODUTO ITEM_SAIDA_PRODUTO, TALVO_MAT.NOTA_SAIDA NOTA_SAIDA,"),
        QStringLiteral("        TALVO_VEN.PEDIDO PEDIDO, TALVO_FIN.CLIENTE CLIENTE, TALVO_VEN.PRODUTO PRODUTO"),
        QStringLiteral("  WHERE ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA    = :SEQUENCIAL_NOTA_SAIDA "),
        QStringLiteral("    AND PRODUTO.SEQUENCIAL_PRODUTO                  = ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO"),
        QStringLiteral("    AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA            = ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("    AND PEDIDO.SEQUENCIAL_PEDIDO                    = NOTA_SAIDA.SEQUENCIAL_PEDIDO"),
        QStringLiteral("    AND CLIENTE.CODIGO_CLIENTE                      = PEDIDO.CODIGO_CLIENTE"),
        QStringLiteral("    AND ESTADO.UF                                   = CLIENTE.UF"),
        QStringLiteral("    AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS       = PRODUTO.SEQUENCIAL_GRUPO_ICMS"),
        QStringLiteral("    AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("    AND ITEM_GRUPO_ICMS.DESTINO                     = ESTADO.CODIGO_REGIAO_UF"),
        QStringLiteral("    AND RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO)           IS NOT NULL "),
    };
}

// One print job over a context and a printer held by reference; both must outlive it.
class DevolucaoFerraldo {
public:
    DevolucaoFerraldo(plugin::ReturnNotesContext& contexto, TRDprint& rd)
        : contexto_(contexto)
        , rd_(rd)
    {
    }

    void imprime()
    {
        // A false result ends the job before the returns are queried.
        if (!IniciaTrabalho(rd_, contexto_, Inicio::DialogoESetup, {72, kColunas, Seis, S10cpp}))
            return;
        VarianteDevolucao variante;
        variante.observacaoDevolucao = true;
        variante.validadeSuframa = true;
        devolucoes_ = AbreDevolucoes(variante, LePropriedade(contexto_.idPropriedadeRural()));
        // The callback moves the cursor, not this loop, so each pass through devolucao has to
        // reach its Next.
        while (!devolucoes_->Eof())
            ImprimeDocumento(rd_, [this] { devolucao(); });
        devolucoes_->Close();
        rd_.Fechar();
    }

private:
    // These shorthands read the current return, so their results change as soon as devolucao calls
    // Next.
    QString texto(const char* campo) const { return Texto(*devolucoes_, campo); }
    double valor(const char* campo) const { return Valor(*devolucoes_, campo); }
    QVariant bruto(const char* campo) const { return devolucoes_->FieldByName(QString::fromLatin1(campo))->Value(); }
    QString numero() const { return format::FormatFloat(QStringLiteral("000000"), valor("NOTA_ENTRADA")); }
    static QString duasCasas(int n) { return format::FormatFloat(QStringLiteral("00"), n); }

    void devolucao()
    {
        cabecalho();
        // Has to run before the sheet number below, since it sets paginas_, and before the
        // observations, which need the invoice it returns.
        const QVariant notaSaida = itens();
        fechamento();
        // Closes the numbering begun by continuacao: the last of three sheets shows 'Folha 03 /
        // 03', a single sheet shows nothing.
        if (paginas_ > 1)
            rd_.Imp(65, 13, QStringLiteral("Folha ") + duasCasas(paginas_) + QStringLiteral(" / ") + duasCasas(paginas_));
        int linha = 59;
        // The first pass prints the heading on row 59 and goes on without Next, so the first
        // invoice is still current for row 60. Rows 60 to 62 hold three invoices at most; further
        // ones are not listed. With no invoice the body never runs and the heading is left out
        // too.
        for (auto notas = AbreNotasReferenciadas(bruto("ID_DEVOLUCAO_CLIENTE")); linha < 63 && !notas->Eof(); ++linha) {
            if (linha == 59) {
                rd_.Imp(59, 2, QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:"));
                continue;
            }
            rd_.Imp(linha, 2,
                    QStringLiteral("NOTA FISCAL Nro. ") + Texto(*notas, "NOTA_SAIDA") + QStringLiteral(" EMITIDA EM: ")
                        + Texto(*notas, "DATA_EMISSAO"));
            notas->Next();
        }
        auto observacoes = ConsultaPropria(sqlObservacoes());
        observacoes->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetValue(notaSaida);
        observacoes->Open();
        // Leaves one row free after the list: with invoices on 60 and 61 the loop stops at 62 and
        // the observations start at 63. With no invoice linha is still 59 and they start at 60.
        ++linha;
        // Observations are printed only when the ICMS base differs from the product total. The
        // comparison is exact, so the smallest difference is enough.
        if (valor("TOTAL_PRODUTOS") != valor("BASE_ICMS"))
            for (observacoes->First(); !observacoes->Eof(); observacoes->Next())
                imprimeObservacaoFiscal(Texto(*observacoes, "OBSERVACAO"), linha);
        // Stub of the last sheet; itens has already printed it on the earlier ones.
        canhoto();
        // Uses the keys of the current return, so it must stay ahead of Next. A return that is not
        // pending keeps its number untouched.
        if (PendenteImpressao(texto("SITUACAO")))
            NumeroDevolucao().atualiza(valor("NOTA_ENTRADA"), bruto("CODIGO_EMPRESA"), bruto("ID_DEVOLUCAO_CLIENTE"));
        devolucoes_->Next();
        // Feeds a sheet only when another return is there to fill it.
        if (!devolucoes_->Eof())
            rd_.Novapagina();
    }

    // Prints the text in up to three pieces of 70 characters: 160 characters give 70, 70 and 20,
    // and nothing past 210 is printed. linha is passed by reference and moves only for a printed
    // piece, so the next observation follows directly. The parameter hides the member function
    // texto in here.
    void imprimeObservacaoFiscal(const QString& texto, int& linha)
    {
        const QString junto = frame::JuntaLinhas(texto);
        for (int i = 0; i < 3; ++i) {
            const QString pedaco = junto.mid(i * 70, 70);
            if (pedaco.isEmpty())
                continue;
            rd_.ImpF(linha, 2, pedaco, comp17);
            ++linha;
        }
    }

    // Called for the first sheet and again after each page feed in itens. It reads only the
    // current return, so repeating it gives the same header.
    void cabecalho()
    {
        const bool estrangeiro = texto("TIPO_PESSOA") == u"E";
        rd_.Imp(6, 61, QStringLiteral("XX"));
        rd_.ImpF(6, 70, numero(), expandido);
        rd_.ImpF(11, 2, texto("DESCRICAO_NATUREZA_OPERACAO").left(40), comp17);
        rd_.ImpF(11, 28, Cfop(texto("CODIGO_NATUREZA_OPERACAO")), comp20);
        rd_.ImpF(14, 2, texto("RAZAO_SOCIAL_CLIENTE").left(94), comp17);
        // A customer abroad gets fixed zeros here and ISENTO as state registration below, whatever
        // the row holds.
        rd_.Imp(14, 53, estrangeiro ? QStringLiteral("00.000.000/0000-00")
                                    : DocumentoCliente(texto("TIPO_PESSOA"), texto("CGC_CLIENTE")));
        rd_.Imp(14, 73, texto("DATA_EMISSAO"));
        rd_.ImpF(16, 2, texto("ENDERECO_CLIENTE").left(77), comp17);
        rd_.ImpF(16, 49, texto("BAIRRO_CLIENTE").left(23), comp17);
        rd_.Imp(16, 62, texto("CEP_CLIENTE"));
        rd_.Imp(16, 73, texto("DATA_ENTRADA"));
        rd_.Imp(18, 2, texto("CIDADE_CLIENTE"));
        rd_.ImpF(18, 38, texto("FONE_CLIENTE"), comp17);
        rd_.Imp(18, 49, texto("UF_CLIENTE"));
        rd_.Imp(18, 53, estrangeiro ? QStringLiteral("ISENTO") : texto("INSCRICAO_ESTADUAL_CLIENTE"));
    }

    // The records, 11 a page, carried over with the running total. Gives the first
    // record's outgoing invoice, whose ICMS groups give the tax observations.
    QVariant itens()
    {
        auto itens = ConsultaPropria(sqlItens());
        itens->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE"))->SetValue(bruto("ID_DEVOLUCAO_CLIENTE"));
        itens->Open();
        // Walks the whole result once to count it, then goes back to the start: both the sheet
        // count and the test for a further sheet need the number before the first record is
        // printed.
        int registros = 0;
        for (itens->First(); !itens->Eof(); itens->Next())
            ++registros;
        itens->First();
        // Taken while the cursor is on the first record. An empty result gives 0 as the invoice
        // key for the observations query.
        const QVariant notaSaida = itens->IsEmpty() ? QVariant(0) : QVariant(Valor(*itens, "SEQUENCIAL_NOTA_SAIDA"));
        // Rounds up: 23 records give (23 + 10) / 11 = 3 sheets, 22 give 2 and none give 0.
        paginas_ = (registros + kRegistrosFolha - 1) / kRegistrosFolha;
        // linha is raised before printing, so the first record of a return lands on row 25.
        int linha = 24, naFolha = 0, folhas = 0, lidos = 0;
        bool pendente = false;
        double total = 0;
        for (; !itens->Eof(); itens->Next()) {
            ++linha;
            ++lidos;
            // The current record is added to total further down, so this shows the same amount the
            // previous sheet carried out. The extra row moves the records of a continued sheet
            // down by one.
            if (pendente && total > 0) {
                rd_.Imp(linha, 8, QStringLiteral("DE TRANSPORTE") + frame::ReplicaCaractere(u'.', 43));
                rd_.Imp(linha, 65, AlinhaDireita(format::FormatFloat(kValor, total), 10));
                pendente = false;
                ++linha;
            }
            ++naFolha;
            registro(*itens, linha);
            total += Valor(*itens, "VALOR_TOTAL_PRODUTO");
            // A carry needs a full sheet and a record still to come. With 22 records the sheet
            // breaks after the 11th but not after the 22nd, so the second sheet is left open for
            // the totals.
            if (naFolha == kRegistrosFolha && lidos < registros) {
                pendente = true;
                ++linha;
                rd_.Imp(linha, 8, QStringLiteral("A TRANSPORTAR") + frame::ReplicaCaractere(u'.', 43));
                // Ends at column 74, nine characters from 66, like the ten from 65 on the line
                // brought forward.
                rd_.Imp(linha, 66, AlinhaDireita(format::FormatFloat(QStringLiteral("##,###,##0.00"), total), 9));
                ++folhas;
                // Asterisks, sheet number and stub all belong to the sheet being left, so they go
                // out before Novapagina; the header belongs to the new one and comes after it.
                continuacao(folhas);
                canhoto();
                rd_.Novapagina();
                cabecalho();
                // Both counters restart together. If naFolha kept its value, it would pass 11 and
                // the sheet would not break again.
                linha = 24;
                naFolha = 0;
            }
        }
        return notaSaida;
    }

    // Prints one record on the given row in comp12 type. A NULL product code marks a discount or
    // SUFRAMA row, which gets its text and, if it has one, its amount.
    void registro(const db::Query& itens, int linha)
    {
        const auto campo = [&itens](const char* nome) { return itens.FieldByName(QString::fromLatin1(nome)); };
        const auto imp = [this, linha](int coluna, const QString& t) { rd_.ImpF(linha, coluna, t, comp12); };
        const bool produto = !campo("CODIGO_PRODUTO")->IsNull();
        const QString unidade = campo("CODIGO_UNIDADE_MEDIDA")->AsString();
        // This is the unit of the shipped item, or else of the product, whereas the query chooses
        // between weight and quantity for the total by the billing unit.
        const bool quilo = unidade == u"KG";
        const QString descricao = campo("DESCRICAO_PRODUTO")->AsString();
        if (produto) {
            imp(2, AlinhaDireita(format::FormatFloat(QStringLiteral("#####"), campo("CODIGO_PRODUTO")->AsFloat()), 5));
            // For goods in KG the measure column shows the weight, so the quantity is added to the
            // description, which is cut to 20 characters instead of 27 to make room.
            imp(8, quilo ? descricao.left(20) + QStringLiteral(" - ")
                               + format::FormatFloat(QStringLiteral("00#.###"), campo("QUANTIDADE")->AsFloat())
                         : descricao.left(27));
        } else {
            // The longer text runs across the columns from 31 on, whose fields are NULL in the
            // discount and SUFRAMA branches of the query.
            imp(8, descricao.left(50));
        }
        imp(31, campo("CODIGO_NATUREZA_OPERACAO")->AsString().left(25));
        imp(36, campo("CLASSIFICACAO_FISCAL")->AsString().left(4));
        imp(40, campo("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
        imp(44, unidade.left(2));
        if (produto) {
            const double medida = quilo ? campo("PESO")->AsFloat() : campo("QUANTIDADE")->AsFloat();
            imp(45, AlinhaDireita(format::FormatFloat(QStringLiteral("##,###.000"), medida), 12));
            imp(55, AlinhaDireita(format::FormatFloat(kValor, campo("VALOR_UNITARIO")->AsFloat()), 9));
        }
        // A product always shows its total and a discount shows its amount; the SUFRAMA row has
        // NULL there and is left without a figure.
        if (produto || !campo("VALOR_TOTAL_PRODUTO")->IsNull())
            imp(65, AlinhaDireita(format::FormatFloat(kValor, campo("VALOR_TOTAL_PRODUTO")->AsFloat()), 10));
        // The ICMS rate is left out for a return that has a SUFRAMA number.
        if (produto && texto("SUFRAMA").isEmpty())
            imp(76, format::FormatFloat(QStringLiteral("#0"), campo("ALIQUOTA_ICMS")->AsFloat()));
    }

    // Fills the footer of a sheet that is not the last. Its rows 47 to 56 are the ones fechamento
    // uses for totals, carrier and volumes, so a change to the form's footer concerns both
    // methods.
    void continuacao(int folha)
    {
        const QString dez = frame::ReplicaCaractere(u'*', 10), vinte = frame::ReplicaCaractere(u'*', 20);
        rd_.Imp(37, 8, QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
        for (int linha : {47, 49})
            for (int coluna : {2, 20, 36, 50, 67})
                rd_.Imp(linha, coluna, dez);
        rd_.Imp(52, 2, vinte);
        rd_.Imp(52, 53, dez);
        rd_.Imp(52, 63, QStringLiteral("**"));
        rd_.Imp(52, 67, dez);
        rd_.Imp(54, 2, vinte);
        rd_.Imp(54, 44, vinte);
        rd_.Imp(54, 63, QStringLiteral("**"));
        rd_.Imp(54, 67, dez);
        rd_.Imp(56, 2, QStringLiteral("**"));
        for (int coluna : {15, 33, 44, 57, 71})
            rd_.Imp(56, coluna, dez);
        // folha counts the sheets finished so far, so the first of three reads 'Folha 01 / 03 -
        // Continua...'.
        rd_.Imp(65, 13, QStringLiteral("Folha ") + duasCasas(folha) + QStringLiteral(" / ") + duasCasas(paginas_)
                            + QStringLiteral(" - Continua..."));
    }

    // Prints the figures of the whole return from its own row, not the sum built up in itens. It
    // must run after itens, when the last sheet is the current one.
    void fechamento()
    {
        const auto montante = [this](const char* campo) { return AlinhaDireita(format::FormatFloat(kValor, valor(campo)), 10); };
        rd_.Imp(47, 3, montante("BASE_ICMS"));
        rd_.Imp(47, 20, montante("IMPOSTO_ICMS"));
        rd_.Imp(47, 70, montante("TOTAL_PRODUTOS"));
        rd_.Imp(49, 3, montante("FRETE"));
        rd_.Imp(49, 36, montante("DESPESAS_ACESSORIAS"));
        rd_.Imp(49, 50, montante("VALOR_TOTAL_IPI"));
        rd_.Imp(49, 70, montante("VALOR_TOTAL"));
        rd_.Imp(52, 2, texto("RAZAO_SOCIAL_TRANSPORTADORA"));
        rd_.Imp(52, 50, texto("TIPO_FRETE"));
        rd_.ImpF(52, 53, texto("PLACA_VEICULO"), comp12);
        QString cgc = texto("CGC_TRANSPORTADORA");
        const bool temDigito = std::any_of(cgc.begin(), cgc.end(), [](QChar c) { return c.isDigit(); });
        // FormataCNPJ is called only for a text with at least one digit; an empty one or a lone
        // dot is printed as it is.
        rd_.Imp(52, 65, cgc == u"." || !temDigito ? cgc : frame::FormataCNPJ(cgc));
        rd_.Imp(54, 2, texto("ENDERECO_TRANSPORTADORA"));
        rd_.Imp(54, 44, texto("CIDADE_TRANSPORTADORA"));
        rd_.Imp(54, 63, texto("UF_TRANSPORTADORA"));
        rd_.Imp(54, 66, texto("INSCRICAO_ESTADUAL_TRANSP"));
        rd_.Imp(56, 6, texto("QUANTIDADE_VOLUMES"));
        rd_.Imp(56, 19, texto("ESPECIE_VOLUMES"));
        // The gross weight appears only for customers abroad; the net weight below is printed for
        // everyone.
        if (texto("TIPO_PESSOA") == u"E")
            rd_.Imp(56, 56, AlinhaDireita(format::FormatFloat(QStringLiteral("###.00"), valor("PESO_BRUTO")), 10));
        rd_.Imp(56, 70, AlinhaDireita(format::FormatFloat(QStringLiteral("###.00"), valor("PESO_LIQUIDO")), 10));
    }

    // Stub printed at the foot of each sheet. Its amount is the total of the whole return, even on
    // a sheet that continues.
    void canhoto()
    {
        rd_.ImpF(69, 24, texto("RAZAO_SOCIAL_CLIENTE").left(60), comp17);
        rd_.Imp(69, 57, AlinhaDireita(format::FormatFloat(QStringLiteral("#0.00"), valor("VALOR_TOTAL")), 10));
        rd_.ImpF(69, 71, numero(), expandido);
    }

    plugin::ReturnNotesContext& contexto_;
    TRDprint& rd_;
    // Null until imprime opens it. The helpers above read its current row without a check, so none
    // of them may be called earlier.
    std::unique_ptr<db::Query> devolucoes_;
    // Sheets of the current return, set anew by itens and read by continuacao and devolucao for
    // the numbering.
    int paginas_ = 0;
};

} // namespace

// Builds the job for this one call, with the component found from printer, and runs it to the end
// before returning.
void ImprimeNotaDevolucaoFerraldo(void* /*owner*/, void* printer)
{
    auto& contexto = ContextoDevolucao();
    DevolucaoFerraldo(contexto, ComponenteDevolucao(printer)).imprime();
}

} // namespace talvo::layouts
