/*
 * Supplies the texts and decisions behind the look-ups of the payment modality editor: two
 * constant lists selected from dual, search statements handed out as lines, and small yes/no rules
 * over values the caller has already read. LinhasBusca and ColunaResultadoBusca work as a pair,
 * one giving the statement and the other the column to take back from it, so a change to one
 * usually needs the other. BuscaTipoCodBarPadrao is the one function that runs its query itself;
 * the other statements are returned for the caller to run. The constant texts live in
 * function-local statics, built on the first call and shared by reference afterwards.
 */
#include "finance/payables/ModalidadeBuscas.h"

#include "frame/U_RotinasBanco.h"

#include <memory>

namespace talvo::finance::payables {

// The list needs no table: each row is a one-row SELECT from dual, and the first SELECT alone
// names the columns for the whole union. UNION ALL keeps duplicates, so a code entered twice would
// be listed twice. A new row must give the same three values in the same order: number, text,
// text.
const QString& SQL_TipoDocUnb()
{
    // fromUtf8 is needed because the headings and descriptions hold accented letters. The closing
    // ORDER BY sorts the whole union by the quoted alias, which Oracle matches with case, so it
    // must stay spelled like the alias in the first SELECT. The kind is text of one digit, so '1'
    // to '9' sort as expected; rows of the same kind come in no guaranteed order.
    static const QString sql = QString::fromUtf8(
        "SELECT /*PRG #6018 */ 1201 \"Código\", 'GRC Contribuinte Individual - DEBCAD (Preenchimento exclusivo pelo INSS)' \"Descrição\", '1' \"Tipo documento\" FROM dual"
        " UNION ALL SELECT 3204, 'GRC Empresa - DEBCAD (Preenchimento exclusivo pelo INSS)', '1' FROM dual"
        " UNION ALL SELECT 4006, 'Pagamento de Débito - DEBCAD', '1' FROM dual"
        " UNION ALL SELECT 6440, 'Parcelamento de Débito - Contribuinte Individual - DEBCAD', '1' FROM dual"
        " UNION ALL SELECT 6009, 'Parcelamento de Débito - Empresas em Geral - Referência', '2' FROM dual"
        " UNION ALL SELECT 6106, 'Parcelamento de Débito - Órgão do Poder Público - Referência', '2' FROM dual"
        " UNION ALL SELECT 6203, 'Parcelamento de Débito - Simples - Referência', '2' FROM dual"
        " UNION ALL SELECT 6300, 'Parcelamento de Débito - Entidades Filantrópicas - Referência', '2' FROM dual"
        " UNION ALL SELECT 8001, 'Dívida Ativa - Cobrança Amigável - Referência', '2' FROM dual"
        " UNION ALL SELECT 8109, 'Dívida Ativa - Parcelamento Amigável - Referência', '2' FROM dual"
        " UNION ALL SELECT 8133, 'Dívida Ativa - Parcelamento Judicial - Referência', '2' FROM dual"
        " UNION ALL SELECT 8141, 'Dívida Ativa - Cobrança Judicial - Referência', '2' FROM dual"
        " UNION ALL SELECT 8150, 'Dívida Ativa - Depósito Judicial - Referência', '2' FROM dual"
        " UNION ALL SELECT 8168, 'Dívida Ativa - Leilão de Bens - Referência', '2' FROM dual"
        " UNION ALL SELECT 8176, 'Dívida Ativa - Arrematação de Bens - Referência', '2' FROM dual"
        " UNION ALL SELECT 8206, 'Dívida Ativa - Conversão de Depósito Judicial - Referência', '2' FROM dual"
        " UNION ALL SELECT 8257, 'Dívida Ativa - Honorários Advocatícios - Referência', '2' FROM dual"
        " UNION ALL SELECT 2003, 'Simples CNPJ', '3' FROM dual"
        " UNION ALL SELECT 2011, 'Simples - Reclamatória Trabalhista CNPJ', '3' FROM dual"
        " UNION ALL SELECT 2020, 'Simples - Recolhimento Exclusivo para Outras Entidades CNPJ', '3' FROM dual"
        " UNION ALL SELECT 2100, 'Empresas em Geral CNPJ', '3' FROM dual"
        " UNION ALL SELECT 2119, 'Empresas em Geral - Recolhimento Exclusivo para Outras Entidades CNPJ', '3' FROM dual"
        " UNION ALL SELECT 2305, 'Entidades Filantrópicas com Isenção Total ou Parcial CNPJ', '3' FROM dual"
        " UNION ALL SELECT 2402, 'Órgão do Poder Público CNPJ', '3' FROM dual"
        " UNION ALL SELECT 2437, 'Órgão do Poder Público - Reclamatória Trabalhista CNPJ', '3' FROM dual"
        " UNION ALL SELECT 2445, 'Órgão do Poder Público - Recolhimento Exclusivo para Outras Entidades CNPJ', '3' FROM dual"
        " UNION ALL SELECT 2500, 'Retenção sobre Nota Fiscal/Fatura de Prestação de Serviços CNPJ', '3' FROM dual"
        " UNION ALL SELECT 2607, 'Comercialização da Produção Rural - Pessoa Jurídica CNPJ', '3' FROM dual"
        " UNION ALL SELECT 2615, 'Comercialização da Produção Rural - Pessoa Jurídica - Recolhimento Exclusivo para o SENAR CNPJ', '3' FROM dual"
        " UNION ALL SELECT 2631, 'Contribuição Retida sobre Nota Fiscal/Fatura de Empresa Prestadora de Serviços CNPJ', '3' FROM dual"
        " UNION ALL SELECT 2640, 'Contribuição Retida sobre Nota Fiscal/Fatura - Órgão do Poder Público CNPJ', '3' FROM dual"
        " UNION ALL SELECT 2909, 'Reclamatória Trabalhista - Empresas em Geral CNPJ', '3' FROM dual"
        " UNION ALL SELECT 2917, 'Reclamatória Trabalhista - Recolhimento Exclusivo para Outras Entidades CNPJ', '3' FROM dual"
        " UNION ALL SELECT 3000, 'Acréscimos Legais - Empresas em Geral CNPJ', '3' FROM dual"
        " UNION ALL SELECT 4103, 'Pagamento de Débito - Empresas em Geral CNPJ', '3' FROM dual"
        " UNION ALL SELECT 4316, 'Pagamento de Débito - Órgão do Poder Público CNPJ', '3' FROM dual"
        " UNION ALL SELECT 5037, 'Parcelamento Especial - Empresas em Geral CNPJ', '3' FROM dual"
        " UNION ALL SELECT 5045, 'Parcelamento Especial - Órgão do Poder Público CNPJ', '3' FROM dual"
        " UNION ALL SELECT 5053, 'Parcelamento Especial - Entidades Filantrópicas CNPJ', '3' FROM dual"
        " UNION ALL SELECT 5061, 'Parcelamento Especial - Simples CNPJ', '3' FROM dual"
        " UNION ALL SELECT 5088, 'Parcelamento Especial - Retenção sobre Nota Fiscal/Fatura CNPJ', '3' FROM dual"
        " UNION ALL SELECT 5096, 'Parcelamento Especial - Comercialização da Produção Rural CNPJ', '3' FROM dual"
        " UNION ALL SELECT 5100, 'Parcelamento Especial - Reclamatória Trabalhista CNPJ', '3' FROM dual"
        " UNION ALL SELECT 5118, 'Parcelamento Especial - Outras Entidades CNPJ', '3' FROM dual"
        " UNION ALL SELECT 5126, 'Parcelamento Especial - Acréscimos Legais CNPJ', '3' FROM dual"
        " UNION ALL SELECT 5134, 'Parcelamento Especial - Débito Remanescente CNPJ', '3' FROM dual"
        " UNION ALL SELECT 6408, 'Parcelamento de Débito - Empresas em Geral CNPJ', '3' FROM dual"
        " UNION ALL SELECT 2208, 'Empresas em Geral CEI', '6' FROM dual"
        " UNION ALL SELECT 2216, 'Empresas em Geral - Recolhimento Exclusivo para Outras Entidades CEI', '6' FROM dual"
        " UNION ALL SELECT 2321, 'Entidades Filantrópicas com Isenção Total ou Parcial CEI', '6' FROM dual"
        " UNION ALL SELECT 2429, 'Órgão do Poder Público CEI', '6' FROM dual"
        " UNION ALL SELECT 2682, 'Obra de Construção Civil - Pessoa Física CEI', '6' FROM dual"
        " UNION ALL SELECT 2704, 'Comercialização da Produção Rural - Pessoa Física CEI', '6' FROM dual"
        " UNION ALL SELECT 2712, 'Comercialização da Produção Rural - Pessoa Física - Recolhimento Exclusivo para o SENAR CEI', '6' FROM dual"
        " UNION ALL SELECT 2801, 'Reclamatória Trabalhista - Empresas em Geral CEI', '6' FROM dual"
        " UNION ALL SELECT 2810, 'Reclamatória Trabalhista - Recolhimento Exclusivo para Outras Entidades CEI', '6' FROM dual"
        " UNION ALL SELECT 3107, 'Acréscimos Legais - Empresas em Geral CEI', '6' FROM dual"
        " UNION ALL SELECT 6432, 'Parcelamento de Débito - Empresas em Geral CEI', '6' FROM dual"
        " UNION ALL SELECT 1007, 'Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP', '7' FROM dual"
        " UNION ALL SELECT 1104, 'Contribuinte Individual - Recolhimento Trimestral - NIT/PIS/PASEP', '7' FROM dual"
        " UNION ALL SELECT 1120, 'Contribuinte Individual - Recolhimento Mensal com dedução de 45% - NIT/PIS/PASEP', '7' FROM dual"
        " UNION ALL SELECT 1147, 'Contribuinte Individual - Recolhimento Trimestral com dedução de 45% - NIT/PIS/PASEP', '7' FROM dual"
        " UNION ALL SELECT 1406, 'Segurado Facultativo - Recolhimento Mensal - NIT/PIS/PASEP', '7' FROM dual"
        " UNION ALL SELECT 1457, 'Segurado Facultativo - Recolhimento Trimestral - NIT/PIS/PASEP', '7' FROM dual"
        " UNION ALL SELECT 1503, 'Segurado Especial - Recolhimento Mensal - NIT/PIS/PASEP', '7' FROM dual"
        " UNION ALL SELECT 1554, 'Segurado Especial - Recolhimento Trimestral - NIT/PIS/PASEP', '7' FROM dual"
        " UNION ALL SELECT 1600, 'Empregado Doméstico - Recolhimento Mensal - NIT/PIS/PASEP', '7' FROM dual"
        " UNION ALL SELECT 1651, 'Empregado Doméstico - Recolhimento Trimestral - NIT/PIS/PASEP', '7' FROM dual"
        " UNION ALL SELECT 1708, 'Reclamatória Trabalhista - NIT/PIS/PASEP', '7' FROM dual"
        " UNION ALL SELECT 6467, 'Parcelamento de Débito - Contribuinte Individual - NIT/PIS/PASEP', '7' FROM dual"
        " UNION ALL SELECT 6459, 'Parcelamento de Benefício Pago Indevidamente - NB', '8' FROM dual"
        " UNION ALL SELECT 9008, 'Devolução de Benefício Pago Indevidamente - NB', '8' FROM dual"
        " UNION ALL SELECT 9016, 'Devolução de Benefício Pago Indevidamente - Recolhimento Exclusivo para Outras Entidades - NB', '8' FROM dual"
        " UNION ALL SELECT 4200, 'Pagamento de Título de Cobrança - Número do Título de Cobrança', '9' FROM dual"
        " UNION ALL SELECT 4308, 'Pagamento de Título de Cobrança - Parcelamento - Número do Título de Cobrança', '9' FROM dual"
        " ORDER BY \"Tipo documento\"");
    return sql;
}

// The branch codes are quoted text, so '001' keeps its zeros; written as numbers they would come
// back as 1, 3 and so on. There is no ORDER BY, so the listing order is left to the database.
const QString& SQL_FilialCitiBank()
{
    static const QString sql = QString::fromUtf8(
        "SELECT /*PRG #6018 */ '001' \"Código\", 'SÃO PAULO' \"Filial\" FROM dual"
        " UNION ALL SELECT '003', 'RIO DE JANEIRO' FROM dual"
        " UNION ALL SELECT '004', 'CAMPINAS' FROM dual"
        " UNION ALL SELECT '006', 'RECIFE' FROM dual"
        " UNION ALL SELECT '007', 'SALVADOR' FROM dual"
        " UNION ALL SELECT '008', 'BRASILIA' FROM dual"
        " UNION ALL SELECT '009', 'BELO HORIZONTE' FROM dual"
        " UNION ALL SELECT '010', 'CURITUBA' FROM dual"
        " UNION ALL SELECT '011', 'PORTO ALEGRE' FROM dual"
        " UNION ALL SELECT '016', 'RIBEIRÃO PRETO' FROM dual"
        " UNION ALL SELECT '021', 'CAMPO GRANDE' FROM dual");
    return sql;
}

// Builds the statement only; the typed words stay as the :wordsearch bind for whoever runs it, and
// Oracle reads bind names without regard to case, so the spellings used here are the same bind.
// Every line has a blank at its start or end where it meets its neighbour, so the lines still
// parse when joined without a separator. Keep that when editing one.
QStringList LinhasBusca(VarianteBusca variante, const QString& bancoFornecedor)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a variant added to the enum but not here.
    switch (variante) {
    case VarianteBusca::Banco1:
        // The code is the second column in this variant and in the others except CodigoPagamento;
        // ColunaResultadoBusca relies on that order.
        return {QString::fromUtf8("SELECT /*PRG #6018 */ Nome \"Nome\", Codigo_Banco \"Código\""),
                QStringLiteral("  FROM Talvo_Fin.Banco"), QStringLiteral(" WHERE Nome like :wordsearch ")};
    case VarianteBusca::Banco2:
        return {QString::fromUtf8("SELECT /*PRG #6018 */ NOME \"Nome\", CODIGO_BANCO \"Código\" "),
                QStringLiteral("FROM TALVO_FIN.BANCO WHERE "), QStringLiteral("Nome Like :WordSearch")};
    case VarianteBusca::Banco3:
        return {QString::fromUtf8("SELECT /*PRG #6018 */ NOME \"Nome\", CODIGO_BANCO \"Código\" "),
                QStringLiteral(" FROM TALVO_FIN.BANCO "), QStringLiteral(" WHERE NOME LIKE :WORDSEARCH")};
    case VarianteBusca::BancoPagador:
        // Same search as Banco1, narrowed to banks whose REMESSA_PAGAMENTO_ELETRONICO is filled,
        // so a bank without it cannot be picked as payer.
        return {QString::fromUtf8("SELECT /*PRG #6018 */ Nome \"Nome\", Codigo_Banco \"Código\""),
                QStringLiteral("  FROM Talvo_Fin.Banco"),
                QStringLiteral(" WHERE REMESSA_PAGAMENTO_ELETRONICO is not null and Nome like :wordsearch ")};
    case VarianteBusca::TipoCodBar:
        // The one variant that reads bancoFornecedor. The number becomes part of the statement
        // text while the search words stay a bind: with "237" the second condition line reads
        // WHERE Codigo_Banco = 237.
        return {QString::fromUtf8("SELECT /*PRG #6018 */ descricao \"Descrição\", id_tipo_codbar \"Código\""),
                QStringLiteral("  FROM Talvo_Fin.tipo_codbar"), QStringLiteral(" WHERE Codigo_Banco = ") + bancoFornecedor,
                QStringLiteral("   AND descricao    like :wordsearch ")};
    case VarianteBusca::CodigoPagamento:
        // Here the code comes first and the description second, the reverse of the other variants.
        // The description is cut to its first 250 characters for display, but the LIKE runs on the
        // full column, so a match may lie beyond the part shown.
        return {QString::fromUtf8("SELECT /*PRG #6018 */ codigo \"Código\", substr(descricao,1,250) \"Descrição\"  "),
                QStringLiteral("FROM TALVO_RH.PARAMETRO_PAGAMENTO_INSS WHERE "), QStringLiteral("descricao Like :WordSearch")};
    }
    // Reached only with a value outside the enumerators; the caller then gets an empty list, not a
    // statement.
    return {};
}

int ColunaResultadoBusca(VarianteBusca variante)
{
    // Counted from 1, following the select lists in LinhasBusca: CodigoPagamento has its code in
    // column 1, the others in column 2. Swapping columns there without changing this would return
    // the description as the code.
    return variante == VarianteBusca::CodigoPagamento ? 1 : 2;
}

// Takes the first row flagged as standard for the bank. The query has no ORDER BY, so if several
// types carried the flag, which one is used would be up to the database.
double BuscaTipoCodBarPadrao(double codigoBanco)
{
    db::Query* q = nullptr;
    std::unique_ptr<db::Query> dono;
    // Format 'f' with no decimals writes the bank as a plain integer, 237.0 as "237". The default
    // format of QString::number keeps six significant digits and may switch to an exponent.
    frame::AbreConsulta(q, QStringLiteral("SELECT ID_TIPO_CODBAR FROM TALVO_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = %1 "
                                          "AND CODIGO_BARRA_PADRAO = 1")
                               .arg(QString::number(codigoBanco, 'f', 0)));
    // The query comes back through the raw pointer q; from here dono owns it and deletes it on
    // return, after the result has been read from its field.
    dono.reset(q);
    return q->IsEmpty() ? 0 : q->Fields()[0]->AsFloat();
}

// Two independent reasons give true. With text "341", last bank 237 and new bank 341 the banks
// differ, so it is true whatever the type. With blank text the difference is ignored and only a
// missing type counts.
bool DefineTipoPadrao(const QString& textoEdit, double bancoFornecedor, double novoCodBanco, const QVariant& tipoCodBar)
{
    // A null and an empty string are tested separately because a QVariant holding an empty string
    // is not null. A type of 0 counts as present, since its text is "0".
    return (!textoEdit.trimmed().isEmpty() && bancoFornecedor != novoCodBanco) || tipoCodBar.isNull()
        || tipoCodBar.toString().isEmpty();
}

bool PreencheBancoFavorecido(bool bancoVazio, bool somenteLeitura)
{
    // True for a single combination, an empty bank in a writable field; a filled bank is never
    // replaced and a read-only one is never touched.
    return bancoVazio && !somenteLeitura;
}

// The first bank found wins: the one stored in the modality row, then the supplier's own, then the
// lowest code among the active accounts of the supplier's entity. With nothing in the row or the
// supplier and active accounts at banks 341 and 237, the result is 237.
const QStringList& SqlBancoFornecedorPadrao()
{
    // ROWNUM = 1 keeps the inner SELECT to one value, and it yields null when the modality row
    // does not exist yet, so the NVL falls through to the supplier. MIN with GROUP BY gives one
    // row per entity, so the join cannot multiply the title. The (+) keeps the title when the
    // entity has no active account; a title without a matching supplier returns no row.
    static const QStringList sql{
        QStringLiteral("SELECT /*PRG #6018 */ NVL((SELECT M.CODIGO_BANCO_FORNECEDOR FROM TALVO_FIN.TITULO_PAGAR_MODALIDADE M"),
        QStringLiteral("             WHERE M.ID_TITULO_PAGAR_MODALIDADE = :titulo_modalidade AND ROWNUM = 1),"),
        QStringLiteral("       NVL(F.CODIGO_BANCO, C.CODIGO_BANCO)) CODIGO_BANCO_FORNECEDOR"),
        QStringLiteral("  FROM TALVO_FIN.TITULO_PAGAR PAG, TALVO_MAT.FORNECEDOR F,"),
        QStringLiteral("       (SELECT CE.ID_ENTIDADE, MIN(CE.CODIGO_BANCO) CODIGO_BANCO FROM TALVO_FIN.CONTA_CORRENTE_ENTIDADE CE"),
        QStringLiteral("         WHERE CE.ATIVA = 1 GROUP BY CE.ID_ENTIDADE) C"),
        QStringLiteral(" WHERE F.CODIGO_FORNECEDOR = PAG.CODIGO_FORNECEDOR"),
        QStringLiteral("   AND C.ID_ENTIDADE(+) = F.ID_ENTIDADE"),
        QStringLiteral("   AND PAG.SEQUENCIAL_TITULO_PAGAR = :titulo"),
    };
    return sql;
}

} // namespace talvo::finance::payables
