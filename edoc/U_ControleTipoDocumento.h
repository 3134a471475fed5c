#pragma once
// The electronic-document support unit: result records shared by both document windows,
// the cStat-to-status mapping, the set-up of the kit components from their settings files
// and the company parameters, and the readers of the tax authority's replies as the kit
// returns them. No widgets; the windows call these.

#include "platform/fiscalkit/Components.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

namespace talvo::edoc {

struct TRetornoManager {
    double id_documento = 0;
    QString recibo;
    QString protocolo;
    QString chaveAcesso;
    QString digitoChaveAcesso;
    QString formaEmissao;
    QString modeloDocumento;
    QString codigoRetorno;
    QString descricaoRetorno;
    QString situacao;
    QString descricaoSituacao;
    QString eMailEnviado;
    QString destinatariosEmail;
    QString descricaoFormaEmissao;
    QString dataCancelamento;
    QString dataAutorizacao;
    QString numero_documento;
    QString serie_documento;
    QString protocoloCancelamento;
    QString xmlDestinatario;
    QString dataEncerramento;
    QString protocoloEncerramento;
    QString retorno_completo;
    bool EPEC = false;
    QStringList XML;
};

using TArrayRetornoSefaz = std::vector<TRetornoManager>;

struct TRetornoRecibo {
    QString nRec;
    QString cStat;
    QString xMotivo;
    QString cUF;
    QString dhRecbto;
    TArrayRetornoSefaz protNFe;
};

// The company parameters the factory loads for the kit set-up (one set per plug-in,
// overwritten by every load).
struct TParametrosEdoc {
    QString MENSAGEIRO;
    QString CNPJ;
    QString UF;
    QString CaminhoCertificado;
    QString SenhaCertificado;
    QString arquivo_logo;
};
TParametrosEdoc& ParametrosEdoc();

// A reply the readers could not read (not XML, or without an element they look up by name).
class ErroRetornoSefaz : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    QString text() const { return QString::fromUtf8(what()); }
};

// cStat -> status letter: A, C, P, G, E, X, else D.
QString RetornaSituacaoCStat(int cStat);

// Kit set-up from "<folder>/nfeConfig.ini" (cteConfig.ini, mdfeConfig.ini, nfceConfig.ini) and
// the company parameters. The folder is the host program's by default. A missing file leaves
// the component as it is.
QString PastaConfiguracaoEdoc();
void ConfigurarSpdNFe(fiscalkit::KitNFe& spdNFe, const QString& pasta = PastaConfiguracaoEdoc());
void ConfigurarSpdCTe(fiscalkit::KitCTe& spdCTe, const QString& pasta = PastaConfiguracaoEdoc());
void ConfigurarSpdMDFe(fiscalkit::KitMDFe& spdMDFe, const QString& pasta = PastaConfiguracaoEdoc());
void ConfigurarSpdNFCe(fiscalkit::KitNFCe& spdNFCe, const QString& pasta = PastaConfiguracaoEdoc());

// Readers: they leave the raw cStat and xMotivo in the record (see each one).
TRetornoManager LerRetornoStatusServico(const QString& retorno);
TRetornoManager LerRetornoEnvioLote(const QString& retorno);
TRetornoManager LerRetornoConsultaDocumento(const QString& retorno);
TRetornoRecibo LerRetornoConsultaRecibo(const QString& retorno, int quantidadeNotas);
TRetornoManager LerRetornoEvento(const QString& retorno);
TRetornoManager LerRetornoInutilizacao(const QString& retorno);

// "yyyy-mm-ddThh:nn:ss[zone]" -> "dd/mm/yyyy hh:nn:ss".
QString ConverteDataHoraSefaz(const QString& dataHora);
// date-time -> "yyyy-mm-ddThh:nn:ss" + suffix.
QString FormataDataHoraSefaz(const QDateTime& dataHora, const QString& sufixo);
// The instant in the zone given ("-04:00"), as the authority reads a time written with its
// zone: the server's clock may keep another zone than the state of the document. A zone that
// is no offset leaves the time as it is.
QDateTime NoFusoHorario(const QDateTime& dataHora, const QString& fuso);
// The text between the first opening prefix (and the character after it) and the first
// closing prefix of the whole text; empty when the opening prefix is missing.
QString ExtrairEntreTags(const QString& texto, const QString& abertura, const QString& fechamento);

} // namespace talvo::edoc
