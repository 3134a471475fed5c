#pragma once
// Point-of-sale coupons as NFC-e through the document manager, without widgets: the
// manager's parameters for a terminal, the service status, the coupon's status writes and
// its operation log. The manager-mode window and the native window's coupon operations
// both drive one NFCeEdoc; the caller's rich-text log reaches it as a FitaNFCe.

#include "edoc/U_ControleTipoDocumento.h"
#include "edoc/U_eDocManager.h"
#include "edoc/U_eDocTipos.h"
#include "edoc/U_eDocServicos.h"
#include "platform/ui/Colors.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QComboBox;
class QTextDocument;

namespace talvo::db {
class Database;
class Query;
} // namespace talvo::db

namespace talvo::dataaware {
class TRichEdit;
}

namespace talvo::edoc {

// Who drives the coupon operations: the point-of-sale screen, the document manager's
// screen, or a background send of the point-of-sale system.
enum class TOrigemEnvio_Log { oePDV, oeGerenciadoreDOC, oeThreadEnvio };

enum class TTipoEnvioNFCe { teNFCE, TeNFE, TeCFE };

// The working copy of one coupon being sent.
struct TNFCe {
    double id_NFCe = 0;
    QStringList NFCe; // the TX2 lines
    QString chave_acesso;
    QString situacao;
    QString descricao_situacao;
    TTipoEnvioNFCe TipoEnvio = TTipoEnvioNFCe::teNFCE;
};

// The caller's rich-text log (mmFita): its content as RTF, and a line added in the colour
// and style last chosen.
class FitaNFCe {
public:
    virtual ~FitaNFCe() = default;
    virtual QByteArray conteudoRtf() const = 0;
    virtual void adicionar(const QString& linha) = 0;
    virtual void estilo(ui::TColor cor, bool negrito) = 0;
};

// A log kept in a text document (a background caller's, the tests').
class FitaDocumento : public FitaNFCe {
public:
    FitaDocumento();
    ~FitaDocumento() override;
    QByteArray conteudoRtf() const override;
    void adicionar(const QString& linha) override;
    void estilo(ui::TColor cor, bool negrito) override;
    QTextDocument& documento() { return *doc_; }
    // Each line with its colour and "*" when bold: "   linha|0000FF*".
    QStringList linhasComEstilo() const;

private:
    std::unique_ptr<QTextDocument> doc_;
    ui::TColor cor_ = ui::clBlack;
    bool negrito_ = false;
};

// The rich-edit box of a window (TRxDBRichEdit) as the log.
class FitaRichEdit : public FitaNFCe {
public:
    explicit FitaRichEdit(dataaware::TRichEdit& edit) : edit_(edit) {}
    QByteArray conteudoRtf() const override;
    void adicionar(const QString& linha) override;
    void estilo(ui::TColor cor, bool negrito) override;

private:
    dataaware::TRichEdit& edit_;
};

// The status reply of nfce/status. Modes: "Normal" 0, "FSDA" or "FS" 1, "DPEC" 2, "SCAN" 3;
// another text leaves `anterior.Modo`.
TStatusNFCe ValidarStatusNFCe(const QString& retorno, const TStatusNFCe& anterior = {});

// A consult line of the manager (InterpretarConsultaManager): the fields in reply order, the
// manager's word turned into a status letter, the texts that mean "still processing".
using DescricaoSituacaoPDV = std::function<QString(const QString& situacao)>;
void InterpretarConsultaManager(const QString& retorno, TRetornoManager& r, double idCupom, const QString& delimitador,
                                const DescricaoSituacaoPDV& descricao = {});
// The contingency reading of a send's consult (tratarRetornoContingencia); `r` is written
// even when the reading fails, which raises the manager-problem text.
void tratarRetornoContingencia(const QString& chave, const QString& retorno, double idCupom, bool nfe,
                               const QString& formaEmissao, TRetornoManager& r, const QString& delimitador,
                               const DescricaoSituacaoPDV& descricao = {});
// The reply without its CDATA wrapper.
QString LimparCDATA(const QString& retorno);
// A manager reply that is an exception, a rejection or a confirmed voiding raises the text
// after its second delimiter.
void validaRejeicaoNFCe(const QString& retorno, const QString& delimitador);
// Cancel and voiding replies: protocol, code, and the rest as the description.
TRetornoManager lerRetornoCancelamentoNFCe(const QString& retorno, const QString& delimitador);
void lerRetornoInutilizacaoNFCe(const QString& retorno, TRetornoManager& r, const QString& delimitador);
// A 44-digit access key (the only text that names a coupon's files).
bool chaveAcessoValida(const QString& chave);

class NFCeEdoc {
public:
    // `pdv`: the point-of-sale connection (tcDBE); the host's session serves tcBDE.
    explicit NFCeEdoc(db::Database* pdv = nullptr);
    virtual ~NFCeEdoc();

    // Reads the company's manager settings on the connection (for tcDBE those of terminal
    // `Sequencial_PDV`, 0 any) and prepares the address, cookie and delimiter. Without a
    // row the previous ones stay. Throws ErroManager on a missing setting.
    void setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                 TOrigemEnvio_Log Origem_Envio_log);
    // The terminal's parameters row (open after setarParametrosEDocNFCe on tcDBE).
    db::Query& Q_Parametros_NFCe_DBE() { return *parametros_; }

    TStatusNFCe ConsultarStatusNFCe(FitaNFCe* mmFita);
    TStatusNFCe ConsultarStatusNFe(FitaNFCe* mmFita);
    // Adds the configured motives to the combo's items; none ends selected.
    void CarregarMotivosContingenciaNFCe(QComboBox* Combo);

    // One log line in the caller's log and, for a coupon, its log columns.
    void RegistrarLogNFCe(const QString& Ocorrencia, FitaNFCe* mmFita, double idCupom);

    void SetarNFCeAutorizada(const TRetornoManager& retorno);
    void SetarNFCeDenegada(double idCupom);
    void SetarNFCeDigitacao(double idCupom);
    void SetarNFCeProcessamento(double idCupom);
    void GravarProtocoloCancelamentoNFCe(const QString& protocolo, double idCupom);
    // A failure is ignored: the send goes on without a stored text.
    void GravarTX2NFCe(const TNFCe& nfce);

    // The TX2 body of the coupon nfce.id_NFCe into nfce.NFCe (the parameters row open).
    void GerarTX2NFCe(TNFCe& nfce, FitaNFCe* mmFita);
    // The window's environment caption; empty: the NFC-e status reply's environment.
    QString lblAmbiente;

    // The database server's date on the point-of-sale connection; fDataServidor turns a
    // failure into "Erro ao buscar a Data Servidor".
    QDateTime fDataServidor();
    QDateTime ServerDate();
    // Code of the coupon's EFD document model; empty when none.
    QString modeloDocumentoCupom(double idCupom);
    // The coupon's order category and its intermediary data (the host's session); 0 or
    // empty when none.
    double retornaCategoriaCupom(double idCupom);
    QString retornaCNPJIntermediadorCupom(double categoria);
    QString retornaPerfilCupom(double categoria);

    // ---- send
    virtual bool EnviarNFCe(double idCupom, FitaNFCe* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                            TTipoEnvioNFCe TipoEnvio);
    // The manager's answer to the last send as read from its consult; empty when the send
    // stopped before the manager answered (or sent nothing).
    TRetornoManager retornoEnvio;
    void EnviarLoteNFCe(FitaNFCe* mmFita, const TFormaEmissao& forma, TTipoEnvioNFCe TipoEnvio, double idCupom,
                        TRetornoManager& retorno);
    double GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio);
    // Q_NFCe open on the coupon; operacao "E" send, "R" resolve.
    bool ValidarSituacaoEnvioNFCe(db::Query& Q_NFCe, const QString& operacao, const TFormaEmissao& forma);
    // The NF-e send of a coupon (model 55): never raises; a failure is logged and its text
    // left in `R.descricaoRetorno`.
    void EnviarNFeCupom(FitaNFCe* mmFita, TFormaEmissao forma, TRetornoManager& R, TTipoEnvioNFCe TipoEnvio, double idCupom);
    // The owning window's progress panel, cleared at the start of a coupon's NF-e send.
    std::function<void()> limparProgresso;
    // The window's coupon query, open on the coupon.
    db::Query& Q_NFCe(double idCupom);

    // ---- consult, resolve, discard
    void InterpretarConsultaManager(const QString& retorno, TRetornoManager& r, double idCupom);
    void ConsultarRetornoNFCe(const QString& chave, TTipoEnvioNFCe TipoEnvio, TRetornoManager& r, double idCupom);
    TRetornoManager ConsultarNFCe(double id_Cupom, const QString& chave_Acesso, FitaNFCe* mmFita, TTipoEnvioNFCe TipoEnvio);
    void AtualizarSituacaoNFCe(const TRetornoManager& r, FitaNFCe* mmFita, TTipoEnvioNFCe TipoEnvio);
    QString ResolverNFCe(double id_cupom, const QString& chave_Acesso, FitaNFCe* mmFita, TTipoEnvioNFCe TipoEnvio);
    QString PostarResolveNFCe(const QString& chave, TTipoEnvioNFCe TipoEnvio);
    void DescartarNFCe(double id_cupom, const QString& chave_Acesso, FitaNFCe* mmFita, TTipoEnvioNFCe TipoEnvio);
    QString PostarDescarteNFCe(const QString& chave, TTipoEnvioNFCe TipoEnvio);
    void tratarRetornoContingencia(const QString& chave, const QString& retorno, double idCupom, bool nfe,
                                   const QString& formaEmissao, TRetornoManager& r);

    // ---- print, preview, e-mail, XML
    QString ImprimirNFe_NFCeManagerEdoc(const QString& ID_CUPOM, const QString& chave_acesso, TTipoEnvioNFCe TipoEnvio,
                                        const QString& TipoImpressao);
    void ImprimirNFCe(const QString& chave_acesso, FitaNFCe* mmFita);
    void PreviewNFCe(const QString& chave_acesso, FitaNFCe* mmFita);
    void EnviarEmailNFCe(double idCupom, const QString& Emails, const QString& Chave_Acesso, FitaNFCe* mmFita,
                         TTipoEnvioNFCe TipoEnvio);
    QString PostarEmailNFCe(const QString& emails, const QString& chave, TTipoEnvioNFCe TipoEnvio);
    void RecuperarXMLNFCe(const QString& chave_acesso, FitaNFCe* mmFita, double id_Cupom, TTipoEnvioNFCe TipoEnvio);
    QString ConsultarXMLNFCe(const QString& chave, TTipoEnvioNFCe TipoEnvio);
    // The shell's open and print verbs (tests record them instead).
    std::function<bool(const QString&)> abrirArquivo;
    std::function<bool(const QString&)> imprimirArquivo;
    // The station's temporary folder (GetNomeDiretorioTemp unless set).
    QString pastaTemporaria;

    // ---- coupon records
    bool ReenviarNFCe(double idCupom, FitaNFCe* mmFita, const TFormaEmissao& FormaEmissaoSelecionada, const QString& UserName,
                      TTipoEnvioNFCe TipoEnvio, int docPendente);
    void TratarRejeicaoManagerNFCe(const QString& retorno, double idCupom);
    void setarSituacaoCupomCancelado(const QString& dataCancelamento, const QString& motivo, const QString& userName, double idCupom);
    void atualizarDataEmissaoCupom(double idCupom);
    void GravarXMLRetornoSefaz(const QString& XMLEnvio_RetornadoSEFAZ, const QString& RetornoSEFAZ, double id_cupom);

    // ---- cancellation and voiding
    // One transaction of the point-of-sale connection across the post and the consult (a
    // caller's open one is joined and ended); a failure shows its box and aborts silently.
    void CancelarNFCe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, FitaNFCe* mmFita,
                      const QString& UserName, TTipoEnvioNFCe TipoEnvio);
    // The posted key is the coupon's in the database (`chaveBanco`).
    void PostarCancelamentoNFCe(const QString& Justificativa, TRetornoManager& r, TTipoEnvioNFCe TipoEnvio,
                                const QString& chaveBanco);
    // A cash closing of the coupon's terminal at or after the coupon's creation.
    bool CaixaFechadoCupom(double idCupom);
    TRetornoManager InutilizarNFCe(const QString& Serie, const QString& NotaIni, const QString& NotaFin, const QString& motivo,
                                   bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio);
    QString PostarInutilizacaoNFCe(const QString& Serie, const QString& NotaIni, const QString& NotaFin,
                                   const QString& Justificativa, TTipoEnvioNFCe TipoEnvio);

    // ---- CF-e SAT (TSAT at the terminal's SAT): the send never raises once the client
    // exists; the resend is true when the coupon ends authorised or cancelled at the SAT;
    // the cancellation ends a failure in its box, the rollback and a silent abort.
    TRetornoManager EnviarCFeSAT(double id_Cupom, FitaNFCe* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                 TTipoEnvioNFCe TipoEnvio);
    bool ReenviarCFe(double idCupom, FitaNFCe* mmFita, const TFormaEmissao& FormaEmissaoSelecionada, const QString& UserName,
                     TTipoEnvioNFCe TipoEnvio);
    void CancelarCFe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, FitaNFCe* mmFita,
                     const QString& UserName, TTipoEnvioNFCe TipoEnvio);

    ManagerEdoc& manager() { return manager_; }
    db::Database& banco();
    TTipoConexao tipoConexao() const { return FtipoConexao; }
    TOrigemEnvio_Log origem() const { return fOrigemEnvioNota; }

    // The last failed send or resolve failed with the manager's stand-by exception.
    bool exceptionStandBy = false;

    // The host's shared session (category look-ups, intermediary block); default Data_Base.
    db::Database* sessaoCompartilhada = nullptr;

protected:
    // The TX2 body a send posts; the native window writes its own.
    virtual void montarTX2Envio(TNFCe& nfce, FitaNFCe* mmFita) { GerarTX2NFCe(nfce, mmFita); }
    // The authority's XML without its CDATA wrapper, as stored and saved.
    virtual QString semCDATA(const QString& xml) { return LimparCDATA(xml); }
    // A discard that fails after a resolve's failure reaches the caller (the coupon then
    // keeps its status) instead of being logged.
    bool falhaDescarteSobe = false;
    db::Database* conexaoInformada() const { return pdv_; }
    void linha(FitaNFCe* mmFita, const QString& texto, double idCupom, ui::TColor cor, bool negrito);

private:
    using Preparar = std::function<void(db::Query&, const QStringList&)>;
    void GerarTX2ItensNFCe(QStringList& lista, FitaNFCe* mmFita, double idCupom, const Preparar& preparar);
    void GerarTX2PagamentosNFCe(QStringList& lista, FitaNFCe* mmFita, double idCupom, const Preparar& preparar);
    void GerarTX2EmailNFCe(QStringList& lista, FitaNFCe* mmFita, bool nfe, double idCupom);
    QString ambienteTexto();
    QString parametroManager(const char* campo);
    QString letraAmbiente();
    db::Database& compartilhado();
    QString descricaoSituacao(const QString& situacao);
    QString baixarPdf(const QString& endereco, const QString& chave);
    QString pasta();
    void executarBloco(const QString& sql, const QString& mensagem, const std::function<void(db::Query&)>& parametros = {});

    ManagerEdoc manager_;
    db::Database* pdv_;
    TTipoConexao FtipoConexao = TTipoConexao::tcDBE;
    TOrigemEnvio_Log fOrigemEnvioNota = TOrigemEnvio_Log::oePDV;
    std::unique_ptr<db::Query> parametros_;
    std::unique_ptr<db::Query> cupom_;
    bool statusLido_ = false;
    QString ambienteStatus_;
};

} // namespace talvo::edoc
