/*
 * Builds queries, bound edits, grid columns and no-op cached updates with the settings the invoice
 * windows share. Objects made here belong to the owner passed in, and the only state kept is the
 * kit folder.
 */
#include "invoice_maintenance/Componentes.h"

#include "edoc/U_ControleTipoDocumento.h"
#include "frame/U_DataModule_Library.h"
#include "platform/db/UpdateSQL.h"

namespace talvo::invoice_maintenance {

// The query comes back closed: the caller binds its parameters and opens it, and `dono` frees it.
db::Query* novaConsulta(QObject* dono, const char* nome, const QStringList& linhas)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(linhas);
    return q;
}

dataaware::TDBEdit* campoTexto(QWidget* dono, const char* nome, dataaware::DataSource* fonte, const char* campo)
{
    auto* e = new dataaware::TDBEdit(dono);
    e->setObjectName(QString::fromLatin1(nome));
    e->SetDataSource(fonte);
    e->SetDataField(QString::fromLatin1(campo));
    return e;
}

dataaware::TDBNumEdit* campoNumero(QWidget* dono, const char* nome, dataaware::DataSource* fonte, const char* campo,
                                   int casas)
{
    auto* e = new dataaware::TDBNumEdit(dono);
    e->setObjectName(QString::fromLatin1(nome));
    e->SetDataSource(fonte);
    e->SetDataField(QString::fromLatin1(campo));
    e->SetDecimalPlaces(casas);
    return e;
}

dataaware::ColumnSpec colunaMarcacao(const char* campo)
{
    dataaware::ColumnSpec c{QString::fromLatin1(campo), QStringLiteral(" ")};
    c.checkBox = true;
    c.valueChecked = QStringLiteral("1");
    c.valueUnchecked = QStringLiteral("0");
    return c;
}

dataaware::ColumnSpec colunaSomenteLeitura(const char* campo, const char* titulo)
{
    dataaware::ColumnSpec c{QString::fromLatin1(campo), QString::fromUtf8(titulo)};
    c.readOnly = true;
    return c;
}

void semGravacao(db::Query& consulta, const char* nomeAtualizacao)
{
    // Caching keeps posted rows in memory. Should the cache be applied all the same, each kind of
    // change runs a SELECT on DUAL and no table is touched.
    consulta.SetCachedUpdates(true);
    auto* atualizacao = new db::UpdateSQL(&consulta);
    atualizacao->setObjectName(QString::fromLatin1(nomeAtualizacao));
    for (db::SqlLines* sql : {&atualizacao->ModifySQL(), &atualizacao->InsertSQL(), &atualizacao->DeleteSQL()})
        sql->setLines({QStringLiteral("SELECT 1 FROM DUAL")});
    consulta.SetUpdateObject(atualizacao);
}

QString& PastaConfiguracaoKit()
{
    // Filled on the first call only. The reference is to this one string, so a folder assigned by
    // any window is seen by all later callers.
    static QString pasta = edoc::PastaConfiguracaoEdoc();
    return pasta;
}

} // namespace talvo::invoice_maintenance
