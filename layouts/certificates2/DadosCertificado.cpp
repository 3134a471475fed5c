/*
 * Decides whether a run has several consignees and prints the lower data block of one certificate.
 * Both routines work on the fields of the window: the check stores its decision and the current
 * parties there, and the data block reads them back with the totals, the edits and the current
 * item row. The check must therefore run before the block. Most positions depend on the billing
 * method, so a change on the paper usually touches two branches.
 */
#include "layouts/certificates2/DadosCertificado.h"

#include "frame/U_Utilitarios.h"
#include "invoicing/FreteCTRCRegras.h"
#include "layouts/certificates2/JanelaCertificadoInspecao.h"
#include "layouts/certificates2/QuadroCertificado.h"
#include "layouts/common/LayoutKit.h"
#include "platform/db/Query.h"
#include "platform/format/DateTime.h"
#include "platform/format/Numbers.h"
#include "platform/textprint/TRDprint.h"

namespace talvo::layouts::certificados2 {

using namespace talvo::textprint;

void VerificaDiversosCertificado(plugin::PrintForm& janela)
{
    // METODO_C compares against the run's initial consignee and destination, restored on every
    // call. Under the other method the two previous values must already be in the window.
    if (metodoC()) {
        janela.setField(QStringLiteral("ConsignatarioAnterior"), janela.field(QStringLiteral("ConsignatarioInicial")).toString());
        janela.setField(QStringLiteral("DestinoAnterior"), janela.field(QStringLiteral("DestinoInicial")).toString());
    }
    // Refreshed on every call, before the early return, so the window follows the current item row
    // even after the decision is made.
    janela.setField(QStringLiteral("ConsignatarioAtual"), coluna(janela, QStringLiteral("CONSIGNATARIO")));
    janela.setField(QStringLiteral("DestinoAtual"), coluna(janela, QStringLiteral("DESTINO")));
    if (marcado(janela, QStringLiteral("DiversosVerificado")))
        return;
    // Exact comparison: case and blanks count.
    const bool diversos = texto(janela, QStringLiteral("ConsignatarioAnterior")) != texto(janela, QStringLiteral("ConsignatarioAtual"))
        && texto(janela, QStringLiteral("DestinoAnterior")) != texto(janela, QStringLiteral("DestinoAtual"))
        && janela.field(QStringLiteral("QuantidadeSelecao")).toInt() > 1;
    // Both the consignee and the destination must differ, with more than one item selected: two
    // consignees sharing one destination give false. The verified flag is set whatever the result,
    // so the decision stands until that flag is cleared.
    janela.setField(QStringLiteral("DiversosConsignatarios"), diversos);
    janela.setField(QStringLiteral("DiversosVerificado"), true);
}

namespace {

// An edit's text when not empty, else the fallback.
QString ouEdit(const plugin::PrintForm& j, const char* edit, const QString& senao)
{
    // The fallback is an argument already evaluated by the caller, so a dataset column named there
    // must exist even when the edit wins.
    const QString t = texto(j, QString::fromLatin1(edit));
    return t.isEmpty() ? senao : t;
}

// The transfer edit while the transfer box is ticked, else the fallback.
QString ouTransferencia(const plugin::PrintForm& j, const char* edit, const QString& senao)
{
    // The ticked box wins even when its edit is empty, which then prints a blank; only an unticked
    // box leads to the fallback.
    return marcado(j, QStringLiteral("CheckBox2")) ? texto(j, QString::fromLatin1(edit)) : senao;
}

} // namespace

void ImprimeDadosCertificadoOrmelo(plugin::PrintForm& j)
{
    TRDprint& rd = impressora(j);
    // Read again for every printed text, not once: the SIF list below moves its codes by changing
    // this field.
    const auto base = [&j] { return j.field(QStringLiteral("ColunaBase")).toInt(); };
    const auto col = [&](const char* nome) { return coluna(j, QString::fromLatin1(nome)); };
    const auto imp = [&](int l, int c, const QString& t, TFonte f = comp17) { rd.ImpF(l, base() + c, t, f, clNone); };
    db::Query* verifica = j.query(QStringLiteral("Q_Verifica_Imprime_Dados"));
    // A missing query, or any value other than 1, leaves the company data out.
    const bool dados = verifica && verifica->FieldByName(QStringLiteral("IMPRIME_DADOS_CERTIFICADO"))->AsFloat() == 1;
    db::Query& emp = empresa(j);
    const auto campoEmpresa = [&](const char* nome) { return emp.FieldByName(QString::fromLatin1(nome))->AsString(); };

    // 1. Totals
    const bool m1 = metodoC();
    // METODO_C prints the totals of the whole run, copied over the page totals. The other method
    // prints the page totals the window already holds.
    if (m1) {
        j.setField(QStringLiteral("TotalQuantidadePagina"), j.field(QStringLiteral("TotalQuantidade")).toDouble());
        j.setField(QStringLiteral("TotalPesoPagina"), j.field(QStringLiteral("TotalPeso")).toDouble());
    }
    const QString peso = frame::PreencheEsquerda(
        format::FormatFloat(QStringLiteral(",0.000"), j.field(QStringLiteral("TotalPesoPagina")).toDouble()), 15);
    const QString qtd = frame::PreencheEsquerda(
        format::FormatFloat(QStringLiteral(",0.00"), j.field(QStringLiteral("TotalQuantidadePagina")).toDouble()), m1 ? 12 : 10);
    const QString notas = ouEdit(j, "edit_notas", col("NOTAS"));
    const QString graus = texto(j, QStringLiteral("edGrau1")) + u' ' + texto(j, QStringLiteral("edGrau2"));
    if (m1) {
        imp(22, 80, QStringLiteral("Totais"));
        imp(22, 88, peso);
        imp(22, 107, qtd);
        imp(23, 25, notas);
        imp(23, 75, texto(j, QStringLiteral("edSerie")));
        imp(23, 129, graus);
        imp(24, 5, texto(j, QStringLiteral("edObsGeral")), expandido);
        imp(25, 28, ouTransferencia(j, "edtPontoEmbarque", col("PONTO_EMBARQUE")));
        // Three sources in order: the transfer edit when the box is ticked, then the typed sender,
        // then the column of the item row.
        imp(25, 92, ouTransferencia(j, "edtRemetente", ouEdit(j, "edit_remetente", col("REMETENTE"))));
    } else {
        imp(23, 77, peso);
        imp(23, 97, qtd);
        imp(23, 30, notas);
        imp(23, 60, texto(j, QStringLiteral("edSerie")));
        imp(23, 113, graus);
        imp(25, 15, texto(j, QStringLiteral("edObsGeral")), expandido);
    }

    // 2. Company
    if (dados) {
        imp(26, 37, campoEmpresa("CIDADE"));
        if (!metodoC())
            imp(26, 103, campoEmpresa("NOME_EMPRESA"));
    }

    // 3. Parties
    const bool m3 = metodoC();
    // Typed text comes first, then "DIVERSOS", then the stored previous consignee and not the one
    // of the current row. Under METODO_C the check above has made that the run's initial
    // consignee.
    const QString consignatario = ouEdit(j, "edit_consignatario",
                                         marcado(j, QStringLiteral("DiversosConsignatarios"))
                                             ? QStringLiteral("DIVERSOS")
                                             : texto(j, QStringLiteral("ConsignatarioAnterior")));
    if (m3) {
        // METODO_C has a fixed brand as its fallback; the other branch takes it from the item row.
        imp(26, 27, ouTransferencia(j, "edtMarca", QStringLiteral("ORMELO")));
        imp(26, 96, consignatario);
        imp(27, 36, ouTransferencia(j, "edtEstabelecimentoOrigem", col("ESTABELECIMENTO_ORIGEM")));
        imp(27, 93, ouTransferencia(j, "edtEmbarcador", col("EMBARCADOR")));
    } else {
        imp(27, 33, ouTransferencia(j, "edtMarca", col("MARCA")));
        imp(27, 103, consignatario);
    }

    // 4. Own SIF
    if (dados) {
        imp(28, 47, QStringLiteral("S.I.F. ") + col("SIF"));
        if (!metodoC())
            imp(28, 103, campoEmpresa("NOME_EMPRESA"));
    }

    // 5. SIF list, five columns apart; the base comes back afterwards.
    const bool m5 = metodoC();
    db::Query& sif = Consulta(j, QStringLiteral("Q_SIF"));
    // Closing first makes the query run again instead of reusing rows from an earlier certificate.
    sif.Close();
    sif.Open();
    if (m5)
        imp(27, 52, QStringLiteral("S.I.F."));
    if (!sif.IsEmpty()) {
        // Kept because the loop shifts the base of everything printed after it; without the
        // restore, the transport and date lines would move right.
        const QVariant lembrada = j.field(QStringLiteral("ColunaBase"));
        for (sif.First(); !sif.Eof(); sif.Next()) {
            const QString t = u' ' + sif.FieldByName(QStringLiteral("SIF"))->AsString();
            if (m5)
                imp(27, 58, t);
            else
                imp(28, 52, t);
            // With a base of 3 under METODO_C, three codes start at columns 61, 66 and 71. Each
            // text has a leading blank, so a code of up to four characters stays clear of the
            // next.
            j.setField(QStringLiteral("ColunaBase"), base() + 5);
        }
        j.setField(QStringLiteral("ColunaBase"), lembrada);
    }

    // 6. Transport, 7. destination
    const bool m6 = metodoC();
    if (m6)
        imp(28, 27, col("MEIO_TRANSPORTE"));
    else if (dados)
        imp(29, 39, QStringLiteral("Rodoviário - ") + col("MEIO_TRANSPORTE"));
    else
        imp(29, 35, col("MEIO_TRANSPORTE"));
    // Same order as for the consignee, except that the last resort is the destination of the
    // current item row.
    const QString destino = ouEdit(j, "edit_destino",
                                   marcado(j, QStringLiteral("DiversosConsignatarios")) ? QStringLiteral("DIVERSOS") : col("DESTINO"));
    if (metodoC())
        imp(28, 88, destino);
    else
        imp(29, 96, destino);

    // 8. Observation, two pieces of 82 under METODO_C.
    if (metodoC()) {
        QString obs = col("OBSERVACAO_CERTIFICADO");
        if (!obs.trimmed().isEmpty()) {
            imp(29, 74, invoicing::RemoveChar(obs.left(82).trimmed()));
            obs.remove(0, 82);
            if (!obs.trimmed().isEmpty())
                imp(30, 74, invoicing::RemoveChar(obs.left(82).trimmed()));
        }
    }

    // 9. Seal and copies
    const bool m9 = metodoC();
    const QTime lacre = hora(j, QStringLiteral("VuvoduDateTimeEdit3"));
    // An untyped time arrives as 00:00, so midnight cannot be told from an empty edit and prints
    // nothing.
    if (lacre != QTime(0, 0))
        imp(m9 ? 29 : 30, m9 ? 39 : 47, format::TimeToStr(lacre));
    imp(30, m9 ? 20 : 100, col("NUMERO_LACRE"));
    const double vias = numero(j, QStringLiteral("edVias"));
    // Zero copies leave the place blank; 3 prints as "03".
    if (vias > 0)
        imp(31, m9 ? 93 : 87, format::FormatFloat(QStringLiteral("00"), vias));

    // 10. Date line
    QDate d = data(j, QStringLiteral("edit_data_emissao"));
    // The typed date has priority; an empty edit falls back to the issue date of the current item
    // row.
    if (!d.isValid())
        d = itens(j).FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime().date();
    const bool m10 = metodoC();
    if (dados) {
        const int c = m10 ? 84 : 94;
        imp(34, c, diaData(d), normal);
        imp(34, c + 12, mesData(d), normal);
        imp(34, c + 41, anoData(d, true), normal);
    } else if (m10) {
        imp(33, 71, campoEmpresa("CIDADE"), normal);
        imp(33, 109, diaData(d), normal);
        imp(33, 121, mesData(d), normal);
        imp(33, 150, anoData(d, true), normal);
    } else {
        imp(34, 55, campoEmpresa("CIDADE"), normal);
        imp(34, 94, diaData(d), normal);
        imp(34, 106, mesData(d), normal);
        imp(34, 135, anoData(d, true), normal);
    }
}

} // namespace talvo::layouts::certificados2
