/*
 * Edits a discount row that the caller supplies as a data source, and fills in the amount from the
 * percentage. Leaving the percentage field runs CalculaValorDesconto, which combines it with the
 * note's product total and writes VALOR back to the same row, from where the bound edit shows it.
 */
#include "standalone_invoice/U_Nota_Avulsa_Detalhe_Desconto.h"

#include "standalone_invoice/RegrasNotaAvulsa.h"
#include "standalone_invoice/U_Nota_Avulsa.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe.h"

#include <QFormLayout>

namespace talvo::standalone_invoice {

TF_Nota_Avulsa_Detalhe_Desconto::TF_Nota_Avulsa_Detalhe_Desconto(TF_Nota_Avulsa_Detalhe* detalhe,
                                                                 dataaware::DataSource* DS_Desconto)
    : framework::TF_DetailGrid2(detalhe), detalhe_(detalhe), fonte_(DS_Desconto)
{
    setObjectName(QStringLiteral("F_Nota_Avulsa_Detalhe_Desconto"));
    SetCaption(QStringLiteral("Detalhes Desconto"));
    VuvoduDBRadioGroup1 = new dataaware::TDBRadioGroup(this);
    VuvoduDBRadioGroup1->setObjectName(QStringLiteral("VuvoduDBRadioGroup1"));
    VuvoduDBRadioGroup1->setTitle(QStringLiteral("Tipo"));
    VuvoduDBRadioGroup1->SetItems({QStringLiteral("Promocional"), QStringLiteral("Especial"), QStringLiteral("Concedido"),
                                   QStringLiteral("Troca")});
    // Values pair with the items above by position, so "Especial" stores ES in TIPO; a new kind
    // has to take the same place in both lists.
    VuvoduDBRadioGroup1->SetValues({QStringLiteral("PR"), QStringLiteral("ES"), QStringLiteral("CO"), QStringLiteral("TR")});
    VuvoduDBRadioGroup1->SetColumns(4);
    VuvoduDBRadioGroup1->SetDataSource(fonte_);
    VuvoduDBRadioGroup1->SetDataField(QStringLiteral("TIPO"));
    auto numero = [&](const char* nome, const char* campo, int casas) {
        auto* e = new dataaware::TDBNumEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->SetDataSource(fonte_);
        e->SetDataField(QString::fromLatin1(campo));
        e->SetDecimalPlaces(casas);
        return e;
    };
    txtPercentualDesconto = numero("txtPercentualDesconto", "PERCENTUAL", 4);
    txtValorDesconto = numero("txtValorDesconto", "VALOR", 2);
    auto* f = new QFormLayout;
    f->setContentsMargins(10, 8, 10, 8);
    f->addRow(VuvoduDBRadioGroup1);
    f->addRow(QStringLiteral("Percentual"), txtPercentualDesconto);
    f->addRow(QStringLiteral("Valor"), txtValorDesconto);
    formLayout()->addLayout(f, 1);
    // Runs when focus leaves the percentage, not on each keystroke; an amount typed into VALOR
    // afterwards stays until this runs again.
    txtPercentualDesconto->OnExit = [this](QObject* s) { txtPercentualDescontoExit(s); };
    FirstTabField = VuvoduDBRadioGroup1;
    resize(460, 200);
}

void TF_Nota_Avulsa_Detalhe_Desconto::FormShow(QObject* Sender)
{
    FirstTabField = VuvoduDBRadioGroup1;
    TF_DetailGrid2::FormShow(Sender);
}

void TF_Nota_Avulsa_Detalhe_Desconto::txtPercentualDescontoExit(QObject*)
{
    CalculaValorDesconto();
}

void TF_Nota_Avulsa_Detalhe_Desconto::CalculaValorDesconto()
{
    db::DataSet* d = fonte_ ? fonte_->DataSet() : nullptr;
    // Passing through the percentage of a row that is only being browsed must not change it, so
    // the amount is written in edit or insert state alone.
    if (!d || (d->State() != db::dsEdit && d->State() != db::dsInsert))
        return;
    // The total comes from the current row of the list form's note query, reached through detalhe,
    // so that query must be on the note being edited.
    const double total = detalhe_->lista()->Q_Nota_Saida->FieldByName(QStringLiteral("TOTAL_PRODUTOS"))->AsFloat();
    d->FieldByName(QStringLiteral("VALOR"))
        ->SetAsFloat(ValorDesconto(d->FieldByName(QStringLiteral("PERCENTUAL"))->AsFloat(), total));
}

} // namespace talvo::standalone_invoice
