/*
 * Prints one trade bill for each row of a union query over the notes under key 0. The work is
 * split into two callbacks stored on an Arquivo: one puts the query text into the window's
 * Q_Impressao_Duplicata and opens it, the other turns the current row into numbered text entries
 * of the sheet. ImprimeArquivo receives both, together with the address of the window variable.
 * Both halves of the union must keep the same columns in the same order, since the sheet reads
 * them by name without asking which half a row came from.
 */
#include "layouts/tradebill/U_Impressao_Duplicata_Bermuno.h"

#include "layouts/common/LayoutKit.h"
#include "layouts/tradebill/DuplicataArquivo.h"

#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"

namespace talvo::layouts {

using namespace duplicata;

namespace {

// Padded with blanks on the right to n characters, or cut to n.
QString ajusta(const QString& texto, int n)
{
    // The last argument makes leftJustified cut as well as pad, so the result has n characters
    // whatever comes in: with n = 5, "AB" gets three blanks and "ABCDEFG" becomes "ABCDE".
    return texto.leftJustified(n, u' ', true);
}

// The titles of the notes under key 0, and one bill per instalment of the payment
// condition for a note without titles.
const QStringList kSql = {
        QStringLiteral("select * "),
        QStringLiteral("  from(  "),
        QStringLiteral("select tit.sequencial_titulo_receber,"),
        QStringLiteral("       tit.data_emissao,"),
        QStringLiteral("       tit.numero_titulo,"),
        QStringLiteral("       decode(c.impressao_vencimento_fat, 'O', tit.data_vencimento_original, tit.data_vencimento) data_vencimento,"),
        QStringLiteral("       tit.desconto,"),
        QStringLiteral("       tit.valor,"),
        QStringLiteral("       to_char(tit.data_desconto) data_desconto,"),
        QStringLiteral("       nf.sequencial_nota_saida,"),
        QStringLiteral("       nf.nota_saida,"),
        QStringLiteral("       cli.razao_social,"),
        QStringLiteral("       cli.endereco ||' '|| CLI.NUMERO ENDERECO,"),
        QStringLiteral("       cli.cep,"),
        QStringLiteral("       cli.cgc,"),
        QStringLiteral("       cli.inscricao_estadual,"),
        QStringLiteral("       cid.descricao,"),
        QStringLiteral("       cli.bairro,"),
        QStringLiteral("       cid.uf,"),
        QStringLiteral("       'titulo' tipo"),
        QStringLiteral("  from talvo_fin.relacionamento_titulo_receber r,"),
        QStringLiteral("       talvo_fin.titulo_receber tit,"),
        QStringLiteral("       talvo_mat.nota_saida nf,"),
        QStringLiteral("       talvo_fin.cliente cli,"),
        QStringLiteral("       talvo_fin.cidade cid,"),
        QStringLiteral("       talvo_fin.especie_cobranca e,"),
        QStringLiteral("       talvo.config_talvo c"),
        QStringLiteral(" where tit.sequencial_titulo_receber                          = r.sequencial_titulo_receber"),
        QStringLiteral("   and nvl(r.sequencial_nota_saida, nf.sequencial_nota_saida) = nf.sequencial_nota_saida"),
        QStringLiteral("   and nvl(r.sequencial_pedido,0)                             = nvl(nf.sequencial_pedido,0)"),
        QStringLiteral("   and tit.id_especie_cobranca                                = e.id_especie_cobranca"),
        QStringLiteral("   and cli.codigo_cliente                                     = nf.codigo_cliente"),
        QStringLiteral("   and cid.codigo                                             = cli.codigo_cidade"),
        QStringLiteral("   and e.tipo                                                 = 'CA'"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("select 0 sequencial_titulo_receber,"),
        QStringLiteral("       nf.data_emissao,"),
        QStringLiteral("       to_char(nf.nota_saida) numero_titulo,"),
        QStringLiteral("       nf.data_emissao + pc.quantidade_dias data_vencimento,"),
        QStringLiteral("       nf.desconto,"),
        QStringLiteral("       nf.valor_total valor,"),
        QStringLiteral("       '' data_desconto,"),
        QStringLiteral("       nf.sequencial_nota_saida,"),
        QStringLiteral("       nf.nota_saida,"),
        QStringLiteral("       cli.razao_social,"),
        QStringLiteral("       cli.endereco ||' '|| CLI.NUMERO ENDERECO,"),
        QStringLiteral("       cli.cep,"),
        QStringLiteral("       cli.cgc,"),
        QStringLiteral("       cli.inscricao_estadual,"),
        QStringLiteral("       cli.cidade descricao,"),
        QStringLiteral("       cli.bairro,"),
        QStringLiteral("       cli.uf,"),
        QStringLiteral("       'nota_fiscal' tipo"),
        QStringLiteral("  from talvo_mat.nota_saida nf,"),
        QStringLiteral("       talvo_fin.cliente cli,"),
        QStringLiteral("       talvo_fin.cidade cid,"),
        QStringLiteral("       talvo_ven.pedido p,"),
        QStringLiteral("       talvo_ven.condicao_pagamento c,"),
        QStringLiteral("       talvo_ven.parcela_condicao pc"),
        QStringLiteral(" where cli.codigo_cliente                   = nf.codigo_cliente"),
        QStringLiteral("   and cid.codigo(+)                        = cli.codigo_cidade"),
        QStringLiteral("   and nf.sequencial_pedido                 = p.sequencial_pedido"),
        QStringLiteral("   and p.sequencial_condicao_pagamento      = c.sequencial_condicao_pagamento"),
        QStringLiteral("   and c.sequencial_condicao_pagamento      = pc.sequencial_condicao_pagamento"),
        QStringLiteral("   AND NOT Exists(SELECT 1"),
        QStringLiteral("                    FROM talvo_fin.relacionamento_titulo_receber re"),
        QStringLiteral("                   WHERE nvl(re.sequencial_nota_saida, nf.sequencial_nota_saida) = nf.sequencial_nota_saida "),
        QStringLiteral("                     AND re.sequencial_pedido                                    = p.sequencial_pedido)"),
        QStringLiteral(")"),
        QStringLiteral("where sequencial_nota_saida in ( SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0) "),
        QStringLiteral("order by nota_saida"),
};

} // namespace

// A note whose titles are tied to its order but are all of a kind other than 'CA' gives no bill:
// the first half of the query filters on that kind, and the second takes a note only when no title
// relation exists for it and its order. A note without relations gives a row per instalment, due
// on the issue date plus the instalment's days: issued on 10 March with 30 and 60 days, the bills
// fall due on 9 April and 9 May.
void ImprimeDuplicataBermuno(void* formVariable)
{
    Arquivo a;
    // Returns the window's own query by reference, not a copy. The new text stays in it
    // afterwards; nothing in this function puts the former one back.
    a.linhas = [](plugin::PrintForm& forma) -> db::Query& {
        db::Query& q = Consulta(forma, QStringLiteral("Q_Impressao_Duplicata"));
        q.Close();
        q.SQL().Clear();
        // The order is by note number alone, so nothing fixes the sequence of the bills within one
        // note. config_talvo is joined without a condition: the first half counts on it holding a
        // single row, as a second one would repeat the titles.
        q.SQL().setLines(kSql);
        q.Open();
        return q;
    };
    a.folha = [](plugin::PrintForm& forma, const db::Query& q, Folha& f) {
        f[7] = B(98) + Campo(q, "data_emissao");
        // The zeros in the mask pad a short note number, so 1234 gives 001234. The pieces of this
        // entry are simply joined, so the place of the title number and the due date depends on
        // the length of the amount before them.
        f[11] = B(35) + format::FormatFloat(QStringLiteral("000000"), q.FieldByName(QStringLiteral("nota_saida"))->AsFloat())
            + B(17) + format::FormatFloat(QStringLiteral("###,###,##0.00"), q.FieldByName(QStringLiteral("valor"))->AsFloat())
            + B(17) + Campo(q, "numero_titulo") + B(13) + Campo(q, "data_vencimento");
        f[16] = B(39) + Campo(q, "razao_social");
        // RetiraEspacos runs before the fit, so the 66 characters are counted on its result. The
        // fixed width keeps the district in one place for short and long addresses alike; the city
        // below gets the same treatment with 62.
        f[17] = B(39) + ajusta(frame::RetiraEspacos(Campo(q, "endereco")), 66) + B(10) + Campo(q, "BAIRRO");
        f[18] = B(39) + ajusta(frame::RetiraEspacos(Campo(q, "descricao")), 62) + B(3) + Campo(q, "uf") + B(8)
            + Campo(q, "cep");
        f[19] = B(39) + Campo(q, "descricao") + QStringLiteral(" - ") + Campo(q, "uf");
        f[20] = B(39) + Campo(q, "cgc") + B(44) + Campo(q, "inscricao_estadual");
        // The words come from the same column as the figures in entry 11, so both show one amount.
        // The three parts go to entries 22, 23 and 24.
        const auto texto = Extenso(forma, q.FieldByName(QStringLiteral("valor"))->AsFloat());
        for (int i = 0; i < 3; ++i)
            f[22 + i] = B(39) + texto[size_t(i)];
    };
    // No row has been read up to this point: the callbacks were merely stored, and the query opens
    // when the first of them is called.
    ImprimeArquivo(formVariable, a);
}

} // namespace talvo::layouts
