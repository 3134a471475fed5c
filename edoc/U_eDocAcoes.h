#pragma once
// The after-authorisation operations of the manager-mode window without its widgets:
// NF-e cancellation at the manager inside the database transaction of the reversal, the
// stored cancellation, XML export and e-mail resend of NF-e, NFS-e and CT-e, and the
// received-document export. The window hands it the selection and shows what it says.

#include "edoc/U_eDocCTe.h"
#include "edoc/U_eDocEnvio.h"
#include "edoc/U_eDocManager.h"
#include "edoc/U_eDocNFCe.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace talvo::db {
class Database;
}

namespace talvo::edoc {

// One selected document as the after-authorisation operations read it.
struct DocumentoAcao {
    int id = 0;  // id_nota_fiscal, or id_cte on the CT-e tabs
    QString numero_documento;
    QString serie;
    QString situacao;
    QString chave_acesso;
    QString forma_emissao;
    int tipo_documento = 1;
    QString nome_dest;
    int id_entidade_dest = 0;
    int id_recepcao_produto = 0;
    int sequencial_pedido_destino = 0;
};

// Whether the note (idCte 0) or the CT-e (idNota 0) belongs to an MDF-e that is neither in
// typing nor cancelled; descricao gets that MDF-e's status in words.
bool mdfeVinculadoAtivo(db::Database& banco, int idCte, int idNota, QString& descricao);
// Whether the note's order has a devolution occurrence.
bool VerificaBO(db::Database& banco, int idNota);

// The cancellation XML of a cancellation consult: the first 9 characters dropped and cut
// after the closing tag of an event reply or of the older cancellation reply; empty when
// neither closes.
QString recortarXmlCancelamento(const QString& retorno);

// Files the manager points at: only an http(s) address on the manager's own host and port.
bool enderecoDoManager(const QString& serverUrl, const QString& endereco);
// A file name made of a document number (digits only).
bool numeroDocumentoValido(const QString& numero);

class AcoesEDoc {
public:
    AcoesEDoc(ManagerEdoc& manager, BancoNFe& banco, db::Database& conexao);

    // Of Q_Parametros: the company's digits, its manager group, its city; UTILIZA_NFE.
    QString cnpj;
    QString grupo;
    QString cidade;
    bool utilizaNFe = true;
    AbaEdoc aba = AbaEdoc::NFe;
    int codigoModo = 1;
    bool apuracaoAbateFechada = false;
    bool existeGuiaRecolhimento = false;
    bool vVariosDocumentosComLeitor = false;

    std::function<void(const QString& texto, const QColor& cor)> exibirLog;
    // A warning box; the caller's run stops after it.
    std::function<void(const QString& texto)> avisar;
    std::function<void(const QString& texto)> informar;
    std::function<void(const QString& texto)> erro;
    std::function<void(bool habilitar, bool extras)> habilitaBotoes;
    // The cancellation dialog with the outgoing-note flag; true when it confirmed.
    std::function<bool(const QString& notaSaida)> dialogoCancelamento;
    // The paper-note cancellation of a company without NF-e.
    std::function<void(const DocumentoAcao& nota)> cancelarNotaPapel;
    std::function<void(double idNota)> supplierPayCancelamento;
    // The NF-e consult the cancellation's result comes from (FluxoNFe's).
    std::function<QString(const QString& retorno, const QString& chave, TRetornoManager& r, double id)>
        validaRetornoCancelamento;
    // The server's date as the short text.
    std::function<QString()> dataServidor;

    // The NF-e cancellation: check, run and one note.
    bool verificaSelecaoCancelamento(const std::vector<DocumentoAcao>& notas, QString& notaSaida);
    void gerenciaCancelamento(const std::vector<DocumentoAcao>& notas, const QString& notaSaida);
    // The notes read after the dialog: in list mode it leaves each note's reception and
    // destination order on the selection's rows.
    void gerenciaCancelamento(const std::function<std::vector<DocumentoAcao>()>& notasAposDialogo, const QString& notaSaida);
    void cancelarDocumentoManager(const DocumentoAcao& nota);
    void cancelarNFeBanco(const DocumentoAcao& nota, const QDateTime& data);
    void setarSituacaoNFeCancelada(const DocumentoAcao& nota, const QString& protocolo, const QString& data);
    QString xmlCancelamentoNFe(const QString& chave);

    // XML export of the NF-e and NFS-e tabs and of the CT-e tabs.
    bool verificaSelecaoExportaXml(const std::vector<DocumentoAcao>& notas);
    bool verificaSelecaoExportaXMLCTe(const std::vector<DocumentoAcao>& ctes);
    void exportarXmlNFe(const DocumentoAcao& nota, const QString& pasta);
    void exportarXmlCTe(const QString& chave, const QString& pasta);

    // E-mail resend of NF-e and CT-e.
    bool verificaSelecaoReenviarEmail(const std::vector<DocumentoAcao>& notas);
    bool verificaSelecaoReenviarEmailCTe(const std::vector<DocumentoAcao>& ctes);
    void gerenciaReenvioemails(const std::vector<DocumentoAcao>& notas);
    void reenviarEmailNFe(const QString& chave, const QString& nome, const QString& numero, int entidade);
    void reenviarEmailCTe(const QString& chave, const QString& nome, const QString& numero, int entidade);

    // The received document's XML as stored from the manifest (chave, file name, XML).
    struct XmlRecebido {
        QString arquivo;
        QByteArray xml;
    };
    std::optional<XmlRecebido> xmlMDeExportado(const QString& chave);
    // Downloads what the manager points at into `destino`; refuses another host, a scheme
    // other than http(s) and, with pdf, anything that is not a PDF.
    void baixarArquivo(const QString& endereco, const QString& destino, bool pdf);

    // The cancellation state of the last run.
    QString justificativa;
    QString motivo;
    bool confirmado = false;
    int reimprime = 0;
    int id_recepcao_produto = 0;
    int sequencial_pedido_destino = 0;
    QString mensagemCancelamentoNFe;

private:
    void log(const QString& texto, const QColor& cor = kCorProgresso);
    void aviso(const QString& texto);
    QStringList emails(int entidade);

    // What an e-mail resend of one kind says and how it sends to one address.
    struct EmailDocumento {
        QString semEmail;       // before the recipient's name when it has no address
        QString rotuloSemEmail; // between the name and the number then
        QString rotuloEnviado;  // before the number in the line of a sent mail
        bool extras;            // the buttons' extras after an error
        std::function<QString(const QString& email)> enviar;
    };
    // One document's mail to each billing address of its recipient, each reply logged.
    void reenviarEmail(const EmailDocumento& tipo, const QString& nome, const QString& numero, int entidade);
    // An XML export's frame: its log line and, on an error, the box, the buttons and the
    // error passed on.
    void exportando(bool extras, const std::function<void()>& exportar);

    ManagerEdoc& manager_;
    BancoNFe& banco_;
    db::Database& conexao_;
};

// The CT-e cancellation of the CT-e and trip tabs over the CT-e workflow's record steps.
class CancelamentoCTe {
public:
    CancelamentoCTe(ManagerEdoc& manager, FluxoCTe& fluxo, BancoCTe& banco, db::Database& conexao);

    QString grupo;
    int codigoModo = 1;
    std::function<void(const QString& texto, const QColor& cor)> exibirLog;
    std::function<void(const QString& texto)> avisar;
    std::function<void(const QString& texto)> erro;
    std::function<bool()> dialogoCancelamento;
    std::function<void()> consultarStatusServicoCTe;
    QString justificativa;
    bool confirmado = false;

    bool verificaSelecaoCancelamentoCTe(const std::vector<CTeSelecionado>& ctes);
    void gerenciaCancelamentoCTe(const std::vector<CTeSelecionado>& ctes);
    void cancelarCTeManager(double idCte);

private:
    void log(const QString& texto, const QColor& cor = kCorProgresso);

    ManagerEdoc& manager_;
    FluxoCTe& fluxo_;
    BancoCTe& banco_;
    db::Database& conexao_;
};

} // namespace talvo::edoc
