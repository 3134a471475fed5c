#pragma once
// The editors of the cheque print layout of a bank: where each part of the cheque is
// printed, in lines and columns of the form. They edit the bank row in place; the
// bank editor's save stores it.

#include "framework/C_Form.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DBExtraControls.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/Query.h"

namespace talvo::finance {

class TF_Detalhe_Banco_Cheque : public framework::TF_Single_Form {
    Q_OBJECT
public:
    // `banco` is the bank list's data source; `linha` and `coluna` the fields edited.
    TF_Detalhe_Banco_Cheque(QWidget* parent, const QString& nome, const QString& titulo, dataaware::DataSource* banco,
                            const QString& linha, const QString& coluna);

    dataaware::TDBSpinEdit* edLinha;
    dataaware::TDBSpinEdit* edColuna;

    void FormShow(QObject* Sender) override;
    // What is being typed reaches the bank row before the window closes.
    void B_SairClick(QObject* Sender) override;

protected:
    QWidget* corpo_;
    class QGridLayout* grade_;
};

class TF_Detalhe_Banco_Cheque_Valores : public TF_Detalhe_Banco_Cheque {
    Q_OBJECT
public:
    TF_Detalhe_Banco_Cheque_Valores(QWidget* parent, dataaware::DataSource* banco);
};

class TF_Detalhe_Banco_Cheque_Extenso : public TF_Detalhe_Banco_Cheque {
    Q_OBJECT
public:
    TF_Detalhe_Banco_Cheque_Extenso(QWidget* parent, dataaware::DataSource* banco);
};

class TF_Detalhe_Banco_Cheque_Extenso2 : public TF_Detalhe_Banco_Cheque {
    Q_OBJECT
public:
    TF_Detalhe_Banco_Cheque_Extenso2(QWidget* parent, dataaware::DataSource* banco);
};

class TF_Detalhe_Banco_Cheque_Nominal : public TF_Detalhe_Banco_Cheque {
    Q_OBJECT
public:
    TF_Detalhe_Banco_Cheque_Nominal(QWidget* parent, dataaware::DataSource* banco);
};

class TF_Detalhe_Banco_Cheque_Data : public TF_Detalhe_Banco_Cheque {
    Q_OBJECT
public:
    TF_Detalhe_Banco_Cheque_Data(QWidget* parent, dataaware::DataSource* banco);
};

class TF_Detalhe_Banco_Cheque_Ano : public TF_Detalhe_Banco_Cheque {
    Q_OBJECT
public:
    TF_Detalhe_Banco_Cheque_Ano(QWidget* parent, dataaware::DataSource* banco);

    db::Query* Q_QtdCaracteres;
    dataaware::DataSource* DS_QtdCaracteres;
    dataaware::TDBLookupComboBox* cbQtdCaracteres;

    void FormShow(QObject* Sender) override;
};

class TF_Detalhe_Banco_Cheque_Vencimento : public TF_Detalhe_Banco_Cheque {
    Q_OBJECT
public:
    TF_Detalhe_Banco_Cheque_Vencimento(QWidget* parent, dataaware::DataSource* banco);

    dataaware::TDBEdit* edDescricao;

    void FormShow(QObject* Sender) override;
};

} // namespace talvo::finance
