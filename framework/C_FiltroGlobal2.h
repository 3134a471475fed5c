#pragma once
// TF_FiltroGlobal2: the filter of the fifth-generation list windows. The user fills a
// small table of criteria (connector, field, operator, one or two values); the window
// rewrites the list query between its marker lines and reopens it. Every value is a
// bound parameter; field names come from the query's own fields, in double quotes.

#include "framework/FrameworkForm.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DBCtrlGrid.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/Query.h"

#include <QLabel>
#include <QStringList>

#include <vector>

namespace talvo::framework {

// The criteria table's columns, as the list keeps them between openings.
void CriaTabelaCriterios(db::ClientDataSet& tabela);

// Copies every row of `origem` into `destino` (reopened first), field by position.
void CopiaCriterios(db::DataSet& origem, db::ClientDataSet& destino);

class TF_FiltroGlobal2 : public FrameworkForm, public OkCancelStrip {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget* parent = nullptr);

    // Eight criterion rows at a time; each panel holds the five controls below. The
    // members name those of the first panel; a handler works on the panel its control
    // belongs to.
    dataaware::TDBCtrlGrid* DBCtrlGrid1;
    dataaware::TDBComboBox* DBComboBox3 = nullptr; // CONECTOR
    dataaware::TDBComboBox* DBComboBox1 = nullptr; // CAMPO
    dataaware::TDBComboBox* DBComboBox2 = nullptr; // OPERADOR
    dataaware::TDBEdit* DBEdit1 = nullptr;         // VALOR1
    dataaware::TDBEdit* DBEdit2 = nullptr;         // VALOR2
    dataaware::TPanel* DBNavigator1;
    dataaware::TSpeedButton* DBNavigator1Insert;
    dataaware::TSpeedButton* DBNavigator1Delete;
    db::ClientDataSet* Q_Criterio;
    dataaware::DataSource* DS_Criterio;
    db::Query* QryTeste;

    bool OK = false;

    // Rewrites and reopens MTable with the criteria; anything but OK leaves it untouched.
    void Filtro(db::Query*& MTable);

    void Q_CriterioAfterInsert(db::DataSet& DataSet);
    void DBEdit1Click(QObject* Sender);
    void DBEdit2Click(QObject* Sender);
    void DBComboBox2Change(QObject* Sender);
    void B_OKClick(QObject* Sender);
    void B_CancelaClick(QObject* Sender);

private:
    void montaPainel(QWidget& painel, dataaware::DataSource* fonte);
    // The panel of the current criterion row (the first panel when there is none).
    QWidget* painelAtual() const;
    QStringList camposDaLista_;
public:

    // The statement and parameters the criteria give; raises the silent abort after its
    // message on an invalid date.
    struct Montagem {
        QStringList linhas;
        QStringList ordenacao;
        struct Parametro {
            QString nome;
            QVariant valor;
            db::FieldType tipo;
        };
        std::vector<Parametro> parametros;
        int criterios = 0;
    };
    Montagem MontaComando(db::Query& MTable);

private:
    std::vector<QVariant> ParametersValues;
    QString CampoDefault;
};

} // namespace talvo::framework
