#pragma once
// TF_Print_Form5: the fifth generation's print-option window (guarded report buttons
// as in C_Print_Form.h), with the exports of a report's data to a spreadsheet or PDF
// file. The spreadsheet program is not driven: the file is written here (Excel 2007
// format) and handed to the desktop's default program.

#include "framework/C_Print_Form.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"

namespace talvo::framework {

class TF_Print_Form5 : public JanelaImpressao {
    Q_OBJECT
public:
    explicit TF_Print_Form5(QWidget* parent = nullptr);

    dataaware::TSpeedButton* B_Exportar;
    dataaware::TSpeedButton* B_Envia;
    dataaware::TToolButton* ToolButton1;

    // For subclasses; the base does not use them.
    db::Query* MainTable = nullptr;
    report::Report* ppRelatorio = nullptr;
    int QuantidadeColunas = 0;
    int forma_exportar = 0;
    QString caminho;

    virtual void FormShow(QObject* Sender);
    virtual void FormKeyPress(QObject* Sender, QChar& Key);
    void ToolButton6Click(QObject* Sender);

    // Shows a report in the preview window.
    void Preview(QObject* Sender, report::Report& Report);

    // Every record, every column (or the first NumeroTotalColunas): numbers and dates
    // recognised from their text. Asks before replacing a file.
    void exportar_excel(db::Query& Q_Registro, const QString& caminho, int NumeroTotalColunas);
    // Every record, typed by field: floats and 32-bit integers as numbers, dates as
    // dates, the rest as display text. Replaces a file without asking.
    void exportar_excel2(db::Query& Q_Registro, const QString& caminho);
    void exportar_pdf(report::Report& ppRelatorio, const QString& caminho);
    // The export window for one report.
    void exportar_relatorio(db::Query* Q_Registro, report::Report* ppRelatorio, int NumeroTotalColunas);

    // Opens a produced file with the desktop's program for it; tests replace it.
    static std::function<bool(const QString& arquivo)>& abridorArquivos();

private:
    void abreArquivo(const QString& arquivo);
};

extern TF_Print_Form5* F_Print_Form5;

} // namespace talvo::framework
