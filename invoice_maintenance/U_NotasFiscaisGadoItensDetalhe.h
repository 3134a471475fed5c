#pragma once
// TF_NotasFiscaisGadoItensDetalhe ("Detalhes Item"): one cattle item of a return invoice
// (a line of the cattle return entries, with the invoice's service item of the same
// description), edited in place on the detail window's cattle row and saved by the
// framework: description, unit, nature of operation, ICMS and IPI situations and, for
// users who may change invoice values, quantity and unit value.

#include "invoice_maintenance/ItensNotaFiscal.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DBExtraControls.h"
#include "platform/db/Query.h"

namespace talvo::invoice_maintenance {

class TF_NotasFiscaisGadoItensDetalhe : public TF_ItemNotaFiscalDetalhe {
    Q_OBJECT
public:
    explicit TF_NotasFiscaisGadoItensDetalhe(TF_NotasFiscaisDetalhe* detalhe);

    dataaware::TDBText* DBTextNotaEntrada;
    dataaware::TDBEdit* DBEdit6; // description
    dataaware::TDBEdit* DBEdit11; // unit
    dataaware::TSpeedButton* b_unidade;
    dataaware::TDBText* DBTextUnidade;
    dataaware::TDBEdit* DBEdit2; // nature of operation
    dataaware::TSpeedButton* SpeedButton1;
    dataaware::TDBText* DBTextNatureza;
    dataaware::TDBEdit* DBEdit25; // ICMS situation
    dataaware::TSpeedButton* b_situacao_ICMS;
    dataaware::TDBText* DBTextSituacaoIcms;
    dataaware::TDBEdit* DBEdit1; // IPI situation
    dataaware::TSpeedButton* b_situacao_IPI;
    dataaware::TDBText* DBTextSituacaoIpi;
    dataaware::TDBNumEdit* DBEdit5; // quantity
    dataaware::TDBNumEdit* DBEdit3; // unit value
    dataaware::TDBText* DBTextValorTotal;

    // The state of the invoice's customer or supplier.
    db::Query* Q_UF;

    void FormShow(QObject* Sender) override;

    void b_unidadeClick(QObject* Sender);
    void DBEdit11Exit(QObject* Sender);
    void b_situacao_ICMSClick(QObject* Sender);
    void DBEdit25Exit(QObject* Sender);
    void b_situacao_IPIClick(QObject* Sender);
    void DBEdit1Exit(QObject* Sender);
    void SpeedButton1Click(QObject* Sender);
    void DBEdit2Exit(QObject* Sender);
    void DBEdit5Exit(QObject* Sender);
    void DBEdit3Exit(QObject* Sender);

private:
    db::DataSet& item();
    db::DataSet& nota();
    // A chosen value goes to the field and the edit's exit runs; a cancel changes nothing.
    void escolhe(const QVariant& escolha, const char* campo, bool comoTexto, void (TF_NotasFiscaisGadoItensDetalhe::*saida)(QObject*),
                 QObject* edicao);

    TF_NotasFiscaisDetalhe* detalhe_;
};

} // namespace talvo::invoice_maintenance
