#pragma once
// The agronomic prescriptions of the selected notes of an agribusiness load: the list
// the user picks from, and the prescription query both the list and the print read.

#include "framework/FrameworkForm.h"
#include "platform/dataaware/Controls.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/Query.h"

#include <QStringList>

namespace talvo::invoicing {

class TF_Nota_Faturada;

// The prescription query over the key table: `lista` true gives the list's copy (key 1
// on the note, with the product and keys, ordered by note and prescription), false the
// print's copy (key 0 on the prescription).
QStringList sqlReceituario(bool lista);

// The lines a prescription text block prints: split at its line breaks, at most
// `maximo` source lines, each cut in pieces of 125 characters of which the first two print.
QStringList linhasBlocoReceituario(const QString& texto, int maximo);

class TF_Receituarios : public framework::FrameworkForm {
    Q_OBJECT
public:
    TF_Receituarios(TF_Nota_Faturada& notas, QWidget* parent = nullptr);

    db::Query* Q_ReceituarioB;
    dataaware::DataSource* DS_ReceituarioB;
    dataaware::TDBGrid* DBGrid1;
    dataaware::TSpeedButton* btSelecionaTodos;
    dataaware::TSpeedButton* b_imprimir;

    void btSelecionaTodosClick(QObject* Sender);
    void b_imprimirClick(QObject* Sender);

private:
    TF_Nota_Faturada& notas_;
};

} // namespace talvo::invoicing
