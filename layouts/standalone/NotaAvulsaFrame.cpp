/*
 * Supplies the stand-alone invoice layouts with their queries, their common printing steps and the
 * update that marks an invoice as printed. The selection is the set of invoice keys held in
 * clausula_in under chave 0; the header query reads it, and the item, title and tax queries take
 * the key of the row the header query stands on. imprime opens both the header query and the print
 * job and calls nota() until the rows run out; proximaNota updates the printed invoice and moves
 * to the next row. A drawn number is protected by a table lock until the COMMIT in the update
 * block, so drawing, printing and updating have to happen in that order.
 */
#include "layouts/standalone/NotaAvulsaFrame.h"

#include "layouts/common/LayoutKit.h"

#include "frame/Extenso.h"
#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "frame/U_DataModule_Library.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "standalone_invoice/U_Nota_Avulsa.h"

#include <stdexcept>

namespace talvo::layouts {

namespace {

// Binds the single parameter, given without its colon, and hands the caller ownership of a query
// already standing on its first row, or at Eof when nothing matches.
std::unique_ptr<db::Query> abre(const QStringList& linhas, const char* parametro, const QVariant& valor)
{
    auto q = ConsultaPropria(linhas);
    q->ParamByName(QString::fromLatin1(parametro))->SetValue(valor);
    q->Open();
    return q;
}

QString campo(const db::Query& q, const char* nome)
{
    return q.FieldByName(QString::fromLatin1(nome))->AsString();
}

double numero(const db::Query& q, const char* nome)
{
    return q.FieldByName(QString::fromLatin1(nome))->AsFloat();
}

} // namespace

// The aggregate gives one row even for an empty selection, so the field is read without an Eof
// test. A selection that mixes companies 2 and 6 yields 6.
int EmpresaDaSelecao()
{
    auto q = ConsultaPropria({QStringLiteral(" SELECT max(codigo_empresa) codigo_empresa"),
                              QStringLiteral("   FROM talvo_mat.nota_saida"),
                              QStringLiteral("  WHERE sequencial_nota_saida in (select numero from talvo.clausula_in where chave = 0)")});
    q->Open();
    return int(q->FieldByName(QStringLiteral("codigo_empresa"))->AsFloat());
}

// Carrier, customer type, rural property, CEP and city are joined outer, so an invoice lacking
// them still comes back; customer, entity, category and company are joined inner and drop the
// invoice when missing. CONFIG_TALVO has no join condition and must hold exactly one row, since a
// second would return every invoice twice. There is no ORDER BY, so the order of the invoices is
// not fixed here.
QStringList LinhasNotasAvulsas()
{
    // TIPO_FRETE turns 'C' into '1' and anything else, null included, into '2'; the body and
    // totals printing test these digits. With a rural property on the invoice, address, CEP, city,
    // UF and state registration come from it and the district stays empty. Under METODO_C the
    // entity's number loses its punctuation, 12.345.678/0001-90 becoming 12345678000190. The IPI
    // total falls back to the value stored on the invoice when the function returns 0.
    return {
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
        QStringLiteral(" TO_CHAR(SYSDATE,'HH24:MI:SS') HORA_SAIDA,"),
        QStringLiteral(" DECODE(NOTA_SAIDA.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE,"),
        QStringLiteral(" E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.SIF,"),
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
        QStringLiteral(" TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE,"),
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
        QStringLiteral(" TALVO_FIS.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO,"),
        QStringLiteral(" TALVO_FIS.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_ICMS_SUBSTITUICAO,"),
        QStringLiteral(" DECODE(TALVO_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA), 0, NOTA_SAIDA.VALOR_IPI,"),
        QStringLiteral("        TALVO_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)) VALOR_TOTAL_IPI"),
        QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA, TALVO_FIN.CLIENTE, TALVO_VEN.TRANSPORTADORA, TALVO_VEN.CATEGORIA_PEDIDO,"),
        QStringLiteral("       TALVO.CONFIG_TALVO, TALVO_VEN.ENTIDADE, TALVO_FIN.TIPO_CLIENTE, TALVO_PEC.PROPRIEDADE_RURAL,"),
        QStringLiteral("       TALVO_FIN.CEP CEP, TALVO_FIN.CIDADE C, TALVO_FIS.EMPRESA E"),
        QStringLiteral(" WHERE NOTA_SAIDA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE"),
        QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA = TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+)"),
        QStringLiteral("   AND CLIENTE.SEQUENCIAL_TIPO_CLIENTE = TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE(+)"),
        QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO = CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("   AND NOTA_SAIDA.ID_PROPRIEDADE_RURAL = PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL(+)"),
        QStringLiteral("   AND CLIENTE.ID_ENTIDADE = ENTIDADE.ID_ENTIDADE"),
        QStringLiteral("   AND PROPRIEDADE_RURAL.CEP = CEP.CEP(+)"),
        QStringLiteral("   AND CEP.CODIGO_CIDADE = C.ID_CIDADE(+)"),
        QStringLiteral("   AND NOTA_SAIDA.CODIGO_EMPRESA = E.CODIGO_EMPRESA"),
        QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0)"),
        QStringLiteral("   AND NOTA_SAIDA.ORIGEM = 'M'"),
    };
}

// The keys must be in clausula_in before this call, because the query runs here; an empty
// selection gives a query at Eof.
std::unique_ptr<db::Query> AbreNotasAvulsas()
{
    auto q = ConsultaPropria(LinhasNotasAvulsas());
    q->Open();
    return q;
}

// An item whose unit is '0' comes back with quantity and unit value 0 but keeps its VALOR_TOTAL.
// CODIGO_UNIDADE_MEDIDA prefers the product's weight unit, while UNIDADE_ITEM is the unit stored
// on the item. The outer joins keep items that have no product or no classification, and the sort
// on the item key makes reprints list them in the same order.
std::unique_ptr<db::Query> AbreItensAvulsa(const QVariant& nota)
{
    return abre({QStringLiteral("SELECT NS.CODIGO_PRODUTO, NS.DESCRICAO,"),
                 QStringLiteral(" DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.QUANTIDADE) QUANTIDADE, NS.PESO,"),
                 QStringLiteral(" DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.VALOR_UNITARIO) VALOR_UNITARIO, NS.VALOR_TOTAL,"),
                 QStringLiteral(" NS.INSS, NS.IRRF, NS.IPI, NS.IPI_VALOR, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA,"),
                 QStringLiteral(" NVL(P.CODIGO_UNIDADE_PESO, NS.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,"),
                 QStringLiteral(" NS.CODIGO_UNIDADE_MEDIDA UNIDADE_ITEM, NS.TIPO,"),
                 QStringLiteral(" CF.CODIGO_CLASSIFICACAO Codigo_Classificacao, P.CLASSIFICACAO_FISCAL Classificacao_Fiscal"),
                 QStringLiteral("  FROM TALVO_MAT.ITEM_NOTA_SERVICO NS, TALVO_VEN.PRODUTO P, TALVO_FIS.CLASSIFICACAO_FISCAL CF"),
                 QStringLiteral(" WHERE NS.CODIGO_PRODUTO = P.CODIGO_PRODUTO(+)"),
                 QStringLiteral("   AND P.ID_CLASSIFICACAO_FISCAL = CF.ID_CLASSIFICACAO_FISCAL(+)"),
                 QStringLiteral("   AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"),
                 QStringLiteral(" ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO")},
                "SEQ_NOTA", nota);
}

// The setting 'O' selects the original due date and any other value the current one. The sort uses
// the current due date in both cases.
std::unique_ptr<db::Query> AbreTitulosAvulsa(const QVariant& nota)
{
    // The kind of title is joined outer: a title without one still prints.
    return abre({QStringLiteral("SELECT DECODE(CT.IMPRESSAO_VENCIMENTO_FAT, 'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO)"),
                 QStringLiteral("        data_vencimento, T.VALOR, T.NUMERO_TITULO numero_titulo"),
                 QStringLiteral("  FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_FIN.TITULO_RECEBER T,"),
                 QStringLiteral("       TALVO_FIN.ESPECIE_TITULO ET, TALVO.CONFIG_TALVO CT"),
                 QStringLiteral(" WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"),
                 QStringLiteral("   AND T.SEQUENCIAL_ESPECIE_TITULO = ET.SEQUENCIAL_ESPECIE_TITULO(+)"),
                 QStringLiteral("   AND R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
                 QStringLiteral(" ORDER BY T.DATA_VENCIMENTO")},
                "SEQUENCIAL_NOTA_SAIDA", nota);
}

// An observation comes from the product's ICMS group, and its row must match the invoice's
// category, the region of the customer's UF and the item's tax situation. DISTINCT makes a text
// shared by several items print once. With regimeDecreto set, a group flagged 1 counts only for a
// customer also flagged 1; a group flagged 0 or null counts for everyone.
std::unique_ptr<db::Query> AbreObservacoesIcms(const QVariant& nota, bool regimeDecreto)
{
    // Oracle treats an empty string as null, so the RTRIM test also drops observations made up of
    // blanks.
    QStringList linhas{QStringLiteral("SELECT V.OBSERVACAO FROM ("),
                 QStringLiteral(" SELECT DISTINCT IG.OBSERVACAO"),
                 QStringLiteral("   FROM TALVO_MAT.ITEM_NOTA_SERVICO I, TALVO_VEN.PRODUTO P, TALVO_VEN.GRUPO_ICMS G,"),
                 QStringLiteral("        TALVO_VEN.ITEM_GRUPO_ICMS IG, TALVO_MAT.NOTA_SAIDA N, TALVO_FIN.CLIENTE CL, TALVO_MAT.ESTADO ES"),
                 QStringLiteral("  WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota"),
                 QStringLiteral("    AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"),
                 QStringLiteral("    AND P.CODIGO_PRODUTO = I.CODIGO_PRODUTO"),
                 QStringLiteral("    AND G.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS"),
                 QStringLiteral("    AND IG.SEQUENCIAL_GRUPO_ICMS = G.SEQUENCIAL_GRUPO_ICMS"),
                 QStringLiteral("    AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO"),
                 QStringLiteral("    AND CL.CODIGO_CLIENTE = N.CODIGO_CLIENTE"),
                 QStringLiteral("    AND ES.UF = CL.UF"),
                 QStringLiteral("    AND IG.DESTINO = ES.CODIGO_REGIAO_UF"),
                 QStringLiteral("    AND IG.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA"),
                 QStringLiteral("    AND RTRIM(IG.OBSERVACAO) IS NOT NULL")};
    // The schema keeps the regime flag on the group, not on its rows.
    if (regimeDecreto)
        linhas << QStringLiteral("    AND (((G.REGIME_RICMS_DECRETO_49113 = 1) AND (CL.REGIME_RICMS_DECRETO_49113 = 1))")
               << QStringLiteral("     OR (NVL(G.REGIME_RICMS_DECRETO_49113, 0) = 0))");
    // The subquery stays open until here so that the regime conditions can join its WHERE; the
    // closing bracket has to be the last line added.
    linhas << QStringLiteral(") V");
    return abre(linhas, "sequencial_nota", nota);
}

// DISTINCT works on the text after the cut to 20 characters, so rows equal in the other four
// columns merge when their observations share those first 20.
std::unique_ptr<db::Query> AbreTributacaoAvulsa(const QVariant& nota)
{
    return abre({QStringLiteral("SELECT DISTINCT CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO,"),
                 QStringLiteral(" SUBSTR(OBSERVACOES,1,20) OBSERVACAO"),
                 QStringLiteral("  FROM TALVO_FIS.TRIBUTACAO_SAIDA"),
                 QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
                 QStringLiteral("   AND CODIGO_TIPO_IMPOSTO = 1"),
                 QStringLiteral("   AND CODIGO_TIPO_TRIBUTACAO = 1")},
                "SEQUENCIAL_NOTA_SAIDA", nota);
}

// Gives one row per distinct classification instead of one per item. Items without a product or
// classification collapse into a single row with both fields null. Classificacao_Fiscal is read
// from CODIGO_NCM here, whereas AbreItensAvulsa fills the same alias from the product.
std::unique_ptr<db::Query> AbreLegendaClassificacao(const QVariant& nota)
{
    return abre({QStringLiteral("SELECT DISTINCT CF.CODIGO_CLASSIFICACAO Codigo_Classificacao, CF.CODIGO_NCM Classificacao_Fiscal"),
                 QStringLiteral("  FROM TALVO_MAT.ITEM_NOTA_SERVICO NS, TALVO_VEN.PRODUTO P, TALVO_FIS.CLASSIFICACAO_FISCAL CF"),
                 QStringLiteral(" WHERE NS.CODIGO_PRODUTO = P.CODIGO_PRODUTO(+)"),
                 QStringLiteral("   AND P.ID_CLASSIFICACAO_FISCAL = CF.ID_CLASSIFICACAO_FISCAL(+)"),
                 QStringLiteral("   AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA")},
                "SEQ_NOTA", nota);
}

// Applies the form's page size, line spacing and font, then opens the job. The caller has to close
// it with Fechar once the last invoice is printed.
void AbreTrabalhoAvulsa(textprint::TRDprint& rd, int linhas, int colunas, textprint::TLPP lpp,
                        textprint::TFonteTamanho fonte, bool setup)
{
    rd.TamanhoQteLinhas = linhas;
    rd.TamanhoQteColunas = colunas;
    rd.TamanhoQteLPP = lpp;
    rd.FonteTamanhoPadrao = fonte;
    // Totals of twelve digits run past the forms' last column: the page widens, nothing is lost.
    rd.AlargaColunas = true;
    rd.Abrir(setup);
    // Setup is asked for after Abrir and only on request. A refusal leaves through Abort before
    // the caller starts its first invoice, so nothing is printed or marked.
    if (setup && !rd.Setup())
        ui::Abort();
}

// Returns the amount in words as capitals without accents, in pieces of up to 80 characters. The
// cut goes by length and may fall inside a word. An empty text gives an empty list, so callers
// must check the size before taking a piece.
QStringList ExtensoEmLinhas(double valor)
{
    frame::TExtenso extenso;
    extenso.Value = valor;
    QString texto = extenso.Text();
    // Only a to z are raised; an accented letter keeps its case until its accent goes.
    for (QChar& c : texto)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    QStringList linhas;
    // A text of 170 characters is cut at 0, 80 and 160, giving pieces of 80, 80 and 10.
    for (qsizetype i = 0; i < texto.size(); i += 80) {
        // Accents go after the cut, so the 80 characters are counted in the accented text; a piece
        // that ends up empty takes no line.
        const QString pedaco = frame::RemoveAcentos(texto.mid(i, 80));
        if (!pedaco.isEmpty())
            linhas << pedaco;
    }
    return linhas;
}

// Gives at most four pieces of 50 characters; whatever lies beyond character 200 is not printed.
// Accents and line breaks are dealt with first, so the pieces are measured on the text as it will
// appear.
QStringList DescricaoEmLinhas(const QString& descricao)
{
    const QString linha = frame::JuntaLinhas(frame::RemoveAcentos(descricao));
    // The first piece is added even for an empty description, because ImprimeCorpoPaginaUnica
    // reads element 0 without a test.
    QStringList linhas{linha.left(50)};
    // With 120 characters the tests 120 > 50 and 120 > 100 pass and 120 > 150 fails, giving 50, 50
    // and 20. Exactly 100 characters give two pieces, with no empty third.
    for (int i = 1; i < 4 && linha.size() > 50 * i; ++i)
        linhas << linha.mid(50 * i, 50);
    return linhas;
}

// For person type E the stored number is ignored and a zeroed one in CGC format is printed; other
// types go through DocumentoCliente.
QString DocumentoAvulsa(const QString& tipoPessoa, const QString& numero)
{
    if (tipoPessoa == u"E")
        return QStringLiteral("00.000.000/0000-00");
    return DocumentoCliente(tipoPessoa, numero);
}

// Companion of DocumentoAvulsa: type E prints ISENTO whatever registration is stored, and other
// types print the registration unchanged.
QString InscricaoAvulsa(const QString& tipoPessoa, const QString& inscricao)
{
    return tipoPessoa == u"E" ? QStringLiteral("ISENTO") : inscricao;
}

// Without an SIF the result is empty. Companies 2 and 6 replace the firm's name by a fixed one,
// but the SIF still comes from the company's own row: company 9 with SIF 100 prints its
// RAZAO_SOCIAL followed by SIF 100.
QString ProduzidoPor(const db::Query& notas)
{
    if (notas.FieldByName(QStringLiteral("SIF"))->IsNull())
        return {};
    const int empresa = int(numero(notas, "CODIGO_EMPRESA"));
    const QString firma = empresa == 2 ? QStringLiteral("FRIGORIFICO GRAVELO S/A")
        : empresa == 6                 ? QStringLiteral("IND. COM. ALIM. VALMIRA LTDA")
                                       : campo(notas, "RAZAO_SOCIAL_EMPRESA");
    return QStringLiteral("MERCADORIA PRODUZIDA POR ") + firma + QStringLiteral(" SIF ") + campo(notas, "SIF");
}

// Expects a row of AbreTributacaoAvulsa. The cells come in printing order, with the observation
// ahead of the tax and the rate last, which differs from the order of the SELECT; column lists
// must follow this order.
QStringList CelulasTributacao(const db::Query& t)
{
    const QString valor = QStringLiteral("#,###,##0.00");
    return {frame::PreencheEsquerda(campo(t, "CODIGO_NATUREZA_OPERACAO"), 7),
            frame::PreencheEsquerda(format::FormatFloat(valor, numero(t, "BASE_CALCULO")), 12),
            frame::PreencheDireita(campo(t, "OBSERVACAO"), 22),
            frame::PreencheEsquerda(format::FormatFloat(valor, numero(t, "IMPOSTO_DEBITADO")), 12),
            format::FormatFloat(QStringLiteral("##0.00"), numero(t, "ALIQUOTA"))};
}

// Two counters run side by side: linha is the row on the paper, linhas the number of body lines
// used, which is checked against corpo.limite. Spacing rows advance linha alone, so the two must
// not be merged.
void ImprimeCorpoPaginaUnica(textprint::TRDprint& rd, const db::Query& notas, const CorpoAvulsa& corpo,
                             const std::function<void(const db::Query& item, int linha, const QString& descricao)>& linhaItem)
{
    const QVariant chave = notas.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value();
    int linha = corpo.primeiraLinha, linhas = 0;
    auto itens = AbreItensAvulsa(chave);
    for (; !itens->Eof(); itens->Next()) {
        // The step comes before printing, so primeiraLinha is the row above the body. With
        // primeiraLinha 30, an item whose description has three pieces takes rows 31 to 33 and
        // adds 3 to linhas.
        ++linha;
        ++linhas;
        const QStringList descricao =
            corpo.descricaoEmLinhas ? DescricaoEmLinhas(campo(*itens, "DESCRICAO")) : QStringList{campo(*itens, "DESCRICAO")};
        // The callback prints the item's columns and the first description piece; the loop below
        // prints the remaining pieces. Without descricaoEmLinhas the callback gets the description
        // exactly as stored.
        linhaItem(*itens, linha, descricao[0]);
        for (qsizetype i = 1; i < descricao.size(); ++i) {
            ++linha;
            ++linhas;
            rd.Imp(linha, corpo.colunaTexto, descricao[i]);
        }
    }
    // linha still points at the last row printed; without this step the observations would
    // overprint it.
    ++linha;
    // Passing &linhas lets the printed pieces count towards the page limit, just as the item lines
    // do.
    ImprimeEmPedacos(rd, campo(notas, "OBSERVACOES_CORPO"), linha, corpo.colunaTexto, corpo.larguraObservacao, 2, &linhas);
    auto observacoes = AbreObservacoesIcms(chave);
    for (; !observacoes->Eof(); observacoes->Next())
        ImprimeEmPedacos(rd, campo(*observacoes, "OBSERVACAO"), linha, corpo.colunaTexto, corpo.larguraIcms, 3, &linhas);
    // Leaves a gap before the CIF line only if there is room for it. With a limit of 20 and 18
    // item lines, the gap is the 19th row and the CIF line the 20th; with 19 lines the gap is
    // dropped and the CIF line still lands on the 20th.
    if (linhas < corpo.limite - 1)
        ++linha;
    // Type '1' shows its freight in this sentence and type '2' in the freight box of
    // ImprimeTotaisAvulsa, so the amount appears in one place or the other.
    if (campo(notas, "TIPO_FRETE") == u"1" && numero(notas, "FRETE") > 0) {
        ++linhas;
        // A colunaFrete of 0 means the form has no separate column for this line, so the text
        // column is used.
        rd.Imp(linha, corpo.colunaFrete ? corpo.colunaFrete : corpo.colunaTexto,
               QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ")
                   + format::FormatFloat(QStringLiteral("#,###,##0.00"), numero(notas, "FRETE")));
    }
    // The number of wrapped lines is known only after printing, hence the check at the end. With a
    // limit of 20, 20 lines pass and 21 abort the run. The body must be printed before
    // proximaNota, so that an invoice that does not fit is not marked as printed.
    if (linhas > corpo.limite) {
        ui::MessageDlg(QStringLiteral("A nota possui mais itens que o permitido!"), ui::mtInformation, {ui::mbOK});
        ui::Abort();
    }
}

// The ten amounts sit in two rows that share the same five columns, so both arrays must keep the
// order of the boxes from left to right.
void ImprimeTotaisAvulsa(textprint::TRDprint& rd, const db::Query& notas, const TotaisAvulsa& t)
{
    const QString zero = QStringLiteral("0,00");
    const auto v = [&notas](const char* nome) { return format::FormatFloat(QStringLiteral("###,###,##0.00"), numero(notas, nome)); };
    // substituicaoZerada forces both substitution boxes to 0,00 whatever the tax functions return.
    const QString linha1[] = {v("BASE_ICMS"), v("IMPOSTO_ICMS"), t.substituicaoZerada ? zero : v("BASE_ICMS_SUBSTITUICAO"),
                              t.substituicaoZerada ? zero : v("VALOR_ICMS_SUBSTITUICAO"), v("TOTAL_PRODUTOS")};
    // The freight box is filled for type '2' alone, and the second box of this row holds a fixed
    // 0,00.
    const QString linha2[] = {campo(notas, "TIPO_FRETE") == u"2" ? v("FRETE") : zero, zero, v("DESPESAS_ACESSORIAS"),
                              v("VALOR_TOTAL_IPI"), v("VALOR_TOTAL")};
    for (int i = 0; i < 5; ++i) {
        rd.Imp(t.linha1, t.colunas[i], linha1[i]);
        rd.Imp(t.linha2, t.colunas[i], linha2[i]);
    }
    // Cells are not tested for row 0 here, unlike the convention of the continuous form, so the
    // form has to give a real position for each of them.
    const auto imp = [&rd, &notas](CelulaAvulsa c, const char* nome) { rd.Imp(c.linha, c.coluna, campo(notas, nome)); };
    imp(t.razao, "RAZAO_SOCIAL_TRANSPORTADORA");
    imp(t.tipoFrete, "TIPO_FRETE");
    rd.ImpF(t.placa.linha, t.placa.coluna, campo(notas, "PLACA_VEICULO"), textprint::comp12);
    imp(t.cgc, "CGC_TRANSPORTADORA");
    imp(t.endereco, "ENDERECO_TRANSPORTADORA");
    imp(t.cidade, "CIDADE_TRANSPORTADORA");
    imp(t.uf, "UF_TRANSPORTADORA");
    imp(t.inscricao, "INSCRICAO_ESTADUAL_TRANSP");
    imp(t.volumes, "QUANTIDADE_VOLUMES");
    imp(t.especie, "ESPECIE_VOLUMES");
    const QString peso = QString::fromLatin1(t.mascaraPeso);
    rd.Imp(t.bruto.linha, t.bruto.coluna, format::FormatFloat(peso, numero(notas, "PESO_BRUTO")));
    rd.Imp(t.liquido.linha, t.liquido.coluna, format::FormatFloat(peso, numero(notas, "PESO_LIQUIDO")));
}

namespace {

// Runs in the constructor's initializer, so a null printer throws before a layout object exists
// and the other methods need no test of their own.
textprint::TRDprint& componente(void* printer)
{
    if (!printer)
        throw std::runtime_error("A impressão da nota avulsa precisa do componente de impressão.");
    // The cast cannot check the type: the caller must have passed a TRDprint pointer, not a
    // pointer to some other class or to an object holding one.
    return *static_cast<textprint::TRDprint*>(printer);
}

} // namespace

NotaAvulsaLayout::NotaAvulsaLayout(void* printer) : rd_(componente(printer)) {}

// Runs the whole job. A refused dialog returns before the job is opened, and an empty selection
// opens and closes it without calling nota().
void NotaAvulsaLayout::imprime(int linhas, int colunas, textprint::TLPP lpp, textprint::TFonteTamanho fonte, Opcoes opcoes)
{
    notas_ = AbreNotasAvulsas();
    // Our own dialog: the layouts are also run with no stand-alone window open.
    if (opcoes.confirma && !ui::PrintDialog().Execute())
        return;
    AbreTrabalhoAvulsa(rd_, linhas, colunas, lpp, fonte, opcoes.setup);
    // The loop itself does not advance the query. nota() has to end in a step that does, such as
    // proximaNota; otherwise the same invoice would print again without end.
    while (!notas_->Eof())
        ImprimeDocumento(rd_, [this] { nota(); });
    notas_->Close();
    rd_.Fechar();
}

// Call it after the invoice's last field has been printed, since texto, valor and chave read the
// next row afterwards.
void NotaAvulsaLayout::proximaNota()
{
    // The update reads its key and number from the current row, so it has to come before Next.
    AtualizaNotaAvulsa(*notas_);
    notas_->Next();
    // The page break depends on another invoice following, which keeps a blank page from coming
    // out after the last one.
    if (!notas_->Eof())
        rd_.Novapagina();
}

QString NotaAvulsaLayout::texto(const char* nome) const
{
    return campo(*notas_, nome);
}

double NotaAvulsaLayout::valor(const char* nome) const
{
    return numero(*notas_, nome);
}

// Belongs to the row notas_ stands on, and goes unconverted into the queries that take an invoice
// key.
QVariant NotaAvulsaLayout::chave() const
{
    return notas_->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value();
}

namespace {

// Sends one PL/SQL block, so the status, the title numbers and the counter are committed together
// or not at all. A title keeps its part from the hyphen on: with number 457, 123-1 becomes 457-1.
// gravaNumero decides whether the invoice's own number is written too.
void atualiza(const db::Query& notas, double numero, bool gravaNumero, bool contador = true)
{
    // The counter only goes up: reprinting an older invoice must not hand its number out again.
    QStringList linhas{
        QStringLiteral("BEGIN"),
        QStringLiteral("UPDATE TALVO_MAT.NOTA_SAIDA"),
        gravaNumero ? QStringLiteral("SET SITUACAO = 'I', NOTA_SAIDA = :nota") : QStringLiteral("SET SITUACAO = 'I'"),
        QStringLiteral("WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;"),
        QStringLiteral("UPDATE TALVO_FIN.TITULO_RECEBER T"),
        QStringLiteral("SET T.NUMERO_TITULO = TO_CHAR(:nota)||SUBSTR(T.NUMERO_TITULO,TALVO.POS(T.NUMERO_TITULO,'-'),LENGTH(T.NUMERO_TITULO))"),
        QStringLiteral("WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("  FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R WHERE R.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida);"),
    };
    // With the counter at 500, number 480 leaves it alone and 501 raises it; a null counter takes
    // the number. Leaving the statement out also removes :empresa from the block, which is why it
    // is bound under the same condition below.
    if (contador)
        linhas << QStringLiteral("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA") << QStringLiteral("SET SEQUENCIA_NOTA = :nota")
               << QStringLiteral("WHERE CODIGO_EMPRESA = :empresa")
               << QStringLiteral("  AND (SEQUENCIA_NOTA IS NULL OR SEQUENCIA_NOTA < :nota);");
    // The COMMIT ends the transaction of the session it runs in, and with it the table lock taken
    // when a number was drawn there.
    linhas << QStringLiteral("COMMIT;") << QStringLiteral("END;");
    auto q = ConsultaPropria(linhas);
    // Needed even when gravaNumero is false, because the title update uses :nota as well.
    q->ParamByName(QStringLiteral("nota"))->SetAsFloat(numero);
    if (contador)
        q->ParamByName(QStringLiteral("empresa"))->SetValue(notas.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    q->ParamByName(QStringLiteral("sequencial_nota_saida"))
        ->SetValue(notas.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value());
    q->ExecSQL();
}

} // namespace

// For invoices that already have their number: it is copied into the titles and the counter but
// not rewritten on the invoice. SITUACAO 'I' means already printed, so a reprint changes nothing;
// the value tested is the one fetched with the row.
void AtualizaNotaAvulsa(const db::Query& notas)
{
    if (campo(notas, "SITUACAO") != u"I")
        atualiza(notas, numero(notas, "NOTA_SAIDA"), false);
}

// For a number chosen at printing time, which is stored on the invoice as well. An invoice already
// at 'I' keeps its old number, and no COMMIT is sent for it.
void AtualizaNotaAvulsa(const db::Query& notas, double numero)
{
    if (campo(notas, "SITUACAO") != u"I")
        atualiza(notas, numero, true);
}

// Uses the dialog of the stand-alone window when that window exists, and a dialog of its own
// otherwise, so layouts can be run without the window.
bool ConfirmaImpressaoAvulsa()
{
    if (standalone_invoice::F_Nota_Avulsa && standalone_invoice::F_Nota_Avulsa->PrintDialog1)
        return standalone_invoice::F_Nota_Avulsa->PrintDialog1->Execute();
    return ui::PrintDialog().Execute();
}

// Stores the number on the invoice and its titles but leaves the company's counter where it was.
void AtualizaNotaAvulsaSemContador(const db::Query& notas, double numero)
{
    if (campo(notas, "SITUACAO") != u"I")
        atualiza(notas, numero, true, false);
}

NumeroAvulsa::NumeroAvulsa() : NumeroAvulsa(frame::Data_Base()) {}

// Only a reference is kept, so the database must outlive this object, whose destructor still uses
// it.
NumeroAvulsa::NumeroAvulsa(db::Database& banco) : banco_(banco) {}

// Undoes a draw that was not committed, for instance when printing was aborted, and so frees the
// table lock. A transaction that was already open when proximo ran is left to whoever opened it.
// After the COMMIT of the update block there is nothing left to undo.
NumeroAvulsa::~NumeroAvulsa()
{
    if (iniciada_ && banco_.InTransaction())
        banco_.Rollback();
}

// Ties the query to banco_, so that the lock, the read and the insert belong to the same
// transaction.
std::unique_ptr<db::Query> NumeroAvulsa::consulta(const QStringList& linhas)
{
    auto q = std::make_unique<db::Query>();
    q->SetDatabase(&banco_);
    q->SQL().setLines(linhas);
    return q;
}

// The drawn number is not stored here: a second call before the after-print update returns the
// same one. The caller must keep this object alive until that update, or the destructor gives up
// the lock.
double NumeroAvulsa::proximo(const QVariant& empresa)
{
    // One transaction from the lock to the after-print commit: the lock must still hold
    // when the drawn number is stored.
    if (!banco_.InTransaction()) {
        banco_.StartTransaction();
        iniciada_ = true;
    }
    // In exclusive mode a second session asking for the lock waits until this transaction ends, so
    // two sessions cannot both read 500 and draw 501.
    consulta({QStringLiteral("Begin "), QStringLiteral("lock table talvo_mat.nota_saida_sequencia in exclusive mode; "),
              QStringLiteral("End; ")})
        ->ExecSQL();
    auto proxima = consulta({QStringLiteral("Select Max(sequencia_nota) + 1 proxima_nota "),
                             QStringLiteral("  from talvo_mat.nota_saida_sequencia "),
                             QStringLiteral(" where codigo_empresa = :empresa ")});
    proxima->ParamByName(QStringLiteral("empresa"))->SetValue(empresa);
    proxima->Open();
    // Max returns a row even when the company has none, so the missing counter shows up as null
    // and not as Eof.
    if (!proxima->FieldByName(QStringLiteral("proxima_nota"))->IsNull())
        return proxima->FieldByName(QStringLiteral("proxima_nota"))->AsFloat();
    // Without a row every invoice of the company would get 0 and the counter never move.
    auto cria = consulta({QStringLiteral("INSERT INTO talvo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota)"),
                          QStringLiteral(" SELECT :empresa, 0 FROM DUAL WHERE NOT EXISTS (SELECT 1"),
                          QStringLiteral("   FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa = :empresa)")});
    cria->ParamByName(QStringLiteral("empresa"))->SetValue(empresa);
    // The NOT EXISTS keeps a company whose row holds a null counter from getting a second row.
    cria->ExecSQL();
    // The same result Max + 1 gives for the new counter of 0; the after-print update then raises
    // the counter to 1.
    return 1;
}

// Steps over numbers whose last six digits are all zero: 1000000 becomes 1000001 and 12000000
// becomes 12000001, while 100000 has just six digits and stays. The result is not stored, so the
// same value must be both printed and passed to the update.
double PulaSeisZeros(double numero)
{
    // The cast to a whole number gives plain digits, where a double could be written with an
    // exponent and spoil the comparison of the ending.
    const QString digitos = QString::number(qint64(numero));
    if (digitos.size() > 6 && digitos.right(6) == QLatin1String("000000"))
        return numero + 1;
    return numero;
}

} // namespace talvo::layouts
