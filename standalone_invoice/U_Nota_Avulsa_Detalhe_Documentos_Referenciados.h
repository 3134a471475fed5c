#pragma once
// TF_Nota_Avulsa_Detalhe_Documentos_Referenciados: finds electronic documents of the
// note's client (incoming or outgoing, by category and emission period), or takes a
// typed access key of another issuer, and links them to the stand-alone note as
// referenced documents. Created for each use; the caller sets vSeqeuncialNotaSaida.

#include "framework/C_Consult_Form.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/UpdateSQL.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace talvo::standalone_invoice {

class TF_Nota_Avulsa_Detalhe_Documentos_Referenciados : public framework::TF_Consult_Form {
    Q_OBJECT
public:
    explicit TF_Nota_Avulsa_Detalhe_Documentos_Referenciados(QWidget* parent = nullptr);

    double vSeqeuncialNotaSaida = 0;
    // The invoice's client, shown as the entity at start.
    QVariant codigoCliente;

    QRadioButton* RBNotaEntrada;
    QRadioButton* RBNotaSaida;
    QRadioButton* rdbTerceiro;
    dataaware::TPanel* PnlFiltros;
    QLineEdit* EdtCategora;
    dataaware::TSpeedButton* BCategoria;
    QLabel* LblCategoria;
    QLineEdit* EdtEntidade;
    dataaware::TSpeedButton* BEntidade;
    QLabel* LblEntidade;
    QDateEdit* EdtDataEmissaoInicial;
    QDateEdit* EdtDataEmissaoFinal;
    dataaware::TPanel* pnlChave;
    QLineEdit* edtChaveAcesso;
    dataaware::TDBGrid* cxGrid2;
    dataaware::TSpeedButton* blocaliza;
    dataaware::TSpeedButton* bConfirmar;
    dataaware::TSpeedButton* bCancelar;
    db::Query* Q_Documentos;
    db::UpdateSQL* UpdateSQLDocumentos;
    dataaware::DataSource* DsDocumentos;
    db::Query* Q_InsereDocumentos;

    void FormShow(QObject* Sender) override;
    void RBNotaClick();
    void rdbTerceiroClick();
    void BCategoriaClick(QObject* Sender);
    void EdtCategoraExit();
    void BEntidadeClick(QObject* Sender);
    void EdtEntidadeExit();
    void blocalizaClick(QObject* Sender);
    void bConfirmarClick(QObject* Sender);

private:
    void ExibeChaveAcesso(bool exibe);
    void LimpaCategoria();
};

} // namespace talvo::standalone_invoice
