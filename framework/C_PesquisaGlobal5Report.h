#pragma once
// TF_PesquisaGlobal5Report: the fifth-generation look-up widened for report filters.
// The caller fills parametrosPesquisa before every Open; the user may tick several
// rows (a SEL column kept only in the query's cache, never written) and filter them
// by an active/inactive situation column. Open answers a list of texts owned by the
// caller, or nullptr when cancelled or failed.

#include "framework/C_PesquisaGlobal2.h"

#include <QVariant>

#include <memory>

class QCheckBox;

namespace talvo::db {
class UpdateSQL;
}

namespace talvo::framework {

struct TParametrosPesquisa {
    QString Sql;
    // Counted from 0 over the statement's columns (SEL first in multiple selection).
    QVariant ResultField = 1;
    // 1-based in the column list (SEL and the situation column are not in it).
    QVariant DefaultField = 2;
    // 1-based in the operator list: 3 is "Contendo".
    QVariant DefaultOperator = 3;
    // Upper-case name of the situation column (1 active, 0 inactive); empty: none.
    QString nomeCampoAtivo;
    // Not read: this window always shows its search panel.
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaGlobal5Report : public PesquisaMarcadores {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal5Report() override;

    dataaware::TcxGrid* cxGrid1;
    dataaware::TSpeedButton* B_Localiza;
    db::UpdateSQL* UpdateSQL1;
    dataaware::TPanel* pnlAtivo;
    QCheckBox* cbAtivos;
    QCheckBox* cbInativos;
    dataaware::TPanel* pnlMultiplasSelecao;
    dataaware::TSpeedButton* btnSelecionarTodos;
    dataaware::TSpeedButton* btnDesmarcarTodos;
    dataaware::TSpeedButton* btnInverterSelecao;
    int Tag = 0;

    TParametrosPesquisa parametrosPesquisa;

    std::unique_ptr<QStringList> Open();

    void Pesquisa() override;
    void B_LocalizaClick(QObject* Sender);
    void FormShow(QObject* Sender);
    void FormKeyPress(QObject* Sender, QChar& Key);
    void cxGrid1DblClick(QObject* Sender);
    void btnSelecionarTodosClick(QObject* Sender);
    void btnDesmarcarTodosClick(QObject* Sender);
    void btnInverterSelecaoClick(QObject* Sender);

private:
    enum class Marca { Todos, Nenhum, Inverte };
    void MontarConsultaPesquisa();
    void LimparParametrosPesquisa();
    void marca(Marca como);
    void montaColunas();
    // The texts of a confirmed Open; a failure leaves what was gathered so far.
    void preencheLista(QStringList& lista);

    QString campoAtivo_;
    bool multipla_ = false;
};

extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;

} // namespace talvo::framework
