#pragma once
// The MDF-e as TX2, read from the manifest tables: the header, its groups in the layout's
// order and the text kept on the manifest. No widgets: the native window and the manager
// window both build their manifests here.

#include "edoc/U_eDocTipos.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QList>

#include <functional>

namespace talvo::db {
class Database;
class Query;
}

namespace talvo::edoc {

// The SQL of one tag query by its name ("Q_TagsMDFe", "Q_TagsMDFeSeguro", ...); empty when unknown.
QString sqlTagsMDFe(const QString& nome);

class MontadorTX2MDFe {
public:
    // ambienteCaption: the environment label ("Produção" / "Homologação"); its first letter picks
    // the technical-note dates, "P" when empty.
    explicit MontadorTX2MDFe(db::Database* banco = nullptr, QString ambienteCaption = QString());

    // Builds mdfe.MDFe and mdfe.chave_acesso for mdfe.id_mdfe and keeps the text on the manifest.
    // Throws "Atenção! A Chave de acesso não foi gerada corretamente!" when the key is empty.
    void montarTX2MDFe(TMDFe& mdfe, double idLote);

    void montarInfMunCarrega(TMDFe& mdfe);
    void montarInfPercurso(TMDFe& mdfe);
    void montarInfMunDescarga(TMDFe& mdfe);
    void montarInfCTe(TMDFe& mdfe, int codigoMunicipioIbge);
    void montarInfCT(TMDFe& mdfe, int codigoMunicipioIbge);
    void montarInfNFe(TMDFe& mdfe, int codigoMunicipioIbge);
    void montarInfNF(TMDFe& mdfe, int codigoMunicipioIbge);
    void montarLacres(TMDFe& mdfe);
    void montarRodo(TMDFe& mdfe);
    void montarInfCIOT(TMDFe& mdfe);
    void montarCondutor(TMDFe& mdfe);
    void montarVeicReboque(TMDFe& mdfe);
    void montarDisp(TMDFe& mdfe);
    void montarInfContratante(TMDFe& mdfe);
    void montarSeguro(TMDFe& mdfe);
    void montarInfPag(TMDFe& mdfe);
    void montarComp(TMDFe& mdfe);
    void montarInfPrazo(TMDFe& mdfe);

    // Technical notes of the authority for the manifest.
    bool notaTecnicaVigente(const QString& codigo, double versao, double idMdfe);
    bool notaTecnica2021001Vigente(double idMdfe) { return notaTecnicaVigente(QStringLiteral("2021.001"), 1.01, idMdfe); }
    QDate vigenciaNotaTecnicaMDFe(const QString& codigo, double versao, double idMdfe);
    bool empresaModeloMDFe(double idMdfe, double& empresa, QString& modelo);

    // Keeps the text on the manifest; a failure is ignored (the text still goes to the kit).
    void gravarTX2MDFe(const TMDFe& mdfe);

private:
    struct Parametro {
        QString nome;
        QVariant valor;
    };
    void grupo(TMDFe& mdfe, const QString& consulta, const QString& inicio, const QString& fim,
               const QList<Parametro>& parametros, const std::function<void(db::Query&)>& aninhado = {});
    int nt(const QString& codigo, double versao, int idMdfe);
    QString hashDoManifesto(int idMdfe);

    db::Database* banco_;
    QString ambienteCaption_;
};

} // namespace talvo::edoc
