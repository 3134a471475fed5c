/*
 * Asks for a payment day and prepares the queries, reports and helper texts from which payment
 * receipts are printed. The constructor builds queries and reports once; afterwards a caller gets
 * the day through Pergunta, loads the rows with AbreDados and takes the report from Relatorio. The
 * typed day is not kept in a field: DataPagamento reads it from the edit when it is needed, so a
 * changed day takes effect at the next reopening of the queries. Q_Recibo comes first in that
 * order, because the party of its rows selects the payments and the forms of payment.
 */
#include "finance/payables/U_Titulo_Pagar_DataPagamento.h"

#include "finance/payables/DetalheApoio.h"
#include "finance/payables/ReciboPagarSql.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Dialogs.h"

#include <QHBoxLayout>
#include <QLabel>

namespace talvo::finance::payables {

TF_Titulo_Pagar_DataPagamento::TF_Titulo_Pagar_DataPagamento(QWidget* parent) : framework::TFilter(parent)
{
    setObjectName(QStringLiteral("F_Titulo_Pagar_DataPagamento"));
    SetCaption(QStringLiteral("Informe a data"));

    auto* corpo = new QWidget(this);
    auto* linha = new QHBoxLayout(corpo);
    auto* rotulo = new QLabel(QStringLiteral("Data Pagamento"), corpo);
    rotulo->setObjectName(QStringLiteral("Label1"));
    data_pagamento = new QLineEdit(corpo);
    data_pagamento->setObjectName(QStringLiteral("data_pagamento"));
    // The mask fixes only the places of the digits, so 99/99/9999 gets through it; B_OKClick
    // therefore asks DataPagamento whether there is a real day.
    data_pagamento->setInputMask(QStringLiteral("99/99/9999;_"));
    data_pagamento->setMaximumWidth(110);
    rotulo->setBuddy(data_pagamento);
    linha->addWidget(rotulo);
    linha->addWidget(data_pagamento);
    linha->addStretch();
    formLayout()->addWidget(corpo, 1);
    resize(300, 120);

    Q_Empresa_Report = apoio::novaConsulta(this, "Q_Empresa_Report", sqlEmpresaReport());
    Q_Firma = apoio::novaConsulta(this, "Q_Firma", sqlFirma());
    Q_Recibo = apoio::novaConsulta(this, "Q_Recibo", sqlRecibo());
    Q_Pagamento = apoio::novaConsulta(this, "Q_Pagamento", sqlPagamento());
    Q_FormaPagamento = apoio::novaConsulta(this, "Q_FormaPagamento", sqlFormaPagamento());
    Q_HistoricoPagamento = apoio::novaConsulta(this, "Q_HistoricoPagamento", sqlHistoricoPagamento());
    Q_Recibo_layoutA = apoio::novaConsulta(this, "Q_Recibo_layoutA", sqlReciboLayoutA());
    for (db::Query* q : {Q_Empresa_Report, Q_Firma})
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetDataType(db::ftFloat);
    Q_Recibo->ParamByName(QStringLiteral("DATA"))->SetDataType(db::ftDateTime);
    Q_HistoricoPagamento->ParamByName(QStringLiteral("DATA"))->SetDataType(db::ftDateTime);
    for (db::Query* q : {Q_Pagamento, Q_FormaPagamento, Q_HistoricoPagamento})
        q->ParamByName(QStringLiteral("CODIGO_FORNECEDOR"))->SetDataType(db::ftFloat);
    for (db::Query* q : {Q_Recibo, Q_Pagamento, Q_FormaPagamento})
        q->ParamByName(QStringLiteral("LISTA_VALOR_LIQUIDADO"))->SetDataType(db::ftString);
    // These hooks fill the parameters at each opening, so code that wants fresh rows only closes
    // and reopens the two queries. Q_Pagamento and Q_HistoricoPagamento have no hook and get their
    // values from abrePagamento and historico.
    Q_Recibo->BeforeOpen = [this](db::DataSet& d) { Q_ReciboBeforeOpen(d); };
    Q_FormaPagamento->BeforeOpen = [this](db::DataSet& d) { Q_FormaPagamentoBeforeOpen(d); };

    dsRecibo_.setDataSet(Q_Recibo);
    dsFormaPagamento_.setDataSet(Q_FormaPagamento);
    dsReciboA_.setDataSet(Q_Recibo_layoutA);
    constroiRelatorios();
    // Comes last because FormCreate opens Q_Pagamento, which needs the query and the parameter
    // types set above.
    FormCreate(this);
}

TF_Titulo_Pagar_DataPagamento::~TF_Titulo_Pagar_DataPagamento() = default;

void TF_Titulo_Pagar_DataPagamento::FormCreate(QObject*)
{
    v_lista_valor_liquidado = QStringLiteral("N");
    Extenso1.Currency = frame::TExtenso::TMoeda{QStringLiteral("real"), QStringLiteral("reais"),
                                                QStringLiteral("centavo"), QStringLiteral("centavos")};
    // Opened once with nothing set: the paid amount starts null.
    Q_Pagamento->Open();
}

std::optional<QDate> TF_Titulo_Pagar_DataPagamento::DataPagamento() const
{
    return dataDigitada(data_pagamento->text());
}

void TF_Titulo_Pagar_DataPagamento::SetDataPagamento(const QDate& data)
{
    data_pagamento->setText(data.toString(QStringLiteral("dd/MM/yyyy")));
}

bool TF_Titulo_Pagar_DataPagamento::Pergunta()
{
    // Cleared before the dialog shows, so a window closed without either button answers false even
    // after an earlier confirmed run.
    Confirmado = false;
    ShowModal();
    return Confirmado;
}

void TF_Titulo_Pagar_DataPagamento::B_OKClick(QObject* Sender)
{
    // Without a day the base handler is not reached: Confirmado stays false and the user is sent
    // back to the edit.
    if (!DataPagamento()) {
        ui::MessageDlg(QStringLiteral("Informe uma data válida !"), ui::mtError, {ui::mbOK});
        data_pagamento->setFocus();
        return;
    }
    Confirmado = true;
    framework::TFilter::B_OKClick(Sender);
}

void TF_Titulo_Pagar_DataPagamento::B_CancelaClick(QObject* Sender)
{
    Confirmado = false;
    framework::TFilter::B_CancelaClick(Sender);
}

void TF_Titulo_Pagar_DataPagamento::Q_ReciboBeforeOpen(db::DataSet&)
{
    const QDate hoje = frame::DataServidor().date();
    Q_Recibo->ParamByName(QStringLiteral("DATA"))->SetValue(dataParametro(DataPagamento(), hoje));
    Q_Recibo->ParamByName(QStringLiteral("LISTA_VALOR_LIQUIDADO"))->SetAsString(v_lista_valor_liquidado);
}

void TF_Titulo_Pagar_DataPagamento::Q_FormaPagamentoBeforeOpen(db::DataSet&)
{
    // The party is that of the row Q_Recibo stands on, so Q_Recibo has to be open and positioned
    // before this query opens. When it is closed or empty, the party goes in as null.
    Q_FormaPagamento->ParamByName(QStringLiteral("CODIGO_FORNECEDOR"))
        ->SetValue(Q_Recibo->Active() && !Q_Recibo->IsEmpty()
                       ? Q_Recibo->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->Value()
                       : QVariant());
    Q_FormaPagamento->ParamByName(QStringLiteral("LISTA_VALOR_LIQUIDADO"))->SetAsString(v_lista_valor_liquidado);
}

void TF_Titulo_Pagar_DataPagamento::abrePagamento(const QVariant& parte)
{
    Q_Pagamento->Close();
    Q_Pagamento->ParamByName(QStringLiteral("CODIGO_FORNECEDOR"))->SetValue(parte);
    Q_Pagamento->ParamByName(QStringLiteral("LISTA_VALOR_LIQUIDADO"))->SetAsString(QStringLiteral("N"));
    Q_Pagamento->Open();
}

QVariant TF_Titulo_Pagar_DataPagamento::AbreDados(LayoutRecibo layout)
{
    // Layout A has its own query of one-title receipts and no party payment to report, so the
    // answer is an invalid QVariant.
    if (layout == LayoutRecibo::A) {
        Q_Recibo_layoutA->Close();
        Q_Recibo_layoutA->Open();
        return {};
    }
    Q_Recibo->Close();
    Q_Recibo->Open();
    // Relies on Q_Recibo standing on its first row after the opening. Without rows the party is
    // null, but Q_Pagamento is still reopened, so the read below does not meet the payment of an
    // earlier receipt.
    abrePagamento(Q_Recibo->IsEmpty() ? QVariant() : Q_Recibo->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->Value());
    return Q_Pagamento->FieldByName(QStringLiteral("VALOR_PAGO"))->Value();
}

QString TF_Titulo_Pagar_DataPagamento::EmParenteses(double valor)
{
    Extenso1.Value = valor;
    return QLatin1Char('(') + Extenso1.Text() + QLatin1Char(')');
}

QVariant TF_Titulo_Pagar_DataPagamento::parteAtual() const
{
    // Read through dsRecibo_, the data source the report bodies walk, so the answer follows the
    // row being printed.
    return dsRecibo_.value(QStringLiteral("CODIGO_FORNECEDOR"));
}

// The report numbers do not follow the layout letters: ppReport4 is A and ppReport5 is E. A leaves
// the switch and takes the final return.
report::Report& TF_Titulo_Pagar_DataPagamento::Relatorio(LayoutRecibo layout)
{
    switch (layout) {
    case LayoutRecibo::B: return *ppReport1;
    case LayoutRecibo::C: return *ppReport2;
    case LayoutRecibo::D: return *ppReport3;
    case LayoutRecibo::E: return *ppReport5;
    case LayoutRecibo::F: return *ppRLayout_F;
    case LayoutRecibo::A: break;
    }
    return *ppReport4;
}

void TF_Titulo_Pagar_DataPagamento::logotipos(report::Report& r, std::initializer_list<const char*> imagens)
{
    for (const char* nome : imagens) {
        auto* imagem = r.find<report::ImageComponent>(QString::fromLatin1(nome));
        // The tag is 0 until the logo of this component has been looked up; later runs keep the
        // picture already set.
        if (!imagem || !imagem->visible || imagem->tag != 0)
            continue;
        // A receipt prints without the logo rather than not at all.
        if (const std::unique_ptr<QImage> logo = frame::LogotipoEmpresa())
            imagem->picture = *logo;
        // Set even when no logo came back, so a missing logo is not asked for again.
        imagem->tag = 1;
    }
}

} // namespace talvo::finance::payables
