/*
 * Prints trade bills cell by cell on the window's RDPrintDup component, one document per row of
 * Q_Impressao_Duplicata_Quebral. When that query finds nothing, its text may be swapped for
 * another one, and the entry function puts the original text back whether the run ends well or by
 * an exception. For each row an index factor is worked out first and then multiplied into the
 * bill's amount, which feeds both the figures and the words.
 */
#include "layouts/tradebill/U_Impressao_Duplicata_Quebral.h"

#include "layouts/common/LayoutKit.h"
#include "layouts/tradebill/DuplicataComponente.h"

#include "platform/db/Query.h"
#include "platform/plugin/PrintForm.h"
#include "platform/textprint/TRDprint.h"

namespace talvo::layouts {

using namespace duplicata;
using namespace textprint;

namespace {

// The field is used without a null check, so the column must exist in whichever text the query
// holds, the window's own or the fallback's.
QString de(const db::Query& q, const char* coluna)
{
    return q.FieldByName(QString::fromLatin1(coluna))->AsString();
}

// The rows of the window's Quebral query; for a dealer's load without titles, the
// notes-without-titles text over the notes under key 0.
db::Query& abreDuplicatas(plugin::PrintForm& forma)
{
    db::Query& q = Consulta(forma, QStringLiteral("Q_Impressao_Duplicata_Quebral"));
    q.Close();
    q.Open();
    if (!q.IsEmpty())
        return q;
    // The load number comes from the row Q_Nota_Fiscal stands on at this moment, so that dataset
    // has to be positioned on one of the load's notes.
    db::Query& marchant = Consulta(forma, QStringLiteral("Q_VerificaMarchant"));
    marchant.Close();
    marchant.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
        ->SetValue(Consulta(forma, QStringLiteral("Q_Nota_Fiscal")).FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->Value());
    marchant.Open();
    if (marchant.FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat() > 0) {
        q.Close();
        q.SQL().SetText(Consulta(forma, QStringLiteral("Q_DuplicataSemTitulo")).SQL().Text());
        // The text is extended with "and" and then "order by", so Q_DuplicataSemTitulo must end
        // inside a where clause, carry no order of its own and name the note table nf.
        q.SQL().Add(QStringLiteral("and nf.sequencial_nota_saida in ( SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0) "));
        q.SQL().Add(QStringLiteral("order by nf.nota_saida"));
        q.Open();
    }
    return q;
}

// The index value of the title at the note's issue: 0 when the title has no index row.
// A row without a title (a note billed without titles) has nothing to index and is worth
// its own amount: factor 1.
double fatorIndice(const db::Query& q)
{
    // FindField instead of FieldByName, because the fallback text may lack this column altogether;
    // a missing column and a null value are treated alike.
    const db::Field* titulo = q.FindField(QStringLiteral("sequencial_titulo_receber"));
    if (!titulo || titulo->IsNull())
        return 1;
    auto indice = ConsultaPropria({
        QStringLiteral("SELECT talvo_fin.valor_indice( t.codigo_indice, n.data_emissao) valor_indice,"),
        QStringLiteral("       i.mascara, i.descricao "),
        QStringLiteral("  FROM talvo_fin.titulo_receber t,"),
        QStringLiteral("       talvo_mat.nota_saida n,"),
        QStringLiteral("       talvo_ven.pedido p,"),
        QStringLiteral("       talvo_fin.relacionamento_titulo_receber r,"),
        QStringLiteral("       talvo_fin.indice i"),
        QStringLiteral(" WHERE t.sequencial_titulo_receber = r.sequencial_titulo_receber"),
        QStringLiteral("   AND r.sequencial_pedido         = p.sequencial_pedido"),
        QStringLiteral("   AND p.sequencial_pedido         = n.sequencial_pedido"),
        QStringLiteral("   AND t.codigo_indice             = i.codigo_indice"),
        QStringLiteral("   AND t.sequencial_titulo_receber = :p_sequencial_titulo_receber"),
    });
    indice->ParamByName(QStringLiteral("p_sequencial_titulo_receber"))->SetValue(titulo->Value());
    indice->Open();
    return indice->IsEmpty() ? 0 : indice->FieldByName(QStringLiteral("valor_indice"))->AsFloat();
}

// The calls keep a fixed order: the job is opened, set up, filled and closed. The query is read at
// its current row and not moved.
void imprimeBill(plugin::PrintForm& forma, TRDprint& rd, const db::Query& q, double fator)
{
    rd.Abrir(true);
    // The answer changes nothing: a cancelled set-up has already dropped the job.
    rd.Setup();
    // With valor_duplicata 250 and a factor of 1.1 the bill is worth 275, in figures on row 12 and
    // in words from row 24. The note's own value, printed at the left of row 12, is not
    // multiplied.
    const double valor = q.FieldByName(QStringLiteral("valor_duplicata"))->AsFloat() * fator;
    const QDate emissao = q.FieldByName(QStringLiteral("data_emissao"))->AsDateTime().date();
    rd.Imp(7, 39, DataPorExtenso(q, "data_emissao"));
    rd.Imp(12, 3, QStringLiteral("R$"));
    rd.Imp(12, 5, Numero(",0.00", q.FieldByName(QStringLiteral("valor_nota_saida"))->AsFloat(), 10));
    rd.Imp(12, 16, de(q, "nota_saida"));
    rd.Imp(12, 28, QStringLiteral("R$"));
    rd.Imp(12, 30, Numero(",0.00", valor, 10));
    rd.Imp(12, 41, de(q, "numero_titulo"));
    rd.ImpF(12, 53, Vencimento(q), comp12);
    rd.Imp(14, 28, de(q, "desconto"));
    rd.ImpF(14, 43, QStringLiteral("_"), comp12);
    const QString dataDesconto = de(q, "data_desconto");
    if (dataDesconto.isEmpty())
        rd.ImpF(14, 50, QStringLiteral("_"), comp12);
    else
        rd.Imp(14, 50, dataDesconto);
    rd.Imp(18, 27, de(q, "razao_social"));
    rd.Imp(19, 27, de(q, "endereco_cobranca"));
    rd.Imp(20, 27, de(q, "praca_pagamento"));
    rd.ImpF(20, 63, de(q, "UF_Cobranca") + u' ', comp17);
    rd.Imp(21, 27, de(q, "praca_pagamento"));
    rd.ImpF(21, 63, de(q, "CEP_Cobranca"), comp17);
    rd.ImpF(22, 27, Documento(de(q, "tipo_pessoa"), de(q, "cgc")), comp17);
    rd.ImpF(22, 59, de(q, "inscricao_estadual"), comp17);
    const auto texto = ExtensoAsteriscos(forma, valor);
    for (int i = 0; i < 3; ++i)
        rd.Imp(24 + i, 28, texto[size_t(i)]);
    rd.Imp(30, 27, Numero(",0.00", q.FieldByName(QStringLiteral("mora_diaria"))->AsFloat(), 5));
    // Day and month are padded to two digits: an issue on 5 March 2026 prints 05, 03 and 2026 in
    // three separate cells.
    rd.Imp(32, 23, QStringLiteral("%1").arg(emissao.day(), 2, 10, QLatin1Char('0')));
    rd.Imp(32, 29, QStringLiteral("%1").arg(emissao.month(), 2, 10, QLatin1Char('0')));
    rd.Imp(32, 35, QStringLiteral("%1").arg(emissao.year(), 4, 10, QLatin1Char('0')));
    rd.Fechar();
}

} // namespace

void ImprimeDuplicataQuebral(void* formVariable)
{
    plugin::PrintForm& forma = FormaChamadora(formVariable, QStringLiteral("F_Nota_Faturada"));
    TRDprint& rd = Componente(forma, QStringLiteral("RDPrintDup"));
    db::Query& q = Consulta(forma, QStringLiteral("Q_Impressao_Duplicata_Quebral"));
    // A fallback's text is this run's: the window's next print lists its titles again.
    const QStringList projeto = q.SQL().lines();
    // Closes the query and rewrites its text only when the text differs, so a run without the
    // fallback leaves the dataset open as it was.
    const auto restaura = [&] {
        if (q.SQL().lines() != projeto) {
            q.Close();
            q.SQL().setLines(projeto);
        }
    };
    try {
        // Inside the try, since a failure on opening the fallback comes after the text has already
        // been replaced.
        abreDuplicatas(forma);
        for (q.First(); !q.Eof(); q.Next()) {
            // Worked out before the document starts, so a failing index query does not interrupt a
            // bill half printed.
            const double fator = fatorIndice(q);
            ImprimeDocumento(rd, [&] { imprimeBill(forma, rd, q, fator); });
        }
    } catch (...) {
        restaura();
        throw;
    }
    restaura();
}

} // namespace talvo::layouts
