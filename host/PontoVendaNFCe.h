#pragma once
// A point-of-sale stand-in: the system's coupon operations are called by a point-of-sale
// program, which this window plays. On a second connection of its own it prepares the
// NFC-e operations for the demo terminal and runs them on the coupon chosen, its log a
// rich-edit box as the point of sale's; the operations are those of either document window.

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace talvo::db {
class Database;
}
namespace talvo::dataaware {
class TRichEdit;
}
namespace talvo::edoc {
class NFCeEdoc;
class TF_eDoc;
class TF_eDoc_Nativo;
class FitaRichEdit;
} // namespace talvo::edoc

namespace talvo::host {

class TF_PontoVenda_NFCe : public QDialog {
public:
    explicit TF_PontoVenda_NFCe(QWidget* parent = nullptr);
    ~TF_PontoVenda_NFCe() override;

    // Which document window's coupon operations run: the manager-mode or the native one.
    QComboBox* ComboJanela;
    QComboBox* ComboTerminal;
    QComboBox* ComboCupom;
    QComboBox* ComboFormaEmissao;
    QLabel* LabelSituacao;
    QPushButton *B_Enviar, *B_Reenviar, *B_Consultar, *B_Resolver, *B_Descartar, *B_Imprimir, *B_Visualizar, *B_Email, *B_XML, *B_Cancelar;
    QLineEdit* EditJustificativa;
    // Voiding of unused numbers; the CF-e SAT operations of the SAT terminals.
    QPushButton *B_Inutilizar, *B_EnviarCFe, *B_ReenviarCFe, *B_CancelarCFe;
    QLineEdit *EditSerie, *EditNotaIni, *EditNotaFin;
    dataaware::TRichEdit* mmFita;

private:
    double cupom() const;
    int terminal() const;
    void prepararTerminal();
    QString chave() const;
    void carregarCupons();
    void executar(const std::function<void()>& operacao);
    // The coupon operations of the window chosen.
    edoc::NFCeEdoc& nucleo();

    std::unique_ptr<db::Database> pdv_;
    std::unique_ptr<edoc::TF_eDoc> edoc_;
    std::unique_ptr<edoc::TF_eDoc_Nativo> nativo_;
    std::unique_ptr<edoc::FitaRichEdit> fita_;
};

} // namespace talvo::host
