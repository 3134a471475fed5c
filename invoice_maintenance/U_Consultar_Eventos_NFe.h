#pragma once
// TF_Consultar_Eventos_NFe: the events the authority registered for one NF-e (letters,
// cancellation, any other), asked of the XML manager or, through the kit, of the
// authority, and kept once each in TALVO_NFE.NOTA_FISCAL_EVENTOS; the XML of the ticked
// events goes to a folder.

#include "edoc/U_ControleTipoDocumento.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/Query.h"
#include "invoice_maintenance/Componentes.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Form.h"

#include <QLabel>
#include <QPushButton>

#include <memory>

namespace talvo::invoice_maintenance {

class TF_Consultar_Eventos_NFe : public ui::Form {
    Q_OBJECT
public:
    explicit TF_Consultar_Eventos_NFe(QWidget* parent = nullptr);
    ~TF_Consultar_Eventos_NFe() override;

    db::Query* Q_NFe;
    db::Query* Q_Eventos;
    db::Query* Q_ParametrosEDoc;
    dataaware::DataSource* DS_NFe;
    dataaware::DataSource* DS_Eventos;
    dataaware::TDBGrid* gridEventos;
    QPushButton* btnSair;
    QPushButton* btnLocalizar;
    QPushButton* btnBaixarXML;
    QPushButton* btnSelecionarTodos;
    QPushButton* btnDesmarcarTodos;
    QPushButton* btnInverterSelecao;
    QLabel* lblCabecalho;
    QString ServerURL;
    // Where the kit's settings file is read from (the program's folder).
    QString PastaConfiguracao = PastaConfiguracaoKit();

    // Opens the invoice and its stored events and shows the window modally.
    void ConsultaEventosNFe(double id_nota_fiscal);

    void btnLocalizarClick();
    void btnBaixarXMLClick();
    void btnSairClick();
    void btnSelecionarTodosClick();
    void btnDesmarcarTodosClick();
    void btnInverterSelecaoClick();

private:
    void consultaManager();
    void consultaKit();
    void ConfiguraServidorEventos();
    void marcaTodas(int (*novoValor)(const QString& valor));
    void mostraCabecalho();

    std::unique_ptr<net::HttpClient> IdHTTP1;
    QString cookie_;
    QString delimitador_;
};

extern TF_Consultar_Eventos_NFe* F_Consultar_Eventos_NFe;

} // namespace talvo::invoice_maintenance
