#pragma once
// Stand-in for the host's billing window: a company and one of its loads are chosen
// here, the load context the plug-in windows read is filled from them, and the
// buttons open the windows the real billing window opens on the load.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace talvo::host {

class BillingWindow : public QWidget {
    Q_OBJECT
public:
    // The frame of the host must be bound (bindHostFrame).
    explicit BillingWindow(int company, QWidget* parent = nullptr);

    QComboBox* CB_Empresa = nullptr;
    QComboBox* CB_Romaneio = nullptr;
    QCheckBox* CK_AdicionarBloqueado = nullptr;
    QCheckBox* CK_ExcluirDistribuido = nullptr;
    QPushButton* B_NotasFiscais = nullptr;
    QPushButton* B_GerarFrete = nullptr;
    QPushButton* B_FreteCTRC = nullptr;
    QLabel* L_Carga = nullptr;

    // The load chosen; 0 when the company has none.
    int romaneio() const;
    // Fills the load context from the current choice (also done on every change).
    void preencheContexto();
    // Opens a business window of the host on the chosen load; null when it could not.
    QWidget* abre(const QString& className);

private:
    void carregaEmpresas(int company);
    void carregaRomaneios();
};

} // namespace talvo::host
