#pragma once
// TF_Titulo_Pagar_DataPagamento ("Informe a data"): asks the payment day of the
// receipts that print one day's payments, and holds every statement and report of the
// payment receipts. The payable title list creates it with itself; B_ReciboClick there
// fills TALVO.CLAUSULA_IN (key 0) with the selected titles, opens the company blocks,
// asks the day when the layout needs it and prints through Imprime.

#include "finance/payables/ReciboPagarRegras.h"
#include "frame/Extenso.h"
#include "framework/C_Filter.h"
#include "framework/RelatorioDataSet.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"

#include <QLineEdit>

#include <memory>

namespace talvo::finance::payables {

class TF_Titulo_Pagar_DataPagamento : public framework::TFilter {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_DataPagamento(QWidget* parent = nullptr);
    ~TF_Titulo_Pagar_DataPagamento() override;

    QLineEdit* data_pagamento;
    frame::TExtenso Extenso1;
    double v_valor_titulo = 0;
    QString v_lista_valor_liquidado = QStringLiteral("N");
    // OK closed the dialog with a day typed.
    bool Confirmado = false;

    db::Query* Q_Empresa_Report;
    db::Query* Q_Firma;
    db::Query* Q_Recibo;
    db::Query* Q_Pagamento;
    db::Query* Q_FormaPagamento;
    db::Query* Q_HistoricoPagamento;
    db::Query* Q_Recibo_layoutA;

    std::unique_ptr<report::Report> ppReport1;   // layout B
    std::unique_ptr<report::Report> ppReport2;   // layout C
    std::unique_ptr<report::Report> ppReport3;   // layout D
    std::unique_ptr<report::Report> ppReport4;   // layout A
    std::unique_ptr<report::Report> ppReport5;   // layout E
    std::unique_ptr<report::Report> ppRLayout_F; // layout F

    void FormCreate(QObject* Sender);
    void B_OKClick(QObject* Sender) override;
    void B_CancelaClick(QObject* Sender) override;
    void Q_ReciboBeforeOpen(db::DataSet& DataSet);
    void Q_FormaPagamentoBeforeOpen(db::DataSet& DataSet);

    // The typed day, or nothing.
    std::optional<QDate> DataPagamento() const;
    void SetDataPagamento(const QDate& data);
    // Shows the dialog modally; true when confirmed with a day.
    bool Pergunta();

    // The report of a layout.
    report::Report& Relatorio(LayoutRecibo layout);
    // Reopens the report's data for the layout (the receipt rows, or the one-title
    // receipts of layout A). For layouts B to F the answer is what the first party
    // was paid (Q_Pagamento's VALOR_PAGO, null when nothing).
    QVariant AbreDados(LayoutRecibo layout);
    // Amount in words between brackets.
    QString EmParenteses(double valor);

private:
    void constroiRelatorios();
    void logotipos(report::Report& r, std::initializer_list<const char*> imagens);
    // The party of the receipt row being printed.
    QVariant parteAtual() const;
    void abrePagamento(const QVariant& parte);
    // The payment history of the current receipt row: heading text, amount, memos.
    // At most `limite` payments (0: all); the observations only where the layout has them.
    void historico(report::Report& r, int limite, bool observacoes);

    framework::RelatorioDataSet dsRecibo_;
    framework::RelatorioDataSet dsFormaPagamento_;
    framework::RelatorioDataSet dsReciboA_;
    // The receipt row the layouts of two copies print, counted from 0 in each run.
    int linhaRecibo_ = -1;
};

} // namespace talvo::finance::payables
