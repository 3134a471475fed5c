#include "invoice_maintenance/U_HistoricoAlteracaoNFSaida.h"

#include "frame/U_DataModule_Library.h"
#include "framework/C_DetailGrid5.h"

#include <QVBoxLayout>

namespace talvo::invoice_maintenance {

TF_HistoricoAlteracaoNFSaida::TF_HistoricoAlteracaoNFSaida(QWidget* parent) : framework::TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_HistoricoAlteracaoNFSaida"));
    SetCaption(QStringLiteral("Histórico de alterações Efetuadas..."));
    Q_Historico = new db::Query(this);
    Q_Historico->setObjectName(QStringLiteral("Q_Historico"));
    Q_Historico->SetDatabase(&frame::Data_Base());
    Q_Historico->SQL().setLines({
        QStringLiteral("SELECT V.*"),
        QStringLiteral("  FROM (SELECT H.DATA, H.USUARIO, H.NOME_TABELA,"),
        QStringLiteral("               SUBSTR(H.NOME_CAMPO, 1, 255) NOME_CAMPO,"),
        QStringLiteral("               SUBSTR(H.VALOR_ANTERIOR, 1, 255) VALOR_ANTERIOR,"),
        QStringLiteral("               SUBSTR(H.VALOR_NOVO, 1, 255) VALOR_NOVO"),
        QStringLiteral("          FROM TALVO_MAT.HISTORICO_ALTERACAO_NF_SAIDA H"),
        QStringLiteral("         WHERE H.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("         ORDER BY H.DATA, H.NOME_TABELA, H.NOME_CAMPO) V"),
    });
    Q_Historico->BeforeOpen = [this](db::DataSet& d) { Q_HistoricoBeforeOpen(d); };
    DS_Historico = new dataaware::DataSource(this);
    DS_Historico->setObjectName(QStringLiteral("DS_Historico"));
    DS_Historico->SetDataSet(Q_Historico);
    DBGrid1 = new dataaware::TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(DS_Historico);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetColumns({
        {QStringLiteral("DATA"), QStringLiteral("Data")},
        {QStringLiteral("USUARIO"), QStringLiteral("Usuário")},
        {QStringLiteral("NOME_TABELA"), QStringLiteral("Tabela")},
        {QStringLiteral("NOME_CAMPO"), QStringLiteral("Campo")},
        {QStringLiteral("VALOR_ANTERIOR"), QStringLiteral("Valor Anterior")},
        {QStringLiteral("VALOR_NOVO"), QStringLiteral("Valor Novo")},
    });
    DBGrid1->OnTitleClick = [this](dataaware::TColumn* c) { DBGrid1TitleClick(c); };
    formLayout()->addWidget(DBGrid1, 1);
    OnShow = [this](QObject* s) { FormShow(s); };
    resize(760, 380);
}

void TF_HistoricoAlteracaoNFSaida::FormShow(QObject* Sender)
{
    framework::TF_Single_Form5::FormShow(Sender);
    Q_Historico->Close();
    Q_Historico->Open();
}

void TF_HistoricoAlteracaoNFSaida::Q_HistoricoBeforeOpen(db::DataSet&)
{
    Q_Historico->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetAsFloat(FSequencialNota);
}

void TF_HistoricoAlteracaoNFSaida::DBGrid1TitleClick(dataaware::TColumn* Column)
{
    if (Column)
        framework::reordenaPorTitulo5(*Q_Historico, Column->FieldName(), false);
}

} // namespace talvo::invoice_maintenance
