/*
 * Shared steps around the printing of an outgoing invoice: opening the selected notes, drawing a
 * form number, closing the item body and writing the result back. The free functions keep no state
 * of their own; they meet in the named queries of the form they are given. Several act on the
 * current row of Q_Imprime_Nota, so its cursor must stay put until an invoice has been both
 * printed and updated. FechaCorpo() loads the observations, then reopens Q_Parametros and Q_Frete,
 * whose rows FreteEmBranco() and UtilizaSeloFiscal() take as they find them.
 */
#include "layouts/outgoing/NotaSaidaFrame.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/plugin/PrintForm.h"

namespace talvo::layouts {

// The fragment starts with AND and uses the alias N, so the statement it is added to must already
// have a WHERE clause and name the invoice table N.
QString LinhaSelecao(const plugin::PrintForm& forma, Canal canal)
{
    if (canal == Canal::Tabela)
        return QStringLiteral(" AND N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0)");
    return QStringLiteral(" AND N.SEQUENCIAL_NOTA_SAIDA IN (") + forma.field(QStringLiteral("clausula_in")).toString()
        + u')';
}

void AbreNotas(plugin::PrintForm& forma, Canal canal)
{
    db::Query& notas = Consulta(forma, QStringLiteral("Q_Imprime_Nota"));
    notas.Close();
    // Add() appends, so text left from an earlier run would end up in front of the new statement.
    // The selection has to precede ORDER BY, which closes the query.
    notas.SQL().Clear();
    notas.SQL().Add(forma.field(QStringLiteral("sql_impressao")).toString());
    notas.SQL().Add(LinhaSelecao(forma, canal));
    notas.SQL().Add(QStringLiteral(" ORDER BY N.NOTA_SAIDA"));
    notas.Open();
    notas.First();
}

NumeroFormulario::NumeroFormulario(db::Database& banco)
    : banco_(banco)
{
}

// Rolls back just the transaction this object started. After a commit InTransaction() is false and
// nothing happens; a transaction that was already open before proximo() is left to its owner.
NumeroFormulario::~NumeroFormulario()
{
    if (iniciada_ && banco_.InTransaction())
        banco_.Rollback();
}

double NumeroFormulario::proximo(const QVariant& empresa)
{
    if (!banco_.InTransaction()) {
        banco_.StartTransaction();
        iniciada_ = true;
    }
    // The lock is taken before the maximum is read. In the other order two sessions could both
    // read 4711 and both print 4712; here the second one waits until the first commits or rolls
    // back.
    db::Query trava;
    trava.SetDatabase(&banco_);
    trava.SQL().setLines({QStringLiteral("Begin "),
                          QStringLiteral("lock table talvo_mat.nota_saida_sequencia in exclusive mode; "),
                          QStringLiteral("End; ")});
    trava.ExecSQL();
    db::Query proxima;
    proxima.SetDatabase(&banco_);
    proxima.SQL().setLines({QStringLiteral("Select Max(sequencia_nota) + 1 proxima_nota "),
                            QStringLiteral("  from talvo_mat.nota_saida_sequencia "),
                            QStringLiteral(" where codigo_empresa = :empresa ")});
    proxima.ParamByName(QStringLiteral("empresa"))->SetValue(empresa);
    proxima.Open();
    return proxima.FieldByName(QStringLiteral("proxima_nota"))->AsFloat();
}

// 1000000 becomes 1000001, while 1500000 stays as it is. The size test keeps shorter numbers out,
// so 0 comes back unchanged.
double SemSeisZeros(double numero)
{
    const QString digitos = QString::number(qint64(numero));
    if (digitos.size() > 6 && digitos.right(6) == QLatin1String("000000"))
        return numero + 1;
    return numero;
}

// Uses a query of its own, so the cursor of Q_Nota_Fiscal does not move.
double EmpresaNotaCorrente(const plugin::PrintForm& forma)
{
    db::Query& lista = Consulta(forma, QStringLiteral("Q_Nota_Fiscal"));
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("select codigo_empresa from talvo_mat.nota_saida"),
                      QStringLiteral(" where sequencial_nota_saida = :sequencial_nota_saida")});
    q.ParamByName(QStringLiteral("sequencial_nota_saida"))
        ->SetValue(lista.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value());
    q.Open();
    return q.FieldByName(QStringLiteral("codigo_empresa"))->AsFloat();
}

void AbreObservacao(plugin::PrintForm& forma, const QVariant& sequencialNotaSaida)
{
    // A counting query that is not open counts as zero, so a layout that never opens the two
    // checks gets the METODO_C text.
    const auto quantidade = [&forma](const char* nome) {
        db::Query& q = Consulta(forma, QString::fromLatin1(nome));
        return q.Active() ? q.FieldByName(QStringLiteral("quantidade"))->AsFloat() : 0.0;
    };
    const bool marchant = quantidade("Q_VerificaMarchant") > 0 || quantidade("Q_VerificaDistribuicao") > 0;
    db::Query& observacao = Consulta(forma, QStringLiteral("Q_Observacao"));
    observacao.Close();
    // The chosen text is copied into Q_Observacao, so callers read one query whichever text
    // applies. The parameter is bound afterwards because it belongs to the statement just loaded.
    observacao.SQL().setLines(
        Consulta(forma, marchant ? QStringLiteral("Q_ObservacaoMarchant") : QStringLiteral("Q_Observacao_MetodoC"))
            .SQL()
            .lines());
    observacao.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(sequencialNotaSaida);
    observacao.Open();
}

void FechaCorpo(plugin::PrintForm& forma, textprint::TRDprint& rd, const CorpoNota& corpo, int& linha, int& linhasCorpo,
                const QString& tipoFrete)
{
    db::Query& notas = Consulta(forma, QStringLiteral("Q_Imprime_Nota"));
    const QVariant sequencial = notas.FieldByName(QStringLiteral("sequencial_nota_saida"))->Value();
    ++linha;
    AbreObservacao(forma, sequencial);
    db::Query& observacao = Consulta(forma, QStringLiteral("Q_Observacao"));
    for (observacao.First(); !observacao.Eof(); observacao.Next())
        ImprimeEmPedacos(rd, observacao.FieldByName(QStringLiteral("OBSERVACAO"))->AsString(), linha, corpo.coluna,
                         corpo.pedaco, 3, &linhasCorpo);
    // This blank row moves the print position but is not counted in linhasCorpo, so it cannot push
    // the body past its limit.
    if (linhasCorpo < corpo.comBranco)
        ++linha;
    const double frete = notas.FieldByName(QStringLiteral("FRETE"))->AsFloat();
    if (frete > 0) {
        ++linhasCorpo;
        rd.Imp(linha, corpo.coluna,
               QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ")
                   + format::FormatFloat(QStringLiteral("#,###,##0.00"), frete));
    }
    // Checked after observations and freight have been counted. With a limit of 30, a body of
    // exactly 30 lines passes and one of 31 stops the run.
    if (linhasCorpo > corpo.limite) {
        ui::MessageDlg(QStringLiteral("A nota possui mais itens que o permitido!"), ui::mtInformation, {ui::mbOK});
        ui::Abort();
    }
    ReabreParametrosEFrete(forma, sequencial, tipoFrete);
}

// Both queries are closed before binding, so that they run again with the new values. Call this
// before FreteEmBranco(), which compares a field of each.
void ReabreParametrosEFrete(plugin::PrintForm& forma, const QVariant& sequencialNotaSaida, const QString& tipoFrete)
{
    db::Query& parametros = Consulta(forma, QStringLiteral("Q_Parametros"));
    parametros.Close();
    parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(frame::EmpresaAtual());
    parametros.Open();
    db::Query& frete = Consulta(forma, QStringLiteral("Q_Frete"));
    frete.Close();
    frete.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(sequencialNotaSaida);
    frete.ParamByName(QStringLiteral("TIPO_FRETE"))->SetAsString(tipoFrete);
    frete.Open();
}

// Both conditions must hold: with imprime_frete_nota 0, a price row of type 2 blanks the cell, but
// one of type 1 still lets the amount print.
bool FreteEmBranco(const plugin::PrintForm& forma)
{
    return Consulta(forma, QStringLiteral("Q_Parametros")).FieldByName(QStringLiteral("imprime_frete_nota"))->AsFloat() == 0
        && Consulta(forma, QStringLiteral("Q_Frete")).FieldByName(QStringLiteral("tipo_frete"))->AsFloat() != 1;
}

// A closed Q_Parametros means no seal here; the caller need not open it first.
bool UtilizaSeloFiscal(const plugin::PrintForm& forma)
{
    db::Query& parametros = Consulta(forma, QStringLiteral("Q_Parametros"));
    return parametros.Active() && parametros.FieldByName(QStringLiteral("utiliza_selo_fiscal"))->AsFloat() == 1;
}

// For note 5678, "1234-2" becomes "5678-2" and "12-3-A" becomes "5678-3-A", as the cut is at the
// first dash and keeps it. "77" has no dash and becomes "567877".
QString NumeroTituloRenumerado(const QString& antigo, double nota)
{
    const qsizetype traco = antigo.indexOf(u'-');
    return QString::number(qint64(nota)) + (traco < 0 ? antigo : antigo.mid(traco));
}

namespace {

// Runs one of the form's update statements with keys from the current invoice row, so it must come
// before the cursor moves on. The series and species parameters are bound on request, since the
// two statements do not share them.
void atualiza(plugin::PrintForm& forma, const QString& bloco, double nota, bool comSerie)
{
    db::Query& notas = Consulta(forma, QStringLiteral("Q_Imprime_Nota"));
    db::Query& q = Consulta(forma, bloco);
    q.Close();
    q.ParamByName(QStringLiteral("nota"))->SetAsFloat(nota);
    q.ParamByName(QStringLiteral("empresa"))->SetValue(notas.FieldByName(QStringLiteral("Codigo_Empresa"))->Value());
    q.ParamByName(QStringLiteral("sequencial_pedido"))
        ->SetValue(notas.FieldByName(QStringLiteral("sequencial_pedido"))->Value());
    q.ParamByName(QStringLiteral("sequencial_nota_saida"))
        ->SetValue(notas.FieldByName(QStringLiteral("sequencial_nota_saida"))->Value());
    if (comSerie) {
        q.ParamByName(QStringLiteral("serie"))->SetValue(notas.FieldByName(QStringLiteral("serie_categoria"))->Value());
        q.ParamByName(QStringLiteral("especie"))
            ->SetValue(notas.FieldByName(QStringLiteral("especie_categoria"))->Value());
    }
    q.ExecSQL();
}

} // namespace

void AtualizaNotaC(plugin::PrintForm& forma, double nota)
{
    atualiza(forma, QStringLiteral("Q_Atualiza_NotaC"), nota, true);
}

void AtualizaNota(plugin::PrintForm& forma, double nota)
{
    atualiza(forma, QStringLiteral("Q_Atualiza_Nota"), nota, false);
}

} // namespace talvo::layouts
