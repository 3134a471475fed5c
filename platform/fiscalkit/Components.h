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
//   [Pastas]     XmlDestinatario, Templates, Esquemas, Enviados, Log (CT-e also XmlTomadorServico)
//   [Comunicacao] CertificadosCA, TempoConexao, TempoResposta (ms), TamanhoMaximoResposta (bytes)
// Paths are relative to the settings file. A servers file has one section per document kind
// ([NFe], [NFCe], [CTe], [MDFe]) with the authorizers, service URLs and the QR-code URL bases
// (QRCode.<UF>, else QRCode).

#include "platform/fiscalkit/Certificate.h"
#include "platform/fiscalkit/KitSettings.h"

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

protected:
    KitComponent(const char* kind, const char* configSection, TVersaoManual versao);
    void requireLoaded() const;
    void checkDesign() const;
    virtual bool allows(TModoOperacao modo) const = 0;
    virtual void loadKindSettings(const IniFile& ini) { (void)ini; }
    int tpAmb() const { return Ambiente == akProducao ? 1 : 2; }
    ConvertOptions options() const;
    // Signs, then checks size and, when asked and the schema is installed, the schema.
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

class KitNFe : public KitComponent {
public:
    KitNFe();
    // The batch TX2 to an enviNFe holding every NFe of the batch (layout pl_009o, NF-e 4.00).
    QString ConverterLoteParaXml(const QString& aLote, TLoteKind aTipo, int aOpcao, const QString& aLayout);
    // Signs every NFe of the batch or the single NFe.
    QString AssinarNota(const QString& aXml) const;
    // The last batch converted asked to go to the normal authorizer whatever the mode.
    bool IgnorarModo() const { return m_ignorarModo; }

protected:
    bool allows(TModoOperacao modo) const override;

private:
    bool m_ignorarModo = false;
};

class KitNFCe : public KitComponent {
public:
    KitNFCe();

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

protected:
    bool allows(TModoOperacao modo) const override;
    void loadKindSettings(const IniFile& ini) override;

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

protected:
    bool allows(TModoOperacao modo) const override;
};

} // namespace talvo::fiscalkit
