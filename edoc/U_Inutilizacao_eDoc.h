#pragma once
// TF_Inutilizacao_eDoc ("Inutilização"): voids a range of NF-e numbers of the current
// company (through the document manager, or the native window for a company in native
// mode) or, when the opening window says so, of NFS-e numbers (always the manager). The
// history lists the accepted voidings of that kind.

#include "edoc/U_Inutilizacao.h"
#include "framework/C_DetailGrid5.h"

#include <QKeyEvent>

namespace talvo::db {
class Query;
}
namespace talvo::dataaware {
class DataGrid;
class DataSource;
class TEdit;
class TComboBox;
}

namespace talvo::edoc {

class TF_Inutilizacao_eDoc : public framework::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Inutilizacao_eDoc(QWidget* parent = nullptr);
    ~TF_Inutilizacao_eDoc() override;

    // 1 for NFS-e, 0 for NF-e; kept for every window of the unit.
    static void setarTipoInutilizacao(double pnota_servico_eletronica);
    static double tipoInutilizacao();

    dataaware::TEdit* DBEdit1; // Série
    dataaware::TEdit* DBEdit2; // Faixa Inicial
    dataaware::TEdit* DBEdit3; // Faixa Final
    dataaware::TEdit* DBEdit4; // Motivo
    dataaware::TComboBox* cmbOperacao;
    dataaware::DataGrid* cxGrid1DBTableView1;
    db::Query* Q_Inutilizacoes;

    Inutilizacao& inutilizacao() { return *inutilizacao_; }

    void FormShow(QObject* Sender) override;
    // Asks first, then checks the entry and runs the voiding.
    void B_GravaClick(QObject* Sender) override;
    void inutiliza();

    // The protocol and message of the unit's last accepted voiding.
    static QString protocolo();
    static QString retorno();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void abreHistorico();

    // The operation is taken when the row starts, as the entry row's default.
    bool linhaIniciada_ = false;
    int operacaoLinha_ = 1;
    dataaware::DataSource* dsInutilizacoes_;
    std::unique_ptr<Inutilizacao> inutilizacao_;
};

} // namespace talvo::edoc
