// The money figures of the payable title editor: the net value as of today, the
// penalty and discount fields, the payment history and what was settled without a
// payment modality.

#include "finance/payables/DetalheApoio.h"
#include "finance/payables/TituloPagarValores.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

namespace talvo::finance::payables {

using namespace apoio;

namespace {

// A null field gives an invalid QDate, which the callers can test with isValid; a time of day is
// dropped.
QDate dataCampo(db::Field* f)
{
    return f->IsNull() ? QDate() : f->AsDateTime().date();
}

const QString kMascaraValor = QStringLiteral("##,###,##0.00");

} // namespace

// Gathers the title's fields, unsaved edits included, into a plain structure and leaves the
// calculation to the free function of the same name. Empty dates are passed on as invalid ones.
double TF_Titulo_Pagar_Detalhe::ApuraValorLiquido()
{
    auto f = [this](const char* nome) { return MainTable->FieldByName(QString::fromLatin1(nome)); };
    ValoresTitulo v;
    v.dataBaixa = dataCampo(f("DATA_BAIXA"));
    v.valor = f("VALOR")->AsFloat();
    v.abatimento = f("ABATIMENTO")->AsFloat();
    v.vencimentoOriginal = dataCampo(f("DATA_VENCIMENTO_ORIGINAL"));
    v.multa = f("MULTA")->AsFloat();
    v.moraDiaria = f("MORA_DIARIA")->AsFloat();
    v.valorJuros = f("VALOR_JUROS")->AsFloat();
    v.dataDesconto = dataCampo(f("DATA_DESCONTO"));
    v.desconto = f("DESCONTO")->AsFloat();
    v.tipoDesconto = f("DESC_TIPO_DESCONTO")->AsString();
    v.descontoDiario = f("DESCONTO_DIARIO")->AsFloat();
    v.taxaBoleto = f("TAXA_BOLETO")->AsFloat();
    // The namespace is needed: inside the class the bare name would find this method, which takes
    // no arguments.
    return payables::ApuraValorLiquido(v, DataLocal());
}

// Refreshes the updated value from the database and the net value from the fields on screen. The
// exit handlers of the amount fields end here, after they have adjusted the fields it reads.
void TF_Titulo_Pagar_Detalhe::Calcula_Valor_Liquido()
{
    Q_ValorAtualizado->Close();
    Q_ValorAtualizado->ParamByName(QStringLiteral("sequencial_titulo_pagar"))->SetAsFloat(chave());
    Q_ValorAtualizado->Open();
    // The query is refreshed in any state, but the title's fields can be written only while it is
    // being edited or inserted.
    if (!editando(MainTable))
        return;
    // VALOR_ATUALIZADO comes from the database query and is cleared when that returns no row,
    // while VALOR_LIQUIDO is worked out from the values in the editor.
    MainTable->FieldByName(QStringLiteral("VALOR_ATUALIZADO"))
        ->SetValue(Q_ValorAtualizado->IsEmpty() ? QVariant() : Q_ValorAtualizado->Fields()[0]->Value());
    MainTable->FieldByName(QStringLiteral("VALOR_LIQUIDO"))->SetAsFloat(ApuraValorLiquido());
}

void TF_Titulo_Pagar_Detalhe::dbMultaPercExit(QObject*)
{
    db::Query* t = MainTable;
    // The percentage sets the penalty amount: 2 percent of 1500.00 gives 30.00. A percentage of 0
    // leaves an amount typed directly as it is.
    if (editando(t) && t->FieldByName(QStringLiteral("JUROS_MULTA"))->AsFloat() > 0)
        t->FieldByName(QStringLiteral("MULTA"))
            ->SetAsFloat(t->FieldByName(QStringLiteral("JUROS_MULTA"))->AsFloat()
                         * t->FieldByName(QStringLiteral("VALOR"))->AsFloat() / 100);
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::dbMoraPercExit(QObject*)
{
    db::Query* t = MainTable;
    if (!editando(t))
        return;
    // The same rule by day: 0.1 percent of 1500.00 gives 1.50 a day, and 0 keeps the typed amount.
    // It must come before the test below, which looks at the resulting daily amount and lets it
    // win over the fixed interest.
    if (t->FieldByName(QStringLiteral("JUROS_MORA"))->AsFloat() > 0)
        t->FieldByName(QStringLiteral("MORA_DIARIA"))
            ->SetAsFloat(t->FieldByName(QStringLiteral("JUROS_MORA"))->AsFloat()
                         * t->FieldByName(QStringLiteral("VALOR"))->AsFloat() / 100);
    // Daily interest and fixed interest exclude each other.
    if (t->FieldByName(QStringLiteral("MORA_DIARIA"))->AsFloat() != 0
        && t->FieldByName(QStringLiteral("VALOR_JUROS"))->AsFloat() != 0)
        t->FieldByName(QStringLiteral("VALOR_JUROS"))->SetAsFloat(0);
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit8Exit(QObject*)
{
    db::Query* t = MainTable;
    // An empty date counts as the zero of the date scale, as the edits read it.
    auto data = [t](const char* nome) {
        const QDate d = dataCampo(t->FieldByName(QString::fromLatin1(nome)));
        return d.isValid() ? d : QDate(1899, 12, 30);
    };
    // With the zero date standing in for blanks, a discount date on a title without a due date is
    // rejected, while two blank dates are equal and pass.
    if (data("DATA_VENCIMENTO") < data("DATA_DESCONTO")) {
        ui::MessageDlg(QStringLiteral("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de "
                                      "Vencimento do Título!"),
                       ui::mtInformation, {ui::mbOK});
        if (editando(t))
            t->FieldByName(QStringLiteral("DATA_DESCONTO"))->Clear();
        // The focus goes back to the date only if the control can take it; VuvoduDBCalcEdit4Exit
        // disables it for a title without a discount.
        if (DBDateEdit4->isEnabled() && DBDateEdit4->isVisible())
            DBDateEdit4->setFocus(Qt::OtherFocusReason);
    }
    Calcula_Valor_Liquido();
}

// Opens or closes the discount's companion fields according to its amount. A discount enables its
// limit date and type, and a zero discount clears the date so that no limit remains without a
// discount.
void TF_Titulo_Pagar_Detalhe::VuvoduDBCalcEdit4Exit(QObject*)
{
    db::Query* t = MainTable;
    if (!editando(t))
        return;
    if (t->FieldByName(QStringLiteral("DESCONTO"))->AsFloat() != 0) {
        DBDateEdit4->setEnabled(true);
        DBComboBox1->setEnabled(true);
        dataaware::showReadOnlyLook(DBComboBox1, false);
        // Comes after setEnabled, because a disabled widget doesn't accept the focus.
        DBComboBox1->setFocus(Qt::OtherFocusReason);
        // The discount and the daily discount exclude each other.
        if (t->FieldByName(QStringLiteral("DESCONTO_DIARIO"))->AsFloat() != 0)
            t->FieldByName(QStringLiteral("DESCONTO_DIARIO"))->SetAsFloat(0);
    } else {
        t->FieldByName(QStringLiteral("DATA_DESCONTO"))->Clear();
        DBDateEdit4->setEnabled(false);
        DBComboBox1->setEnabled(false);
        dataaware::showReadOnlyLook(DBComboBox1, true);
        DBEdit16->setFocus(Qt::OtherFocusReason);
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::dbEdtTaxaBoletoExit(QObject*)
{
    if (editando(MainTable) && MainTable->FieldByName(QStringLiteral("TAXA_BOLETO"))->AsFloat() != 0)
        Calcula_Valor_Liquido();
}

// Adds up what was settled by payments without a modality, reversals deducted. It reuses the
// payment history's dataset and leaves it open with the filter applied, so a caller that needs the
// full history has to load it again.
double TF_Titulo_Pagar_Detalhe::ValorBaixadoSemModalidade()
{
    Q_Baixa->Close();
    // The text is restored from sql_baixa first, because an earlier call has already replaced the
    // filter mark. The parameters are set after the text is complete.
    Q_Baixa->SQL().SetText(sql_baixa);
    frame::SubstituiTextoSQL(*Q_Baixa, QStringLiteral("/*FILTRO*/"),
                             QStringLiteral("AND pagamento_titulo.id_titulo_pagar_modalidade is null"));
    Q_Baixa->ParamByName(QStringLiteral("sequencial"))->SetAsFloat(chave());
    Q_Baixa->ParamByName(QStringLiteral("HOJE"))->SetAsDateTime(QDateTime(frame::DataServidor().date(), QTime(0, 0)));
    Q_Baixa->Open();
    // Leaves before the controls are disabled, so there is nothing to restore for an empty
    // history.
    if (Q_Baixa->IsEmpty())
        return 0;
    // The loop moves the dataset's cursor. The bookmark brings the user's row back, and the bound
    // controls stay off until that is done so they don't follow the loop.
    const db::Bookmark posicao = Q_Baixa->GetBookmark();
    Q_Baixa->DisableControls();
    double soma = 0;
    for (Q_Baixa->First(); !Q_Baixa->Eof(); Q_Baixa->Next()) {
        const double bruto = Q_Baixa->FieldByName(QStringLiteral("VALOR_BRUTO"))->AsFloat();
        // A reversal takes back what its payment settled.
        soma += Q_Baixa->FieldByName(QStringLiteral("ESTORNO"))->AsFloat() == 0 ? bruto : -bruto;
    }
    Q_Baixa->GotoBookmark(posicao);
    Q_Baixa->EnableControls();
    return soma;
}

// The payment history's figures and the open value it shows.
void TF_Titulo_Pagar_Detalhe::Q_BaixaAfterOpen()
{
    for (const char* nome :
         {"ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_BRUTO", "DESCONTO_DIARIO", "VALOR_ABERTO", "VALOR_COTACAO"})
        Q_Baixa->FieldByName(QString::fromLatin1(nome))->SetDisplayFormat(kMascaraValor);
    Q_Baixa->FieldByName(QStringLiteral("VALOR_LIQUIDADO"))->SetDisplayFormat(kMascaraValor);
    // With payments, the open value comes from the history; without them there is no row to read
    // it from, so the title's updated value is shown instead.
    if (!Q_Baixa->IsEmpty()) {
        DBText11->SetDataSource(DS_Baixa);
        DBText11->SetDataField(QStringLiteral("VALOR_ABERTO"));
    } else {
        DBText11->SetDataSource(DS_TituloPagar);
        DBText11->SetDataField(QStringLiteral("VALOR_ATUALIZADO"));
    }
}

} // namespace talvo::finance::payables
