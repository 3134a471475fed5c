/*
 * Edits one container row through the data source taken from the detail editor, and offers the
 * container types from a list it queries itself. The constructor binds two edits and a lookup
 * combo to detalhe's DS_Container, so that source must exist before this form is built; FormShow
 * then loads the type list. Posting the row is left to the TF_DetailGrid2 side, as nothing here
 * does it.
 */
#include "standalone_invoice/U_Nota_Avulsa_Detalhe_Container.h"

#include "frame/U_DataModule_Library.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe.h"

#include <QFormLayout>

namespace talvo::standalone_invoice {

TF_Nota_Avulsa_Detalhe_Container::TF_Nota_Avulsa_Detalhe_Container(TF_Nota_Avulsa_Detalhe* detalhe)
    : framework::TF_DetailGrid2(detalhe)
{
    setObjectName(QStringLiteral("F_Nota_Avulsa_Detalhe_Container"));
    SetCaption(QStringLiteral("Detalhes Container"));
    Q_TipoContainer = new db::Query(this);
    Q_TipoContainer->setObjectName(QStringLiteral("Q_TipoContainer"));
    Q_TipoContainer->SetDatabase(&frame::Data_Base());
    Q_TipoContainer->SQL().setLines({QStringLiteral("SELECT CODIGO, DESCRICAO FROM TALVO_FIS.V_TIPO_CONTAINER ORDER BY DESCRICAO")});
    DS_TipoContainer = new dataaware::DataSource(this);
    DS_TipoContainer->SetDataSet(Q_TipoContainer);
    auto edit = [&](const char* nome, const char* campo) {
        auto* e = new dataaware::TDBEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->SetDataSource(detalhe->DS_Container);
        e->SetDataField(QString::fromLatin1(campo));
        return e;
    };
    DBEdit1 = edit("DBEdit1", "NUMERO_OS");
    DBEdit2 = edit("DBEdit2", "NUMERO_CONTAINER");
    // Two data sources meet here: the combo lists DESCRICAO from Q_TipoContainer, while the
    // matching CODIGO is what goes into the row's TIPO_CONTAINER.
    DBLookupComboBox1 = new dataaware::TDBLookupComboBox(this);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->SetDataSource(detalhe->DS_Container);
    DBLookupComboBox1->SetDataField(QStringLiteral("TIPO_CONTAINER"));
    DBLookupComboBox1->SetListSource(DS_TipoContainer);
    DBLookupComboBox1->SetKeyField(QStringLiteral("CODIGO"));
    DBLookupComboBox1->SetListField(QStringLiteral("DESCRICAO"));
    auto* f = new QFormLayout;
    f->setContentsMargins(10, 8, 10, 8);
    f->addRow(QStringLiteral("Número OS"), DBEdit1);
    f->addRow(QStringLiteral("Número Container"), DBEdit2);
    f->addRow(QStringLiteral("Tipo Container"), DBLookupComboBox1);
    formLayout()->addLayout(f, 1);
    FirstTabField = DBEdit1;
    resize(420, 180);
}

void TF_Nota_Avulsa_Detalhe_Container::FormShow(QObject* Sender)
{
    TF_DetailGrid2::FormShow(Sender);
    // The constructor leaves the query closed; closing before opening makes a second showing read
    // the types afresh instead of keeping the earlier list.
    Q_TipoContainer->Close();
    Q_TipoContainer->Open();
}

} // namespace talvo::standalone_invoice
