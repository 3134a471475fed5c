#pragma once
// The print-parameter window of sanitary certificates and animal transit guides of a
// stand-alone invoice: the user fills in what the invoice does not hold (series,
// degrees, copies, seal, transport, SIF, observations) and previews or prints. The
// window opens the job and calls the layout the configuration names, giving it the
// address of a variable holding the window as a print form.

#include "framework/C_Print_Form.h"
#include "platform/plugin/PrintForm.h"

#include <QString>
#include <QVariant>

#include <functional>

namespace talvo::db {
class Query;
}
namespace talvo::dataaware {
class TEdit;
class TLabel;
class TMemo;
class TRadioGroup;
class TSpinEdit;
class TTimeEdit;
}
namespace talvo::textprint {
class TRDprint;
}

namespace talvo::layouts::certificates {

// The invoice the window prints for, the selected row of the electronic-document
// window that opened it (its company's city and name, for the lower blocks) and the
// current company row of the stand-alone invoice window.
struct NotaCertificado {
    double sequencialNotaSaida = 0;
    double notaSaida = 0;
    QVariant codigoEmpresa;
    QString cidadeDocumento;
    QString nomeEmpresaDocumento;
    QString cidadeEmpresa;
    QString nomeEmpresa;
};

// The current invoice and company of the stand-alone invoice window, with the given
// electronic-document row.
NotaCertificado notaDaJanelaAvulsa(const QString& cidadeDocumento, const QString& nomeEmpresaDocumento);

class TF_Rel_Nota_Avulsa_Certificado_Inspecao : public framework::TF_Print_Form, public plugin::PrintForm {
    Q_OBJECT
public:
    explicit TF_Rel_Nota_Avulsa_Certificado_Inspecao(const NotaCertificado& nota, QWidget* parent = nullptr);
    ~TF_Rel_Nota_Avulsa_Certificado_Inspecao() override;

    dataaware::TRadioGroup* rgTipoDocumento;
    dataaware::TEdit* edSerie;
    dataaware::TEdit* edGrau1;
    dataaware::TEdit* edGrau2;
    dataaware::TSpinEdit* edVias;
    dataaware::TTimeEdit* VuvoduDateTimeEdit3;
    dataaware::TEdit* edNumeroLacre;
    dataaware::TEdit* edtEstabelecimentoOrigem;
    dataaware::TEdit* edMeioTransporte;
    dataaware::TEdit* edPlaca;
    dataaware::TMemo* Memo1;
    dataaware::TEdit* EdtSif;
    dataaware::TLabel* LblSIF;
    db::Query* Q_Relatorio;
    db::Query* Q_RelatorioRudessa;
    db::Query* Q_Verifica_Imprime_Dados;
    db::Query* Q_Parametro_Impressao;
    textprint::TRDprint* RDprint1;

    int LinIni = 0;
    int Col = 0;
    double Total_Quantidade = 0;
    double Total_Peso = 0;
    double Total_Formulario_Qtde = 0;
    double Total_Formulario_Peso = 0;
    QString Consignatario_Ini;
    QString Consignatario_Fim;
    QString Destino_Ini;
    QString Destino_Fim;
    bool ImprimeDiversos = false;
    bool ChecouDiversos = false;
    int layout_comestivel = 0;

    void FormShow(QObject* Sender) override;
    void B_VisualizaClick(QObject* Sender) override;
    void B_ImprimeClick(QObject* Sender) override;
    // The configured layout, or its family's message; true when it ran.
    bool ImprimeCertificadoConfigurado();
    bool ImprimeGuiaConfigurada();
    void VerificaDiversos();
    QString RemoveChar(const QString& Line);
    int VerificaProdutoComestivelNaoComestivel();
    void ImprimeTotaisCertificadoSanitario();
    void ImprimeTotaisCertificadoSanitarioOrvinha();
    void ImprimeTotaisGuiaTransitoRudessa();
    void ImprimeTotaisGuiaTransitoOrvinha();
    void ImprimeTotaisGuiaTransitoBruvena();

    const NotaCertificado& nota() const { return nota_; }

    // The print form the layouts read.
    QString formName() const override;
    QVariant field(const QString& name) const override;
    bool setField(const QString& name, const QVariant& value) override;
    db::Query* query(const QString& name) const override;
    textprint::TRDprint* printer(const QString& name) const override;

private:
    void imprimeNoJob(const std::function<bool()>& layout);
    void fechaJob(bool impresso);

    NotaCertificado nota_;
};

extern TF_Rel_Nota_Avulsa_Certificado_Inspecao* F_Rel_Nota_Avulsa_Certificado_Inspecao;

// The item query's text; the guide variant leads with CODIGO_PRODUTO_SIF and has no
// DATA_EMISSAO.
QStringList sqlRelatorio(bool variante);

} // namespace talvo::layouts::certificates
