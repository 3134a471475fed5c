#pragma once
// The fiscal-document components the native document window works with: NF-e, NFC-e, CT-e
// and MDF-e on one base. Members keep the names, arguments and order the window calls them
// by; the tax-authority operations and the printed documents are added to these classes.
//
// Set-up, as the factory does it:
//   nfe.AtualizarArquivoServidores = false;
//   nfe.LoadConfig(folder + "nfeConfig.ini");       // environment, servers, folders, TLS
//   nfe.CNPJ = ...; nfe.UF = ...; nfe.CaminhoCertificado = ...; nfe.SenhaCertificado = ...;
//
// The settings file holds, in the kit's own sections (the window's [NFe] keys are left alone):
//   [Kit]        Ambiente (1 production, 2 homologation), ServidoresProducao, ServidoresHomologacao
//   [Pastas]     XmlDestinatario, Templates, Esquemas (default: the schemas kept with the kit),
//                Enviados, Log (CT-e also XmlTomadorServico)
//   [Comunicacao] CertificadosCA, TempoConexao, TempoResposta (ms), TamanhoMaximoResposta (bytes)
// Paths are relative to the settings file. A servers file has one section per document kind
// ([NFe], [NFCe], [CTe], [MDFe]) with the authorizers, service URLs and the QR-code URL bases
// (QRCode.<UF>, else QRCode):
//   Autorizador.<UF>=<authorizer>       the state's own authorizer; without it, the UF itself
//   <authorizer>.<service>=<https URL>  e.g. SP.NFeAutorizacao4, SVC-AN.NFeAutorizacao4,
//                                       EPEC.NFeRecepcaoEvento4, SVC-SP.CTeRecepcaoSincV4
// The authorizers of the modes are SVC-AN, SVC-RS, SVC-SP and EPEC; a mode whose authorizer
// has no such line fails naming the service.

#include "platform/fiscalkit/Certificate.h"
#include "platform/fiscalkit/KitSettings.h"
#include "platform/fiscalkit/PrintSettings.h"
#include "platform/fiscalkit/Sefaz.h"
#include "platform/mail/Smtp.h"

#include <QDateTime>
#include <QMap>
#include <QString>

#include <memory>
#include <optional>

namespace talvo::fiscalkit {

struct ConvertOptions;

enum TAmbiente { akProducao, akHomologacao };
enum TModoOperacao { moNormal, moSVCAN, moSVCRS, moSVCSP, moEPEC, moFSDA, moNFF, moContingencia };
enum TTipoCertificado { ckMemory, ckFile };
enum TVersaoManual { vm60, vm300, vm30a };
enum TLoteKind { lkTXTDataSet };

// The letters the window's components write as plain letters.
extern const char* const AcentosPadrao;

class KitComponent {
public:
    virtual ~KitComponent();
    KitComponent(const KitComponent&) = delete;
    KitComponent& operator=(const KitComponent&) = delete;

    // Design settings.
    bool AtualizarArquivoServidores = false;  // the kit never downloads a servers list
    TVersaoManual VersaoManual;
    TTipoCertificado TipoCertificado = ckMemory;  // both kinds open the A1 file
    int MaxSizeLoteEnvio = 500;                   // kilobytes of a signed document or batch
    bool DiagnosticMode = false;
    QString CaracteresRemoverAcentos;
    bool ValidarEsquemaAntesEnvio = true;
    QMap<QString, QString> LocalList;             // state -> IBGE state code
    QString MappingFileName;                      // accepted; the label mapping is built in

    // Company set-up.
    QString CNPJ;
    QString UF;
    QString CaminhoCertificado;
    QString SenhaCertificado;
    TAmbiente Ambiente = akHomologacao;
    TModoOperacao ModoOperacao = moNormal;

    // Reads the settings file; throws KitError naming a missing or bad value.
    void LoadConfig(const QString& path);

    TModoOperacao GetModoOperacao() const { return ModoOperacao; }
    // Refuses a mode this kind of document does not have.
    void SetModoOperacao(TModoOperacao modo);

    // Expiry of the certificate at CaminhoCertificado; throws when it cannot be opened.
    QDateTime VencimentoCertificado() const;

    // Folders end with a separator: callers append file names.
    QString DiretorioXmlDestinatario() const;
    QString GetDiretorioXmlDestinatario() const { return DiretorioXmlDestinatario(); }
    QString DiretorioTemplates() const;
    QString GetDiretorioTemplates() const { return DiretorioTemplates(); }
    QString DiretorioEsquemas() const;
    QString DiretorioEnviados() const;
    QString DiretorioLog() const;
    const KitConnection& Conexao() const;
    // The servers file of the current environment.
    const IniFile& Servidores() const;

    // Signs events and voidings (infEvento, infInut) as the documents are signed.
    QString AssinarXml(const QString& xml) const;

    // The next mail's settings (CT-e and MDF-e callers use the property, NF-e the getter).
    mail::EmailSettings EmailSettings;
    mail::EmailSettings& GetEmailSettings() { return EmailSettings; }

protected:
    // The authorizer that serves the current mode ("SP", "SVC-AN", "EPEC" ...): sends and the
    // service status go to it. Queries, events and voidings go to the normal authorizer
    // except in the SVC modes, whose authorizers take them too.
    virtual QString modeAuthorizer() const = 0;
    QString normalAuthorizer() const;
    QString queryAuthorizer() const;
    SefazEndpoint endpoint(const QString& authorizer, const SefazService& service) const;
    SefazReply call(const SefazService& service, const QString& authorizer, const std::string& document) const;
    QString cUF() const;
    // A checked key (44 digits, valid check digit) or a KitError naming what was given.
    static QString checkedKey(const QString& key, const char* what);
    // The signed document as the kit keeps it in the sent folder, or empty.
    QString heldDocument(const QString& fileName) const;
    // Sends EmailSettings' mail with the files; the dialogue goes to the log folder in
    // diagnostic mode. Throws KitError.
    void sendMail(const QStringList& files) const;
    // Written to a temporary name, then renamed over name.
    static void keepFile(const QString& folder, const QString& name, const QString& text);
    // Signs an event or voiding message and checks it as signChecked does, against its own schema.
    std::string signEvent(const std::string& xml) const;
    QString logFolder() const;

    KitComponent(const char* kind, const char* configSection, TVersaoManual versao);
    void requireLoaded() const;
    void checkDesign() const;
    virtual bool allows(TModoOperacao modo) const = 0;
    virtual void loadKindSettings(const IniFile& ini) { (void)ini; }
    int tpAmb() const { return Ambiente == akProducao ? 1 : 2; }
    ConvertOptions options() const;
    // Signs, then checks size and, when asked, the schema (a missing schema file is an error).
    std::string signChecked(const std::string& xml, const QString& schemaFile) const;
    QString folder(const std::optional<QString>& f, const char* key) const;

    const char* m_kind;
    const char* m_section;
    TVersaoManual m_versao;
    std::optional<IniFile> m_config;
    std::optional<QString> m_xmlDestinatario, m_templates, m_esquemas, m_enviados, m_log;
    KitConnection m_conexao;
    QString m_servidoresProducao, m_servidoresHomologacao;
    mutable std::optional<IniFile> m_servidores;
    mutable TAmbiente m_servidoresAmbiente = akHomologacao;
};

// NF-e and NFC-e share the authority's services: document query, service status and events.
class KitNFeFamily : public KitComponent {
public:
    // The document query's reply (retConsSitNFe). When it carries the note's authorisation or
    // denial and the kit holds the signed note, "<key>-nfe.xml" is completed.
    QString ConsultarNF(const QString& aChave);
    // retConsStatServ of the authorizer of the current mode.
    QString StatusDoServico();

protected:
    using KitComponent::KitComponent;
    QString modeAuthorizer() const override;
    // The cancellation event (110111); the reply is the service's result element holding
    // retEnvEvento. "<key>-caneve.xml" is kept when the event is registered.
    QString cancelar(const QString& aChave, const QString& aProtocolo, const QString& aJustificativa,
                     const QString& aDataHoraEvento, int aSequencia, const QString& aFusoHorario,
                     const QString& aLote);
    QString sendEvent(const QString& key, const QString& cOrgao, const QString& dhEvento, const QString& tpEvento,
                      int sequence, const QString& lote, const QString& detail, const QString& keepAs,
                      const QString& authorizer);
    // Completes "<key>-nfe.xml" from the held signed note and a protNFe of that key.
    void keepAuthorised(const QString& key, const xml::Element& protNFe) const;
};

class KitNFe : public KitNFeFamily {
public:
    KitNFe();
    // The batch TX2 to an enviNFe holding every NFe of the batch (layout pl_009o, NF-e 4.00).
    QString ConverterLoteParaXml(const QString& aLote, TLoteKind aTipo, int aOpcao, const QString& aLayout);
    // Signs every NFe of the batch or the single NFe.
    QString AssinarNota(const QString& aXml) const;
    // The last batch converted asked to go to the normal authorizer whatever the mode.
    bool IgnorarModo() const { return m_ignorarModo; }

    // Sends the signed batch (asynchronous only: aModoEnvio 0) and returns retEnviNFe. Each
    // signed note is kept in the sent folder first. In moEPEC each note's EPEC event is
    // registered at the national service instead, and the reply carries a receipt of the
    // kit's own that ConsultarRecibo answers.
    QString EnviarNF(const QString& aLote, const QString& aXml, int aModoEnvio);
    // retConsReciNFe; each authorised or denied note held by the kit gets "<key>-nfe.xml".
    QString ConsultarRecibo(const QString& aRecibo);
    QString CancelarNFeEvento(const QString& aChave, const QString& aProtocolo, const QString& aJustificativa,
                              const QString& aDataHoraEvento, int aSequenciaEvento, const QString& aFusoHorario,
                              const QString& aLote);
    // Correction letter (110110); "<key>-cce.xml" is kept when registered.
    QString EnviarCCe(const QString& aNotaID, const QString& aTextoCorrecao, const QString& aDataHoraEvento,
                      const QString& aOrgao, const QString& aIdLote, int aSequenciaEvento,
                      const QString& aFusoHorario);
    // Number-range voiding; the year as the window has it (9 for 2009); returns retInutNFe.
    QString InutilizarNF(const QString& aId, int aAno, const QString& aCNPJCPF, const QString& aModelo,
                         const QString& aSerie, const QString& aNFIni, const QString& aNFFin,
                         const QString& aJustificativa);

    // The DANFE of the note (nfeProc, or the signed NFe before authorisation); PDF only.
    fiscalkit::DanfeSettings DanfeSettings;
    bool AnexarDanfePDF = true;     // accepted: the windows attach the DANFE themselves
    TEntregaXML EntregaXML = exEmail;
    void ExportarDanfe(const QString& aNumLote, const QString& aLoteNotas, const QString& aArquivoModelo,
                       int aFormato, const QString& aExportarParaArquivo, bool aCnpjDeTerceiro = false);
    // Empty printer: the current or default printer; DanfeSettings.QtdeCopias copies.
    void ImprimirDanfe(const QString& aNumLote, const QString& aLoteNotas, const QString& aNomeImpressora,
                       const QString& aArquivoModelo);
    // The correction letter of a registered event (procEventoNFe).
    void ExportarCCe(const QString& aXmlCCe, const QString& aSalvarComo);
    void ImprimirCCe(const QString& aXmlCCe, const QString& aImpressora = {});
    // One mail to EmailSettings' recipients with the PDF, the XML and the ";"-separated
    // further files; throws KitError.
    void EnviarNotaDestinatarioAnexos(const QString& aArquivoPDF, const QString& aArquivoXML,
                                      const QString& aOutros = {});

protected:
    bool allows(TModoOperacao modo) const override;

private:
    QString sendEpec(const std::string& signedBatch);
    bool m_ignorarModo = false;
    QMap<QString, QString> m_receiptAuthorizer;
};

class KitNFCe : public KitNFeFamily {
public:
    KitNFCe();
    QString CancelarNF(const QString& aChave, const QString& aProtocolo, const QString& aJustificativa,
                       const QString& aDataHoraEvento, int aSequenciaEvento, const QString& aFusoHorario,
                       const QString& aLote)
    {
        return cancelar(aChave, aProtocolo, aJustificativa, aDataHoraEvento, aSequenciaEvento, aFusoHorario, aLote);
    }

    // The 80 mm DANFE of the consumer note, with its QR code.
    fiscalkit::DanfceSettings DanfceSettings;
    void ExportarDanfce(const QString& aNumLote, const QString& aLoteNotas, const QString& aArquivoModelo,
                        int aFormato, const QString& aExportarParaArquivo);
    void ImprimirDanfce(const QString& aNumLote, const QString& aLoteNotas, const QString& aNomeImpressora,
                        const QString& aArquivoModelo);

protected:
    bool allows(TModoOperacao modo) const override;
};

class KitCTe : public KitComponent {
public:
    KitCTe();
    // One CTe (4.00) from the TX2 text; aTX2File is the text itself.
    QString GerarXMLporTX2(const QString& aTX2File) const;
    // Signs the CTe in place and returns it.
    QString AssinarCT(QString& aXML) const;
    QString DiretorioXmlTomadorServico() const;

    // Synchronous reception (gzip and Base64); returns retCTe. After an authorisation or a
    // denial "<key>-cte.xml" is written to DiretorioXmlTomadorServico. In moFSDA nothing is
    // sent: the signed CT-e is kept for the later send and the answer is the kit's own.
    QString EnviarCTSincrono(const QString& aXML);
    QString ConsultarCT(const QString& aChave);
    // aDataHoraEvento carries its offset; returns retEventoCTe.
    QString CancelarCTEvento(const QString& aChaveCTe, const QString& aNumProtocolo, const QString& aJustificativa,
                             const QString& aDataHoraEvento, const QString& aSequenciaEvento);
    QString StatusDoServico();

    fiscalkit::DacteSettings DacteSettings;
    bool AnexarDactePDF = true;     // accepted: the windows attach the DACTE themselves
    void ExportarDACTEParaPDF(const QString& aXML, const QString& ArquivoRtm, const QString& FileName,
                              int aFormataExportacao = 1);
    void ImprimirDACTE(const QString& aXML, const QString& ArquivoRtm, const QString& aImpressora);
    // True once the server accepted the mail; every failure throws KitError.
    bool EnviarConhecimentoTomadorAnexos(const QString& aCaminhoXML, const QString& aCaminhoPDF,
                                         const QString& aAnexos = {});

protected:
    bool allows(TModoOperacao modo) const override;
    void loadKindSettings(const IniFile& ini) override;
    QString modeAuthorizer() const override;
    void keepAuthorised(const QString& key, const xml::Element& protCTe) const;

private:
    std::optional<QString> m_tomador;
};

class KitMDFe : public KitComponent {
public:
    KitMDFe();
    // One MDFe (3.00) from the TX2 text.
    QString ConverterTx2ParaXml(const QString& aTx2) const;
    QString AssinarMDFe(const QString& aXmlMDFe) const;
    QDateTime GetVencimentoCertificado() const { return VencimentoCertificado(); }

    // Synchronous reception (gzip and Base64); returns retMDFe and writes "<key>-mdfe.xml"
    // after an authorisation or a denial. In moContingencia nothing is sent (see EnviarCTSincrono).
    QString EnviarMDFeSincrono(const QString& aXmlMDFe);
    QString ConsultarMDFe(const QString& aChaveMDFe);
    // Closing (110112); returns retEventoMDFe and keeps "<key>-enceve.xml" when registered.
    QString EncerrarMDFe(const QString& aChaveMDFe, const QString& aNumProtocolo, const QString& aDHEvento,
                         const QString& aSequenciaEvento, const QString& aDataEncerramento,
                         const QString& aCodUFEncerramento, const QString& aCodMunicipioEncerramento,
                         const QString& aFusoHorario, const QString& aEncPorTerceiro);
    // Cancellation (110111); returns retEventoMDFe and keeps "<key>-caneve.xml" when registered.
    QString CancelarMDFe(const QString& aChaveMDFe, const QString& aNumProtocolo, const QString& aJustificativa,
                         const QString& aDHEvento, const QString& aSequenciaEvento, const QString& aFusoHorario);
    QString StatusDoServicoMDFe();

    // Marked "CANCELADO" or "ENCERRADO" when the kit holds that event of the manifest.
    fiscalkit::DAMDFESettings DAMDFESettings;
    void ExportarMDFe(const QString& aXML, const QString& aArquivoRtm, int aFormato, const QString& aArquivo);
    void ImprimirMDFe(const QString& aXML, const QString& aArquivoRtm, const QString& aImpressora);
    // One mail to aEmailDestinatario (over EmailSettings' recipient) with the XML and aOutros.
    void EnviaEmailXMLMDFe(const QString& aArquivoXML, const QString& aOutros, const QString& aEmailDestinatario);

protected:
    bool allows(TModoOperacao modo) const override;
    QString modeAuthorizer() const override;
    void keepAuthorised(const QString& key, const xml::Element& protMDFe) const;
    QString sendEvent(const QString& key, const QString& dhEvento, const QString& tpEvento, const QString& sequence,
                      const QString& detail, const QString& keepAs);
};

// The event's date-time with one offset: an offset already there is kept, else the zone
// argument is appended; a zone that is not an offset ("America/Sao_Paulo") is replaced.
QString eventDateTime(const QString& dateTime, const QString& zone);

} // namespace talvo::fiscalkit
