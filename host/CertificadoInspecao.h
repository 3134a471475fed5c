#pragma once
// The host's certificate window: the company, its orders under key 0 of
// TALVO.CLAUSULA_IN, the print parameters typed by the user and the values kept for one
// print run. patchmod's certificate layouts read it through the print interface only;
// it opens the job on the layout's printer component, calls the export with the address
// of its variable and closes the job.

#include "platform/db/Query.h"
#include "platform/plugin/PrintForm.h"
#include "platform/textprint/TRDprint.h"

#include <QList>
#include <QVariantMap>
#include <QWidget>

#include <map>
#include <string>

namespace talvo::plugin {
class PluginLibrary;
}

namespace talvo::host {

struct CertificateTyping;

class TF_CertificadoInspecao : public QWidget, public plugin::PrintForm {
public:
    explicit TF_CertificadoInspecao(int codigoEmpresa, QWidget* parent = nullptr);

    // Orders of the company's invoices; the selected ones go under key 0.
    void selecionaPedidos(const QList<int>& pedidos);

    // What the clerk types: the means of transport, the plate and the seal number stand
    // in the items for the load's own; the seal time and the observation fill their edits.
    void digita(const CertificateTyping& digitado);

    // The run: kept values cleared, datasets opened on key 0, the job opened on the
    // export's printer component, the export called, the job closed. Empty when called.
    QString imprime(plugin::PluginLibrary& biblioteca, const std::string& entrada);

    QString formName() const override { return QStringLiteral("F_CertificadoInspecao"); }
    QVariant field(const QString& nome) const override;
    bool setField(const QString& nome, const QVariant& valor) override;
    db::Query* query(const QString& nome) const override;
    textprint::TRDprint* printer(const QString& nome) const override;
    int selectedRows(const QString& grade) const override;
    bool gotoSelectedRow(const QString& grade, int indice) override;

    textprint::TRDprint* RDprint1;
    textprint::TRDprint* RDprint2;

private:
    void limpaValoresDaExecucao();
    void preparaGuia(const std::string& entrada, textprint::TRDprint& rd);

    int empresa_;
    QList<int> pedidos_;
    mutable std::map<QString, db::Query*> consultas_;
    QVariantMap valores_; // kept values of the run
};

// The host's stand-alone certificate window: the items the user types (DESCRICAO, PESO,
// VOLUME, NATUREZA) in Q_Certificado_Avulsa and the transport edits, printed on its one
// printer component.
class TF_CertificadoInspecaoAvulsa : public QWidget, public plugin::PrintForm {
public:
    explicit TF_CertificadoInspecaoAvulsa(QWidget* parent = nullptr);

    // What the clerk types into the transport, seal and observation edits.
    void digita(const CertificateTyping& digitado);

    // Opens the job on RDprint1, calls the export, closes the job. Empty when called.
    QString imprime(plugin::PluginLibrary& biblioteca, const std::string& entrada);

    QString formName() const override { return QStringLiteral("F_CertificadoInspecaoAvulsa"); }
    QVariant field(const QString& nome) const override;
    bool setField(const QString& nome, const QVariant& valor) override;
    db::Query* query(const QString& nome) const override;
    textprint::TRDprint* printer(const QString& nome) const override;

    textprint::TRDprint* RDprint1;
    db::Query* Q_Certificado_Avulsa;
    db::Query* Q_Empresa;
};

// A transit-guide export (its job gets the guide form's page and the guide's set-up).
bool eGuiaDeTransito(const std::string& entrada);

// The printer component a certificate or guide export of patchmod prints through.
QString componenteDaImpressao(const std::string& entrada);

// The invoices' orders; the window prints them for the invoices' company, with what the
// clerk typed where given.
QString callCertificateWindowPrint(plugin::PluginLibrary& library, const std::string& entry, const QList<int>& notas,
                                   const CertificateTyping& typing);

} // namespace talvo::host
