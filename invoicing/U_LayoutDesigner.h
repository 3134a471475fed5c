#pragma once
// The designer of an invoice layout ("Gerador de Relatórios"): the report's bands in
// print order with their components, drawn to scale; components are added, moved,
// resized and edited in place, bands added and removed, and the result previewed.
// Closing a changed report asks whether to save it.

#include <QDialog>

#include <functional>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class QLabel;

namespace talvo::report {
class Report;
class Band;
class Component;
}

namespace talvo::invoicing {

class DesenhoLayout;

class TF_LayoutDesigner : public QDialog {
    Q_OBJECT
public:
    explicit TF_LayoutDesigner(report::Report& relatorio, QWidget* parent = nullptr);
    ~TF_LayoutDesigner() override;

    report::Report& Relatorio() const { return relatorio_; }
    bool Modificado() const { return modificado_; }
    void SetModificado(bool on) { modificado_ = on; }

    // Saves the template (to the database); an exception keeps the designer open.
    std::function<void()> OnSalvar;
    // Before a preview: prepares the data (asks which note); false gives it up.
    std::function<bool()> AntesDeVisualizar;
    // Fields each data source offers, for the field choice of a data component.
    std::function<QStringList(const QString& fonte)> CamposDaFonte;
    QStringList Fontes;

    QTreeWidget* ArvoreBandas;
    QComboBox* ComboTipoBanda;
    QComboBox* ComboDadosRelatorio; // the rows the detail band runs over
    QDoubleSpinBox* EditAlturaBanda;
    QLineEdit* EditNome;
    QDoubleSpinBox* EditEsquerda;
    QDoubleSpinBox* EditTopo;
    QDoubleSpinBox* EditLargura;
    QDoubleSpinBox* EditAltura;
    QLineEdit* EditTexto;
    QComboBox* ComboFonte;
    QComboBox* ComboCampo;
    QLabel* LabelSelecao;
    DesenhoLayout* Desenho;

    // Commands (also used by the tests).
    report::Band* AdicionaBanda(int tipo);
    void RemoveSelecionado();
    report::Component* AdicionaComponente(const QString& tipo);
    void Seleciona(report::Band* banda, report::Component* componente);
    report::Band* BandaSelecionada() const { return banda_; }
    report::Component* ComponenteSelecionado() const { return componente_; }
    void Visualizar();
    void SalvarArquivo();
    void AbrirArquivo();
    // The current geometry and texts of the property panel into the selection.
    void AplicaPropriedades();
    void Recarrega();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void mostraPropriedades();
    QString nomeNovo(const QString& base) const;

    report::Report& relatorio_;
    report::Band* banda_ = nullptr;
    report::Component* componente_ = nullptr;
    bool modificado_ = false;
    bool preenchendo_ = false;
};

} // namespace talvo::invoicing
