// The payable title's currency: the index exit, the daily quote, the exchange-closing
// fields, the exchange value and rate at issue and the conversion grids.

#include "finance/payables/DetalheApoio.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/ui/Dialogs.h"

namespace talvo::finance::payables {

using namespace apoio;

// An index without a symbol gives an empty string, so the label that shows it is blank rather than
// keeping the previous currency's symbol.
QString TF_Titulo_Pagar_Detalhe::BuscaCifraIndice(double codigoMoeda)
{
    const QVariant cifra = valorConsulta(QStringLiteral("SELECT CIFRA FROM TALVO_FIN.INDICE WHERE CODIGO_INDICE = :CODIGO_MOEDA"),
                                         {{QStringLiteral("CODIGO_MOEDA"), codigoMoeda}});
    return cifra.isValid() ? cifra.toString() : QString();
}

// Asks the database function for the index's value on the server's current date. DUAL always
// supplies one row, so a missing quote arrives as a null that AsFloat turns into 0; callers must
// allow for 0 before dividing by it.
double TF_Titulo_Pagar_Detalhe::CotacaoIndiceHoje(double indice)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().Add(QStringLiteral("SELECT TALVO_FIN.VALOR_INDICE(:INDICE, :DATA) FROM DUAL"));
    q.ParamByName(QStringLiteral("INDICE"))->SetAsFloat(indice);
    q.ParamByName(QStringLiteral("DATA"))->SetAsDateTime(QDateTime(frame::DataServidor().date(), QTime(0, 0)));
    q.Open();
    // A day without a value reads as 0; only a statement without a row gives 1.
    return q.IsEmpty() ? 1 : q.Fields()[0]->AsFloat();
}

// Field values are written only while the title is being edited, but labels and panels are set on
// every exit, so they also follow the currency of a title that is just being browsed.
void TF_Titulo_Pagar_Detalhe::DBEdit4Exit(QObject*)
{
    db::Query* t = MainTable;
    db::Field* indice = t->FieldByName(QStringLiteral("CODIGO_INDICE"));
    if (editando(t)) {
        if (!DBEdit4->text().trimmed().isEmpty()) {
            t->FieldByName(QStringLiteral("DESCRICAO_INDICE"))
                ->SetAsString(buscaCampo(QStringLiteral("TALVO_FIN.indice"), QStringLiteral("Descricao"),
                                         QStringLiteral("Codigo_indice"), indice->Value())
                                  .toString());
        } else {
            // The warning does not end the method; the labels and panels below are still brought
            // up to date.
            ui::MessageDlg(QStringLiteral("Moeda Inválida"), ui::mtWarning, {ui::mbOK});
            DBEdit4->setFocus(Qt::OtherFocusReason);
        }
        const QString formato = t->FieldByName(QStringLiteral("VALOR"))->DisplayFormat();
        for (const char* nome : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
            t->FieldByName(QString::fromLatin1(nome))->SetDisplayFormat(formato);
    }
    const QString nacional = frame::ValorConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toString();
    // The quote is shown for an index that is neither the national currency nor the first foreign
    // one. With 1 as national and 2 as first foreign, index 3 shows a quote, while index 2 shows
    // none yet still counts as foreign for the panels below.
    const bool cotacao = !indice->IsNull() && indice->AsString() != nacional
        && indice->AsString() != frame::ValorConfiguracao(QStringLiteral("MOEDA_ESTRANGEIRA1")).toString();
    if (cotacao && editando(t)) {
        // The database builds the whole text, date and quote together. The mask keeps three
        // decimals, so 5.25 becomes 5.250 with the session's decimal separator, and a value of
        // 10000 or more comes out as # signs.
        const QVariant dia = valorConsulta(
            QStringLiteral("SELECT /*PRG #4044*/ trunc(sysdate) || ' - ' || "
                           "TO_CHAR(talvo_fin.valor_indice(:codigo_indice,TRUNC(SYSDATE)),'FM9990D000') Cotacao_Dia "
                           "From dual"),
            {{QStringLiteral("codigo_indice"), indice->Value()}});
        t->FieldByName(QStringLiteral("COTACAO_DIA"))->SetValue(dia);
    }
    Label45->setVisible(cotacao);
    DBText28->setVisible(cotacao);
    AtualizaPainelFechamentoCambio();
    const bool estrangeira = indice->AsString() != nacional;
    MostraPaineisMoeda(estrangeira);
    if (estrangeira)
        lbMoedaEstrangeira->setText(BuscaCifraIndice(indice->AsFloat()));
}

// Shows the exchange-closing panel for a title in another currency and empties its two fields when
// the panel is hidden. It can put the title into edit, even when called outside an edit.
void TF_Titulo_Pagar_Detalhe::AtualizaPainelFechamentoCambio()
{
    db::Query* t = MainTable;
    if (!t || !t->Active())
        return;
    try {
        const QVariant nacional = valorConsulta(QStringLiteral("SELECT /*PRG #4044*/ moeda_nacional FROM talvo.config_talvo"), {});
        // Without a configured national currency the panel keeps the visibility it had.
        if (nacional.isValid())
            pnlFechamentoCambio->setVisible(t->FieldByName(QStringLiteral("CODIGO_INDICE"))->AsString() != nacional.toString());
    } catch (const std::exception&) {
        pnlFechamentoCambio->setVisible(false);
    }
    // A title opened to be viewed is never written, so the record stays unchanged.
    if (!pnlFechamentoCambio->isHidden() || SomenteVisualizacao())
        return;
    // The test above uses isHidden because a panel on a page not currently displayed is not
    // visible either, yet is not hidden; testing visibility would clear the fields of a
    // foreign-currency title.
    db::Field* data = t->FieldByName(QStringLiteral("DATA_FECHAMENTO_CAMBIO"));
    db::Field* valor = t->FieldByName(QStringLiteral("VALOR_FECHAMENTO_CAMBIO"));
    if (!editando(t))
        t->Edit();
    // Fields already empty stay as they are, so the record only changes when it must.
    if (!data->IsNull())
        data->Clear();
    // A null amount also reads as 0, so it stays null instead of being overwritten.
    if (valor->AsFloat() != 0)
        valor->SetAsFloat(0);
}

// The order of the tests sets the priority: the focused selection wins even on the row of the open
// title, which otherwise stands out in navy. Keys are compared as doubles, which is exact for
// whole numbers up to 2^53.
TF_Titulo_Pagar_Detalhe::EstiloLinha TF_Titulo_Pagar_Detalhe::EstiloLinhaConversao(double chaveLinha,
                                                                                   bool selecionadaComFoco) const
{
    if (selecionadaComFoco)
        return {QColor(Qt::white), false};
    if (chaveLinha == MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsFloat())
        return {QColor(0x00, 0x00, 0x80), true};
    return {QColor(Qt::black), false};
}

} // namespace talvo::finance::payables
