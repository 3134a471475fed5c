#pragma once
// TF_eDocContingenciaEPEC ("Documentos em Contingência EPEC não Autorizados"): the NF-e
// issued in EPEC contingency that are still in processing or rejected, of every
// company. The marked notes are optionally regenerated in the database, become the
// resolving window's selection, and the list is handed to that window's resolve.

#include "edoc/U_ResolvedorNFe.h"
#include "framework/C_DetailGrid5.h"

#include <QColor>

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace talvo::dataaware {
class DataSource;
class TcxGridDBTableView;
class TSpeedButton;
}

namespace talvo::edoc {

class TF_eDocContingenciaEPEC : public framework::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_eDocContingenciaEPEC(QWidget* parent = nullptr);
    ~TF_eDocContingenciaEPEC() override;

    dataaware::TSpeedButton* b_Resolver;
    dataaware::TSpeedButton* b_localiza;
    dataaware::TSpeedButton* SpeedButton1; // "&Grava"
    dataaware::TSpeedButton* SpeedButton2; // "&Sair"
    QLabel* lblTransmQTD;
    QLabel* lblAutorizadosQTD;
    QLabel* lblErrosQTD;
    dataaware::TcxGridDBTableView* cxGridNFeTB;
    QGroupBox* GroupBoxProgresso;
    QTextEdit* RichProgresso;
    QPushButton* b_SelecionarTodos;
    QPushButton* b_DesmarcarTodos;
    QPushButton* b_InverterSelecao;
    QPushButton* btnExportaRomaneioExcel;
    db::Query* Q_Nota;

    bool vEnviandoSefaz = false;
    int qtdEnvio = 0;

    // The resolving window for a messenger mode: the manager window for "M", else the
    // registered native one. Replaceable.
    std::function<IResolvedorNFe*(const QString& mensageiro)> resolvedor;

    void FormShow(QObject* Sender) override;
    void B_GravaClick(QObject* Sender) override;
    void b_ResolverClick(QObject* Sender);
    void b_localizaClick(QObject* Sender);
    void SpeedButton2Click(QObject* Sender);
    void btnExportaRomaneioExcelClick(QObject* Sender);

    void reabrir();
    // 0 unmark, 1 mark, 2 invert; only the rows the grid shows.
    void marcaNotas(int modo);
    void processaNotas(bool regenerar);
    void regeraNFe(int p_id_nota_fiscal);
    void exibeProgresso(const QString& texto, const QColor& cor);
    void copiaLogJanela(IResolvedorNFe& janela);
    void habilitaAcoes(bool habilitar);

    // The list's statement.
    static QString sqlNotas();

private:
    void atualizaContadores();
    dataaware::DataSource* dsNota_;
};

} // namespace talvo::edoc
