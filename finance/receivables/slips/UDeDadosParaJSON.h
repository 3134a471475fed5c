#pragma once
// The vocabulary between the program's columns and the members of the bank-slip
// registration service: one mapping per member, the lists of them, and the conversion
// of one column of the current row by the mapping's type.

#include "platform/json/Json.h"

#include <QList>
#include <QString>

namespace talvo::db {
class DataSet;
}

namespace talvo::finance {

enum TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(const QString& ANomeColunaDataSet, const QString& ANomeColunaAPI, TJSONTipoCampo ATipoDoCampoJSon)
        : FNomeColunaDataSet(ANomeColunaDataSet), FNomeColunaAPI(ANomeColunaAPI), FTipoDoCampoJSON(ATipoDoCampoJSon)
    {
    }

    QString NomeColunaDataSet() const { return FNomeColunaDataSet; }
    void SetNomeColunaDataSet(const QString& v) { FNomeColunaDataSet = v; }
    QString NomeColunaAPI() const { return FNomeColunaAPI; }
    void SetNomeColunaAPI(const QString& v) { FNomeColunaAPI = v; }
    TJSONTipoCampo TipoDoCampoJSON() const { return FTipoDoCampoJSON; }
    void SetTipoDoCampoJSON(TJSONTipoCampo v) { FTipoDoCampoJSON = v; }

private:
    QString FNomeColunaDataSet;
    QString FNomeColunaAPI;
    TJSONTipoCampo FTipoDoCampoJSON;
};

// An item of a list: its key and its mapping.
struct ItemLista {
    QString chave;
    TDeDadosParaJSON mapa;
};
using ListaCampos = QList<ItemLista>;

// Built once, read-only afterwards.
const ListaCampos& ListaCamposBoleto();   // the slip sent for registration, 59 members in order
const ListaCampos& ListaCamposPdf();      // the PDF request
const ListaCampos& ListaCamposCedente();  // payee, account and agreement resources:
const ListaCampos& ListaCamposConta();    // only their keys and types are set
const ListaCampos& ListaCamposConvenio();

// Adds the member of `item` to `objeto`, converted from the current row of `dados`
// (absent column: the default value of the type). A kind of column that the type does
// not take adds no member.
void AdicionaMembro(json::Json& objeto, const TDeDadosParaJSON& item, const db::DataSet& dados);
// Every item of the list, in list order.
json::Json MontaObjeto(const ListaCampos& lista, const db::DataSet& dados);

} // namespace talvo::finance
