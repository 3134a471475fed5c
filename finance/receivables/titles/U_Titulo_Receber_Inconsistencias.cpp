/*
 * Lists the stored inconsistency rows of one title in a read-only grid, reading them from the
 * database each time the window is shown.
 */
#include "finance/receivables/titles/U_Titulo_Receber_Inconsistencias.h"

#include "frame/U_DataModule_Library.h"

#include <QHeaderView>
#include <QVBoxLayout>

namespace talvo::finance {

// Prepares the query without opening it; the key is kept in titulo_ until FormShow binds it. The
// new and save buttons are hidden because nothing is entered here.
TF_Titulo_Receber_Inconsistencias::TF_Titulo_Receber_Inconsistencias(QWidget* parent, double titulo)
    : framework::TCF_DetailGrid7(parent), titulo_(titulo)
{
    setObjectName(QStringLiteral("F_Titulo_Receber_Inconsistencias"));
    SetCaption(QStringLiteral("Detalhes Inconsistência"));
    B_Novo->SetVisible(false);
    B_Grava->SetVisible(false);
    Q_Inconsistencias = new db::Query(this);
    Q_Inconsistencias->setObjectName(QStringLiteral("Q_Inconsistencias"));
    Q_Inconsistencias->SetDatabase(&frame::Data_Base());
    // The alias MENSAGEM is the field name the grid column below looks for, so the two must change
    // together.
    Q_Inconsistencias->SQL().setLines(
        {QStringLiteral("SELECT ID_TITULO_RECEB_INCONSISTENCIA, SEQUENCIAL_TITULO_RECEBER, DESCRICAO MENSAGEM"),
         QStringLiteral("  FROM TALVO_FIN.TITULO_RECEB_INCONSISTENCIA"),
         QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber"),
         QStringLiteral(" ORDER BY ID_TITULO_RECEB_INCONSISTENCIA")});
    DS_Inconsistencias = new dataaware::DataSource(this);
    DS_Inconsistencias->SetDataSet(Q_Inconsistencias);
    grdInconsistencias = new dataaware::TDBGrid(this);
    grdInconsistencias->setObjectName(QStringLiteral("grdInconsistencias"));
    grdInconsistencias->SetDataSource(DS_Inconsistencias);
    grdInconsistencias->SetReadOnly(true);
    grdInconsistencias->SetColumns({{QStringLiteral("MENSAGEM"), QStringLiteral("Inconsistência")}});
    // Word wrap works together with the row heights fitted to their contents further down, so a
    // long reason shows in full.
    grdInconsistencias->setWordWrap(true);
    grdInconsistencias->horizontalHeader()->setStretchLastSection(true);
    grdInconsistencias->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    formLayout()->addWidget(grdInconsistencias, 1);
    OnShow = [this](QObject* s) { FormShow(s); };
    resize(560, 300);
}

// Closing first lets the new parameter value take effect and makes a second showing read the rows
// again.
void TF_Titulo_Receber_Inconsistencias::FormShow(QObject*)
{
    Q_Inconsistencias->Close();
    Q_Inconsistencias->ParamByName(QStringLiteral("sequencial_titulo_receber"))->SetAsFloat(titulo_);
    Q_Inconsistencias->Open();
}

} // namespace talvo::finance
