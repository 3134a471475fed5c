#pragma once
// TF_RelatorioExportar: the export dialog of a report: the format ("Excel" or "PDF")
// and the path, then "&Salvar". The work is done by a TF_Print_Form5 the dialog owns.

#include "framework/C_Consult_Form5.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace talvo::framework {

class TF_Print_Form5;

class TF_RelatorioExportar : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_RelatorioExportar(QWidget* parent = nullptr);
    ~TF_RelatorioExportar() override;

    QLabel* lblFormato;
    QComboBox* cxComboFormaExportar;
    QLabel* lblCaminho;
    QLineEdit* caminho;
    dataaware::TSpeedButton* b_arquivo;
    ui::FileDialog* SaveDialog1;

    db::Query* Q_Registro = nullptr;
    report::Report* ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;

    void FormShow(QObject* Sender) override;
    void b_arquivoClick(QObject* Sender);
    void B_LocalizaClick(QObject* Sender);
};

} // namespace talvo::framework
