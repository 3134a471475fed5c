/*
 * Builds two customer list windows over the same query, one on each generation of the list base,
 * plus an editor that can sit on either detail base. montaConsultaClientes gives both lists the
 * same SELECT and write statements and reaches the database by the name "Data_Base", so a database
 * of that name must be open before data is read. Clientes2 creates its own query and passes it to
 * its editor when a record is added or changed, while Clientes5 fills in the query and update
 * object it inherits. The editor binds its fields to the received table only when it is shown.
 */
#pragma once
// A customer list and its editor on the framework's bases, as a business window
// would build them, for the tests of the bases.

#include "framework/C_DetailGrid2.h"
#include "framework/C_DetailGrid5.h"
#include "framework/C_EntryGrid2.h"
#include "framework/C_EntryGrid5.h"
#include "platform/dataaware/DBControls.h"
#include "platform/db/UpdateSQL.h"

#include <QVBoxLayout>

namespace talvo::test {

// Edits are cached and written through the statements in upd, which q keeps as a pointer, so upd
// must stay alive as long as q uses it. Rows are found by :OLD_CODIGO and the UPDATE never sets
// CODIGO, so a changed key is not stored. CADASTRO is read but never written, so a row inserted
// here has it null.
inline void montaConsultaClientes(db::Query& q, db::UpdateSQL& upd)
{
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SetCachedUpdates(true);
    // The two marker lines are ordinary SQL comments, so the statement runs as it stands even when
    // nothing is put in their place.
    q.SQL().setLines({"SELECT CODIGO, NOME, CIDADE, CADASTRO, LIMITE", "  FROM TALVO_VEN.CLIENTE",
                      "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY CODIGO"});
    upd.ModifySQL().setLines({"UPDATE TALVO_VEN.CLIENTE SET NOME = :NOME, CIDADE = :CIDADE, LIMITE = :LIMITE",
                              " WHERE CODIGO = :OLD_CODIGO"});
    upd.InsertSQL().setLines({"INSERT INTO TALVO_VEN.CLIENTE (CODIGO, NOME, CIDADE, LIMITE)",
                              "VALUES (:CODIGO, :NOME, :CIDADE, :LIMITE)"});
    upd.DeleteSQL().setLines({"DELETE FROM TALVO_VEN.CLIENTE WHERE CODIGO = :OLD_CODIGO"});
    q.SetUpdateObject(&upd);
}

// The editor: the name, a grid (which a read-only opening makes read-only) and a memo.
template <typename Base>
class ClienteDetalhe : public Base {
public:
    ClienteDetalhe()
    {
        this->setObjectName(QStringLiteral("F_ClienteDetalhe"));
        fonte = new dataaware::DataSource(this);
        DBEdit1 = new dataaware::TDBEdit(this);
        DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
        DBEdit1->SetDataSource(fonte);
        DBEdit1->SetDataField(QStringLiteral("NOME"));
        DBEdit2 = new dataaware::TDBEdit(this);
        DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
        DBEdit2->SetDataSource(fonte);
        DBEdit2->SetDataField(QStringLiteral("CIDADE"));
        DBGrid1 = new dataaware::TDBGrid(this);
        DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
        DBGrid1->SetDataSource(fonte);
        // Gets neither a data source nor a field, unlike the other three controls, so it shows no
        // data from the table.
        DBMemo1 = new dataaware::TDBMemo(this);
        DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit1, DBEdit2, DBGrid1, DBMemo1})
            this->layout()->addWidget(w);
        this->FirstTabField = DBEdit1;
        // The base's handler is saved before being replaced and is called unconditionally, so Base
        // must have set one. The table is attached first, which means the controls are already
        // bound when the inherited code runs; it cannot be attached in the constructor because
        // MainTable is only known once the editor is opened.
        const auto herdado = this->OnShow;
        this->OnShow = [this, herdado](QObject* s) {
            ++mostrado;
            fonte->SetDataSet(this->MainTable);
            herdado(s);
        };
    }
    dataaware::DataSource* fonte;
    dataaware::TDBEdit* DBEdit1;
    dataaware::TDBEdit* DBEdit2;
    dataaware::TDBGrid* DBGrid1;
    dataaware::TDBMemo* DBMemo1;
    // Number of times the window was shown, over the whole life of the editor.
    int mostrado = 0;
};

class Clientes2 : public framework::TF_EntryGrid2 {
public:
    Clientes2()
    {
        Q_Cliente = new db::Query(this);
        Upd_Cliente = new db::UpdateSQL(this);
        montaConsultaClientes(*Q_Cliente, *Upd_Cliente);
        fonte = new dataaware::DataSource(this);
        fonte->SetDataSet(Q_Cliente);
        DBGrid1 = new dataaware::TDBGrid(this);
        DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
        DBGrid1->SetDataSource(fonte);
        formLayout()->addWidget(DBGrid1, 1);
        MainTable = Q_Cliente;
        // Hands over MainTable as it is at the moment of the click, so the list and the editor
        // work on the same dataset and the same cached updates.
        B_Novo->OnClick = [this](QObject*) { editor.NovoRegistro(MainTable); };
    }
    // The base's own handling runs first; the editor then opens on the record that is current in
    // the list.
    void B_AlteraClick(QObject* s) override
    {
        TF_EntryGrid2::B_AlteraClick(s);
        editor.AlteraRegistro(MainTable);
    }
    db::Query* Q_Cliente;
    db::UpdateSQL* Upd_Cliente;
    dataaware::DataSource* fonte;
    dataaware::TDBGrid* DBGrid1;
    // One editor serves every opening, so its state, including the mostrado count, carries over
    // from one record to the next.
    ClienteDetalhe<framework::TF_DetailGrid2> editor;
};

// Query, update object and data source all come from the base; this window adds only the SQL and
// the grid, and has no editor of its own.
class Clientes5 : public framework::TF_EntryGrid5 {
public:
    Clientes5()
    {
        montaConsultaClientes(*MainTable, *UPD_MainTable);
        DBGrid1 = new dataaware::TDBGrid(this);
        DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
        DBGrid1->SetDataSource(DS_MainTable);
        formLayout()->addWidget(DBGrid1, 1);
    }
    dataaware::TDBGrid* DBGrid1;
};

} // namespace talvo::test
