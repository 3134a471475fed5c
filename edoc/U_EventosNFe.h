#pragma once
// The readers of the tax authority's replies about NF-e events (a correction-letter send,
// the events listed in a document query), the correction-letter windows' interface and
// the factory of configured kit components. No widgets.

#include "edoc/U_ControleTipoDocumento.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace talvo::edoc {

struct TRecEvento {
    QString evento;        // the type's description
    QString codigoEvento;  // tpEvento
    QString protocolo;     // nProt
    QString situacao;      // cStat
    QString retorno;       // xMotivo
    QString data;          // "dd/mm/yyyy hh:nn:ss"
};
using TAEventos = std::vector<TRecEvento>;

struct TRetEventos {
    TAEventos Eventos;
    QStringList Xml;
};

// The reply to an event send: retEventoCTe's infEvento, or retEnvEvento's retEvento/infEvento.
// An empty reply gives an empty record; text that is not XML raises ErroRetornoSefaz.
void LerRetornoEnvioEvento(const QString& retorno, TRetornoManager& r);
// The events of a document query's reply; a root cStat 656 raises "656 - Consumo Indevido".
void LerEventosConsulta(const QString& retorno, TRetEventos& r);
// 135 (registered and linked) is "A"; anything else "P".
QString RetornaSituacaoEventoCStat(int cStat);
// 110110, 110111 and 110112 have a description; other types an empty one. A code that is
// not a number raises std::invalid_argument.
QString DescricaoTipoEvento(const QString& codigo);

// The correction-letter windows (manager and component transport).
class IImplementsCCe {
public:
    virtual ~IImplementsCCe() = default;
    virtual void gerenciarCCE(qint32 id_nota_fiscal, qint16& qtdeCCe) = 0;
    virtual void enviarCCE(QObject* Sender) = 0;
    // Letters of freight documents: not handled by the invoice windows.
    virtual void enviarCCE(double idCTeCCe, QString& vMensagem, bool& vErro) = 0;
    virtual void EnviarXMLCCeDestinatario(bool reenviandoEmail) = 0;
    virtual void SetParametroMensageiro(const QString& vparam) = 0;
};

// A kit component loaded with the company's parameters and its settings file; the caller
// owns it.
std::unique_ptr<fiscalkit::KitNFe> CriarComponenteNFe(qint32 codigoEmpresa, const QString& pasta = PastaConfiguracaoEdoc());
std::unique_ptr<fiscalkit::KitNFCe> CriarComponenteNFCe(qint32 codigoEmpresa, const QString& pasta = PastaConfiguracaoEdoc());

} // namespace talvo::edoc
