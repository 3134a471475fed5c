#pragma once
// Stand-in for the host's goods-return window: a company, one of its invoiced orders
// and the kind and scope of the return are chosen here, the returned items listed,
// and the return context the plug-in's goods-return wizard reads is filled from
// them; the button opens the wizard, which writes its results back.

#include "platform/db/ClientDataSet.h"
#include "platform/plugin/HostContexts.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace talvo::dataaware {
class DataSource;
class TDBGrid;
class TRadioGroup;
}

namespace talvo::host {

class ReturnWindow : public QWidget {
    Q_OBJECT
public:
    // The frame of the host must be bound (bindHostFrame).
    explicit ReturnWindow(int company, QWidget* parent = nullptr);
    ~ReturnWindow() override;

    QComboBox* CB_Empresa = nullptr;
    QComboBox* CB_Pedido = nullptr;
    dataaware::TRadioGroup* VuvoduRadioGroup1 = nullptr; // the nine kinds of return
    dataaware::TRadioGroup* VuvoduRadioGroup2 = nullptr; // "Parcial" / "Integral"
    QCheckBox* CheckBox1 = nullptr;                      // "Quebra de Peso"
    dataaware::TDBGrid* DBGrid1 = nullptr;               // the returned items
    QPushButton* B_Assistente = nullptr;
    QLabel* L_Pedido = nullptr;
    QLabel* L_Resultado = nullptr;

    // The returned items: SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, QUANTIDADE,
    // QUANTIDADE_CAIXAS, DESCONTO, TIPO_UNIDADE_MEDIDA, VALOR_UNITARIO.
    db::ClientDataSet Itens;
    plugin::ReturnContext contexto;

    // The order chosen; 0 when the company has none.
    double pedido() const;
    // Fills the return context from the current choice (also done on every change).
    void preencheContexto();
    // Runs the goods-return wizard modally on the return; shows its results here.
    void abreAssistente();

private:
    void carregaEmpresas(int company);
    void carregaPedidos();
    void carregaItens();
    void mostraResultado();
    dataaware::DataSource* DS_Itens = nullptr;
};

} // namespace talvo::host
