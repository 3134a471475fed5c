#pragma once
// TF_Inutilizacao_CTe ("Inutilização CTe"): voids a range of CT-e numbers of an issuing
// carrier of a chosen company, always through the document manager. The history lists
// the issuer's accepted voidings.

#include "edoc/U_Inutilizacao.h"
#include "framework/C_DetailGrid5.h"

class QLabel;

namespace talvo::db {
class Query;
}
namespace talvo::dataaware {
class DataGrid;
class DataSource;
class TEdit;
class TComboBox;
class TSpeedButton;
}

namespace talvo::edoc {

class TF_Inutilizacao_CTe : public framework::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Inutilizacao_CTe(QWidget* parent = nullptr);
    ~TF_Inutilizacao_CTe() override;

    dataaware::TComboBox* DBLookupComboBox1; // company
    dataaware::TEdit* edtEmitente;
    dataaware::TSpeedButton* sbEmitente;
    QLabel* lblEmitente;
    dataaware::TEdit* DBEdit1; // Série
    dataaware::TEdit* DBEdit2; // Faixa Inicial
    dataaware::TEdit* DBEdit3; // Faixa Final
    dataaware::TEdit* DBEdit4; // Motivo
    dataaware::DataGrid* cxGrid1DBTableView1;
    db::Query* Q_Empresa;
    db::Query* Q_Inutilizacoes;

    Inutilizacao& inutilizacao() { return *inutilizacao_; }

    void FormShow(QObject* Sender) override;
    void B_GravaClick(QObject* Sender) override;
    void inutiliza();

    void fncSetEmitente(double pEmitente) { vEmitente = pEmitente; }
    void setarEmitenteDefault();
    void atualizaGrid();
    void gerenciaChamadaInutilizacao(double, double) {}
    // The issuer field left: its name and the entry row's issuer.
    void edtEmitenteExit();
    void sbEmitenteClick();
    // The company chosen in the box.
    QVariant empresaEscolhida() const;
    void escolheEmpresa(const QVariant& codigo);

    static QString protocolo();
    static QString retorno();
    double vEmitente = 0;

private:
    std::unique_ptr<Inutilizacao> inutilizacao_;
    dataaware::DataSource* dsInutilizacoes_;
    double emitenteDefault_ = 0;
};

} // namespace talvo::edoc
